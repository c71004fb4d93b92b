#include "species/typed_forms.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <utility>

#include "species/element_index.h"
#include "species/hints.h"
#include "species/species_record.h"

namespace molvane {

namespace {

constexpr std::array<std::string_view, 10> kSubscriptDigits = {
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
    "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
constexpr std::array<std::string_view, 10> kSuperscriptDigits = {
    "\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
constexpr std::string_view kSuperscriptPlus = "\u207a";
constexpr std::string_view kSuperscriptMinus = "\u207b";
// Read as the attachment "." and as "-".
constexpr std::array<std::string_view, 5> kDots = {"\u00b7", "\u2022", "\u22c5", "\u2219", "*"};
constexpr std::array<std::string_view, 3> kDashes = {"\u2212", "\u2013", "\u2010"};

// What a typed character stands for in the plain notation.
enum class TKind { None, Plain, Superscript };

struct TForm {
  TKind Kind = TKind::None;
  char Plain = 0;
  std::size_t Length = 0;  // bytes of the typed form
};

constexpr std::array<std::string_view, 4> kStateLabels = {"(s)", "(l)", "(g)", "(aq)"};
// The arrows ReadEquation reads besides "-" runs ending in ">" (->, -->,
// --->), longest first where one begins another. Noted: a dash of a word
// processor's autocorrection before ">", read as the arrow it stood for.
struct TArrowSpelling {
  std::string_view Text;
  bool Noted = false;
};
constexpr std::array<TArrowSpelling, 17> kWholeArrows = {{
    {"<==>"},
    {"<-->"},
    {"<=>"},
    {"<->"},
    {"=>"},
    {"="},
    {"\u2192"},
    {"\u21cc"},
    {"\u2194"},
    {"\u27f6"},
    {"\u21c4"},
    {"\u21c6"},
    {"\u21d2"},
    {"\u2013>", true},
    {"\u2014>", true},
    {"\u2212>", true},
    {"\u2010>", true},
}};
// What is taken for an arrow that is not one, in a text with no arrow: a
// lone ">", a "<-", the leftward arrows.
constexpr std::array<std::string_view, 5> kNearArrows = {"<-", ">", "\u2190", "\u27f5", "\u21d0"};

// Whether an arrow may start with this byte: '<', '-', '=' or the lead
// byte of the Unicode arrows and dashes (U+2010..U+2212, U+2190..U+27FF).
constexpr bool ArrowLead(char c) {
  return c == '<' || c == '-' || c == '=' || static_cast<unsigned char>(c) == 0xe2;
}

constexpr char kCaret = '^';

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}

// White space between the terms of an equation: the keyboard's, and the
// Unicode spaces that web pages and word processors paste (no-break, thin,
// narrow no-break and the other typographic widths).
constexpr std::array<std::string_view, 17> kSpaces = {
    " ",      "\t",     "\u00a0", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u202f", "\u205f", "\u3000"};

// The bytes of the space that starts at `at`, or 0.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  // Every space starts with one of these bytes; most characters are none.
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead == ' ' || lead == '\t') return 1;
  if (lead != 0xc2 && lead != 0xe2 && lead != 0xe3) return 0;
  for (const std::string_view space : kSpaces) {
    if (text.substr(at).starts_with(space)) return space.size();
  }
  return 0;
}

// The bytes of the space that ends just before `end`, or 0.
std::size_t SpaceBefore(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  // Every space ends with a blank or a continuation byte.
  const auto last = static_cast<unsigned char>(text[end - 1]);
  if (last == ' ' || last == '\t') return 1;
  if (last < 0x80) return 0;
  for (const std::string_view space : kSpaces) {
    if (text.substr(0, end).ends_with(space)) return space.size();
  }
  return 0;
}

// Bytes of a text as the lanes of one word, for ReadsAsTyped.
std::uint64_t ByteAt(const char* bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
std::uint64_t Load4(const char* bytes) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}
std::uint64_t Load8(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Whether a byte of word is one a typographic form or a caret charge starts
// with: above '~', '*' or '^'. Zero bytes are none of these.
constexpr bool HasFormByte(std::uint64_t word) {
  constexpr std::uint64_t kLanes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  // High bit of each lane that is zero (and maybe of lanes above it).
  const auto zeroLanes = [](std::uint64_t v) { return (v - kLanes) & ~v; };
  return ((word | zeroLanes(word ^ (kLanes * 0x7f)) | zeroLanes(word ^ (kLanes * '*')) |
           zeroLanes(word ^ (kLanes * kCaret))) &
          kHigh) != 0;
}

// The typographic form that starts at position i, if any.
TForm FormAt(std::string_view text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte <= '~' && text[i] != '*') return {};
  const std::string_view rest = text.substr(i);
  for (std::size_t d = 0; d < kSubscriptDigits.size(); ++d) {
    const char digit = static_cast<char>('0' + d);
    if (rest.starts_with(kSubscriptDigits[d])) {
      return {TKind::Plain, digit, kSubscriptDigits[d].size()};
    }
    if (rest.starts_with(kSuperscriptDigits[d])) {
      return {TKind::Superscript, digit, kSuperscriptDigits[d].size()};
    }
  }
  if (rest.starts_with(kSuperscriptPlus)) return {TKind::Superscript, '+', kSuperscriptPlus.size()};
  if (rest.starts_with(kSuperscriptMinus)) {
    return {TKind::Superscript, '-', kSuperscriptMinus.size()};
  }
  for (const std::string_view dot : kDots) {
    if (rest.starts_with(dot)) return {TKind::Plain, '.', dot.size()};
  }
  for (const std::string_view dash : kDashes) {
    if (rest.starts_with(dash)) return {TKind::Plain, '-', dash.size()};
  }
  return {};
}

// A charge written as digits and one sign, one sign and digits, or signs
// alone, in sign-first order; empty when the run is none of these.
std::string ChargeSignFirst(std::string_view run) {
  std::size_t digits = 0;
  while (digits < run.size() && IsDigit(run[digits])) ++digits;
  std::size_t signs = 0;
  while (signs < run.size() && IsSign(run[signs])) ++signs;
  if (digits > 0 && digits + 1 == run.size() && IsSign(run.back())) {
    return std::string(1, run.back()) + std::string(run.substr(0, digits));
  }
  if (signs == 1 && run.size() > 1) {
    for (std::size_t k = 1; k < run.size(); ++k) {
      if (!IsDigit(run[k])) return {};
    }
    return std::string(run);
  }
  if (signs > 0 && signs == run.size()) return std::string(run);
  return {};
}

void DropStateLabel(std::string& text) {
  for (const std::string_view label : kStateLabels) {
    if (text.ends_with(label)) {
      text.resize(text.size() - label.size());
      return;
    }
  }
}

void ReadCaretCharge(std::string& text) {
  const std::size_t caret = text.rfind(kCaret);
  if (caret == std::string::npos) return;
  std::string_view run = std::string_view(text).substr(caret + 1);
  // The braces of LaTeX's superscript: Ba^{2+}.
  if (run.size() > 2 && run.front() == '{' && run.back() == '}') {
    run = run.substr(1, run.size() - 2);
  }
  const std::string charge = ChargeSignFirst(run);
  if (charge.empty()) return;
  text.replace(caret, std::string::npos, charge);
}

std::string_view Trimmed(std::string_view text) {
  for (std::size_t space = SpaceAt(text, 0); space > 0; space = SpaceAt(text, 0)) {
    text.remove_prefix(space);
  }
  for (std::size_t space = SpaceBefore(text, text.size()); space > 0;
       space = SpaceBefore(text, text.size())) {
    text.remove_suffix(space);
  }
  return text;
}

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsOpener(char c) {
  return c == '(' || c == '[' || c == '{';
}
bool IsCloser(char c) {
  return c == ')' || c == ']' || c == '}';
}
// A fraction's or a decimal's mark in a coefficient.
bool IsFractionMark(char c) {
  return c == '/' || c == '.' || c == ',';
}

std::size_t DigitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// Whether a formula begins at `at`: a capital letter or an opening bracket.
bool FormulaAt(std::string_view text, std::size_t at) {
  return at < text.size() && (IsCapital(text[at]) || IsOpener(text[at]));
}

// Whether a state label (s), (l), (g) or (aq) begins at `at`.
bool StateLabelAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(std::min(at, text.size()));
  return std::any_of(kStateLabels.begin(), kStateLabels.end(),
                     [rest](std::string_view label) { return rest.starts_with(label); });
}

// Whether a term begins at `at` after a "+" with no white space: a formula,
// or a coefficient glued to one (digits, or a fraction or decimal, which
// the term's reading then refuses). A bracket that opens a state label
// starts no term: Na+(aq) is one.
bool TermAfterPlus(std::string_view side, std::size_t at) {
  const auto formula = [side](std::size_t from) {
    return FormulaAt(side, from) && !StateLabelAt(side, from);
  };
  const std::size_t digits = DigitsAt(side, at);
  if (formula(at + digits)) return true;
  const std::size_t mark = at + digits;
  return digits > 0 && mark < side.size() && IsFractionMark(side[mark]) &&
         DigitsAt(side, mark + 1) > 0 && formula(mark + 1 + DigitsAt(side, mark + 1));
}

// Whether the text before `end` ends with a caret and maybe digits, the
// start of a caret charge (MnO4^, SO4^2).
bool CaretBefore(std::string_view text, std::size_t end) {
  while (end > 0 && IsDigit(text[end - 1])) --end;
  return end > 0 && text[end - 1] == kCaret;
}

// An arrow found in a text: where it starts and its bytes.
struct TArrowFound {
  std::size_t At = 0;
  std::size_t Length = 0;  // 0: none at the place looked at
  bool Noted = false;      // a typed dash read as the arrow's
  bool Charge = false;     // the "-" just before At is the charge of a term
};

// The arrow that starts at p by the whole rules, or one of no length. A run
// of "-" and a ">" is an arrow (->, -->, --->); when it touches a term and
// has three dashes or more, or two after a caret charge's start, its first
// "-" is the term's charge (e--->, MnO4^-->).
TArrowFound WholeArrowAt(std::string_view text, std::size_t p) {
  const char c = text[p];
  if (c == '-') {
    std::size_t dashes = 1;
    while (p + dashes < text.size() && text[p + dashes] == '-') ++dashes;
    if (p + dashes >= text.size() || text[p + dashes] != '>') return {p, 0};
    const bool touches = p > 0 && SpaceBefore(text, p) == 0;
    if (touches && (dashes >= 3 || (dashes == 2 && CaretBefore(text, p)))) {
      return {p + 1, dashes, false, true};
    }
    return {p, dashes + 1};
  }
  const std::string_view rest = text.substr(p);
  for (const TArrowSpelling& arrow : kWholeArrows) {
    if (rest.starts_with(arrow.Text)) return {p, arrow.Text.size(), arrow.Noted};
  }
  return {p, 0};
}

// Reads one whole equation.
class TEquationReader {
 public:
  explicit TEquationReader(std::string_view text) : text_(text) {}
  TEquationReading Read();
  // The whole text read as one side.
  TEquationReading ReadOneSide() {
    ReadSide(0, text_.size(), TEquationSide::Left);
    reading_.LeftCount = static_cast<int>(reading_.Species.size());
    return std::move(reading_);
  }

