/*
 * Tests RedoxSections, which turns a set of species and signed coefficients into worked sections
 * of text, tables and equation lines. Each test reads a typed equation or a table row, balances it
 * with BalanceTexts, builds the sections and then searches their blocks by the sentence they
 * carry. The lines are checked by arithmetic instead of by layout: SumsOf recounts atoms, charge
 * and coefficients from the tokens, and CheckHalfReactions applies that to the half-reactions in
 * block order. LineText serves the few cases where the exact wording of a line matters.
 * Coefficients are negative on the left and positive on the right, in the same species order as
 * the typed texts and the balance result.
 */
#include "redox/redox_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../../tests/redox_sets.h"
#include "checks/reactions_table.h"
#include "species/parser.h"

namespace molvane {
namespace {

using testing::ReadTyped;
using testing::TTypedEquation;

// Gives the first section of that kind, or null when there is none; a null result for
// HalfReactions is how the tests see that no method was applied. The pointer refers into the
// vector passed in, so the vector has to outlive it.
const TDocumentSection* Find(const std::vector<TDocumentSection>& sections,
                             TDocumentSectionKind kind) {
  for (const TDocumentSection& section : sections)
    if (section.Kind == kind) return &section;
  return nullptr;
}

// A sentence carries its words and not its kind, so it is recognised by comparing the English text
// with the text for that kind. Blocks that are not sentences, such as displays and tables, simply
// answer false.
bool Says(const TBlock& block, TRedoxWords kind) {
  const auto* sentence = std::get_if<TSentence>(&block);
  return sentence != nullptr && sentence->Words.English == RedoxWords(kind).English;
}

// The sentences of a section that say kind.
std::vector<const TSentence*> Sentences(const TDocumentSection& section, TRedoxWords kind) {
  // The pointers refer into section.Blocks and stay in block order; they are good only while the
  // section lives and its blocks are not changed.
  std::vector<const TSentence*> found;
  for (const TBlock& block : section.Blocks)
    if (Says(block, kind)) found.push_back(&std::get<TSentence>(block));
  return found;
}

// The one number a part holds (Number, Fraction or Signed), as a rational.
Rational ValueOf(const TSentencePart& part) {
  // std::get throws if the part is not math, for instance a list, so a sentence whose parts change
  // order fails here instead of giving a wrong number.
  const TMath& math = std::get<TMath>(part);
  EXPECT_EQ(math.size(), 1U);
  const TMathToken& token = math.front();
  // A Number token keeps its value in Whole; the other two kinds keep a numerator and denominator
  // in Value, so 8/3 is read without rounding.
  if (token.Kind == TMathKind::Number) return Rational(token.Whole);
  return Rational(token.Value.Numerator, token.Value.Denominator);
}

// A line's atoms and charge, signed by side (left negative), and its
// species' coefficients; a formula outside the set read by the parser.
struct TLineSums {
  // Indexed by the record's element number, with the charge at kElementCount + 1, the last slot.
  // One vector for both lets Balanced test atoms and charge in a single pass.
  std::vector<Integer> Atoms = std::vector<Integer>(kElementCount + 2);  // the charge last
  // One entry for each species of the set, in the result's order. Formulas outside the set count
  // in Atoms but have no entry here.
  std::vector<Integer> Coefficients;
  bool Outside = false;  // holds a formula that is not a species of the set
};

// Walks the tokens from left to right, keeping the current side and the pending coefficient as
// state. For Fe+2 = Fe+3 + e- the iron gives -1 + 1 = 0 and the charge gives -2 + 3 - 1 = 0, so
// the line balances.
TLineSums SumsOf(const TMath& math, const TBalanceResult& result) {
  TLineSums sums;
  sums.Coefficients.resize(static_cast<std::size_t>(result.SpeciesCount));
  // Everything before the arrow is subtracted and everything after it added, so a balanced line
  // sums to zero in each slot.
  int sign = -1;
  // A formula with no number in front counts once.
  Integer coefficient = 1;
  auto add = [&](const TSpeciesRecord& record, int electrons) {
    const Integer c = sign * coefficient;
    // For an electron the second condition stops the loop at once, so no atoms are added and the
    // record passed in is not used for its charge either.
    for (int k = 0; k < SlotsInUse(record) && electrons == 0; ++k)
      sums.Atoms[record.ElementNumber[static_cast<std::size_t>(k)]] +=
          c * record.ElementQuantity[static_cast<std::size_t>(k)];
    sums.Atoms[kElementCount + 1] += c * (electrons == 0 ? Integer(record.Charge) : Integer(-1));
    // Back to 1 after each species, so that a number applies only to the term right after it: in 2
    // Cl- = Cl2 + 2 e- the first 2 must not carry over to Cl2.
    coefficient = 1;
  };
  for (const TMathToken& token : math) {
    switch (token.Kind) {
      case TMathKind::Number:
        coefficient = token.Whole;
        break;
      case TMathKind::Arrow:
        sign = 1;
        break;
      case TMathKind::Formula:
        // Added up and not assigned, so a species standing on both sides gets its net coefficient.
        // This has to come before add, which resets the coefficient.
        sums.Coefficients[static_cast<std::size_t>(token.Index)] += sign * coefficient;
        add(result.Species[static_cast<std::size_t>(token.Index)], 0);
        break;
      case TMathKind::Written: {
        // A new record for each written formula, so nothing is carried over from the one before.
        // Masses are skipped because only composition and charge are summed.
        TSpeciesRecord record;
        ParseSpecies(token.Symbol, record, TMasses::Skipped);
        sums.Outside = true;
        add(record, 0);
        break;
      }
      case TMathKind::Electron:
        sums.Outside = true;
        // The empty record is a placeholder; the 1 marks an electron, which contributes only a
        // charge of -1 times its coefficient.
        add(TSpeciesRecord{}, 1);
        break;
      // Plus signs and other tokens change neither the side nor the pending coefficient.
      default:
        break;
    }
  }
  return sums;
}

// The charge slot is among those tested, so a line with matching atoms but unequal charge fails.
bool Balanced(const TLineSums& sums) {
  return std::all_of(sums.Atoms.begin(), sums.Atoms.end(), [](const Integer& x) { return x == 0; });
}

// Every half-reaction once its charge is balanced, and every line after
// the halves are multiplied, balances atoms and charge; the last line is
// the equation. The electrons of each half, in order.
std::vector<Integer> CheckHalfReactions(const TDocumentSection& section,
                                        const TBalanceResult& result,
                                        const std::vector<Integer>& coefficients,
                                        const std::string& label) {
  // Filled in the order the BalanceCharge sentences appear; callers that compare it expect the
  // oxidation half first, then the reduction half.
  std::vector<Integer> electrons;
  // Set by a BalanceCharge sentence and cleared by the next display, so only the line that follows
  // the sentence is tested. Earlier lines of a half are still being built and need not balance
  // yet.
  bool balancedNext = false;
  // Once set it stays set: every display after the Multiply sentence must balance, including the
  // sum of the halves and the final equation.
  bool multiplied = false;
  const TDisplay* last = nullptr;
  for (const TBlock& block : section.Blocks) {
    if (Says(block, TRedoxWords::BalanceCharge)) {
      balancedNext = true;
      // The third part of the sentence is the number of electrons. The numerator turns the
      // rational into an Integer for comparison with the case's whole numbers.
      electrons.push_back(
          boost::multiprecision::numerator(ValueOf(std::get<TSentence>(block).Parts[2])));
    }
    multiplied = multiplied || Says(block, TRedoxWords::Multiply);
    const auto* display = std::get_if<TDisplay>(&block);
    // Sentences and tables are passed over before balancedNext is cleared, so other text may stand
    // between the BalanceCharge sentence and its line.
    if (display == nullptr) continue;
    last = display;
    if (balancedNext || multiplied) {
      EXPECT_TRUE(Balanced(SumsOf(display->Math, result))) << label;
    }
    balancedNext = false;
  }
  // Without any display there is no last line to sum; the failure is recorded here and the null
  // pointer is not dereferenced below.
  if (last == nullptr) {
    ADD_FAILURE() << label << ": no lines";
    return electrons;
  }
  const TLineSums sum = SumsOf(last->Math, result);
  // The last line may hold only the set's own species: an electron left over, or an ion written
  // out, sets Outside.
  EXPECT_FALSE(sum.Outside) << label;
  EXPECT_EQ(sum.Coefficients, coefficients) << label;
  return electrons;
}

// How each choice shows in the document: None means no HalfReactions section, IonElectron means
// one Multiply sentence, and OxidationNumbers means a Factors sentence with no Multiply sentence.
enum class TMethod { None, IonElectron, OxidationNumbers };

// One row of the textbook table. The electron counts of the halves are compared only for
// IonElectron, and Lcm for either method, so rows put 0 in the fields that their method does not
// use.
struct TRedoxCase {
  const char* Equation;
  TMedium Medium;
  int Electrons;  // lost, and gained, over the equation
  TMethod Method;
  int OxidationElectrons;  // ion-electron: each half's
  int ReductionElectrons;
  // Least common multiple of the two halves' electrons, which may differ from Electrons. With
  // halves of 2 and 3 it is 6; the chlorate row has halves of 10 and 2, so 10, though the equation
  // moves only 5.
  int Lcm;
  // At least one sentence of this kind must stand in the analysis section. Rows also use Reduced
  // where that is the side worth checking.
  TRedoxWords Transfer;  // Oxidised, or Disproportionated or Comproportionated
};

class RedoxSectionsTest : public ::testing::TestWithParam<TRedoxCase> {};

// The balance always runs as Neutral and only RedoxSections gets the row's medium, since the typed
// equation already names its H+, OH- and water. Checks go from the sections common to all rows to
// those of the row's method.
TEST_P(RedoxSectionsTest, WorkTheTextbookCase) {
  const TRedoxCase& c = GetParam();
  const TTypedEquation typed = ReadTyped(c.Equation);
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
  ASSERT_TRUE(result.Accepted) << c.Equation;
  const std::vector<TDocumentSection> sections =
      RedoxSections(result.Species, result.SpeciesCount, {}, typed.Coefficients, c.Medium);
  // Fatal, because the next lines index the first two sections.
  ASSERT_GE(sections.size(), 2U) << c.Equation;
  EXPECT_EQ(sections[0].Kind, TDocumentSectionKind::OxidationNumbers);
  EXPECT_EQ(sections[1].Kind, TDocumentSectionKind::RedoxAnalysis);

  const auto electrons = Sentences(sections[1], TRedoxWords::Electrons);
  ASSERT_EQ(electrons.size(), 1U);
  // The first part holds the electrons lost and the second those gained; both must equal the same
  // count, which is what makes the equation a balanced transfer.
  EXPECT_EQ(ValueOf(electrons[0]->Parts[0]), c.Electrons) << c.Equation;
  EXPECT_EQ(ValueOf(electrons[0]->Parts[1]), c.Electrons) << c.Equation;
  EXPECT_FALSE(Sentences(sections[1], c.Transfer).empty()) << c.Equation;

  const TDocumentSection* halves = Find(sections, TDocumentSectionKind::HalfReactions);
  switch (c.Method) {
    case TMethod::None:
      EXPECT_EQ(halves, nullptr) << c.Equation;
      return;
    case TMethod::IonElectron: {
      ASSERT_NE(halves, nullptr) << c.Equation;
      const auto multiply = Sentences(*halves, TRedoxWords::Multiply);
      ASSERT_EQ(multiply.size(), 1U) << c.Equation;
      // The third part of the Multiply sentence is the common multiple that both halves are
      // brought to.
      EXPECT_EQ(ValueOf(multiply[0]->Parts[2]), c.Lcm) << c.Equation;
      const std::vector<Integer> each =
          CheckHalfReactions(*halves, result, typed.Coefficients, c.Equation);
      // Order matters: the oxidation half's electrons come first, so swapped halves fail even when
      // each one balances.
      EXPECT_EQ(each, (std::vector<Integer>{c.OxidationElectrons, c.ReductionElectrons}))
          << c.Equation;
      return;
    }
    case TMethod::OxidationNumbers: {
      ASSERT_NE(halves, nullptr) << c.Equation;
      // A Multiply sentence belongs to the ion-electron method, so its absence shows that the
      // other method was chosen.
      EXPECT_TRUE(Sentences(*halves, TRedoxWords::Multiply).empty()) << c.Equation;
      const auto factors = Sentences(*halves, TRedoxWords::Factors);
      ASSERT_EQ(factors.size(), 1U) << c.Equation;
      EXPECT_EQ(ValueOf(factors[0]->Parts[2]), c.Lcm) << c.Equation;
      // The last block has to be a display, or std::get throws. Only its coefficients are
      // compared, as this method gives no half-reaction lines to balance.
      const TLineSums sum = SumsOf(std::get<TDisplay>(halves->Blocks.back()).Math, result);
      EXPECT_EQ(sum.Coefficients, typed.Coefficients) << c.Equation;
      return;
    }
  }
}

// The chlorate row shows why the numbers differ. One Cl goes from 0 to +5 and five go from 0 to
// -1, so 5 electrons move. Each half is written for a whole Cl2, losing 10 and gaining 2, so the
// second is taken five times. That makes 6 Cl2, and the last line must still be the typed equation
// with 3 Cl2.
INSTANTIATE_TEST_SUITE_P(
    Textbook, RedoxSectionsTest,
    ::testing::Values(
        TRedoxCase{"8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3", TMedium::Acidic, 5,
                   TMethod::IonElectron, 1, 5, 5, TRedoxWords::Oxidised},
        TRedoxCase{"Cr2O7-2 + 6 Fe+2 + 14 H+ = 2 Cr+3 + 6 Fe+3 + 7 H2O", TMedium::Acidic, 6,
                   TMethod::IonElectron, 1, 6, 6, TRedoxWords::Reduced},
        // Basic: H+ neutralised by OH-.
        TRedoxCase{"2 MnO4- + 3 H2O2 = 2 MnO2 + 3 O2 + 2 H2O + 2 OH-", TMedium::Basic, 6,
                   TMethod::IonElectron, 2, 3, 6, TRedoxWords::Reduced},
        TRedoxCase{"3 Cl2 + 6 OH- = 5 Cl- + ClO3- + 3 H2O", TMedium::Neutral, 5,
                   TMethod::IonElectron, 10, 2, 10, TRedoxWords::Disproportionated},
        TRedoxCase{"5 Br- + BrO3- + 6 H+ = 3 Br2 + 3 H2O", TMedium::Acidic, 5, TMethod::IonElectron,
                   2, 10, 10, TRedoxWords::Comproportionated},
        // Peroxides: as the reducing agent, the oxidising agent, and decomposing.
        TRedoxCase{"2 MnO4- + 5 H2O2 + 6 H+ = 2 Mn+2 + 5 O2 + 8 H2O", TMedium::Acidic, 10,
                   TMethod::IonElectron, 2, 5, 10, TRedoxWords::Oxidised},
        TRedoxCase{"H2O2 + 2 Fe+2 + 2 H+ = 2 Fe+3 + 2 H2O", TMedium::Acidic, 2,
                   TMethod::IonElectron, 1, 2, 2, TRedoxWords::Reduced},
        TRedoxCase{"2 H2O2 = 2 H2O + O2", TMedium::Neutral, 2, TMethod::IonElectron, 2, 2, 2,
                   TRedoxWords::Disproportionated},
        // A salt of known ions, both agents at once: neither method applies.
        TRedoxCase{"NH4NO3 = N2O + 2 H2O", TMedium::Neutral, 4, TMethod::None, 0, 0, 0,
                   TRedoxWords::Comproportionated},
        TRedoxCase{"Fe3O4 + 4 CO = 3 Fe + 4 CO2", TMedium::Neutral, 8, TMethod::IonElectron, 2, 8,
                   8, TRedoxWords::Reduced},
        // Salts and acids written as ions, the spectators cancelled.
        TRedoxCase{"Cu + 4 HNO3 = Cu(NO3)2 + 2 NO2 + 2 H2O", TMedium::Neutral, 2,
                   TMethod::IonElectron, 2, 1, 2, TRedoxWords::Reduced},
        TRedoxCase{"2 KMnO4 + 10 FeSO4 + 8 H2SO4 = K2SO4 + 2 MnSO4 + 5 Fe2(SO4)3 + 8 H2O",
                   TMedium::Neutral, 10, TMethod::IonElectron, 1, 5, 5, TRedoxWords::Oxidised},
        TRedoxCase{"K2Cr2O7 + 6 FeSO4 + 7 H2SO4 = K2SO4 + Cr2(SO4)3 + 3 Fe2(SO4)3 + 7 H2O",
                   TMedium::Neutral, 6, TMethod::IonElectron, 1, 6, 6, TRedoxWords::Reduced},
        TRedoxCase{"2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O", TMedium::Neutral,
                   10, TMethod::IonElectron, 2, 5, 10, TRedoxWords::Oxidised},
        // Halide salts and acids as ions: the chloride that is oxidised goes
        // into the half-reaction, the rest stays a spectator.
        TRedoxCase{"2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2", TMedium::Neutral, 10,
                   TMethod::IonElectron, 2, 5, 10, TRedoxWords::Oxidised},
        TRedoxCase{"K2Cr2O7 + 14 HCl = 2 KCl + 2 CrCl3 + 3 Cl2 + 7 H2O", TMedium::Neutral, 6,
                   TMethod::IonElectron, 2, 6, 6, TRedoxWords::Oxidised},
        TRedoxCase{"MnO2 + 4 HCl = MnCl2 + Cl2 + 2 H2O", TMedium::Neutral, 2, TMethod::IonElectron,
                   2, 2, 2, TRedoxWords::Reduced},
        TRedoxCase{"Cl2 + 2 KBr = 2 KCl + Br2", TMedium::Neutral, 2, TMethod::IonElectron, 2, 2, 2,
                   TRedoxWords::Oxidised},
        TRedoxCase{"2 FeCl3 + 2 KI = 2 FeCl2 + 2 KCl + I2", TMedium::Neutral, 2,
                   TMethod::IonElectron, 2, 1, 2, TRedoxWords::Reduced},
        TRedoxCase{"2 FeCl2 + Cl2 = 2 FeCl3", TMedium::Neutral, 2, TMethod::IonElectron, 1, 2, 2,
                   TRedoxWords::Oxidised},
        TRedoxCase{"Zn + 2 HCl = ZnCl2 + H2", TMedium::Neutral, 2, TMethod::IonElectron, 2, 2, 2,
                   TRedoxWords::Reduced},
        TRedoxCase{"3 Cl2 + 6 NaOH = 5 NaCl + NaClO3 + 3 H2O", TMedium::Neutral, 5,
                   TMethod::IonElectron, 10, 2, 10, TRedoxWords::Disproportionated},
        // TiCl4 is no salt, and MgCl2's chloride stands on one side only:
        // nothing cancels, so the oxidation-number method.
        TRedoxCase{"TiCl4 + 2 Mg = 2 MgCl2 + Ti", TMedium::Neutral, 4, TMethod::OxidationNumbers, 0,
                   0, 4, TRedoxWords::Reduced}));

// A line as text: coefficients, the set's formulas and the ions written.
std::string LineText(const TMath& math, const TTypedEquation& typed) {
  // Terms are joined by single spaces, so the result can be compared directly with typed text such
  // as Fe+3 + e- = Fe+2. No 1 is added where the line has no number token.
  std::string text;
  for (const TMathToken& token : math) {
    if (!text.empty()) text += " ";
    switch (token.Kind) {
      case TMathKind::Number:
        text += token.Whole.str();
        break;
      case TMathKind::Formula:
        // The index is a position in the set, so typed must be the equation that the sections were
        // built from.
        text += typed.Texts[static_cast<std::size_t>(token.Index)];
        break;
      case TMathKind::Written:
        text += token.Symbol;
        break;
      case TMathKind::Plus:
        text += "+";
        break;
      case TMathKind::Arrow:
        text += "=";
        break;
      case TMathKind::Electron:
        text += "e-";
        break;
      default:
        // A token kind not expected in these lines leaves a visible mark, so the comparison fails
        // instead of passing with the token dropped.
        text += "?";
        break;
    }
  }
  return text;
}

// Written as ions: what cancels, the net ionic equation, each half as a
// teacher writes it, and the set's equation back at the end.
TEST(RedoxSectionsTest, WriteHalideSaltsAndAcidsAsIons) {
  // The strings are compared exactly, so the order of terms and of spectators counts as well as
  // the chemistry. The oxidation half is listed before the reduction half, as in the document.
  struct TCase {
    const char* Equation;
    std::vector<std::string> Spectators;
    const char* NetIonic;
    const char* Oxidation;
    const char* Reduction;
  };
  // The cases show how a species is split: of 16 HCl, 10 Cl- are oxidised to 5 Cl2 and appear in
  // the net equation, while the other 6 end in 2 KCl and 2 MnCl2 and cancel as spectators.
  for (const TCase& c : {
           TCase{"2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 5 Cl2 + 8 H2O",
                 {"K+", "Cl-"},
                 "2 MnO4- + 16 H+ + 10 Cl- = 2 Mn+2 + 5 Cl2 + 8 H2O",
                 "2 Cl- = Cl2 + 2 e-",
                 "MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O"},
           TCase{"2 FeCl3 + 2 KI = 2 FeCl2 + 2 KCl + I2",
                 {"Cl-", "K+"},
                 "2 Fe+3 + 2 I- = 2 Fe+2 + I2",
                 "2 I- = I2 + 2 e-",
                 "Fe+3 + e- = Fe+2"},
           // Cl- both a spectator and the reduction's product.
           TCase{"2 FeCl2 + Cl2 = 2 FeCl3",
                 {"Cl-"},
                 "2 Fe+2 + Cl2 = 2 Cl- + 2 Fe+3",
                 "Fe+2 = Fe+3 + e-",
                 "Cl2 + 2 e- = 2 Cl-"},
           // A sulfate and a bromide salt side by side.
           TCase{"10 KBr + 2 KMnO4 + 8 H2SO4 = 5 Br2 + 2 MnSO4 + 6 K2SO4 + 8 H2O",
                 {"K+", "SO4-2"},
                 "10 Br- + 2 MnO4- + 16 H+ = 5 Br2 + 2 Mn+2 + 8 H2O",
                 "2 Br- = Br2 + 2 e-",
                 "MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O"},
       }) {
    const TTypedEquation typed = ReadTyped(c.Equation);
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
    ASSERT_TRUE(result.Accepted) << c.Equation;
    const auto sections = RedoxSections(result.Species, result.SpeciesCount, {}, typed.Coefficients,
                                        TMedium::Neutral);
    const TDocumentSection* halves = Find(sections, TDocumentSectionKind::HalfReactions);
    ASSERT_NE(halves, nullptr) << c.Equation;
    const std::vector<TBlock>& blocks = halves->Blocks;
    // The net ionic sentence must be the very first block, with its equation right after it as
    // block 1; the checks below read them by position.
    ASSERT_TRUE(Says(blocks.front(), TRedoxWords::NetIonic)) << c.Equation;
    std::vector<std::string> spectators;
    for (const TMath& item :
         std::get<TMathList>(std::get<TSentence>(blocks.front()).Parts[0]).Items)
      spectators.push_back(LineText(item, typed));
    EXPECT_EQ(spectators, c.Spectators) << c.Equation;
    EXPECT_EQ(LineText(std::get<TDisplay>(blocks[1]).Math, typed), c.NetIonic);
    // Each half's line after its charge is balanced.
    std::vector<std::string> charged;
    // The bound b + 1 keeps blocks[b + 1] inside the vector. Here the line must come directly
    // after its sentence, which is stricter than in CheckHalfReactions.
    for (std::size_t b = 0; b + 1 < blocks.size(); ++b)
      if (Says(blocks[b], TRedoxWords::BalanceCharge))
        charged.push_back(LineText(std::get<TDisplay>(blocks[b + 1]).Math, typed));
    EXPECT_EQ(charged, (std::vector<std::string>{c.Oxidation, c.Reduction})) << c.Equation;
    // Each half's steps numbered from 1, one after the other.
    int next = 1;
    int halvesSeen = 0;
    for (const TBlock& block : blocks) {
      if (Says(block, TRedoxWords::OxidationHalf) || Says(block, TRedoxWords::ReductionHalf)) {
        // Numbering starts again at each half's heading, so both halves count their own steps from
        // 1.
        next = 1;
        ++halvesSeen;
      }
      const auto* display = std::get_if<TDisplay>(&block);
      // A display with number 0 is unnumbered and does not use up a step; next moves on only for
      // numbered lines.
      if (display != nullptr && display->Number != 0) {
        EXPECT_EQ(display->Number, next++) << c.Equation;
      }
    }
    EXPECT_EQ(halvesSeen, 2) << c.Equation;
    // The section closes with a fixed pair: the sentence that puts the spectators back, then the
    // set's equation. Its coefficients are compared by sum, so the order of terms is free here.
    ASSERT_TRUE(Says(blocks[blocks.size() - 2], TRedoxWords::SpectatorsBack));
    EXPECT_EQ(SumsOf(std::get<TDisplay>(blocks.back()).Math, result).Coefficients,
              typed.Coefficients)
        << c.Equation;
  }
}

// A table cell's numbers, as rationals.
std::vector<Rational> CellNumbers(const TTableCell& cell) {
  // Only Signed tokens are collected, in order, so formulas or separators in the cell are ignored.
  // Unlike ValueOf it accepts several numbers, as for the two kinds of nitrogen in NH4NO3, and
  // none gives an empty vector.
  std::vector<Rational> numbers;
  for (const TMathToken& token : cell.Math)
    if (token.Kind == TMathKind::Signed)
      numbers.emplace_back(token.Value.Numerator, token.Value.Denominator);
  return numbers;
}

// The oxidation numbers' table, and what is said of averages and ions.
TEST(RedoxSectionsTest, ShowTheNumbersAndWhatFixedThem) {
  struct TCell {
    const char* Equation;
    int Species;  // from 0
    const char* Element;
    // More than one number when the element's atoms differ within the species. An average may be a
    // fraction: in Fe3O4 the four O at -2 need +8 over three Fe, so 8/3.
    std::vector<Rational> Numbers;
    TRedoxWords Said;
  };
  // In CuFeS2 the two S at -2 leave +4 for one Cu and one Fe together, which gives the expected 2
  // for the iron.
  for (const TCell& c :
       {TCell{"NH4NO3 = N2O + 2 H2O", 0, "N", {Rational(-3), Rational(5)}, TRedoxWords::Ions},
        TCell{"Fe3O4 + 4 CO = 3 Fe + 4 CO2", 0, "Fe", {Rational(8, 3)}, TRedoxWords::Average},
        // Cu and Fe cannot be told apart: their average, said as such.
        TCell{"2 CuFeS2 + 4 O2 = Cu2S + 2 FeO + 3 SO2",
              0,
              "Fe",
              {Rational(2)},
              TRedoxWords::Undetermined}}) {
    const TTypedEquation typed = ReadTyped(c.Equation);
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
    ASSERT_TRUE(result.Accepted) << c.Equation;
    const std::vector<TDocumentSection> sections = RedoxSections(
        result.Species, result.SpeciesCount, {}, typed.Coefficients, TMedium::Neutral);
    const TDocumentSection* numbers = Find(sections, TDocumentSectionKind::OxidationNumbers);
    ASSERT_NE(numbers, nullptr) << c.Equation;
    // Points into numbers->Blocks. If the section held several tables, the last would be the one
    // tested.
    const TTable* table = nullptr;
    for (const TBlock& block : numbers->Blocks)
      if (const auto* held = std::get_if<TTable>(&block)) table = held;
    ASSERT_NE(table, nullptr);
    // One header row and then one row for each species, which is why species rows are reached with
    // an offset of 1 below.
    ASSERT_EQ(table->Rows.size(), static_cast<std::size_t>(result.SpeciesCount + 1));
    const std::vector<TTableCell>& head = table->Rows.front();
    const auto column = std::find_if(head.begin(), head.end(), [&](const TTableCell& cell) {
      // The emptiness test has to come first, since a header cell without math has no front token.
      return !cell.Math.empty() && cell.Math.front().Symbol == c.Element;
    });
    ASSERT_NE(column, head.end()) << c.Equation;
    const std::vector<TTableCell>& row = table->Rows[static_cast<std::size_t>(c.Species) + 1];
    // Confirms that the rows follow the species order; otherwise the numbers checked next could
    // belong to another species.
    EXPECT_EQ(row.front().Math.front().Index, c.Species);
    // The column's distance from the start of the header picks the same column in the species'
    // row.
    EXPECT_EQ(CellNumbers(row[static_cast<std::size_t>(column - head.begin())]), c.Numbers)
        << c.Equation;
    const auto said = Sentences(*numbers, c.Said);
    // Exactly one species of each equation calls for this remark, and its first part must name the
    // species under test.
    ASSERT_EQ(said.size(), 1U) << c.Equation;
    EXPECT_EQ(std::get<TMath>(said[0]->Parts[0]).front().Index, c.Species);
  }
  // NH4NO3's ions: N −3 in NH4+ and +5 in NO3-, H and O left to the rules.
  const TTypedEquation typed = ReadTyped("NH4NO3 = N2O + 2 H2O");
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
  const auto sections =
      RedoxSections(result.Species, result.SpeciesCount, {}, typed.Coefficients, TMedium::Neutral);
  // The vector returned by Sentences is gone after this statement, but the sentence itself lives
  // in sections, so the reference stays good.
  const TSentence& ions = *Sentences(sections[0], TRedoxWords::Ions).front();
  const TMathList& items = std::get<TMathList>(ions.Parts[1]);
  ASSERT_EQ(items.Items.size(), 2U);
  // Each item ends with the ion it speaks of, and its oxidation number stands earlier as a Signed
  // token.
  EXPECT_EQ(items.Items[0].back().Symbol, "NH4+");
  // The item is wrapped as a table cell only so that CellNumbers can read it.
  EXPECT_EQ(CellNumbers({items.Items[0], false}), std::vector<Rational>{Rational(-3)});
  EXPECT_EQ(items.Items[1].back().Symbol, "NO3-");
  EXPECT_EQ(CellNumbers({items.Items[1], false}), std::vector<Rational>{Rational(5)});
  // A species that is one ion itself is no salt.
  EXPECT_EQ(Sentences(sections[0], TRedoxWords::Ions).size(), 1U);

  // Changes read from averages are said to be so, and only those.
  for (const auto& [equation, averaged] : {std::pair<const char*, std::vector<std::string>>{
                                               "2 CuFeS2 + 4 O2 = Cu2S + 2 FeO + 3 SO2", {"Cu"}},
                                           {"Fe3O4 + 4 CO = 3 Fe + 4 CO2", {"Fe"}},
                                           {"8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3", {}}}) {
    const TTypedEquation set = ReadTyped(equation);
    const TBalanceResult balanced = BalanceTexts(TMedium::Neutral, set.Texts);
    const auto redox = RedoxSections(balanced.Species, balanced.SpeciesCount, {}, set.Coefficients,
                                     TMedium::Neutral);
    ASSERT_GE(redox.size(), 2U) << equation;
    const auto said = Sentences(redox[1], TRedoxWords::FromAverages);
    // An empty list means that no such sentence may appear at all, not that one appears with an
    // empty list. For CuFeS2 only Cu is expected: it goes from the average 2 to 1 in Cu2S, while
    // Fe is still 2 in FeO and so has no change to report.
    ASSERT_EQ(said.size(), averaged.empty() ? 0U : 1U) << equation;
    if (!said.empty()) {
      EXPECT_EQ(std::get<TElementList>(said[0]->Parts[0]).Symbols, averaged) << equation;
    }
    EXPECT_TRUE(Sentences(redox[0], TRedoxWords::Ions).empty()) << equation;
  }
}

// Two edges of the input: a set in which no oxidation number changes gives no sections at all, and
// explicit sides take precedence over the sign of the coefficients.
TEST(RedoxSectionsTest, NoneWithoutAChangeAndTurnedByTheTypedSides) {
  const TTypedEquation neutralisation = ReadTyped("HCl + NaOH = NaCl + H2O");
  const TBalanceResult plain = BalanceTexts(TMedium::Neutral, neutralisation.Texts);
  EXPECT_TRUE(RedoxSections(plain.Species, plain.SpeciesCount, {}, neutralisation.Coefficients,
                            TMedium::Neutral)
                  .empty());

  // The engine's sign, the other way round from the typed sides.
  const TTypedEquation typed = ReadTyped("8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3");
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
  std::vector<Integer> turned;
  for (const Integer& c : typed.Coefficients) turned.push_back(-c);
  // One side for each species in typed order, three on each side, matching the equation above.
  const std::vector<TEquationSide> sides{TEquationSide::Left,  TEquationSide::Left,
                                         TEquationSide::Left,  TEquationSide::Right,
                                         TEquationSide::Right, TEquationSide::Right};
  const auto sections =
      RedoxSections(result.Species, result.SpeciesCount, sides, turned, TMedium::Acidic);
  const TDocumentSection* halves = Find(sections, TDocumentSectionKind::HalfReactions);
  ASSERT_NE(halves, nullptr);
  // Compared with the typed coefficients and not the turned ones: the final line must have MnO4-
  // on the left although its coefficient was passed in as positive.
  CheckHalfReactions(*halves, result, typed.Coefficients, "turned");
}

// Over every redox set of the reactions table with one equation: the
// electrons lost equal those gained, every half-reaction balances atoms and
// charge, and the half-reactions' sum, or the method's last line, is the
// set's equation.
TEST(RedoxSectionsTest, HoldOverTheReactionTable) {
  // Counts the rows that reach the ion-electron checks, because the loop skips rows for many
  // reasons and could otherwise pass without testing a single half-reaction.
  int ionElectron = 0;
  for (const testdata::Reaction& row :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    // With nullity 1 the equation is fixed up to a common factor, so there is a single set of
    // primitive coefficients to compare with.
    if (!row.accepted || row.nullity != 1) continue;
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, row.species);
    if (!result.Accepted) continue;
    std::vector<Integer> coefficients;
    for (const std::string& c : row.primitive) coefficients.emplace_back(c);
    // Coefficients and species are paired by index, so a row whose counts differ cannot be used.
    if (static_cast<int>(coefficients.size()) != result.SpeciesCount) continue;
    const auto sections =
        RedoxSections(result.Species, result.SpeciesCount, {}, coefficients, TMedium::Neutral);
    // No sections means no redox change, as for a neutralisation. Otherwise the analysis is read
    // as the second section, the order that the textbook test asserts.
    if (sections.empty()) continue;
    const auto electrons = Sentences(sections[1], TRedoxWords::Electrons);
    ASSERT_EQ(electrons.size(), 1U) << row.id;
    EXPECT_EQ(ValueOf(electrons[0]->Parts[0]), ValueOf(electrons[0]->Parts[1])) << row.id;
    const TDocumentSection* halves = Find(sections, TDocumentSectionKind::HalfReactions);
    // Neither method applied to this set, so the equal electron counts above are all there is to
    // check.
    if (halves == nullptr) continue;
    // The table does not say which method to expect; the Multiply sentence tells them apart.
    // Ion-electron rows get the full check of their lines, the others only that of the final
    // equation.
    if (!Sentences(*halves, TRedoxWords::Multiply).empty()) {
      ++ionElectron;
      CheckHalfReactions(*halves, result, coefficients, row.id);
    } else {
      const TLineSums sum = SumsOf(std::get<TDisplay>(halves->Blocks.back()).Math, result);
      EXPECT_EQ(sum.Coefficients, coefficients) << row.id;
    }
  }
  EXPECT_GT(ionElectron, 0);
}

}  // namespace
}  // namespace molvane
