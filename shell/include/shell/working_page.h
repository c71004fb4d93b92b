#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;
class QTextBrowser;
class QToolButton;

namespace molvane {

// The working page: how the equations of the last result are found, with
// its way back to the equations, and saving (PDF or HTML) and printing.
// Escape goes back, and so does Enter unless a tool of the page has the
// focus.
class TWorkingPage : public QWidget {
  Q_OBJECT

 public:
  explicit TWorkingPage(QWidget* parent = nullptr);

  // The working's rich text (empty when the result has none).
  void SetWorking(const QString& html);
  // The way back carries the picture of the result pages' Back.
  void SetBackIcon(const QIcon& icon, const QSize& size);

  // The page as a document of its own: a title and the working, in the
  // window's reading direction.
  QString DocumentHtml() const;
  // PDF or HTML by the path's suffix, as the save dialog writes it.
  bool WriteDocument(const QString& path) const;

  void SaveClick();
  void PrintClick();

 signals:
  void BackRequested();

 private:
  void EnterPressed();

  QLabel* title_ = nullptr;
  QToolButton* save_ = nullptr;
  QToolButton* print_ = nullptr;
  QTextBrowser* view_ = nullptr;
  QToolButton* back_ = nullptr;
  QString working_;
};

}  // namespace molvane
