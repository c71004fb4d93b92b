#pragma once

// A page's contents as a document: written to a PDF or an HTML file, or
// printed, through the dialogs the result and working pages share.

#include <QPageSize>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace molvane {

// Letter where the locale measures in inches, else A4.
QPageSize LocalePageSize();

// The document on the printer, named by its title.
void PrintHtmlDocument(const QString& html, QPrinter& printer);
bool WriteHtmlPdf(const QString& html, const QString& path, const QPageSize& size);
// An HTML file, UTF-8, as the document is.
bool WriteHtmlFile(const QString& html, const QString& path);
// HTML for a path ending in .html or .htm, else a PDF on the locale's paper.
bool WriteDocumentFile(const QString& html, const QString& path);

// The dialog texts of one page's saving and printing, and the object names
// its dialogs carry.
struct TDocumentDialogs {
  QString SaveTitle;
  QString PdfFilter;   // "PDF files (*.pdf)"
  QString HtmlFilter;  // "HTML files (*.html *.htm)"
  QString SaveName;
  QString PrintTitle;
  QString PrintName;
};

// Opens the save dialog in the window's own loop; once a file is chosen the
// document is written to it, and `done` hears whether that worked.
void OpenSaveDialog(QWidget* parent, const TDocumentDialogs& texts,
                    const std::function<QString()>& html, const std::function<void(bool)>& done);
// Opens the print dialog; once accepted the document is printed.
void OpenPrintDialog(QWidget* parent, const TDocumentDialogs& texts,
                     const std::function<QString()>& html);

}  // namespace molvane
