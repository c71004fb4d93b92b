#include "species/formula_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "checks/reactions_table.h"
#include "checks/species_test_util.h"
#include "species/species_codes.h"

namespace molvane {
namespace {

using Kind = TFormulaTokenKind;
using testing::Parsed;

// The tokens as "Symbol:Fe Count:2 Charge:+3(3)".
std::string Described(std::string_view text) {
  static constexpr const char* kNames[] = {"Symbol",     "Count",  "Open",    "Close", "Attachment",
                                           "Multiplier", "Charge", "Ignored", "Other"};
  std::string out;
  for (const TFormulaToken& token : FormulaTokens(text)) {
    if (!out.empty()) out += ' ';
    out += kNames[static_cast<int>(token.Kind)];
    out += ':';
    out += token.Text;
    if (token.Kind == Kind::Charge) out += "(" + std::to_string(token.Charge) + ")";
  }
  return out;
}

TEST(FormulaTokensTest, CutsTheNotation) {
  const struct {
    std::string text;
    std::string tokens;
  } cases[] = {
      {"H2O", "Symbol:H Count:2 Symbol:O"},
      {"C12H22O11", "Symbol:C Count:12 Symbol:H Count:22 Symbol:O Count:11"},
      {"H0", "Symbol:H Count:0"},
      {"Na+", "Symbol:Na Charge:+(1)"},
      {"Cl-", "Symbol:Cl Charge:-(-1)"},
      {"Fe+3", "Symbol:Fe Charge:+3(3)"},
      {"(SO4)-2", "Open:( Symbol:S Symbol:O Count:4 Close:) Charge:-2(-2)"},
      {"Fe+++", "Symbol:Fe Charge:+++(3)"},
      {"S--", "Symbol:S Charge:--(-2)"},
      {"Na+99", "Symbol:Na Charge:+99(99)"},
      {"Na+03", "Symbol:Na Charge:+03(3)"},
      // A sign reads at most two digits; the parser adds signs in a row.
      {"Fe+2+", "Symbol:Fe Charge:+2+(3)"},
      {"H+2O", "Symbol:H Charge:+2(2) Symbol:O"},
      {"[Fe(CN)6]-4",
       "Open:[ Symbol:Fe Open:( Symbol:C Symbol:N Close:) Count:6 Close:] Charge:-4(-4)"},
      {"{Cu}2", "Open:{ Symbol:Cu Close:} Count:2"},
      {"CuSO4.15H2O",
       "Symbol:Cu Symbol:S Symbol:O Count:4 Attachment:. Multiplier:15 Symbol:H Count:2 "
       "Symbol:O"},
      {"CuCl2_2KCl", "Symbol:Cu Symbol:Cl Count:2 Attachment:_ Multiplier:2 Symbol:K Symbol:Cl"},
      {"A.B", "Symbol:A Attachment:. Symbol:B"},
      {"H\t\x01"
       "2",
       "Symbol:H Ignored:\t\x01 Count:2"},
      // Refused texts still cut whole.
      {"H2 O", "Symbol:H Count:2 Other:  Symbol:O"},
      {"Hxy", "Symbol:Hx Other:y"},
      {"CuSO₄", "Symbol:Cu Symbol:S Symbol:O Other:₄"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Described(c.text), c.tokens) << c.text;
}

TEST(FormulaTokensTest, ReadsNoFurtherThanTheParser) {
  const std::string text = std::string(kParsedLength - 1, 'H') + "23";
  const std::vector<TFormulaToken> tokens = FormulaTokens(text);
  ASSERT_GE(tokens.size(), 2u);
  EXPECT_EQ(tokens[tokens.size() - 2].Text, "2");
  EXPECT_EQ(tokens.back().Kind, Kind::Ignored);
  EXPECT_EQ(tokens.back().Text, "3");
}

using Count = std::int64_t;
constexpr Count kSaturated = 0x7fffffff;

Count Saturated(Count value) {
  return std::min(value, kSaturated);
}

Count Value(std::string_view digits) {
  Count value = 0;
  for (const char c : digits) value = Saturated(value * 10 + (c - '0'));
  return value;
}

// Element quantities and charge read back from the tokens: a count right
// after a closing bracket multiplies its group, any other count is the last
// symbol's, an attachment's multiplier holds until the next closing bracket.
struct TReadBack {
  std::map<std::string, Count> Quantities;
  int Charge = 0;
};

TReadBack ReadBack(std::string_view text, const std::vector<TFormulaToken>& tokens) {
  std::vector<Count> groupCount(tokens.size(), 1);  // by opener
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].Kind == Kind::Open) open.push_back(i);
    if (tokens[i].Kind == Kind::Close && !open.empty()) {
      if (i + 1 < tokens.size() && tokens[i + 1].Kind == Kind::Count) {
        groupCount[open.back()] = Value(tokens[i + 1].Text);
      }
      open.pop_back();
    }
  }
  TReadBack back;
  std::vector<Count> groups;
  Count solvation = 1;
  const auto factor = [&] {
    Count f = solvation;
    for (const Count g : groups) f = Saturated(f * g);
    return f;
  };
  std::vector<std::pair<std::string, Count>> elements;
  for (const TFormulaToken& token : tokens) {
    const std::size_t at = static_cast<std::size_t>(token.Text.data() - text.data());
    switch (token.Kind) {
      case Kind::Symbol:
        elements.emplace_back(token.Text, factor());
        break;
      case Kind::Count:
        if (at > 0 && (text[at - 1] == ')' || text[at - 1] == ']' || text[at - 1] == '}')) break;
        if (!elements.empty()) elements.back().second = Saturated(Value(token.Text) * factor());
        break;
      case Kind::Open:
        groups.push_back(groupCount[static_cast<std::size_t>(&token - tokens.data())]);
        break;
      case Kind::Close:
        if (!groups.empty()) groups.pop_back();
        solvation = 1;
        break;
      case Kind::Attachment:
        solvation = 1;
        break;
      case Kind::Multiplier:
        solvation = Value(token.Text);
        break;
      case Kind::Charge:
        back.Charge += token.Charge;
        break;
      case Kind::Ignored:
      case Kind::Other:
        break;
    }
  }
  for (const auto& [symbol, quantity] : elements) back.Quantities[symbol] += quantity;
  return back;
}