 private:
  // False, with the reading refused.
  bool Refuse(TEquationRefusal refusal, TEquationPlace where);
  // Adds the species of the side at [begin, end) of the text; false when
  // refused.
  bool ReadSide(std::size_t begin, std::size_t end, TEquationSide side);
  bool ReadTerm(std::string_view term, TEquationPlace where);
  // Whether the "+" at p of side has white space, or the side's start or
  // end, on both sides.
  bool SpacedPlus(std::string_view side, std::size_t p) const;
  // Adds the "+" of piece [begin, end) of side that separate terms with no
  // white space around them.
  void UnspacedCuts(std::string_view side, std::size_t begin, std::size_t end,
                    std::vector<std::size_t>& cuts) const;
  // For a text with no arrow: why it is still taken for an equation, if it
  // is (a "+" between spaces, or something like an arrow).
  void MissingArrow();

  const std::string_view text_;
  TEquationReading reading_;
};

bool TEquationReader::Refuse(TEquationRefusal refusal, TEquationPlace where) {
  reading_.Refusal = refusal;
  reading_.Where = where;
  reading_.Species.clear();
  reading_.Coefficients.clear();
  reading_.LeftCount = 0;
  reading_.Notes.clear();
  return false;
}

bool TEquationReader::SpacedPlus(std::string_view side, std::size_t p) const {
  if (side[p] != '+') return false;
  const bool before = SpaceBefore(side, p) > 0 || p == 0;
  const bool after = SpaceAt(side, p + 1) > 0 || p + 1 == side.size();
  return before && after;
}

void TEquationReader::UnspacedCuts(std::string_view side, std::size_t begin, std::size_t end,
                                   std::vector<std::size_t>& cuts) const {
  int depth = 0;
  bool termHasText = false;
  const std::string_view piece = side.substr(0, end);
  for (std::size_t p = begin; p < end;) {
    if (const std::size_t space = SpaceAt(piece, p); space > 0) {
      p += space;
      continue;
    }
    const char c = piece[p];
    if (IsOpener(c)) ++depth;
    if (IsCloser(c) && depth > 0) --depth;
    if (c == '+' && depth == 0 && termHasText && TermAfterPlus(piece, p + 1)) {
      cuts.push_back(p);
      termHasText = false;
    } else {
      termHasText = true;
    }
    ++p;
  }
}

bool TEquationReader::ReadSide(std::size_t begin, std::size_t end, TEquationSide side) {
  std::string_view text = text_.substr(begin, end - begin);
  const std::string_view trimmed = Trimmed(text);
  if (trimmed.empty()) return Refuse(TEquationRefusal::EmptySide, {side, 0});
  begin += static_cast<std::size_t>(trimmed.data() - text.data());
  text = trimmed;
  reading_.Sides[static_cast<std::size_t>(side)] = {begin, begin + text.size()};
  // Where the terms are cut, as positions in text, and which of those are
  // a "+" with no white space around it (noted). Every piece between spaced
  // "+" is cut by the unspaced rule too (KCl+MnCl2 + H2O).
  std::vector<std::size_t> spaced;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] == '+' && SpacedPlus(text, p)) spaced.push_back(p);
  }
  std::vector<std::size_t> unspaced;
  std::size_t piece = 0;
  for (const std::size_t cut : spaced) {
    UnspacedCuts(text, piece, cut, unspaced);
    piece = cut + 1;
  }
  UnspacedCuts(text, piece, text.size(), unspaced);
  std::vector<std::size_t> cuts;
  cuts.reserve(spaced.size() + unspaced.size() + 1);
  std::merge(spaced.begin(), spaced.end(), unspaced.begin(), unspaced.end(),
             std::back_inserter(cuts));
  cuts.push_back(text.size());
  std::size_t start = 0;
  std::size_t nextUnspaced = 0;
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    const TEquationPlace where{side, static_cast<int>(k) + 1};
    if (!ReadTerm(text.substr(start, cuts[k] - start), where)) return false;
    if (nextUnspaced < unspaced.size() && unspaced[nextUnspaced] == cuts[k]) {
      reading_.Notes.push_back({TEquationNoteKind::PlusSeparator, where, begin + cuts[k]});
      ++nextUnspaced;
    }
    start = cuts[k] + 1;
  }
  return true;
}

