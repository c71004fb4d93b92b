// The core's entry: BalanceJson's objects pinned byte for byte (what
// molvane-balance --json prints and scripts read), the stream writers, and
// the string escaping against nlohmann's writer over arbitrary bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "checks/entry_check.h"
#include "checks/hard_set.h"
#include "results/entry.h"
#include "results/words.h"

namespace molvane {
namespace {

// One pinned request and the exact object expected for it. Rows are filled by position, so the two
// flags must stay in this order: swapped, they would still compile and ask for something else.
struct TPinned {
  const char* Name;
  TMedium Medium;
  std::vector<std::string> Texts;
  bool Analysis;
  // Asks for "steps". The key is expected for a set refused for an unshared element, but not for
  // one with an unreadable species such as h2o.
  bool Steps;
  const char* Json;
};

// clang-format off
const TPinned kPinned[] = {
    {"neutral", TMedium::Neutral, {"H2", "O2", "H2O"}, false, false,
     R"json({"medium":"neutral","texts":["H2","O2","H2O"],"status":"balanced","equations":[{"left":[[2,"H2"],[1,"O2"]],"right":[[2,"H2O"]]}],"rejected":[],"notes":[]})json"},
    {"acidic", TMedium::Acidic, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"}, false, false,
     R"json({"medium":"acidic","texts":["MnO4-","Fe+2","Mn+2","Fe+3"],"status":"balanced","equations":[{"left":[[8,"H+"],[1,"MnO4-"],[5,"Fe+2"]],"right":[[4,"H2O"],[1,"Mn+2"],[5,"Fe+3"]]}],"rejected":[],"notes":[]})json"},
    {"basic", TMedium::Basic, {"MnO4-", "I-", "MnO2", "I2"}, false, false,
     R"json({"medium":"basic","texts":["MnO4-","I-","MnO2","I2"],"status":"balanced","equations":[{"left":[[4,"H2O"],[2,"MnO4-"],[6,"I-"]],"right":[[8,"OH-"],[2,"MnO2"],[3,"I2"]]}],"rejected":[],"notes":[]})json"},
    {"a whole equation", TMedium::Neutral, {"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"}, false, false,
     R"json({"medium":"neutral","texts":["KMnO4","HCl","KCl","MnCl2","H2O","Cl2"],"status":"balanced","equations":[{"left":[[2,"KMnO4"],[16,"HCl"]],"right":[[2,"KCl"],[2,"MnCl2"],[8,"H2O"],[5,"Cl2"]]}],"rejected":[],"notes":[]})json"},
    {"a rejected species with its hint", TMedium::Neutral, {"h2o", "O2", "H2O2"}, false, false,
     R"json({"medium":"neutral","texts":["h2o","O2","H2O2"],"status":"rejected","equations":[],"rejected":[{"species":1,"text":"h2o","code":4,"message":"No elements are detected in this species.","hint":"did you mean H2O?"}],"notes":[]})json"},
    {"a reading note", TMedium::Neutral, {"Fe3+", "Fe2O3", "O2"}, false, false,
     R"json({"medium":"neutral","texts":["Fe3+","Fe2O3","O2"],"status":"rejected","equations":[],"rejected":[{"species":3,"text":"O2","code":8,"message":"At least 2 species must have a non-zero charge or all changes must be zero."}],"notes":["Fe3+ is read as Fe₃ with charge +1; for the ion write Fe+3 or Fe³⁺"]})json"},
    {"texts escaped, bytes that are not UTF-8 replaced", TMedium::Neutral, {"H2\"", "O\xff", "\x01", "\xe2\x82"}, false, false,
     R"json({"medium":"neutral","texts":["H2\"","O�","\u0001","�"],"status":"rejected","equations":[],"rejected":[{"species":1,"text":"H2\"","code":11,"message":"Invalid character in species."},{"species":2,"text":"O�","code":11,"message":"Invalid character in species."},{"species":3,"text":"\u0001","code":4,"message":"No elements are detected in this species."},{"species":4,"text":"�","code":4,"message":"No elements are detected in this species."}],"notes":[]})json"},
    {"coefficients past 2^63 as numbers", TMedium::Neutral, {"H", "H32767O", "O32767N", "N32767C", "C32767S", "S10P", "P"}, false, false,
     R"json({"medium":"neutral","texts":["H","H32767O","O32767N","N32767C","C32767S","S10P","P"],"status":"balanced","equations":[{"left":[[351811509616630,"H32767O"],[327670,"N32767C"],[1,"S10P"]],"right":[[11527807735608115210,"H"],[10736762890,"O32767N"],[10,"C32767S"],[1,"P"]]}],"rejected":[],"notes":[]})json"},
    {"coefficients past 64 bits as digits", TMedium::Neutral, testdata::kHardTenSpecies, false, false,
     R"json({"medium":"neutral","texts":["H491O217N395S570P475Na353Fe353","C282H160O152N237S428P122K270Na756Cl480Fe276","C100H330S212P414Na212Fe212","C419H294O113N473S113P301Na188Cl188Ca444","N479K316Na459Cl459Ca108","C407H114O295N166S295P216K443Ca486","C217N387S384K245Na384Fe384","H411N128K355Na439Cl439Ca156","C192N286S422P380Na920Cl498Fe422","H328O491N202S491P363K401Na301Cl301Ca248"],"status":"balanced","equations":[{"left":[["81079037824456333386210","H491O217N395S570P475Na353Fe353"],["31473260942947276984086","C282H160O152N237S428P122K270Na756Cl480Fe276"],["30027596712296114496114","N479K316Na459Cl459Ca108"],["74739160268696684925664","C407H114O295N166S295P216K443Ca486"],["1503486150779132386810","H411N128K355Na439Cl439Ca156"],["6048669044415776294557","C192N286S422P380Na920Cl498Fe422"]],"right":[["43943004728909138717794","C100H330S212P414Na212Fe212"],["44870453587843982845592","C419H294O113N473S113P301Na188Cl188Ca444"],["79542035694013683127788","C217N387S384K245Na384Fe384"],["80154333798521715759486","H328O491N202S491P363K401Na301Cl301Ca248"]]}],"rejected":[],"notes":[]})json"},
    {"the analysis rows", TMedium::Neutral, {"H2", "O2", "H2O"}, true, false,
     R"json({"medium":"neutral","texts":["H2","O2","H2O"],"status":"balanced","equations":[{"left":[[2,"H2"],[1,"O2"]],"right":[[2,"H2O"]]}],"rejected":[],"notes":[],"analysis":[["H2","0","2.0188","H","2","Hydrogen"],["O2","0","31.9979","O","2","Oxygen"],["H2O","0","18.0178","H","2","Hydrogen"],["","","","O","1","Oxygen"]]})json"},
    {"no analysis rows for a rejected set", TMedium::Neutral, {"h2o", "O2", "H2O2"}, true, false,
     R"json({"medium":"neutral","texts":["h2o","O2","H2O2"],"status":"rejected","equations":[],"rejected":[{"species":1,"text":"h2o","code":4,"message":"No elements are detected in this species.","hint":"did you mean H2O?"}],"notes":[],"analysis":[]})json"},
    {"the working of a balanced set", TMedium::Neutral, {"H", "H2"}, false, true,
     R"json({"medium":"neutral","texts":["H","H2"],"status":"balanced","equations":[{"left":[[2,"H"]],"right":[[1,"H2"]]}],"rejected":[],"notes":[],"steps":{"species":[{"unknown":"a","text":"H","from_medium":false},{"unknown":"b","text":"H2","from_medium":false}],"sections":[{"section":"skeleton","medium":"neutral","species":[{"unknown":"a","text":"H","from_medium":false},{"unknown":"b","text":"H2","from_medium":false}]},{"section":"inventory","rows":[{"label":"H","counts":[1,2]}]},{"section":"row_equations","equations":[{"label":"H","terms":[[1,0],[2,1]]}]},{"section":"reduction","rows":["H"],"start":[["1","2"]],"steps":[],"reduced":[["1","2"]],"pivot_columns":[0],"folded":false},{"section":"free_species","species_count":2,"rank":1,"pivot_species":[0],"free_species":[1],"solutions":[{"free":1,"values":["-2","1"]}]},{"section":"whole_numbers","equations":[{"values":["-2","1"],"multiple":1,"multiplied":[-2,1],"divisor":1,"coefficients":[-2,1],"equation":{"left":[[2,"H"]],"right":[[1,"H2"]]}}]},{"section":"check","equations":[{"equation":{"left":[[2,"H"]],"right":[[1,"H2"]]},"rows":[{"label":"H","left":2,"right":2}]}]}],"equations":[[-2,1]],"algebra":{"letters":[{"letter":"a","species":0,"text":"H","side":"left"},{"letter":"b","species":1,"text":"H2","side":"right"}],"equations":[{"label":"H","left":[[1,0]],"right":[[2,1]]}],"one":1,"steps":[{"kind":"substitution","equations":[0],"unknowns":[0],"values":["2"],"factor":1,"rest":"2"}],"values":["2","1"],"multiplier":1,"coefficients":[2,1],"no_part":[],"other_side":[],"check":[{"label":"H","left":{"terms":[[2,1,0]],"total":2},"right":{"terms":[[1,2,1]],"total":2}}]}}})json"},
    {"the working of a set with no equation, with the one species that balances it", TMedium::Neutral, {"CO", "CO2"}, false, true,
     R"json({"medium":"neutral","texts":["CO","CO2"],"status":"no-equation","equations":[],"rejected":[],"notes":[],"steps":{"species":[{"unknown":"a","text":"CO","from_medium":false},{"unknown":"b","text":"CO2","from_medium":false}],"sections":[{"section":"skeleton","medium":"neutral","species":[{"unknown":"a","text":"CO","from_medium":false},{"unknown":"b","text":"CO2","from_medium":false}]},{"section":"inventory","rows":[{"label":"C","counts":[1,1]},{"label":"O","counts":[1,2]}]},{"section":"row_equations","equations":[{"label":"C","terms":[[1,0],[1,1]]},{"label":"O","terms":[[1,0],[2,1]]}]},{"section":"reduction","rows":["C","O"],"start":[["1","1"],["1","2"]],"steps":[{"operation":"add_multiple","row":1,"other":0,"factor":"-1","after":[["1","1"],["0","1"]]},{"operation":"add_multiple","row":0,"other":1,"factor":"-1","after":[["1","0"],["0","1"]]}],"reduced":[["1","0"],["0","1"]],"pivot_columns":[0,1],"folded":false},{"section":"free_species","species_count":2,"rank":2,"pivot_species":[0,1],"free_species":[],"solutions":[]},{"section":"no_equation","reason":"only_zero_solution","exclusions":[],"remaining":[0,1],"remaining_rows":["C","O"],"media":[],"one_addition":{"added":"O2","species":[{"unknown":"a","text":"CO","from_medium":false},{"unknown":"b","text":"CO2","from_medium":false},{"unknown":"c","text":"O2","from_medium":false}],"equations":[{"left":[[2,"CO2"]],"right":[[2,"CO"],[1,"O2"]]}]}}],"equations":[]}})json"},
    {"the working of a set refused for an unshared element says why", TMedium::Neutral, {"H2", "O2", "Na"}, false, true,
     R"json({"medium":"neutral","texts":["H2","O2","Na"],"status":"rejected","equations":[],"rejected":[{"species":1,"text":"H2","code":7,"message":"Each element must appear in at least two species."},{"species":2,"text":"O2","code":7,"message":"Each element must appear in at least two species."},{"species":3,"text":"Na","code":7,"message":"Each element must appear in at least two species."}],"notes":[],"steps":{"species":[{"unknown":"a","text":"H2","from_medium":false},{"unknown":"b","text":"O2","from_medium":false},{"unknown":"c","text":"Na","from_medium":false}],"sections":[{"section":"skeleton","medium":"neutral","species":[{"unknown":"a","text":"H2","from_medium":false},{"unknown":"b","text":"O2","from_medium":false},{"unknown":"c","text":"Na","from_medium":false}]},{"section":"inventory","rows":[{"label":"H","counts":[2,0,0]},{"label":"O","counts":[0,2,0]},{"label":"Na","counts":[0,0,1]}]},{"section":"row_equations","equations":[{"label":"H","terms":[[2,0]]},{"label":"O","terms":[[2,1]]},{"label":"Na","terms":[[1,2]]}]},{"section":"reduction","rows":["H","O","Na"],"start":[["2","0","0"],["0","2","0"],["0","0","1"]],"steps":[{"operation":"scale","row":0,"factor":"1/2","after":[["1","0","0"],["0","2","0"],["0","0","1"]]},{"operation":"scale","row":1,"factor":"1/2","after":[["1","0","0"],["0","1","0"],["0","0","1"]]}],"reduced":[["1","0","0"],["0","1","0"],["0","0","1"]],"pivot_columns":[0,1,2],"folded":false},{"section":"free_species","species_count":3,"rank":3,"pivot_species":[0,1,2],"free_species":[],"solutions":[]},{"section":"no_equation","reason":"only_zero_solution","exclusions":[{"label":"H","species":0},{"label":"O","species":1},{"label":"Na","species":2}],"remaining":[],"remaining_rows":[],"media":[]}],"equations":[],"refusal":{"unshared":[{"species":0,"elements":["H"]},{"species":1,"elements":["O"]},{"species":2,"elements":["Na"]}]},"without_species":[]}})json"},
    {"no working for a set rejected otherwise", TMedium::Neutral, {"h2o", "O2", "H2O2"}, true, true,
     R"json({"medium":"neutral","texts":["h2o","O2","H2O2"],"status":"rejected","equations":[],"rejected":[{"species":1,"text":"h2o","code":4,"message":"No elements are detected in this species.","hint":"did you mean H2O?"}],"notes":[],"analysis":[]})json"},
    {"typed coefficients checked", TMedium::Neutral, {"2 H2 + O2 = H2O"}, false, false,
     R"json({"medium":"neutral","texts":["H2","O2","H2O"],"status":"balanced","equations":[{"left":[[2,"H2"],[1,"O2"]],"right":[[2,"H2O"]]}],"rejected":[],"notes":[],"typed_coefficients":{"verdict":"not-balanced","terms":[{"species":"H2","side":"left","coefficient":2,"typed":true},{"species":"O2","side":"left","coefficient":1,"typed":false},{"species":"H2O","side":"right","coefficient":1,"typed":false}],"factor":1,"rows":[{"row":"H","left":4,"right":2,"balanced":false},{"row":"O","left":2,"right":1,"balanced":false}],"messages":["your coefficients do not balance H: 2×2 = 4 | 1×2 = 2; O: 1×2 = 2 | 1×1 = 1","terms without a coefficient count as 1"]}})json"},
    {"typed coefficients past 64 bits as digits", TMedium::Neutral, {"40000000000000000000 H2O2 = 40000000000000000000 H2O + 20000000000000000000 O2"}, false, false,
     R"json({"medium":"neutral","texts":["H2O2","H2O","O2"],"status":"balanced","equations":[{"left":[[2,"H2O2"]],"right":[[2,"H2O"],[1,"O2"]]}],"rejected":[],"notes":[],"typed_coefficients":{"verdict":"balanced-with-factor","terms":[{"species":"H2O2","side":"left","coefficient":"40000000000000000000","typed":true},{"species":"H2O","side":"right","coefficient":"40000000000000000000","typed":true},{"species":"O2","side":"right","coefficient":"20000000000000000000","typed":true}],"factor":"20000000000000000000","rows":[{"row":"H","left":"80000000000000000000","right":"80000000000000000000","balanced":true},{"row":"O","left":"80000000000000000000","right":"80000000000000000000","balanced":true}],"messages":["your coefficients balance; divide them by 20000000000000000000"]}})json"},
    {"a set refused for its shape", TMedium::Neutral, {"H2"}, false, false,
     R"json({"medium":"neutral","texts":["H2"],"status":"rejected","equations":[],"rejected":[],"notes":[],"error":"the set must have 2 to 10 species in all, not 1"})json"},
};
// clang-format on

