#pragma once

// The one reader of molvane-balance's options, for its arguments and for the
// options at the start of a batch line: "--name", "--name VALUE",
// "--name=VALUE", and "--" after which every word is an operand.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace molvane {

enum class TOptionArity {
  Flag,        // takes no value: "--name=VALUE" is an unknown option
  Value,       // takes a value that is not empty
  EmptyValue,  // takes a value that may be empty
  // "--name" alone (an empty Value) or "--name=VALUE" with a value that is
  // not empty; never takes the next word, which stays an operand.
  OptionalValue,
};

struct TOptionRule {
  std::string_view Name;  // with its "--"
  int Id;                 // what the caller calls it
  TOptionArity Arity = TOptionArity::Flag;
};

// Where operands may stand: anywhere among the options (the command line),
// or only after them, the first operand ending the options (a batch line).
enum class TOperands { Anywhere, AfterOptions };

struct TOptionWord {
  enum class TKind {
    Option,   // Id and, for an option with a value, Value
    Operand,  // Text is the word
    End,      // no word left; with TOperands::AfterOptions, Index is the first operand's
    Error,    // Problem says why, "unknown option --x" or "--x needs a value"
  };
  TKind Kind = TKind::End;
  int Id = -1;
  std::string_view Text;  // the word as given
  std::string_view Value;
  std::string Problem;
};

class TOptionReader {
 public:
  TOptionReader(std::span<const TOptionRule> rules, std::span<const std::string_view> words,
                TOperands operands)
      : Rules(rules), Words(words), Operands(operands) {}

  // The next option or operand, in the order given.
  TOptionWord Next();
  // How many words have been read: after End with TOperands::AfterOptions,
  // the index of the first operand (past a "--").
  std::size_t Index() const { return At; }

 private:
  std::optional<TOptionRule> Named(std::string_view name) const;

  std::span<const TOptionRule> Rules;
  std::span<const std::string_view> Words;
  TOperands Operands;
  std::size_t At = 0;
  bool OptionsEnded = false;
};

}  // namespace molvane
