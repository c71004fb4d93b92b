#include "results/balance_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "checks/reactions_table.h"
#include "results/words.h"
#include "species/parser.h"
#include "species/species_codes.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

using enum TSpeciesCode;

struct TypedCase {
  std::vector<std::string> texts;
  std::vector<TSpeciesCode> codes;
  std::vector<std::string> equations;  // "left= right", as the pages join them
};

std::vector<std::string> EquationsOf(const TBalanceResult& result) {
  std::vector<std::string> out;
  for (const TEquationText& e : PageSides(result)) out.push_back(e.Left + "= " + e.Right);
  return out;
}

// Typed forms are read as plain notation and shown as typed, in the records,
// the box verdicts and the equations.
TEST(BalanceTextsTest, ReadsTypedFormsAndShowsThemAsTyped) {
  const TypedCase cases[] = {
      {{"CuSO₄·5H₂O", "CuSO₄", "H₂O"},
       {Accepted, Accepted, Accepted},
       {"CuSO₄·5H₂O = CuSO₄ + 5 H₂O "}},
      {{"H₂", "O₂", "H₂O"}, {Accepted, Accepted, Accepted}, {"2 H₂ + O₂ = 2 H₂O "}},
      {{"Fe2O3", "Fe³⁺", "Fe²⁺", "O2"},
       {Accepted, Accepted, Accepted, Accepted},
       {"2 Fe2O3 + 8 Fe³⁺ = 12 Fe²⁺ + 3 O2 "}},
      {{"NaCl(aq)", "Na^+", "Cl^-"}, {Accepted, Accepted, Accepted}, {"NaCl(aq) = Na^+ + Cl^- "}},
      // Duplicates are found on the plain reading; the later box is marked.
      {{"H₂O", "H2O", "H2"}, {Accepted, Duplicate, Accepted}, {}},
      {{"H2O(l)", "H2O", "H₂O"}, {Accepted, Duplicate, Duplicate}, {}},
      {{"S(S)", "S(s)"}, {Accepted, Accepted}, {"S(S) = 2 S(s) "}},
      {{"H₂O", "H2O(AQ)", "H2"}, {Accepted, UnknownElement, Accepted}, {}},
      {{"H₂O²", "H2", "O2"}, {InvalidCharacter, Accepted, Accepted}, {}},
  };
  for (const TypedCase& c : cases) {
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, c.texts);
    const int n = static_cast<int>(c.texts.size());
    ASSERT_EQ(result.SpeciesCount, n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(result.Boxes[i].Code, c.codes[i]) << c.texts[i];
      EXPECT_EQ(result.Boxes[i].Text, c.texts[i]);
      EXPECT_EQ(result.Species[i].SpeciesText, c.texts[i]);
    }
    EXPECT_EQ(EquationsOf(result), c.equations) << c.texts[0];
  }
}

// A plain formula as a word processor would set it: counts after a letter or
// a closing bracket as subscripts, a final charge as superscripts.
std::string Typeset(const std::string& plain) {
  constexpr std::string_view kSubscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto isSign = [](char c) { return c == '+' || c == '-'; };
  std::size_t charge = plain.size();  // where the final charge starts
  while (charge > 0 && isDigit(plain[charge - 1])) --charge;
  if (charge > 0 && charge < plain.size() && isSign(plain[charge - 1])) {
    --charge;
  } else {
    charge = plain.size();
    while (charge > 0 && isSign(plain[charge - 1])) --charge;
  }
  std::string typed;
  bool subscript = false;
  for (std::size_t p = 0; p < charge; ++p) {
    const char c = plain[p];
    subscript =
        isDigit(c) && (subscript || (p > 0 && (std::isalpha(plain[p - 1]) != 0 ||
                                               plain[p - 1] == ')' || plain[p - 1] == ']')));
    if (subscript) {
      typed += kSubscripts[c - '0'];
    } else {
      typed += c;
    }
  }
  std::string signs;
  for (std::size_t p = charge; p < plain.size(); ++p) {
    if (isDigit(plain[p])) {
      typed += kSuperscripts[plain[p] - '0'];
    } else {
      signs += plain[p] == '+' ? "⁺" : "⁻";
    }
  }
  return typed + signs;
}