void ExpectExact(const std::string& text) {
  const std::vector<TFormulaToken> tokens = FormulaTokens(text);
  std::string joined;
  for (const TFormulaToken& token : tokens) joined += token.Text;
  EXPECT_EQ(joined, text);
  const TSpeciesRecord record = Parsed(text);
  if (record.ErrorCode != TSpeciesCode::Accepted) return;
  const TReadBack back = ReadBack(text, tokens);
  std::map<std::string, Count> parsed;
  for (int k = 0; k < SlotsInUse(record); ++k) {
    parsed[record.ElementSymbol[k]] += record.ElementQuantity[k];
  }
  EXPECT_EQ(back.Quantities, parsed) << text;
  EXPECT_EQ(back.Charge, record.Charge) << text;
  for (const TFormulaToken& token : tokens) EXPECT_NE(token.Kind, Kind::Other) << text;
}

TEST(FormulaTokensTest, HoldWhatTheParserReadsOverTheCorpusAndTheReactions) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MOLVANE_CORPUS_DIR) / "species")) {
    std::ifstream in(entry.path(), std::ios::binary);
    ExpectExact(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    ++files;
  }
  EXPECT_GT(files, 0);
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  for (const testdata::Reaction& reaction : reactions) {
    for (const std::string& species : reaction.species) ExpectExact(species);
  }
  for (const char* text : {"H(2O)", "(H)2.3O", "(A.5B)C", "X.5(H2O)H", "Fe+2+", "H\t2", "\t2H"}) {
    ExpectExact(text);
  }
}

}  // namespace
}  // namespace molvane
