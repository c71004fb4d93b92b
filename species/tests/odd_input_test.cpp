// Any text a box can hold, and more, ends in a known code: the sanitizer
// build runs these to show that nothing reads or writes out of bounds,
// overflows or hangs on the way.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "species/parser.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {
namespace {

void ExpectKnownCode(const std::string& text) {
  TSpeciesRecord record;
  ParseSpecies(text, record);
  EXPECT_TRUE(IsParserCode(record.ErrorCode)) << CodeNumber(record.ErrorCode) << " for " << text;
  EXPECT_GE(record.ElementCount, 0) << text;
}

std::vector<std::string> OddTexts() {
  std::vector<std::string> texts;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string c(1, static_cast<char>(byte));
    for (const std::string& text : {c, "H" + c, "H" + c + "2", "(" + c + ")", c + "H2O", "H." + c,
                                    "Fe+" + c, std::string(60, c[0])}) {
      texts.push_back(text);
    }
  }
  // Long runs, at the box's limit and at the buffer's.
  for (const std::size_t length : {std::size_t{60}, std::size_t{kParsedLength}}) {
    for (const std::string_view run :
         {"+",  "-", "+-", "(", ")",  "[",  "{",  "((H", "(H)", "))((",
          "[(", ".", "_",  "9", "H9", ".9", ")9", "H",   "Hee", "+99"}) {
      std::string text = run == ")9" || run == ".9" ? "H" : "";
      while (text.size() < length) text += run;
      texts.push_back(text.substr(0, length));
      texts.push_back("H" + text.substr(0, length - 1));
    }
    texts.push_back(std::string(length / 2, '(') + std::string(length / 2, ')'));
    texts.push_back(std::string(length - 2, '(') + "H)");
  }
  return texts;
}

// Random texts over the notation's characters, with brackets, digits and
// signs far more common than in real formulas, and over all bytes.
std::vector<std::string> RandomTexts(int count) {
  const std::string notation = "HOCNaClFeSK()[]{}+-._0123456789 $\xb7\x01";
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> length(0, kMaxBoxLength);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(notation.size()) - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : text)
      c = i % 4 == 3 ? static_cast<char>(anyByte(random)) : notation[pick(random)];
    texts.push_back(std::move(text));
  }
  return texts;
}

TEST(OddInputTest, EveryTextEndsInAKnownCode) {
  for (const std::string& text : OddTexts()) ExpectKnownCode(text);
  for (const std::string& text : RandomTexts(20000)) ExpectKnownCode(text);
}

TEST(OddInputTest, EverySetEndsInKnownCodes) {
  const std::vector<std::string> texts = RandomTexts(4000);
  std::vector<std::string> odd = OddTexts();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> size(kMinSpecies, kMaxSpecies);
  TSpeciesTable table;  // kept between sets, as the program keeps its table
  for (std::size_t start = 0; start + kMaxSpecies <= texts.size(); start += kMaxSpecies) {
    std::vector<std::string> set(texts.begin() + static_cast<std::ptrdiff_t>(start),
                                 texts.begin() + static_cast<std::ptrdiff_t>(start) + kMaxSpecies);
    set[0] = odd[start % odd.size()];
    const int n = size(random);
    const TSetVerdict verdict = ValidateSpeciesSet(set, n, table);
    bool allZero = true;
    for (int i = 0; i < n; ++i) {
      EXPECT_GE(CodeNumber(verdict.Codes[i]), 0);
      EXPECT_LT(CodeNumber(verdict.Codes[i]), kCodeCount);
      allZero = allZero && verdict.Codes[i] == TSpeciesCode::Accepted;
    }
    EXPECT_EQ(verdict.Accepted, allZero);
  }
}

// Random pastes built from typed forms, equation separators and plain
// notation, plus the odd texts above: the typed forms never change a text the
// parser accepts, never make it longer, and split and note without fault.
TEST(OddInputTest, TypedFormsKeepEveryAcceptedReading) {
  const std::vector<std::string_view> pieces = {
      "H",   "O",   "Fe",  "Cl", "2", "3",   "(", ")",    "+",    "-",   "^",
      "*",   "₂",   "₄",   "²",  "³", "⁺",   "⁻", "·",    "−",    "–",   "(aq)",
      "(s)", " + ", " = ", "->", "→", "<=>", " ", "\xe2", "\x82", "\xc2"};
  std::vector<std::string> texts = OddTexts();
  std::mt19937 random(11);
  std::uniform_int_distribution<int> count(0, 20);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(pieces.size()) - 1);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int k = count(random); k > 0; --k) text += pieces[pick(random)];
    texts.push_back(std::move(text));
  }
  for (const std::string& text : texts) {
    const std::string plain = PlainReading(text);
    if (plain != text) {
      TSpeciesRecord record;
      ParseSpecies(text, record);
      EXPECT_NE(record.ErrorCode, TSpeciesCode::Accepted) << text;
    }
    EXPECT_LE(CharacterCount(plain), CharacterCount(text)) << text;
    if (ReadsAsTyped(text)) {
      EXPECT_EQ(plain, text);
    }
    if (const TEquationReading reading = ReadEquation(text); reading.Accepted()) {
      EXPECT_GE(reading.Species.size(), 2u) << text;
      for (const std::string& one : reading.Species) EXPECT_FALSE(one.empty()) << text;
    }
    const TReadingNote note = NumberThenSignNote(text);
    if (!note.Empty()) {
      EXPECT_EQ(note.Parts[0], text);
    }
  }
}

}  // namespace
}  // namespace molvane