// Every reaction of the table, typeset, reads and balances as typed plainly
// and shows its typeset texts.
TEST(BalanceTextsTest, TypesetReactionsBalanceAsTheirPlainTexts) {
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  TBalanceResult plain;
  TBalanceResult typeset;
  for (const testdata::Reaction& reaction : reactions) {
    std::vector<std::string> typed;
    for (const std::string& species : reaction.species) {
      typed.push_back(Typeset(species));
      ASSERT_EQ(PlainReading(typed.back()), species) << typed.back();
    }
    BalanceTexts({TMedium::Neutral, reaction.species, false}, plain);
    BalanceTexts({TMedium::Neutral, typed, false}, typeset);
    ASSERT_EQ(typeset.Accepted, plain.Accepted) << reaction.id;
    for (int i = 0; i < plain.SpeciesCount; ++i) {
      EXPECT_EQ(typeset.Boxes[i].Code, plain.Boxes[i].Code) << reaction.id;
    }
    const std::vector<TEquationText> typesetSides = PageSides(typeset);
    ASSERT_EQ(typeset.Equations().size(), plain.Equations().size()) << reaction.id;
    for (int e = 1; e <= plain.Solutions.Count; ++e) {
      for (int j = 1; j <= plain.SpeciesCount; ++j) {
        EXPECT_EQ(typeset.Solutions.Coefficient(e, j), plain.Solutions.Coefficient(e, j))
            << reaction.id;
      }
    }
    // Each species in an equation is shown as typeset.
    for (std::size_t e = 0; e < typesetSides.size(); ++e) {
      const std::string shown = typesetSides[e].Left + typesetSides[e].Right;
      for (std::size_t j = 0; j < typed.size(); ++j) {
        const bool in = plain.Solutions.Sign(static_cast<int>(e) + 1, static_cast<int>(j) + 1) != 0;
        if (in && shown.find(typed[j] + " ") == std::string::npos) {
          ADD_FAILURE() << reaction.id << ": " << typed[j];
        }
      }
    }
  }
}

TEST(BalanceTextsTest, TheAnalysisGridShowsTypedTexts) {
  const std::vector<std::string> texts{"H₂", "O₂", "H₂O"};
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, texts, true);
  ASSERT_TRUE(result.Accepted);
  // One row per element, the formula on each species' first row.
  ASSERT_EQ(result.Grid.Rows.size(), 4u);
  EXPECT_EQ(result.Grid.Rows[0][0], "H₂");
  EXPECT_EQ(result.Grid.Rows[1][0], "O₂");
  EXPECT_EQ(result.Grid.Rows[2][0], "H₂O");
  EXPECT_EQ(result.Grid.Rows[3][0], "");
}

// The masses and molecular weights are formed for the analysis, which shows
// them, and only then; a reused result asked for the analysis after a
// request without it shows them again, and the rest is the same either way.
TEST(BalanceTextsTest, MassesAreFormedForTheAnalysisOnly) {
  const std::vector<std::string> texts{"Fe2(SO4)3", "KOH", "K2SO4", "Fe(OH)3"};
  const TBalanceResult plain = BalanceTexts(TMedium::Neutral, texts);
  TBalanceResult reused;
  BalanceTexts({TMedium::Neutral, texts, false}, reused);
  BalanceTexts({TMedium::Neutral, texts, true}, reused);
  ASSERT_TRUE(plain.Accepted);
  ASSERT_TRUE(reused.Accepted);
  EXPECT_EQ(EquationsOf(plain), EquationsOf(reused));
  EXPECT_EQ(EquationsOf(plain),
            std::vector<std::string>{"Fe2(SO4)3 + 6 KOH = 3 K2SO4 + 2 Fe(OH)3 "});
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(texts[static_cast<std::size_t>(i)]);
    const TSpeciesRecord& without = plain.Species[i];
    const TSpeciesRecord& with = reused.Species[i];
    TSpeciesRecord alone;
    ParseSpecies(texts[static_cast<std::size_t>(i)], alone);
    EXPECT_TRUE(without.MolecularWeight.IsZero());
    EXPECT_EQ(with.MolecularWeight, alone.MolecularWeight);
    EXPECT_FALSE(with.MolecularWeight.IsZero());
    for (int k = 0; k < kSlotCount; ++k) {
      EXPECT_EQ(with.ElementWeight[k], alone.ElementWeight[k]) << k;
      EXPECT_EQ(without.ElementQuantity[k], with.ElementQuantity[k]) << k;
      EXPECT_EQ(without.ElementShared[k], with.ElementShared[k]) << k;
    }
  }
  EXPECT_EQ(reused.Grid.Rows, BalanceTexts(TMedium::Neutral, texts, true).Grid.Rows);
}