TEST(EntryJson, EachRequestsObjectIsPinned) {
  for (const TPinned& c : kPinned) {
    // Designated initializers must follow the order in which TEntryRequest declares its members;
    // members not named keep their defaults.
    const TEntryRequest request{
        .Medium = c.Medium, .Texts = c.Texts, .Analysis = c.Analysis, .Steps = c.Steps};
    // Compares text with text, so key order, spacing and the choice of number or string for a
    // coefficient all count. A coefficient of 11527807735608115210 is expected bare, since it fits
    // in 64 unsigned bits, and 81079037824456333386210 in quotes, since it does not.
    EXPECT_EQ(BalanceJson(request), c.Json) << c.Name;
  }
}

// A whole equation's typed coefficients are checked before the answer: the
// verdict and its words, over the equation's own terms (a medium's species
// are no part of it), and no check when none was typed or the set is
// rejected.
TEST(EntryCoefficientCheck, TypedCoefficientsAreCheckedBeforeTheAnswer) {
  using V = TCoefficientVerdict;
  struct TCase {
    TMedium Medium;
    std::string Equation;
    std::optional<V> Verdict;  // none: no check
    std::vector<std::string> Texts;
  };
  // Expected as the last message when a verdict is given and at least one term was typed without a
  // number; "4 H2 + 2 O2 = 4 H2O" has a number on each term and so does without it.
  const std::string countAsOne = "terms without a coefficient count as 1";
  // The sums can be followed by hand. In 4 H2 + 2 O2 = 4 H2O the coefficients share the factor 2,
  // so the message says to divide by 2. In 1 Cu + 1 Ag+ = 1 Cu+2 + 1 Ag the atoms agree, but the
  // charge is 1×1 = 1 on the left and 1×2 = 2 on the right. For permanganate typed without its
  // medium, the charge is -1 + 10 = 9 against 2 + 15 = 17, and O is 4 against none.
  const TCase cases[] = {
      {TMedium::Neutral,
       "2 H2 + O2 = H2O",
       V::DoNotBalance,
       {"your coefficients do not balance H: 2×2 = 4 | 1×2 = 2; O: 1×2 = 2 | 1×1 = 1", countAsOne}},
      {TMedium::Neutral,
       "4 H2 + 2 O2 = 4 H2O",
       V::BalanceWithFactor,
       {"your coefficients balance; divide them by 2"}},
      {TMedium::Neutral,
       "2 H2 + O2 = 2 H2O",
       V::Balance,
       {"your coefficients balance", countAsOne}},
      {TMedium::Neutral, "02H2 + 01O2 = 002H2O", V::Balance, {"your coefficients balance"}},
      // Only the charge differs: the electrons' count is wrong.
      {TMedium::Neutral,
       "1 Cu + 1 Ag+ = 1 Cu+2 + 1 Ag",
       V::DoNotBalance,
       {"your coefficients do not balance charge: 1×1 = 1 | 1×2 = 2"}},
      {TMedium::Neutral,
       "Cu + 2 Ag+ = Cu+2 + 2 Ag",
       V::Balance,
       {"your coefficients balance", countAsOne}},
      {TMedium::Neutral,
       "Cu + 2 Ag+ = Cu+2 + Ag",
       V::DoNotBalance,
       {"your coefficients do not balance Ag: 2×1 = 2 | 1×1 = 1", countAsOne}},
      // The medium brings H+ and H2O; the student's equation is checked as
      // typed, without them.
      {TMedium::Acidic,
       "MnO4- + 5 Fe+2 = Mn+2 + 5 Fe+3",
       V::DoNotBalance,
       {"your coefficients do not balance O: 1×4 = 4 | 0; charge: 1×(-1) + 5×2 = 9 | 1×2 + 5×3 = "
        "17",
        countAsOne}},
      {TMedium::Neutral,
       "0 H2 + 0 O2 = 0 H2O",
       V::AllZero,
       {"your coefficients are all 0; there is no equation to check"}},
      {TMedium::Neutral, "H2 + O2 = H2O", std::nullopt, {}},
      {TMedium::Neutral, "2 h2 + O2 = 2 H2O", std::nullopt, {}},
      {TMedium::Neutral, "2 H2 + 1/2 O2 = H2O", std::nullopt, {}},
  };
  // The result is reused from case to case, so a check left over from an earlier equation would
  // show up: the first row without a verdict comes right after one that has a check.
  TBalanceResult result;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Equation);
    Balance({.Medium = c.Medium, .Texts = {c.Equation}}, result);
    // ASSERT, because the lines below dereference the optional; it ends the whole test when the
    // two disagree.
    ASSERT_EQ(result.CoefficientCheck.has_value(), c.Verdict.has_value());
    if (!c.Verdict) continue;
    EXPECT_EQ(result.CoefficientCheck->Verdict, *c.Verdict);
    EXPECT_EQ(CoefficientCheckTexts(*result.CoefficientCheck), c.Texts);
    // Its JSON says what the species' own sums say.
    EXPECT_EQ(CheckEntryJson(std::vector<std::string>{c.Equation}, c.Medium), "");
    // The answer is the one the equation without coefficients gets.
    EXPECT_EQ(result.Status, TBalanceStatus::Balanced);
  }
  // Species given one by one carry no coefficients.
  Balance({.Texts = {"H2", "O2", "H2O"}}, result);
  EXPECT_FALSE(result.CoefficientCheck);
}

