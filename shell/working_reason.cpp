// The no-equation reason: the sentence of the working's no-equation section,
// its words in the window's language.
#include "shell/working_reason.h"

#include "results/working_document.h"
#include "shell/core_words.h"

namespace molvane {

QString NoEquationReason(const TWorking& working) {
  const TWorkingDocument document = MatrixDocument(working);
  const TTranslate translate = [](const TWords& words) { return CoreText(words).toStdString(); };
  for (const TDocumentSection& section : document.Sections) {
    if (section.Kind != TDocumentSectionKind::NoEquation) continue;
    for (const TBlock& block : section.Blocks)
      if (const auto* sentence = std::get_if<TSentence>(&block))
        return QString::fromStdString(WorkingSentenceHtml(document, *sentence, translate));
  }
  return {};
}

}  // namespace molvane