bool TEquationReader::ReadTerm(std::string_view term, TEquationPlace where) {
  term = Trimmed(term);
  if (term.empty()) return Refuse(TEquationRefusal::EmptyTerm, where);
  const std::size_t digits = DigitsAt(term, 0);
  std::string_view coefficient;
  if (digits > 0 && SpaceAt(term, digits) > 0) {
    coefficient = term.substr(0, digits);
    term = Trimmed(term.substr(digits));
  } else if (digits > 0 && FormulaAt(term, digits)) {
    coefficient = term.substr(0, digits);
    term.remove_prefix(digits);
  } else if (digits > 0 && digits < term.size() && IsFractionMark(term[digits])) {
    const std::size_t end = digits + 1 + DigitsAt(term, digits + 1);
    if (end > digits + 1 && (SpaceAt(term, end) > 0 || FormulaAt(term, end))) {
      reading_.Coefficient = std::string(term.substr(0, end));
      return Refuse(TEquationRefusal::FractionCoefficient, where);
    }
  }
  reading_.Species.emplace_back(term);
  reading_.Coefficients.emplace_back(coefficient);
  return true;
}

void TEquationReader::MissingArrow() {
  Refuse(TEquationRefusal::NoArrow, {});
  // One pass over the bytes that may start a sign or an arrow.
  bool plus = false;
  std::string_view near;
  for (std::size_t p = 0; p < text_.size() && near.empty(); ++p) {
    const char c = text_[p];
    if (c != '+' && c != '-' && c != '>' && c != '<' && static_cast<unsigned char>(c) != 0xe2) {
      continue;
    }
    const bool spaceBefore = p > 0 && SpaceBefore(text_, p) > 0;
    if (c == '+' && spaceBefore && SpaceAt(text_, p + 1) > 0) plus = true;
    // A dash alone between spaces, where an arrow would stand.
    const TForm form = c == '-' ? TForm{TKind::Plain, '-', 1} : FormAt(text_, p);
    if (form.Plain == '-' && spaceBefore && SpaceAt(text_, p + form.Length) > 0) {
      near = text_.substr(p, form.Length);
      continue;
    }
    for (const std::string_view arrow : kNearArrows) {
      if (text_.substr(p).starts_with(arrow)) {
        near = arrow;
        break;
      }
    }
  }
  if (!near.empty()) {
    reading_.Refusal = TEquationRefusal::NearArrow;
    reading_.NearArrow = near;
  } else if (plus) {
    reading_.Refusal = TEquationRefusal::MissingArrow;
  }
}