// The steps' "algebra" data: for a set with one equation only, the letters
// on the solution's sides, the element and charge equations, the species
// set to 1, the steps with exact fractions, the multiplier, the
// coefficients and the check's sums.
TEST(EntryJson, StepsHoldTheAlgebraicMethodForOneEquation) {
  using nlohmann::json;
  // Returns the "algebra" object, or a JSON null when "steps" has no such key; the last loop of
  // the test relies on that null. A missing "steps" is another matter: at() throws, and the test
  // fails.
  auto algebraOf = [](TMedium medium, std::vector<std::string> texts) {
    const json object =
        json::parse(BalanceJson({.Medium = medium, .Texts = std::move(texts), .Steps = true}));
    return object.at("steps").value("algebra", json());
  };
  // The set balances as C3H8 + 5 O2 = 3 CO2 + 4 H2O, with the species numbered 0 to 3 in the order
  // given.
  const json propane = algebraOf(TMedium::Neutral, {"C3H8", "O2", "CO2", "H2O"});
  EXPECT_EQ(propane.at("letters"), json::parse(R"([
      {"letter":"a","species":0,"text":"C3H8","side":"left"},
      {"letter":"b","species":1,"text":"O2","side":"left"},
      {"letter":"c","species":2,"text":"CO2","side":"right"},
      {"letter":"d","species":3,"text":"H2O","side":"right"}])"));
  // The oxygen row, third after carbon and hydrogen. Terms are [count, species], so this reads 2b
  // = 2c + d.
  EXPECT_EQ(propane.at("equations").at(2),
            json::parse(R"({"label":"O","left":[[2,1]],"right":[[2,2],[1,3]]})"));
  // Species 0, C3H8, is set to 1, from which c = 3 and d = 4 follow by carbon and hydrogen.
  EXPECT_EQ(propane.at("one"), 0);
  // With c = 3 and d = 4 the right side is 2×3 + 4 = 10. The factor of b is 2, so b = 10 / 2 = 5.
  EXPECT_EQ(propane.at("steps").at(2), json::parse(R"({"kind":"substitution","equations":[2],
      "unknowns":[1],"values":["5"],"factor":2,"rest":"10"})"));
  EXPECT_EQ(propane.at("coefficients"), json::parse("[1,5,3,4]"));
  EXPECT_EQ(propane.at("check").at(2),
            json::parse(R"({"label":"O","left":{"terms":[[5,2,1]],"total":10},
                            "right":{"terms":[[3,2,2],[4,1,3]],"total":10}})"));

  // The medium's H+ and H2O are species 0 and 1; a system of the iron and the
  // charge, and the charge's sums with their signs.
  const json iron = algebraOf(TMedium::Acidic, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
  // Species 3 is Fe+2 and 5 is Fe+3. Iron says d = f; with 8 H+, 1 MnO4- and 1 Mn+2 known, the
  // charge says 8 - 1 + 2d = 2 + 3f. Neither gives a value alone, and together they give 5 and 5.
  // The whole object is compared, so this also pins that a system has no "factor" or "rest".
  EXPECT_EQ(iron.at("steps").back(), json::parse(R"({"kind":"system","equations":[3,4],
      "unknowns":[3,5],"values":["5","5"]})"));
  EXPECT_EQ(iron.at("equations").back().at("label"), "charge");
  // 8×1 for H+, 1×(-1) for MnO4- and 5×2 for Fe+2 make 17; a count in the charge row is the
  // species' charge and can be negative.
  EXPECT_EQ(iron.at("check").back().at("left"),
            json::parse(R"({"terms":[[8,1,0],[1,-1,2],[5,2,3]],"total":17})"));

  // Thirds, cleared by 3.
  const json copper = algebraOf(TMedium::Neutral, {"Cu + HNO3 = Cu(NO3)2 + NO + H2O"});
  // With Cu at 1, Cu(NO3)2 is 1 too. Writing b for HNO3, nitrogen gives NO = b - 2 and hydrogen
  // gives H2O = b/2; oxygen, 3b = 6 + (b - 2) + b/2, then gives b = 8/3, so NO is 2/3 and H2O is
  // 4/3.
  EXPECT_EQ(copper.at("values"), json::parse(R"(["1","8/3","1","2/3","4/3"])"));
  EXPECT_EQ(copper.at("multiplier"), 3);
  EXPECT_EQ(copper.at("coefficients"), json::parse("[3,8,3,2,4]"));

  // Species that take no part.
  EXPECT_EQ(algebraOf(TMedium::Neutral, {"H2", "O2", "H2O", "NaCl", "NaCl3"}).at("no_part"),
            json::parse("[3,4]"));

  // Several equations, none, and a set refused for an element in one species.
  for (const std::vector<std::string>& texts :
       {std::vector<std::string>{"C", "O2", "CO", "CO2"}, {"CO", "CO2"}, {"H2", "O2", "H2O", "Na"}})
    EXPECT_TRUE(algebraOf(TMedium::Neutral, texts).is_null()) << texts.front();
}

// The stream writers write the same object and a line ending, in a batch
// with its line first.
TEST(EntryJson, StreamWritersWriteTheObjectAndALineEnding) {
  // open_memstream sets these two and, by POSIX, they can be read only after a flush or a close of
  // the stream.
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  ASSERT_NE(out, nullptr);
  const std::vector<std::string> texts = {"H2", "O2", "H2O"};
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, texts);
  EXPECT_TRUE(WriteResultJson(out, result, TMedium::Neutral, {}, 7));
  // The same three species would balance, but a refused line is not worked out: it is expected as
  // rejected, with no equations and the given words under "error".
  EXPECT_TRUE(WriteRefusedJson(out, 8, TMedium::Basic, texts, "unknown option --x"));
  // Closing comes before the read below: it writes out what is buffered and sets buffer and size.
  std::fclose(out);
  const std::string written(buffer, size);
  // The memory came from the stream, but after fclose it belongs to the caller, and written
  // already has its own copy.
  std::free(buffer);
  EXPECT_EQ(
      written,
      R"json({"line":7,"medium":"neutral","texts":["H2","O2","H2O"],"status":"balanced","equations":[{"left":[[2,"H2"],[1,"O2"]],"right":[[2,"H2O"]]}],"rejected":[],"notes":[]})json"
      "\n"
      R"json({"line":8,"medium":"basic","texts":["H2","O2","H2O"],"status":"rejected","equations":[],"rejected":[],"notes":[],"error":"unknown option --x"})json"
      "\n");
}