TEST(BalanceTextsTest, EveryBoxGetsItsNote) {
  const std::vector<std::string> texts{"Fe2O3", "Fe3+", "Fe2+", "O2"};
  const TBalanceResult result = BalanceTexts(TMedium::Acidic, texts);
  ASSERT_EQ(result.SpeciesCount, 6);
  // The medium's H+ and H2O first; the reading of Fe3+ stays Fe3 with +1.
  EXPECT_TRUE(result.Boxes[0].Note.Empty());
  EXPECT_TRUE(result.Boxes[2].Note.Empty());
  EXPECT_EQ(NoteText(result.Boxes[3].Note),
            "Fe3+ is read as Fe₃ with charge +1; for the ion write Fe+3 or Fe³⁺");
  EXPECT_EQ(NoteText(result.Boxes[4].Note),
            "Fe2+ is read as Fe₂ with charge +1; for the ion write Fe+2 or Fe²⁺");
  EXPECT_EQ(result.Species[3].ElementQuantity[0], 3);
  EXPECT_EQ(result.Species[3].Charge, 1);
  // Refused boxes get theirs too; boxes past the count get none.
  const std::vector<std::string> refused{"O2-", "Xx", "O2-"};
  const TBalanceResult second = BalanceTexts(TMedium::Neutral, refused);
  EXPECT_EQ(second.Boxes[2].Code, TSpeciesCode::Duplicate);
  EXPECT_FALSE(second.Boxes[2].Note.Empty());
  EXPECT_TRUE(second.Boxes[3].Note.Empty());
}

// A result reused from request to request, as the window and the benchmark
// reuse theirs, shows what a fresh one shows: nothing of an earlier request
// is left in the boxes, the notes, the codes or the equations.
TEST(BalanceTextsTest, AReusedResultShowsWhatAFreshOneShows) {
  const std::string longName = "C" + std::string(30, 'H');
  const struct {
    TMedium medium;
    std::vector<std::string> texts;
  } requests[] = {
      {TMedium::Neutral, {"C2H4", "C3H6", "CH2", "C4H8", "C5H10", "C6H12", "C7H14", "C8H16"}},
      {TMedium::Acidic, {"Fe3+", "Fe2+", "MnO4-", "Mn+2"}},
      {TMedium::Neutral, {"H2", "O2", "H2O"}},
      {TMedium::Neutral, {"O2-", "Xx", "O2-"}},
      {TMedium::Neutral, {longName, "O2", "CO2", "H2O"}},
      {TMedium::Basic, {"CuSO₄·5H₂O", "CuSO₄", "H₂O"}},
      {TMedium::Neutral, {"H2O", "H2O2"}},
      {TMedium::Neutral, {"C", "O2", "CO2"}},
  };
  TBalanceResult reused;
  for (const auto& request : requests) {
    SCOPED_TRACE(request.texts[0]);
    BalanceTexts({request.medium, request.texts, false}, reused);
    const TBalanceResult fresh = BalanceTexts(request.medium, request.texts);
    ASSERT_EQ(reused.SpeciesCount, fresh.SpeciesCount);
    EXPECT_EQ(reused.Accepted, fresh.Accepted);
    for (int i = 0; i < kMaxSpecies; ++i) {
      EXPECT_EQ(reused.Boxes[i].Text, fresh.Boxes[i].Text) << i;
      EXPECT_EQ(reused.Boxes[i].Code, fresh.Boxes[i].Code) << i;
      EXPECT_EQ(reused.Boxes[i].Note, fresh.Boxes[i].Note) << i;
    }
    for (int i = 0; i < fresh.SpeciesCount; ++i) {
      EXPECT_EQ(reused.Species[i].SpeciesText, fresh.Species[i].SpeciesText) << i;
      EXPECT_EQ(reused.Species[i].ErrorCode, fresh.Species[i].ErrorCode) << i;
    }
    EXPECT_EQ(EquationsOf(reused), EquationsOf(fresh));
    EXPECT_EQ(reused.Status, fresh.Status);
  }
}

