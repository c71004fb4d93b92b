#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

class QPushButton;

QT_BEGIN_NAMESPACE
namespace Ui {
class TAnalysisPage;
}  // namespace Ui
QT_END_NAMESPACE

namespace molvane {

class TBalanceResult;
class TNoteLine;

// The species analysis page: the grid of the last accepted set's species,
// charges, weights and elements, with its headings in the reader's language
// and its columns sized to them; the reading notes; and the page's way on to
// the results (or back to them when the set is reviewed), back to the
// species, to the rules and out.
class TAnalysisPage : public QWidget {
  Q_OBJECT

 public:
  explicit TAnalysisPage(QWidget* parent = nullptr);
  ~TAnalysisPage() override;

  // The grid of an accepted result.
  void ShowResult(const TBalanceResult& result);
  // The grid's rows emptied before the next reading.
  void ClearGrid();
  void SetNotes(const QStringList& notes);
  // Opened to review the set from the results: no way back to the species,
  // and Next returns to the results, its arrow saying so.
  void SetReview(bool review);

  // Sizes set in code, at the window's font (design pixels times factor).
  void ScaleToFont(double factor);

  QPushButton* DefaultButton() const;  // Enter: on to the results
  QPushButton* CancelButton() const;   // Escape: out

 signals:
  void NextRequested();
  void BackRequested();
  void RulesRequested();
  void QuitRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShapeGrid();
  void FitGridColumns();

  std::unique_ptr<Ui::TAnalysisPage> ui_;
  TNoteLine* notes_ = nullptr;
  double fontFactor_ = 1.0;
};

}  // namespace molvane
