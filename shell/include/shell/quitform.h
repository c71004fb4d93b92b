#pragma once

#include <QDialog>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
namespace Ui {
class TQuitForm;
}
QT_END_NAMESPACE

namespace molvane {

class TDesignScale;

// The exit confirmation: modeless and above other windows. Yes ends the
// program; No, Escape and closing the window only hide it.
class TQuitForm : public QDialog {
  Q_OBJECT

 public:
  explicit TQuitForm(QWidget* parent = nullptr);
  ~TQuitForm() override;

  // Shows the window centred on the screen with the focus on No; while it
  // is shown, this changes nothing.
  void ShowCentred();

  void ExitYesBtnClick();
  void ExitNoBtnClick();

  // Ends the program with status 0. The action is replaceable so that a test
  // can watch it instead of ending.
  void EndProgram();
  void SetExitAction(std::function<void()> action);

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ScaleToFont();

  std::unique_ptr<Ui::TQuitForm> ui_;
  std::function<void()> exitAction_;
  std::unique_ptr<TDesignScale> designScale_;
};

}  // namespace molvane