TEquationReading TEquationReader::Read() {
  TArrowFound arrow;
  std::vector<TEquationNote> arrowNotes;
  for (std::size_t p = 0; p < text_.size();) {
    // Most bytes start no arrow: one look at the byte before any spelling.
    if (!ArrowLead(text_[p])) {
      ++p;
      continue;
    }
    const TArrowFound found = WholeArrowAt(text_, p);
    if (found.Length == 0) {
      // No arrow starts inside a run of "-" that does not end in ">".
      const bool run = text_[p] == '-';
      ++p;
      while (run && p < text_.size() && text_[p] == '-') ++p;
      continue;
    }
    if (arrow.Length != 0) {
      Refuse(TEquationRefusal::SecondArrow, {});
      return std::move(reading_);
    }
    arrow = found;
    p = found.At + found.Length;
  }
  if (arrow.Length == 0) {
    MissingArrow();
    return std::move(reading_);
  }
  const std::size_t leftEnd = arrow.Charge ? arrow.At - 1 : arrow.At;
  if (!ReadSide(0, arrow.At, TEquationSide::Left)) return std::move(reading_);
  reading_.LeftCount = static_cast<int>(reading_.Species.size());
  if (arrow.Charge) {
    reading_.Notes.push_back(
        {TEquationNoteKind::ChargeBeforeArrow, {TEquationSide::Left, reading_.LeftCount}, leftEnd});
  }
  if (arrow.Noted) {
    reading_.Notes.push_back({TEquationNoteKind::TypedArrow, {}, arrow.At});
    reading_.ArrowLength = arrow.Length;
  }
  ReadSide(arrow.At + arrow.Length, text_.size(), TEquationSide::Right);
  return std::move(reading_);
}

