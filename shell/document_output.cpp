// Writing and printing a page's document, and the dialogs that ask where.
#include "shell/document_output.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

namespace molvane {

using namespace Qt::Literals::StringLiterals;

// Follows the program's default locale. Only the US system gives Letter; the UK's imperial system
// is a separate value in QLocale and gets A4.
QPageSize LocalePageSize() {
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4);
}

void PrintHtmlDocument(const QString& html, QPrinter& printer) {
  QTextDocument document;
  document.setHtml(html);
  // The title the PDF names itself by, as the document's heading says.
  printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
  // Printing starts and ends the job by itself, so the name and every setting of the printer must
  // be in place before this call.
  document.print(&printer);
}

// The explicit PDF format makes a PDF whatever the path's suffix. Printing returns nothing, so
// success is read from the printer's state afterwards.
bool WriteHtmlPdf(const QString& html, const QString& path, const QPageSize& size) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(size);
  PrintHtmlDocument(html, printer);
  return printer.printerState() != QPrinter::Error;
}

bool WriteHtmlFile(const QString& html, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = html.toUtf8();
  // A short write counts as a failure. Flushing here brings out an error, such as a full disk,
  // that would otherwise only arise when the file closes, after the result was returned.
  return file.write(bytes) == bytes.size() && file.flush();
}

// The suffix alone decides the format, in any case of letters: "Result.HTM" is written as HTML,
// while "result.txt" or a name without a suffix becomes a PDF.
bool WriteDocumentFile(const QString& html, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"html"_s || suffix == u"htm"_s) return WriteHtmlFile(html, path);
  return WriteHtmlPdf(html, path, LocalePageSize());
}

// The dialogs run in the window's own loop, so the window keeps running.
void OpenSaveDialog(QWidget* parent, const TDocumentDialogs& texts,
                    const std::function<QString()>& html, const std::function<void(bool)>& done) {
  auto* dialog = new QFileDialog(parent, texts.SaveTitle, QString(),
                                 texts.PdfFilter + u";;"_s + texts.HtmlFilter);
  dialog->setObjectName(texts.SaveName);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(u"pdf"_s);
  // Keeps the suffix added to a bare name in step with the chosen filter. The signal comes only on
  // a choice, so the suffix set above has to match the filter listed first.
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                   [dialog, htmlFilter = texts.HtmlFilter](const QString& filter) {
                     dialog->setDefaultSuffix(filter == htmlFilter ? u"html"_s : u"pdf"_s);
                   });
  // The document is made only once a file is chosen; a cancelled dialog calls neither html nor
  // done. Both are captured by value because open() returns at once.
  QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                   [html, done](const QString& path) { done(WriteDocumentFile(html(), path)); });
  dialog->open();
}

void OpenPrintDialog(QWidget* parent, const TDocumentDialogs& texts,
                     const std::function<QString()>& html) {
  // The dialog holds only a plain pointer to the printer and outlives this function. The copy in
  // the lambda below keeps the printer alive as long as the connection.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  auto* dialog = new QPrintDialog(printer.get(), parent);
  dialog->setObjectName(texts.PrintName);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(texts.PrintTitle);
  QObject::connect(dialog, &QDialog::accepted, parent,
                   [html, printer] { PrintHtmlDocument(html(), *printer); });
  dialog->open();
}

}  // namespace molvane
