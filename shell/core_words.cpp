/*
 * Turns the core's English words into text for the window. CoreText looks each text up in Qt's
 * translator under the context it came with. Notes, hints and shapes then have their parts put
 * into the translated pattern by FilledWith, which counts the markers after translation, so a
 * translation may drop the last ones. Element names and grid headings go through CoreText alone.
 */
#include "shell/core_words.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <string>

namespace molvane {

namespace {

// The highest %n marker of a pattern, 0 for none.
int HighestMarker(const QString& text) {
  int highest = 0;
  // Stops one short of the end because each step reads the next character too. "%2 of %1" gives 2,
  // whatever the order of the markers.
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    const QChar next = text[at + 1];
    if (text[at] == QLatin1Char('%') && next >= QLatin1Char('1') && next <= QLatin1Char('9')) {
      highest = std::max(highest, next.digitValue());
    }
  }
  return highest;
}

// Every %n at once, so a part that holds a % is never read as a marker,
// and only as many parts as the pattern (or its translation) takes.
QString FilledWith(const QString& text, const std::array<QString, kNoteParts>& args) {
  // The cases below spell out one call for each count, so a larger kNoteParts needs new cases as
  // well.
  static_assert(kNoteParts == 5);
  switch (std::min(HighestMarker(text), kNoteParts)) {
    case 0:
      return text;
    case 1:
      return text.arg(args[0]);
    case 2:
      return text.arg(args[0], args[1]);
    case 3:
      return text.arg(args[0], args[1], args[2]);
    case 4:
      return text.arg(args[0], args[1], args[2], args[3]);
    default:
      return text.arg(args[0], args[1], args[2], args[3], args[4]);
  }
}

template <typename TKind>
QString Filled(const TWords& words, const TWordParts<TKind>& parts) {
  // Returns before the pattern is looked up, so empty parts never show a bare "%1".
  if (parts.Empty()) return {};
  std::array<QString, kNoteParts> args;
  for (int i = 0; i < kNoteParts; ++i) args[i] = QString::fromStdString(parts.Parts[i]);
  return FilledWith(CoreText(words), args);
}

}  // namespace

QString CoreText(const TWords& words) {
  // The translator looks texts up by NUL-terminated keys.
  const std::string key(words.English);
  const std::string scope(words.Context);
  return QCoreApplication::translate(scope.c_str(), key.c_str());
}

QString ElementName(std::string_view english) {
  return CoreText({kElementContext, english});
}

// Only a filled cell of the name column is translated; formulas and numbers elsewhere pass through
// as they are. The column is not checked here, so it must lie within the row.
QString GridCellText(const TGridRow& row, int column) {
  const std::string& cell = row[static_cast<std::size_t>(column)];
  return column == kGridNameColumn && !cell.empty() ? ElementName(cell)
                                                    : QString::fromStdString(cell);
}

QString GridHeading(int column, QChar between) {
  return CoreText(GridHeadingWords(0, column)) + between + CoreText(GridHeadingWords(1, column));
}

QString CoreNote(const TReadingNote& note) {
  return Filled(NoteWords(note.Kind), note);
}

QString CoreHint(const TReadingHint& hint) {
  return Filled(HintWords(hint.Kind), hint);
}

QString CoreShape(const TSetShape& shape) {
  if (shape.Fits()) return {};
  // ShapeParts gives three strings, so the last two places stay empty and a shape's pattern can
  // use %1 to %3 only.
  std::array<QString, kNoteParts> args;
  const std::array<std::string, 3> parts = ShapeParts(shape);
  for (std::size_t i = 0; i < parts.size(); ++i) args[i] = QString::fromStdString(parts[i]);
  return FilledWith(CoreText(ShapeWords(shape.Code)), args);
}

}  // namespace molvane
