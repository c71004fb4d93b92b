// Inputs that once broke something, or that each broke a rule the design
// had to mend, through the same checks as the fuzz targets. Every fault the
// fuzzers find gets its row here.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "checks/checks.h"

namespace molvane {
namespace {

// The text inside as many unmultiplied brackets as fit in 59 characters.
std::string Padded(const std::string& text) {
  const std::size_t depth = (59 - text.size()) / 2;
  return std::string(depth, '(') + text + std::string(depth, ')');
}

struct RegressionCase {
  const char* name;
  std::vector<std::string> texts;
};

const std::vector<RegressionCase>& Cases() {
  static const std::vector<RegressionCase> cases{
      {"decahydrate multiplier has two digits", {"Na2CO3.10H2O", "Na2CO3", "H2O"}},
      {"bracket multiplier of three digits", {"(H2O)100", "H2O"}},
      {"attachment without a digit resets the multiplier",
       {"CuSO4.5H2O.KCl", "CuSO4", "H2O", "KCl"}},
      {"two-digit charge after an earlier sign", {"Fe+2+12", "Fe+14", "Fe"}},
      {"charge past 99 from repeated signs", {"H+99+99", "H-"}},
      {"nesting deeper than nine levels", {"((((((((((H))))))))))2", "H2"}},
      {"thirteen element symbols", {"HHHHHHHHHHHHH", "H"}},
      {"sixty-digit subscript", {"H" + std::string(59, '9'), "H"}},
      {"merged quantity past 32767", {"H32767H", "H2"}},
      {"bracket product past 16 bits", {"((((H99)99)99)99)", "H"}},
      {"pasted middle dot",
       {"CuSO4\xc2\xb7"
        "5H2O",
        "CuSO4", "H2O"}},
      {"twelve distinct elements", {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi"}},
      {"three equations among multiples of CH2", {"C2H4", "C3H6", "CH2", "C4H8"}},
      {"every species has a pivot", {"NaCl", "Na2O", "Cl2O"}},
      {"no pivot at all", {"H0", "H00"}},
      {"pivot in the last column", {"N2", "NO2", "N2O", "Fe+2", "Fe+3"}},
      {"nine equations", {"O", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10"}},
      {"coefficients past 2^64",
       {"C935P996Al689", "N649H757C996P115", "Mg988H867C127N764P597", "Mg915N146H189O741",
        "Mg574Si994Na113O126N424", "Mg260H195O119Na259N315", "P933C470N533", "P688N438Mg335Na858",
        "Na767Si891Al662H823N564", "Na235Mg358P109Al671N587"}},
      {"equation side longer than 255 characters",
       {Padded("NH4ClO4"), Padded("Al"), Padded("Al2O3"), Padded("HCl"), Padded("H2O"),
        Padded("N2")}},
  };
  return cases;
}

class RegressionTest : public testing::TestWithParam<RegressionCase> {};

TEST_P(RegressionTest, PassesEveryCheck) {
  TInputChecker checker;
  for (const std::string& text : GetParam().texts) EXPECT_EQ(checker.CheckSpeciesText(text), "");
  EXPECT_EQ(checker.CheckSpeciesSet(GetParam().texts), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, RegressionTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RegressionCase>& param) {
                           std::string name;
                           for (const char c : std::string(param.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace molvane
