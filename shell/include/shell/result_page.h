#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "results/formats.h"
#include "results/set_shape.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QPageSize;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

QT_BEGIN_NAMESPACE
namespace Ui {
class TFirstResultPage;
class TSecondResultPage;
}  // namespace Ui
QT_END_NAMESPACE

namespace molvane {

class TBalanceResult;
class TNoteLine;
class TTypesetView;

// How both result pages draw the equations: typeset or in the plain
// notation, with oxidation numbers over the symbols or without, and at a
// zoom; remembered in the settings.
class TEquationLook : public QObject {
  Q_OBJECT

 public:
  explicit TEquationLook(QObject* parent = nullptr);

  bool Plain() const { return plain_; }
  bool OxidationNumbers() const { return oxidationNumbers_; }
  int Zoom() const { return zoom_; }  // percent
  void SetPlain(bool plain);
  void SetOxidationNumbers(bool shown);
  // Larger or smaller by whole steps (Ctrl+plus, Ctrl+minus), or the usual
  // size (Ctrl+0).
  void ZoomBy(int steps);
  void ResetZoom();

 signals:
  void Changed();

 private:
  bool plain_ = false;
  bool oxidationNumbers_ = false;
  int zoom_ = 100;
};

// A page of balanced equations, one equation to a row of slots: each side a
// read-only box holding its plain text for screen readers, selection and
// copying, with the typeset side drawn over it. Its tools copy every
// equation of the result, save and print the results, and open the working;
// its buttons ask the window to review the set, start again or quit.
class TResultPage : public QWidget {
  Q_OBJECT

 public:
  ~TResultPage() override;

  // The result shown, or none; `withAnalysis` adds the species analysis to
  // the saved and printed results. The result outlives the page's use of it.
  void ShowResult(const TBalanceResult* result, bool withAnalysis);
  // The reading notes beside the equations.
  void SetNotes(const QStringList& notes);

  // Sizes set in code, at the window's font (design pixels times factor).
  void ScaleToFont(double factor);
  // Save and Print as wide as each other, so that the page number stands
  // between them in the middle.
  void FitTools();

  QPushButton* DefaultButton() const { return restart_; }  // Enter
  QPushButton* CancelButton() const { return quit_; }      // Escape

  // Ctrl+C: the selection of the focused side, or else every equation.
  void CopyKeyPress();
  // Every equation of the result on the clipboard: plain lines and HTML.
  void CopyAllEquationsClick();
  // Every equation in one form on the clipboard, as text.
  void CopyAsClick(TFormat format);
  // The Copy button: every equation, with a word that they were copied.
  void CopyButtonClick();

  // How much larger than the zoom the sides' text is drawn, for the room.
  double EquationGrowth() const { return equationGrowth_; }
  // The results (the equations, and the analysis when it was asked for) as
  // an HTML document, and written to a PDF file on the page size.
  QString ResultsHtml() const;
  bool WriteResultsPdf(const QString& path, const QPageSize& size) const;
  void SaveResultsClick();
  void PrintResultsClick();

 signals:
  void ReviewRequested();
  void RestartRequested();
  void QuitRequested();
  void WorkingRequested();

 protected:
  // The widgets of a page's design that the page works with.
  struct TDesign {
    QLabel* Title = nullptr;
    QWidget* Sides = nullptr;  // holds the slots
    std::vector<QPlainTextEdit*> Left, Right;
    std::vector<QLabel*> Arrows;
    QBoxLayout* TitleRow = nullptr;
    QLabel* Note = nullptr;
    QLabel* PageNumber = nullptr;
    QBoxLayout* NoteRow = nullptr;
    QPushButton* Review = nullptr;
    QPushButton* Restart = nullptr;
    QPushButton* Quit = nullptr;
    int FirstSlot = 1;  // the result's equation in the first slot, from 1
  };
  TResultPage(TEquationLook* look, QWidget* parent);
  // Takes the design's widgets, once the design is set up.
  void Adopt(const TDesign& design);
  // What a page shows beside the equations for a result with `count`
  // equations.
  virtual void ShowCount(int count) = 0;
  // What the saved results say when there is no equation.
  virtual QString NoEquationText() const;
  // The note line and the page number share their line.
  void ArrangeNoteLine();
  const TBalanceResult* Result() const { return result_; }
  double FontFactor() const { return fontFactor_; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildTools();
  void ShowContextMenu(QPlainTextEdit* side, const QPoint& at);
  void SizeEquations();
  bool GrowEquations();
  bool FitRowHeights();
  void HoldTheSides();
  void DrawTypesetSides();
  void FollowLook();

  TEquationLook* look_;
  const TBalanceResult* result_ = nullptr;
  bool withAnalysis_ = false;
  double fontFactor_ = 1.0;
  TDesign design_;
  QPushButton* review_ = nullptr;
  QPushButton* restart_ = nullptr;
  QPushButton* quit_ = nullptr;
  TNoteLine* noteLine_ = nullptr;
  // The typeset drawing over each side, left sides then right.
  std::vector<TTypesetView*> typeset_;
  QToolButton* copy_ = nullptr;
  QToolButton* working_ = nullptr;
  QToolButton* save_ = nullptr;
  QToolButton* print_ = nullptr;
  // Saving, printing and the notation: keys of the page and entries in the
  // sides' menu.
  QAction* saveAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* plainAction_ = nullptr;
  QAction* numbersAction_ = nullptr;
  // The sides' font at the zoom, before it grows with the room they get.
  QFont equationFont_;
  double equationGrowth_ = 1.0;
  int oneLineHeight_ = 0;  // a box's height for one line of its side
};

// The first result page: up to five equations, or why there is none and the
// medium that balances the set; the choice of every independent equation
// for a pasted one; the way on to the second page.
class TFirstResultPage final : public TResultPage {
  Q_OBJECT

 public:
  TFirstResultPage(TEquationLook* look, QWidget* parent);
  ~TFirstResultPage() override;

  static constexpr int kSlots = 5;

  // Below the no-equation text: why in words (rich text; none for empty),
  // and the medium the set balances in, with a way to it.
  void ShowReason(const QString& reason, std::optional<TMedium> balancesIn);
  // In place of the no-equation text.
  void SetErrorText(const QString& text);
  // The choice of every independent equation, for a pasted equation.
  void ShowEveryEquationChoice(bool shown);

 signals:
  void MoreRequested();
  void UseMediumRequested();
  void EveryEquationToggled(bool every);

 protected:
  void ShowCount(int count) override;
  QString NoEquationText() const override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyColours();

  std::unique_ptr<Ui::TFirstResultPage> ui_;
  QLabel* reason_ = nullptr;
  QToolButton* medium_ = nullptr;
  QCheckBox* every_ = nullptr;
};

// The second result page: equations six to nine, and the way back to the
// first.
class TSecondResultPage final : public TResultPage {
  Q_OBJECT

 public:
  TSecondResultPage(TEquationLook* look, QWidget* parent);
  ~TSecondResultPage() override;

  static constexpr int kSlots = 4;

 signals:
  void BackRequested();

 protected:
  void ShowCount(int count) override;

 private:
  std::unique_ptr<Ui::TSecondResultPage> ui_;
};

}  // namespace molvane
