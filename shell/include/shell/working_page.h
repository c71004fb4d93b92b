#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>

#include "results/working_document.h"

class QLabel;
class QRadioButton;
class QTextBrowser;
class QToolButton;

namespace molvane {

// The working page: how the equations of the last result are found, by the
// algebraic or the matrix method as the user chooses (remembered in the
// settings), with its way back to the equations, and saving (PDF or HTML)
// and printing of the method shown. Escape goes back, and so does Enter
// unless a tool of the page has the focus.
class TWorkingPage : public QWidget {
  Q_OBJECT

 public:
  explicit TWorkingPage(QWidget* parent = nullptr);

  // The working's rich text in a method (empty when the result has none).
  using TSource = std::function<QString(TWorkingView)>;
  void SetSource(TSource source);
  // The working again from the source, in the method chosen.
  void Refresh();
  // The method chosen; choosing one shows it at once and remembers it.
  TWorkingView View() const;
  void SetView(TWorkingView view);
  // The rich text shown.
  const QString& WorkingHtml() const { return working_; }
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
  void ViewToggled();

  QLabel* title_ = nullptr;
  QToolButton* save_ = nullptr;
  QToolButton* print_ = nullptr;
  QTextBrowser* view_ = nullptr;
  QToolButton* back_ = nullptr;
  QRadioButton* algebra_ = nullptr;
  QRadioButton* matrix_ = nullptr;
  TSource source_;
  QString working_;
};

}  // namespace molvane