// The length of the first part of a plain text when it is one element symbol
// of the table or one bracketed group, else 0.
std::size_t GroupLength(std::string_view plain) {
  if (plain.empty()) return 0;
  const char first = plain[0];
  if (first >= 'A' && first <= 'Z') {
    const std::size_t length = plain.size() > 1 && plain[1] >= 'a' && plain[1] <= 'z' ? 2 : 1;
    return ElementNumber(plain.substr(0, length)) != 0 ? length : 0;
  }
  if (first != '(' && first != '[' && first != '{') return 0;
  // The bracket's partner, counting brackets of every kind.
  int depth = 0;
  for (std::size_t p = 0; p < plain.size(); ++p) {
    const char c = plain[p];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (depth == 0) {
      const char partner = first == '(' ? ')' : first == '[' ? ']' : '}';
      return c == partner && p > 1 ? p + 1 : 0;
    }
  }
  return 0;
}

bool HasSubscriptDigits(std::string_view typed) {
  for (const std::string_view digit : kSubscriptDigits) {
    if (typed.find(digit) != std::string_view::npos) return true;
  }
  return false;
}

// The note for a typed text and its plain reading, written into note.
void NoteOn(std::string_view typed, std::string_view plain, TReadingNote& note) {
  note.Clear();
  if (plain.empty() || !IsSign(plain.back())) return;
  const std::size_t group = GroupLength(plain);
  if (group == 0) return;
  std::size_t signs = group;
  while (signs < plain.size() && IsDigit(plain[signs])) ++signs;
  const std::string_view number = plain.substr(group, signs - group);
  const std::string_view tail = plain.substr(signs);
  if (number.empty() || number == "1") return;  // Fe1+ means what it says
  for (const char c : tail) {
    if (c != tail.front()) return;
  }
  if (HasSubscriptDigits(typed)) return;  // the slowest test last
  const std::string_view name = plain.substr(0, group);
  const char sign = tail.front();
  auto& [shownTyped, readAs, charge, plainIon, typographicIon] = note.Parts;
  shownTyped = typed;
  readAs = name;
  for (const char d : number) readAs += kSubscriptDigits[d - '0'];
  charge = sign;
  charge += std::to_string(tail.size());
  // An element's ion is suggested only when chemistry knows it; a group's
  // charge is whatever its atoms make it.
  if (IsCapital(name.front())) {
    int ionCharge = 0;
    std::from_chars(number.data(), number.data() + number.size(), ionCharge);
    if (!IsUsualIonCharge(name, sign == '+' ? ionCharge : -ionCharge)) {
      note.Kind = TNoteKind::NumberThenSignRead;
      return;
    }
  }
  note.Kind = TNoteKind::NumberThenSign;
  plainIon = name;
  plainIon += sign;
  plainIon += number;
  typographicIon = name;
  for (const char d : number) typographicIon += kSuperscriptDigits[d - '0'];
  typographicIon += sign == '+' ? kSuperscriptPlus : kSuperscriptMinus;
}

}  // namespace

