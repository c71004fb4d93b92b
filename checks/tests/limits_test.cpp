// The independent checks at each limit and one past it: a record one past a
// limit is found, and on texts and sets at the edges the checks agree with
// the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/species_test_util.h"

namespace molvane {
namespace {

using testing::Parsed;

TEST(CheckLimits, ARecordOnePastALimitIsFound) {
  const std::function<void(TSpeciesRecord&)> untouched = [](TSpeciesRecord&) {};
  const struct {
    std::string text;  // accepted at the limit
    std::function<void(TSpeciesRecord&)> tamper;
    std::string failure;
  } cases[] = {
      {"H32767", untouched, ""},
      {"H32767", [](TSpeciesRecord& r) { r.ElementQuantity[0] = kMaxQuantity + 1; },
       "slot 1 quantity 32768"},
      {"H+99", untouched, ""},
      {"H+99", [](TSpeciesRecord& r) { r.Charge = kMaxCharge + 1; }, "charge 100"},
      {"H-99", untouched, ""},
      {"H-99", [](TSpeciesRecord& r) { r.Charge = -kMaxCharge - 1; }, "charge -100"},
      {"HLiBeBCNOFNaMg", untouched, ""},
      {"HLiBeBCNOFNaMg", [](TSpeciesRecord& r) { r.ElementCount = kMaxElements + 1; },
       "element count 11"},
  };
  for (const auto& c : cases) {
    TSpeciesRecord record = Parsed(c.text);
    ASSERT_EQ(record.ErrorCode, TSpeciesCode::Accepted) << c.text;
    c.tamper(record);
    const std::string failure = CheckAcceptedRecord(record);
    if (c.failure.empty()) {
      EXPECT_EQ(failure, "") << c.text;
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << c.text << ": " << failure;
    }
  }
}

TEST(CheckLimits, TextsAndSetsAtTheEdgesAgreeWithTheProgram) {
  TInputChecker checker;
  // At each limit and one past; H16384 is accepted but doubled is too large.
  const std::vector<std::string> accepted{"H32767",  "H16383", "H16384",  "(H7)4681",
                                          "H32766H", "Na+99",  "H+50+49", "HHHHHHHHHH"};
  const std::vector<std::string> refused{"H32768", "H32767H", "Na+100", "H+50+50", "HHHHHHHHHHH"};
  for (const std::string& text : accepted) EXPECT_EQ(checker.CheckSpeciesText(text), "");
  for (const std::string& text : refused) EXPECT_EQ(checker.CheckSpeciesText(text), "");
  EXPECT_EQ(checker.Counts().Texts, static_cast<long>(accepted.size() + refused.size()));
  EXPECT_EQ(checker.Counts().AcceptedTexts, static_cast<long>(accepted.size()));

  const std::vector<std::string> eleven{"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl"};
  const std::vector<std::string> twelve{"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi"};
  EXPECT_EQ(checker.CheckSpeciesSet(eleven), "");
  EXPECT_EQ(checker.CheckSpeciesSet(twelve), "");
  EXPECT_EQ(checker.Counts().Sets, 2);
  EXPECT_EQ(checker.Counts().AcceptedSets, 1);

  std::vector<std::string> ten{"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"};
  EXPECT_EQ(checker.CheckSpeciesSet(ten), "");
  ten.push_back("H3");
  EXPECT_EQ(checker.CheckSpeciesSet(ten), "a set of 11 texts");
  EXPECT_EQ(checker.CheckSpeciesSet(std::vector<std::string>{"H2"}), "a set of 1 texts");
}

}  // namespace
}  // namespace molvane
