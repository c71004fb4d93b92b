/*
 * Splits a command line into options, operands and errors by a table of rules. Each call of Next()
 * goes on from At, so a caller repeats it until it gets End, and OptionsEnded remembers across
 * calls that a -- has passed.
 */
#include "tools/options.h"

namespace molvane {

namespace {

constexpr std::string_view kOptionMark = "--";
constexpr std::string_view kOptionsEnd = "--";

}  // namespace

std::optional<TOptionRule> TOptionReader::Named(std::string_view name) const {
  for (const TOptionRule& rule : Rules)
    if (rule.Name == name) return rule;
  return std::nullopt;
}

TOptionWord TOptionReader::Next() {
  TOptionWord read;
  while (At < Words.size()) {
    const std::string_view word = Words[At];
    read.Text = word;
    if (OptionsEnded || !word.starts_with(kOptionMark)) {
      if (Operands == TOperands::AfterOptions) return read;  // End, At on the operand
      ++At;
      read.Kind = TOptionWord::TKind::Operand;
      return read;
    }
    ++At;
    if (word == kOptionsEnd) {
      if (Operands == TOperands::AfterOptions) return read;
      OptionsEnded = true;
      continue;
    }
    // "--name=value", or "--name" whose value, if it takes one, is the next word.
    std::string_view name = word;
    std::optional<std::string_view> value;
    // Only the first = divides, so --title=a=b has the value a=b.
    if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
      name = word.substr(0, equals);
      value = word.substr(equals + 1);
    }
    const std::optional<TOptionRule> rule = Named(name);
    read.Kind = TOptionWord::TKind::Error;
    if (!rule || (rule->Arity == TOptionArity::Flag && value)) {
      read.Problem = "unknown option " + std::string(word);
      return read;
    }
    read.Id = rule->Id;
    if (rule->Arity == TOptionArity::OptionalValue && !value) value = std::string_view();
    if (rule->Arity != TOptionArity::Flag) {
      // The next word is taken whatever it looks like, even one starting with --, and At moves
      // past it.
      if (!value && At < Words.size()) value = Words[At++];
      // word is longer than name only when an = was typed, which tells --steps= (an error) from a
      // bare --steps.
      if (rule->Arity == TOptionArity::OptionalValue && word.size() > name.size() &&
          value->empty()) {
        read.Problem = std::string(word) + " needs a value after =";
        return read;
      }
      if (!value || (value->empty() && rule->Arity == TOptionArity::Value)) {
        read.Problem = std::string(name) + " needs a value";
        return read;
      }
      read.Value = *value;
    }
    read.Kind = TOptionWord::TKind::Option;
    return read;
  }
  read.Text = {};
  return read;
}

}  // namespace molvane