// What the user gives is read by the road: a whole equation split where the
// form allows one, the shape rule applied to what it gives, the same for
// every form.
TEST(BalanceTextsTest, EachFormOfRequestIsReadByTheRoad) {
  using Texts = std::vector<std::string>;
  const struct {
    const char* name;
    TGivenAs givenAs;
    TMedium medium;
    Texts texts;
    std::string whole;
    Texts given;
    TBalanceStatus status;
    TShapeCode shape;
  } cases[] = {
      {"boxes as typed",
       TGivenAs::Boxes,
       TMedium::Neutral,
       {"H2", "O2", "H2O"},
       "",
       {"H2", "O2", "H2O"},
       TBalanceStatus::Balanced,
       TShapeCode::Fits},
      {"a box is never split",
       TGivenAs::Boxes,
       TMedium::Neutral,
       {"H2 + O2 = H2O"},
       "",
       {"H2 + O2 = H2O"},
       TBalanceStatus::Refused,
       TShapeCode::TooFew},
      {"one argument, a whole equation",
       TGivenAs::Arguments,
       TMedium::Neutral,
       {"2 H2 + O2 -> 2 H2O"},
       "",
       {"H2", "O2", "H2O"},
       TBalanceStatus::Balanced,
       TShapeCode::Fits},
      {"one argument, one species",
       TGivenAs::Arguments,
       TMedium::Acidic,
       {"MnO4-"},
       "",
       {"MnO4-"},
       TBalanceStatus::Rejected,
       TShapeCode::Fits},
      {"two arguments are never split",
       TGivenAs::Arguments,
       TMedium::Neutral,
       {"H2 + O2 = H2O", "H2"},
       "",
       {"H2 + O2 = H2O", "H2"},
       TBalanceStatus::Rejected,
       TShapeCode::Fits},
      {"no argument",
       TGivenAs::Arguments,
       TMedium::Basic,
       {},
       "",
       {},
       TBalanceStatus::Refused,
       TShapeCode::NoSpecies},
      {"a line's words",
       TGivenAs::Line,
       TMedium::Neutral,
       {},
       " H2\tO2  H2O\r",
       {"H2", "O2", "H2O"},
       TBalanceStatus::Balanced,
       TShapeCode::Fits},
      {"a line's equation",
       TGivenAs::Line,
       TMedium::Acidic,
       {},
       "MnO4- + Fe+2 = Mn+2 + Fe+3",
       {"MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       TBalanceStatus::Balanced,
       TShapeCode::Fits},
      {"an empty line",
       TGivenAs::Line,
       TMedium::Neutral,
       {},
       " \t",
       {},
       TBalanceStatus::Refused,
       TShapeCode::NoSpecies},
      {"a line of eleven",
       TGivenAs::Line,
       TMedium::Neutral,
       {},
       "A B C D E F G H I J K",
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"},
       TBalanceStatus::Refused,
       TShapeCode::TooMany},
      {"a species past a box",
       TGivenAs::Line,
       TMedium::Neutral,
       {},
       "H2 " + std::string(61, 'H'),
       {"H2", std::string(61, 'H')},
       TBalanceStatus::Refused,
       TShapeCode::TooLong},
  };
  TBalanceResult reused;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BalanceTexts({.Medium = c.medium, .Texts = c.texts, .GivenAs = c.givenAs, .Whole = c.whole},
                 reused);
    EXPECT_EQ(Texts(reused.Given().begin(), reused.Given().end()), c.given);
    EXPECT_EQ(reused.Status, c.status);
    EXPECT_EQ(reused.Shape.Code, c.shape);
    if (c.status == TBalanceStatus::Refused) {
      EXPECT_EQ(reused.SpeciesCount, 0);
      EXPECT_FALSE(reused.Accepted);
      for (const TBoxVerdict& box : reused.Boxes) {
        EXPECT_EQ(box.Text, "");
        EXPECT_TRUE(box.Note.Empty());
      }
    } else {
      EXPECT_EQ(reused.SpeciesCount,
                static_cast<int>(MediumSpecies(c.medium).size() + c.given.size()));
    }
  }
}

