// Every short text over the characters the parser knows, alone and in pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "checks/checks.h"

namespace molvane {
namespace {

// Letters, digits, signs, the three kinds of brackets, ".", "_", space, and
// one character of each other class: punctuation, control, above 126.
std::string FullAlphabet() {
  std::string alphabet;
  for (char c = 'A'; c <= 'Z'; ++c) alphabet += c;
  for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
  for (char c = '0'; c <= '9'; ++c) alphabet += c;
  alphabet += "+-()[]{}._ $\x01\xb7";
  return alphabet;
}

// Every text of 0 to maxLength characters over the alphabet.
std::vector<std::string> AllTexts(const std::string& alphabet, int maxLength) {
  std::vector<std::string> texts{""};
  std::size_t begin = 0;
  for (int length = 1; length <= maxLength; ++length) {
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (const char c : alphabet) texts.push_back(texts[i] + c);
    }
    begin = end;
  }
  return texts;
}

constexpr int kReportedFailures = 10;

TEST(ExhaustiveTest, EveryTextUpToThreeCharactersParsesCleanly) {
  TInputChecker checker;
  int failures = 0;
  for (const std::string& text : AllTexts(FullAlphabet(), 3)) {
    const std::string failure = checker.CheckSpeciesText(text);
    if (!failure.empty() && ++failures <= kReportedFailures) ADD_FAILURE() << failure;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(checker.Counts().Texts, 1 + 76 + 76 * 76 + 76 * 76 * 76);
  EXPECT_GT(checker.Counts().AcceptedTexts, 1000);
}

// Every ordered pair of texts up to three characters over a small alphabet
// that reaches every part of the road: elements that combine (H, O, C and
// the lowercase s of Cs, Os, Hs), a zero and a two, charges, brackets and
// an attachment.
TEST(ExhaustiveTest, EveryPairOverASmallAlphabetRunsTheWholeRoad) {
  const std::vector<std::string> texts = AllTexts("HOs20+(.", 3);
  TInputChecker checker;
  int failures = 0;
  for (const std::string& first : texts) {
    for (const std::string& second : texts) {
      const std::vector<std::string> set{first, second};
      const std::string failure = checker.CheckSpeciesSet(set);
      if (!failure.empty() && ++failures <= kReportedFailures) ADD_FAILURE() << failure;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(checker.Counts().AcceptedSets, 500);
  EXPECT_GT(checker.Counts().Equations, 500);
}

// Every text of up to three characters over the whole alphabet, each paired
// in turn with one of a few common species, before and after it.
TEST(ExhaustiveTest, EveryTextWithACommonPartnerRunsTheWholeRoad) {
  const std::vector<std::string> partners{"H",   "H2O", "O2",   "C",  "CO2", "N2", "Na+",
                                          "Cl-", "S2-", "Fe+3", "Cu", "OH-", "B",  "Y",
                                          "I2",  "K",   "P4",   "W",  "U",   "V"};
  TInputChecker checker;
  int failures = 0;
  std::size_t turn = 0;
  for (const std::string& text : AllTexts(FullAlphabet(), 3)) {
    const std::string& partner = partners[turn % partners.size()];
    const bool after = (turn / partners.size()) % 2 == 1;
    ++turn;
    const std::vector<std::string> set =
        after ? std::vector<std::string>{partner, text} : std::vector<std::string>{text, partner};
    const std::string failure = checker.CheckSpeciesSet(set);
    if (!failure.empty() && ++failures <= kReportedFailures) ADD_FAILURE() << failure;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(checker.Counts().AcceptedSets, 100);
}

}  // namespace
}  // namespace molvane