bool ReadsAsTyped(std::string_view typed) {
  // Eight bytes at a time: texts shorter than that in one word made of
  // overlapping loads (or of the first, middle and last byte), longer ones
  // word by word and a last word that ends with the text.
  const char* const bytes = typed.data();
  const std::size_t size = typed.size();
  if (size == 0) return true;
  if (size < 4) {
    const std::uint64_t word =
        ByteAt(bytes, 0) | ByteAt(bytes, size / 2) << 8 | ByteAt(bytes, size - 1) << 16;
    if (HasFormByte(word)) return false;
  } else if (size < 8) {
    if (HasFormByte(Load4(bytes) | Load4(bytes + size - 4) << 32)) return false;
  } else {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (HasFormByte(Load8(bytes + at))) return false;
    }
    if (HasFormByte(Load8(bytes + size - 8))) return false;
  }
  return typed.back() != ')';
}

std::string PlainReading(std::string_view typed) {
  if (ReadsAsTyped(typed)) return std::string(typed);
  std::string plain;
  plain.reserve(typed.size());
  std::size_t i = 0;
  while (i < typed.size()) {
    const TForm form = FormAt(typed, i);
    if (form.Kind == TKind::None) {
      plain += typed[i++];
    } else if (form.Kind == TKind::Plain) {
      plain += form.Plain;
      i += form.Length;
    } else {
      // A run of superscripts: a charge, or left as typed.
      std::string run;
      std::size_t end = i;
      for (TForm next = form; next.Kind == TKind::Superscript;
           next = end < typed.size() ? FormAt(typed, end) : TForm{}) {
        run += next.Plain;
        end += next.Length;
      }
      const std::string charge = ChargeSignFirst(run);
      plain += charge.empty() ? typed.substr(i, end - i) : std::string_view(charge);
      i = end;
    }
  }
  DropStateLabel(plain);
  ReadCaretCharge(plain);
  return plain;
}

bool TEquationReading::HasCoefficients() const {
  return std::any_of(Coefficients.begin(), Coefficients.end(),
                     [](const std::string& digits) { return !digits.empty(); });
}

namespace {

// Whether a term of a whole equation is an electron, its coefficient glued
// to it or not: e-, 5e-, e⁻, e^-.
bool IsElectron(std::string_view term) {
  std::size_t digits = 0;
  while (digits < term.size() && term[digits] >= '0' && term[digits] <= '9') ++digits;
  return PlainReading(term.substr(digits)) == "e-";
}

}  // namespace