// Whole equations as students and mechanism files write them, the same as one
// argument and as a batch line: glued coefficients dropped, a "+" without
// spaces read by its rule (and noted), other arrows, and equations that
// cannot be read refused for their shape with their own code.
TEST(BalanceTextsTest, WholeEquationsAreReadAsStudentsWriteThem) {
  using Texts = std::vector<std::string>;
  const struct {
    std::string whole;
    Texts given;  // none when refused
    TShapeCode shape;
    std::string line;  // the first equation
    Texts notes;
  } cases[] = {
      {"C7H16 + 11O2 => 7CO2 + 8H2O",
       {"C7H16", "O2", "CO2", "H2O"},
       TShapeCode::Fits,
       "C7H16 + 11 O2 = 7 CO2 + 8 H2O",
       {}},
      {"2H2 + O2 = 2H2O", {"H2", "O2", "H2O"}, TShapeCode::Fits, "2 H2 + O2 = 2 H2O", {}},
      {"H2+O2=H2O",
       {"H2", "O2", "H2O"},
       TShapeCode::Fits,
       "2 H2 + O2 = 2 H2O",
       {"H2+O2 is read as H2 + O2"}},
      {"2Na+Cl2=2NaCl",
       {"Na", "Cl2", "NaCl"},
       TShapeCode::Fits,
       "2 Na + Cl2 = 2 NaCl",
       {"2Na+Cl2 is read as 2Na + Cl2"}},
      {"Na+ + Cl- = NaCl", {"Na+", "Cl-", "NaCl"}, TShapeCode::Fits, "Na+ + Cl- = NaCl", {}},
      {"Fe+++ + Cu \u21c4 Fe++ + Cu++",
       {"Fe+++", "Cu", "Fe++", "Cu++"},
       TShapeCode::Fits,
       "2 Fe+++ + Cu = 2 Fe++ + Cu++",
       {}},
      {"NH4+ + OH- \u2194 NH3 + H2O",
       {"NH4+", "OH-", "NH3", "H2O"},
       TShapeCode::Fits,
       "NH4+ + OH- = NH3 + H2O",
       {}},
      {"H2\u00a0+\u2009O2 --> H2O", {"H2", "O2", "H2O"}, TShapeCode::Fits, "2 H2 + O2 = 2 H2O", {}},
      {"-> H3O+ + HSO4-", {}, TShapeCode::EmptyLeftSide, "", {}},
      {"H2 + O2 =", {}, TShapeCode::EmptyRightSide, "", {}},
      {"H2 + + O2 -> H2O", {}, TShapeCode::EmptyLeftTerm, "", {}},
      {"H2O -> H2 + ", {}, TShapeCode::EmptyRightTerm, "", {}},
      {"H2 = H = H2", {}, TShapeCode::SecondArrow, "", {}},
      {"H2 + 1/2O2 = H2O", {}, TShapeCode::LeftFraction, "", {}},
      {"H2O = H2 + 0.5 O2", {}, TShapeCode::RightFraction, "", {}},
  };
  TBalanceResult reused;
  for (const auto& c : cases) {
    for (const TGivenAs givenAs : {TGivenAs::Arguments, TGivenAs::Line}) {
      SCOPED_TRACE(c.whole + (givenAs == TGivenAs::Line ? " (line)" : " (argument)"));
      const Texts one{c.whole};
      BalanceTexts({.Texts = givenAs == TGivenAs::Line ? Texts{} : one,
                    .GivenAs = givenAs,
                    .Whole = givenAs == TGivenAs::Line ? c.whole : std::string()},
                   reused);
      EXPECT_EQ(reused.Shape.Code, c.shape);
      Texts notes;
      for (const TReadingNote& note : reused.Notes) notes.push_back(NoteText(note));
      EXPECT_EQ(notes, c.notes);
      if (c.shape != TShapeCode::Fits) {
        EXPECT_EQ(reused.Status, TBalanceStatus::Refused);
        continue;
      }
      EXPECT_EQ(Texts(reused.Given().begin(), reused.Given().end()), c.given);
      ASSERT_EQ(reused.Status, TBalanceStatus::Balanced);
      std::string line;
      AppendEquationLine(line, reused, 1);
      EXPECT_EQ(line, c.line);
    }
  }
  // One argument that is one species, and a line of words, are not equations.
  const Texts one{"2H2O"};
  BalanceTexts({.Texts = one, .GivenAs = TGivenAs::Arguments}, reused);
  EXPECT_EQ(reused.Shape.Code, TShapeCode::TooFew);
  BalanceTexts({.GivenAs = TGivenAs::Line, .Whole = "2H2O H2 O2"}, reused);
  EXPECT_EQ(reused.Status, TBalanceStatus::Rejected);
  EXPECT_EQ(reused.Boxes[0].Code, TSpeciesCode::BeginsWithNumber);
  // A half-reaction: its electron rejected as in a box, with a note in a
  // whole equation only.
  const Texts half{"MnO4- + 8H+ + 5e- = Mn+2 + 4H2O"};
  const Texts boxes{"MnO4-", "H+", "e-", "Mn+2", "H2O"};
  for (const bool whole : {true, false}) {
    BalanceTexts(
        {.Texts = whole ? half : boxes, .GivenAs = whole ? TGivenAs::Arguments : TGivenAs::Boxes},
        reused);
    EXPECT_EQ(reused.Status, TBalanceStatus::Rejected);
    EXPECT_EQ(reused.Boxes[2].Code, TSpeciesCode::NoElements);
    ASSERT_EQ(reused.Notes.size(), whole ? 1U : 0U);
    if (whole) {
      EXPECT_EQ(reused.Notes[0].Kind, TNoteKind::HalfReaction);
      EXPECT_EQ(reused.Notes[0].Parts[0], "5e-");
    }
  }
}

