#include "shell/core_words.h"

#include <QCoreApplication>
#include <array>
#include <string>

namespace molvane {

namespace {

template <typename TKind>
QString Filled(const TWords& words, const TWordParts<TKind>& parts) {
  if (parts.Empty()) return {};
  QString text = CoreText(words);
  // Every %n at once, so a part that holds a % is never read as a marker.
  std::array<QString, kNoteParts> args;
  for (int i = 0; i < kNoteParts; ++i) args[i] = QString::fromStdString(parts.Parts[i]);
  static_assert(kNoteParts == 5);
  return text.arg(args[0], args[1], args[2], args[3], args[4]);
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

QString CoreNote(const TReadingNote& note) {
  return Filled(NoteWords(note.Kind), note);
}

QString CoreHint(const TReadingHint& hint) {
  return Filled(HintWords(hint.Kind), hint);
}

}  // namespace molvane
