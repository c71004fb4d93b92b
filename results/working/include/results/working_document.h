#pragma once

// The working as one document: sections of headings, sentences, tables and
// lines of mathematics, where every sentence is a catalogue entry with its
// parts (numbers, formulas, element lists, equations), never finished
// English. Builders turn the working's data (working.h, algebra.h) into a
// document; renderers walk it: plain text for the command line, HTML for
// the window and the web page (through a translation of the catalogue), and
// the JSON steps object keeps the data it was built from. Computed only on
// request, never on the road.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/integer.h"
#include "results/side_sums.h"
#include "results/words.h"
#include "species/species_record.h"
#include "species/typed_forms.h"
#include "textbook/fraction.h"

namespace molvane {

struct TWorking;

// Which method the working shows: the school's algebraic method (letters on
// the sides, one equation per element, substitution) or the matrix method
// (reduction to echelon form).
enum class TWorkingView : std::uint8_t { Algebra, Matrix };

// One token of a line of mathematics. Renderers decide the marks: the text
// renderer writes `×` and `→`, the HTML one <var> for letters and <sub> in
// formulas.
enum class TMathKind : std::uint8_t {
  Number,    // Whole
  Fraction,  // Value, in lowest terms; written as a whole number when its denominator is 1
  Letter,    // the unknown of species Index (a, b, ...: TWorkingDocument::Letters)
  Formula,   // species Index as shown (TWorkingDocument::Species), or Symbol when not empty
             // (a species the set does not hold, such as a medium's)
  Element,   // an element's symbol, Symbol (a row label such as `C:` is Element then Colon)
  Charge,    // the charge row's label (the catalogue's word for it)
  RowName,   // matrix row Index, from 0 (written R1, R2, ...)
  Plus,
  Minus,  // a binary minus; a negative number carries its own sign
  Times,  // ×, or nothing between a number and a letter (`3a`) where the renderer prefers
  Equals,
  Arrow,     // between the sides of a chemical equation
  Bar,       // between the two sides' sums of a check (`10 | 10`)
  Assign,    // :=, in a row operation
  Colon,     // after a row label
  Open,      // (
  Close,     // )
  Words,     // a catalogue entry inside a line (Text), e.g. "swap" or "and"
  Signed,    // an oxidation number, Value, always with its sign (+7, −2, +8/3) but 0
  Electron,  // e−, the electron of a half-reaction
  Written,   // a formula outside the set, Symbol in the plain notation (H2O, H+, OH-, NH4+)
};

struct TMathToken {
  TMathKind Kind = TMathKind::Number;
  Integer Whole{0};
  Fraction Value;
  int Index = 0;
  std::string Symbol;
  TWords Text;
};
using TMath = std::vector<TMathToken>;

// A list joined in the reader's language ("C, H and O"; "C、H 和 O"): of
// element symbols, of species' formulas, or of lines of mathematics.
struct TElementList {
  std::vector<std::string> Symbols;
  bool Charge = false;  // "the charge" after the symbols
};
struct TSpeciesList {
  std::vector<int> Species;
};
struct TMathList {
  std::vector<TMath> Items;
};

// A part of a sentence, filled into its %1..%9 in order.
using TSentencePart = std::variant<TMath, TElementList, TSpeciesList, TMathList>;

struct TSentence {
  TWords Words;  // the catalogue entry (context "Working")
  std::vector<TSentencePart> Parts;
};

// A displayed line of mathematics on a line of its own (an equation, a row
// operation, a check in sums); Number > 0 numbers it as a step ("1.").
struct TDisplay {
  TMath Math;
  int Number = 0;
};

// A table of cells; the first Heads rows are headings. Marked cells are
// emphasised (a matrix's pivots): bold in HTML.
struct TTableCell {
  TMath Math;
  bool Marked = false;
};
struct TTable {
  int Heads = 0;
  std::vector<std::vector<TTableCell>> Rows;
};

using TBlock = std::variant<TSentence, TDisplay, TTable>;

// What a section is: its heading comes from the catalogue by kind, and the
// JSON and the tests name sections by it.
enum class TDocumentSectionKind : std::uint8_t {
  // Both views and the refusals.
  TypedCoefficients,  // the student's own coefficients checked, first of all
  Refused,            // why the set is refused (with what the others balance)
  NoEquation,
  SeveralEquations,
  Check,
  // The algebraic method.
  Letters,           // a letter per species on its side
  ElementEquations,  // one equation per element, and the charge
  SetToOne,
  Substitution,
  ClearFractions,
  Result,
  // The matrix method.
  Skeleton,
  Inventory,
  RowEquations,
  Reduction,
  FreeVariables,
  WholeNumbers,
  // Redox.
  OxidationNumbers,
  RedoxAnalysis,
  HalfReactions,
};

struct TDocumentSection {
  TDocumentSectionKind Kind = TDocumentSectionKind::Skeleton;
  std::vector<TBlock> Blocks;
};

struct TWorkingDocument {
  TWorkingView View = TWorkingView::Matrix;
  // Each species' formula as shown and its letter, in entry order.
  std::vector<std::string> Species;
  std::vector<std::string> Letters;
  std::vector<TDocumentSection> Sections;
};

// The heading of a section kind, from the catalogue.
TWords SectionHeadingWords(TDocumentSectionKind kind);
// The section kind's name in the JSON steps object and the tests ("letters",
// "element_equations", ...).
std::string_view SectionName(TDocumentSectionKind kind);

// The matrix method's document of a working.
TWorkingDocument MatrixDocument(const TWorking& working);

// The algebraic method's document for a working of a set with exactly one
// independent equation, each species on its side: the typed sides of a whole
// equation, or (empty sides) the sides the solution gives, said plainly;
// nullopt for any other set.
std::optional<TWorkingDocument> AlgebraDocument(const TSpeciesTable& table, const TWorking& working,
                                                std::span<const TEquationSide> sides = {});

// A row's check in sums, coefficient × count on each side and their totals
// (`O: 5×2 = 10 | 3×2 + 4×1 = 10`).
TMath SumRowMath(const TSumRow& row);

struct TDocumentRequest {
  TWorkingView View = TWorkingView::Algebra;
  std::span<const TEquationSide> Sides;  // the typed sides of a whole equation, or none
};

// The document to show: the view asked for; the matrix method, with a
// sentence saying why, when the algebraic method is asked for a set it does
// not fit (several equations, none, a refused set).
TWorkingDocument WorkingDocument(const TSpeciesTable& table, const TWorking& working,
                                 const TDocumentRequest& request);

// The English plain text of a document (UTF-8), sentences wrapped at width
// columns, tables aligned: what `--steps` prints.
std::string WorkingDocumentText(const TWorkingDocument& document, int width = 80);

// A catalogue entry in the reader's language; the identity (English) when
// none is given.
using TTranslate = std::function<std::string(const TWords&)>;

// The document as an HTML fragment (no <html> or <body>), its words
// translated; every line of mathematics and every formula isolated
// left-to-right so that a right-to-left page never reorders it.
std::string WorkingDocumentHtml(const TWorkingDocument& document, const TTranslate& translate = {});
// One sentence of a document as HTML, without a paragraph around it (a
// reason shown on its own).
std::string WorkingSentenceHtml(const TWorkingDocument& document, const TSentence& sentence,
                                const TTranslate& translate = {});

}  // namespace molvane