// A rejected box's hint is the one obvious respelling, or none: no hint is
// better than a wrong one, so letters with two readings get none.
TEST(BalanceTextsTest, ARejectedBoxHasItsOneObviousRespellingAsHint) {
  const struct {
    std::string text;
    THintKind kind;
    std::string respelling;
  } cases[] = {
      {"h2o", THintKind::Capitalisation, "H2O"},
      {"NACL", THintKind::Capitalisation, "NaCl"},
      {"CL2", THintKind::Capitalisation, "Cl2"},
      {"AR", THintKind::Capitalisation, "Ar"},
      {"HE", THintKind::Capitalisation, "He"},
      {"TiB2(L)", THintKind::StateLabel, "TiB2"},
      {"Al2O3(cr)", THintKind::StateLabel, "Al2O3"},
      {"Fe(c)", THintKind::StateLabel, "Fe"},
      {"SO3_g", THintKind::StateLabel, "SO3"},
      {"2H2O", THintKind::Coefficient, "H2O"},
      {"co", THintKind::None, ""},
      {"no", THintKind::None, ""},
      {"sn", THintKind::None, ""},
      {"cs", THintKind::None, ""},
      {"Xx", THintKind::None, ""},
      // Eleven elements; reading its N and O as No would change what it says.
      {"HLiBeBCNOFNaMgAl", THintKind::None, ""},
  };
  TBalanceResult reused;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> texts{c.text, "H2O2"};
    BalanceTexts({.Texts = texts}, reused);
    ASSERT_NE(reused.Boxes[0].Code, TSpeciesCode::Accepted);
    EXPECT_EQ(reused.Boxes[0].Hint.Kind, c.kind);
    EXPECT_EQ(reused.Boxes[0].Hint.Parts[0], c.respelling);
    EXPECT_TRUE(reused.Boxes[1].Hint.Empty());
  }
  // CO, Co, NO, No, SN, Sn, CS and Cs are formulas as typed: no hint at all.
  for (const char* text : {"CO", "Co", "NO", "No", "SN", "Sn", "CS", "Cs"}) {
    const std::vector<std::string> texts{text, text};  // a duplicate, refused by the set
    BalanceTexts({.Texts = texts}, reused);
    EXPECT_TRUE(reused.Boxes[1].Hint.Empty()) << text;
  }
}

// The status follows what the road found, and the equations' terms are what
// the pages' sides and the line are written from.
TEST(BalanceTextsTest, TermsHoldEachSideInSpeciesOrder) {
  const std::vector<std::string> texts{"H2O", "H2", "O2"};
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, texts);
  ASSERT_EQ(result.Status, TBalanceStatus::Balanced);
  ASSERT_EQ(result.Equations().size(), 1u);
  const TEquation& equation = result.Equations()[0];
  ASSERT_EQ(equation.Left().size(), 1u);
  ASSERT_EQ(equation.Right().size(), 2u);
  EXPECT_EQ(equation.Left()[0].Species, 0);
  EXPECT_EQ(equation.Left()[0].Coefficient.Word, 2u);
  EXPECT_EQ(equation.Right()[0].Species, 1);
  EXPECT_EQ(equation.Right()[0].Coefficient.Word, 2u);
  EXPECT_EQ(equation.Right()[1].Species, 2);
  EXPECT_EQ(equation.Right()[1].Coefficient.Word, 1u);
  std::string line;
  AppendEquationLine(line, result, 1);
  EXPECT_EQ(line, "2 H2O = 2 H2 + O2");
  EXPECT_EQ(BalanceTexts(TMedium::Neutral, std::vector<std::string>{"H2O", "H2O2"}).Status,
            TBalanceStatus::NoEquation);
}

}  // namespace
}  // namespace molvane
