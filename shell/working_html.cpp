// The working as rich text: the core's document of the matrix method, its
// words in the window's language.
#include "shell/working_html.h"

#include "results/working_document.h"
#include "shell/core_words.h"

namespace molvane {
namespace {

std::string Translated(const TWords& words) {
  return CoreText(words).toStdString();
}

}  // namespace

QString WorkingHtml(const TWorking& working) {
  return QString::fromStdString(WorkingDocumentHtml(MatrixDocument(working), Translated));
}

QString NoEquationReason(const TWorking& working) {
  const TWorkingDocument document = MatrixDocument(working);
  for (const TDocumentSection& section : document.Sections) {
    if (section.Kind != TDocumentSectionKind::NoEquation) continue;
    for (const TBlock& block : section.Blocks)
      if (const auto* sentence = std::get_if<TSentence>(&block))
        return QString::fromStdString(WorkingSentenceHtml(document, *sentence, Translated));
  }
  return {};
}

}  // namespace molvane