// nlohmann's dump of text, invalid UTF-8 replaced: what the JSON forms wrote
// before they were streamed, and what scripts have read since.
std::string NlohmannString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The "error" text of a refused line's object.
std::string WrittenString(const std::string& text) {
  std::string object;
  AppendRefusedJson(object, kNoLine, TMedium::Neutral, {}, text);
  // Everything before the error's value, with no "line" key because of kNoLine. It has to match
  // the writer exactly; a new key ahead of "error" must be added here as well.
  const std::string start =
      R"({"medium":"neutral","texts":[],"status":"rejected","equations":[],"rejected":[],"notes":[],"error":)";
  // EXPECT and not ASSERT, since ASSERT returns without a value and this function returns a
  // string.
  EXPECT_TRUE(object.starts_with(start)) << object;
  // Takes off the start and the closing brace, hence the 1. What is left includes the quotes, "a"
  // for the text a, just as NlohmannString gives it.
  return object.substr(start.size(), object.size() - start.size() - 1);
}

TEST(EntryJson, StringsAreEscapedAsNlohmannEscapesThem) {
  // Every byte alone, and each byte after the lead bytes whose second byte
  // has a range of its own (and one that has none), at the end and before
  // an ASCII letter.
  std::vector<std::string> texts;
  texts.reserve(256);
  // Builds a string of length 1, so byte 0 is a text too and not an empty string.
  for (int b = 0; b < 256; ++b) texts.emplace_back(1, static_cast<char>(b));
  // By UTF-8 the second byte may be A0 to BF after E0, 80 to 9F after ED, 90 to BF after F0 and 80
  // to 8F after F4. C2 and EF take the full 80 to BF, and F5 begins nothing valid.
  for (const char lead : {'\xC2', '\xE0', '\xED', '\xEF', '\xF0', '\xF4', '\xF5'}) {
    // Starts at 0x70, sixteen values below the first continuation byte, so each range is passed at
    // both ends: ASCII first, then 80 to BF, then the bytes from C0 up.
    for (int b = 0x70; b < 256; ++b) {
      texts.push_back(std::string{lead, static_cast<char>(b)});
      // Enough for a three-byte character, such as E0 A0 80 followed by a; after a complete C2
      // pair the extra 80 is a stray continuation.
      texts.push_back(std::string{lead, static_cast<char>(b), '\x80', 'a'});
      // Enough for a four-byte character, such as F0 90 80 80 followed by a. The a shows whether
      // the writer picks up again at the right byte.
      texts.push_back(std::string{lead, static_cast<char>(b), '\x80', '\x80', 'a'});
    }
  }
  // Random strings over bytes that make most sequences: ASCII, continuations
  // and lead bytes.
  std::mt19937 random(23);
  // The letter a stands first because a \x escape takes in every hex digit after it, so an a
  // behind one would change that byte. No \0 may be put in: a string built from a literal ends at
  // the first one.
  const std::string alphabet =
      "a\"\\\n\x01\x1F\x7F\x80\xBF\xC0\xC2\xDF\xE0\xE1\xED\xF0\xF4\xFF\xA0\x90";
  for (int n = 0; n < 20000; ++n) {
    std::string text(std::uniform_int_distribution<int>(0, 12)(random), ' ');
    for (char& c : text) {
      // The distribution includes its upper bound, hence size() - 1; size() itself would give a
      // byte that is not in the alphabet.
      c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    // Stops at the first text that differs, so a broken rule does not print thousands of failures.
    // PrintToString shows the bytes escaped, readable even when they are not UTF-8.
    ASSERT_EQ(WrittenString(text), NlohmannString(text)) << ::testing::PrintToString(text);
  }
}

using Json = nlohmann::json;

// A "left"/"right" object as one line, "2 H2 + O2 = 2 H2O".
std::string EquationLine(const Json& equation) {
  std::string line;
  for (const char* side : {"left", "right"}) {
    // Non-empty only when the left side is done, so the sign comes between the sides and not
    // before them.
    if (!line.empty()) line += " = ";
    std::string terms;
    for (const Json& term : equation.at(side)) {
      if (!terms.empty()) terms += " + ";
      // A coefficient of 1 is left out, so [[2,"H2"],[1,"O2"]] becomes 2 H2 + O2. dump() gives the
      // digits of a number; one written as a string would keep its quotes.
      if (term.at(0) != 1) terms += term.at(0).dump() + " ";
      terms += term.at(1).get<std::string>();
    }
    line += terms;
  }
  return line;
}

// What a set's "steps" say beyond its answer, one line a fact, from the JSON
// alone.
std::vector<std::string> StepsDigest(const Json& steps) {
  // Lines come in a fixed order, which the expected digests follow: refusals first, then the
  // sections as they stand, and within "no_equation" the media, water and the added species.
  std::vector<std::string> lines;
  const Json& species = steps.at("species");
  auto texts = [&](const Json& indices) {
    std::string text;
    for (const Json& j : indices)
      text += (text.empty() ? "" : ", ") +
              species.at(j.get<std::size_t>()).at("text").get<std::string>();
    return text;
  };
  if (steps.contains("refusal")) {
    for (const Json& unshared : steps.at("refusal").at("unshared")) {
      std::string elements;
      for (const Json& element : unshared.at("elements"))
        elements += (elements.empty() ? "" : " ") + element.get<std::string>();
      // texts takes a list, so the single index is wrapped in an array. For NaCl, whose two
      // elements are in no other species, the line is "refused: NaCl (Na Cl)".
      lines.push_back("refused: " + texts(Json::array({unshared.at("species")})) + " (" + elements +
                      ")");
    }
  }
  for (const Json& section : steps.at("sections")) {
    // An ordinary solution adds no line, because its equation is already the set's answer; only
    // one found without some species is listed.
    if (section.at("section") == "whole_numbers") {
      if (section.contains("without"))
        for (const Json& scaling : section.at("equations"))
          lines.push_back("without " + texts(section.at("without")) + ": " +
                          EquationLine(scaling.at("equation")));
      if (section.contains("taking_no_part"))
        lines.push_back("no part: " + texts(section.at("taking_no_part")));
    }
    if (section.at("section") != "no_equation") continue;
    for (const Json& medium : section.at("media"))
      for (const Json& equation : medium.at("equations"))
        lines.push_back(medium.at("medium").get<std::string>() + ": " + EquationLine(equation));
    // Pairs each key with the word that opens its lines. The first entry names std::pair so that
    // the type can be deduced; the second can then be plain braces.
    for (const auto& [key, name] : {std::pair{"with_water", "water"}, {"one_addition", "added"}}) {
      if (!section.contains(key)) continue;
      for (const Json& equation : section.at(key).at("equations"))
        lines.push_back(std::string(name) + " " + section.at(key).at("added").get<std::string>() +
                        ": " + EquationLine(equation));
    }
  }
  return lines;
}

// The JSON of each fault's set: a refused set's "steps" give no equation as
// its answer, as "equations" gives none, and hold the refusal and the
// equations without the species that cannot take part; a medium, water, one
// added species and the species that take no part are each under their key.
TEST(EntryJson, StepsSayWhyAndWhatWouldBalance) {
  // Each set and the digest expected for it. Na and Cl are in NaCl alone, so it is refused and the
  // rest gives 2 H2 + O2 = 2 H2O. For H3O+, Cl- and HCl the equations come from the medium's own
  // H+, H2O and OH-. H2O2 and H2O expect an empty digest: no refusal, no medium and no addition to
  // report.
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> digest;
  } cases[] = {
      {{"H2", "O2", "H2O", "NaCl"}, {"refused: NaCl (Na Cl)", "without NaCl: 2 H2 + O2 = 2 H2O"}},
      {{"MnO4-", "Mn+2", "H2O", "O2"},
       {"refused: H2O (H)", "acidic: 12 H+ + 4 MnO4- = 6 H2O + 4 Mn+2 + 5 O2",
        "basic: 6 H2O + 4 MnO4- = 12 OH- + 4 Mn+2 + 5 O2"}},
      {{"H3O+", "Cl-", "HCl"},
       {"refused: H3O+ (O)", "acidic: H+ + Cl- = HCl", "basic: H2O + Cl- = OH- + HCl"}},
      {{"Fe2O3", "B+", "Fe+2", "O2"}, {"refused: B+ (B)"}},
      {{"Cu", "HNO3", "Cu(NO3)2", "NO"},
       {"refused: HNO3 (H)", "water H2O: 3 Cu + 8 HNO3 = 3 Cu(NO3)2 + 2 NO + 4 H2O"}},
      {{"CO", "CO2"}, {"added O2: 2 CO2 = 2 CO + O2"}},
      {{"H2O2", "H2O"}, {}},
      {{"H2", "O2", "H2O", "Fe+2", "Fe+3"}, {"no part: Fe+2, Fe+3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.front());
    const Json object = Json::parse(BalanceJson({.Texts = c.texts, .Steps = true}));
    // at() throws when "steps" is missing, so each case also shows that the set has a working.
    const Json& steps = object.at("steps");
    // Only the number is compared, as the two forms differ: signed numbers per species in the
    // steps, left and right sides in the answer.
    EXPECT_EQ(steps.at("equations").size(), object.at("equations").size());
    EXPECT_EQ(steps.contains("refusal"), object.at("status") == "rejected");
    // The writer puts both keys under one condition, so they come together or not at all.
    EXPECT_EQ(steps.contains("without_species"), steps.contains("refusal"));
    EXPECT_EQ(StepsDigest(steps), c.digest);
  }
}

}  // namespace
}  // namespace molvane