TEquationReading ReadEquation(std::string_view text) {
  return TEquationReader(text).Read();
}

std::vector<TReadingNote> EquationNotes(std::string_view text, const TEquationReading& reading) {
  std::vector<TReadingNote> notes;
  if (!reading.Accepted()) return notes;
  for (const TEquationSide side : {TEquationSide::Left, TEquationSide::Right}) {
    const TEquationReading::TSpan span = reading.Sides[static_cast<std::size_t>(side)];
    std::string terms;
    std::size_t start = span.Begin;
    for (const TEquationNote& note : reading.Notes) {
      if (note.Kind != TEquationNoteKind::PlusSeparator || note.Where.Side != side) continue;
      terms += Trimmed(text.substr(start, note.At - start));
      terms += " + ";
      start = note.At + 1;
    }
    if (terms.empty()) continue;
    terms += Trimmed(text.substr(start, span.End - start));
    TReadingNote& note = notes.emplace_back();
    note.Kind = TNoteKind::PlusSeparator;
    note.Parts[0] = text.substr(span.Begin, span.End - span.Begin);
    note.Parts[1] = std::move(terms);
  }
  for (const TEquationNote& note : reading.Notes) {
    if (note.Kind == TEquationNoteKind::TypedArrow) {
      TReadingNote& arrow = notes.emplace_back();
      arrow.Kind = TNoteKind::TypedArrow;
      arrow.Parts[0] = text.substr(note.At, reading.ArrowLength);
    }
    if (note.Kind != TEquationNoteKind::ChargeBeforeArrow || note.Where.Term < 1) continue;
    TReadingNote& charge = notes.emplace_back();
    charge.Kind = TNoteKind::ChargeBeforeArrow;
    charge.Parts[0] = reading.Species[static_cast<std::size_t>(note.Where.Term - 1)];
  }
  for (const std::string& term : reading.Species) {
    if (!IsElectron(term)) continue;
    TReadingNote& half = notes.emplace_back();
    half.Kind = TNoteKind::HalfReaction;
    half.Parts[0] = term;
    break;
  }
  return notes;
}

std::optional<std::string> SeparatedTerms(std::string_view text,
                                          std::vector<std::string>& species) {
  TEquationReading reading = TEquationReader(text).ReadOneSide();
  if (!reading.Accepted() || reading.Species.size() < 2) return std::nullopt;
  std::vector<TReadingNote> notes = EquationNotes(text, reading);
  if (notes.empty() || notes.front().Kind != TNoteKind::PlusSeparator) return std::nullopt;
  species = std::move(reading.Species);
  return std::move(notes.front().Parts[1]);
}

int CharacterCount(std::string_view text) {
  int count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const std::size_t at = i + k;
      if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80) {
        length = 1;
        break;
      }
    }
    i += length;
    ++count;
  }
  return count;
}

bool FitsInBox(std::string_view typed) {
  // A plain reading never has more characters than the text it reads (each
  // form becomes one character or none), and no text more characters than
  // bytes: the usual short text fits without a look.
  if (typed.size() <= static_cast<std::size_t>(kMaxBoxLength)) return true;
  if (CharacterCount(typed) <= kMaxBoxLength) return true;
  if (ReadsAsTyped(typed)) return false;
  return CharacterCount(PlainReading(typed)) <= kMaxBoxLength;
}

TReadingNote NumberThenSignNote(std::string_view typed) {
  TReadingNote note;
  NumberThenSignNote(typed, note);
  return note;
}

void NumberThenSignNote(std::string_view typed, TReadingNote& note) {
  // The plain reading can end in a sign only when the text ends in one, in a
  // state label or in a typographic form.
  const char last = typed.empty() ? ' ' : typed.back();
  if (!IsSign(last) && last != ')' && static_cast<unsigned char>(last) <= '~') {
    note.Clear();
    return;
  }
  if (ReadsAsTyped(typed)) {
    NoteOn(typed, typed, note);
  } else {
    NoteOn(typed, PlainReading(typed), note);
  }
}

}  // namespace molvane
