#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/balance_texts.h"
#include "results/media.h"
#include "shell/pages.h"
#include "species/species_record.h"

class QLabel;
class QLineEdit;
class QPushButton;

QT_BEGIN_NAMESPACE
namespace Ui {
class TFormMain;
}
QT_END_NAMESPACE

namespace molvane {

class TAnalysisPage;
class TEntryHelp;
class TDesignScale;
class TEquationLook;
class TFirstResultPage;
class TNoteLine;
class TQuitForm;
class TResultPage;
class TSecondResultPage;
class TWorkingPage;

// The main window: one notebook of eight pages, walked like a wizard from
// the title page through setup, species entry and analysis to the balanced
// equations, with the rules and about pages on the side. The handlers are
// public so that they can be run from the program as a click would run them.
class TFormMain : public QWidget {
  Q_OBJECT

 public:
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  // Shows the page and puts the focus on its first control; the page
  // already shown changes nothing.
  void ShowPage(TPage page);
  TPage ActivePage() const;
  QWidget* PageWidget(TPage page) const;

  TQuitForm* QuitWindow() const { return quitForm_; }
  // How much larger than the design font the window's font is.
  double FontFactor() const { return fontFactor_; }

  // Program-wide state, read only from outside.
  std::int16_t GetSpeciesCount() const { return SpeciesCount; }
  std::int16_t GetSpeciesTableReady() const { return SpeciesTableReady; }
  // The species table of the last reading, from the first Begin on.
  const TSpeciesTable* GetSpeciesTable() const {
    return lastResult_ ? &lastResult_->Species : nullptr;
  }
  TPage GetReturnPage() const { return ReturnPage; }
  // What the last Next on the species entry page found, from the first
  // Begin on.
  const TBalanceResult* GetLastResult() const { return lastResult_.get(); }

  // Title and about pages.
  void NextToIntroClick();
  void AboutBtnClick();
  void AboutReturnBtnClick();
  // Every Quit button.
  void TitleQuitButtonClick();

  // The rules page and its way back.
  void SetupRulesBtnClick();
  void CompInRulesBtnClick();
  void AnalysisRulesBtnClick();
  void ReturnBtnClick();

  // Setup page.
  void BackToIntroClick();
  void NeutralButtonClick();
  void AcidicButtonClick();
  void BasicButtonClick();
  void EnterCompoundsClick();

  // Species entry page.
  void BackToSetupClick();
  void SetupCompoundEntry();
  void ResetCompoundBoxes();
  // ResetComp1..ResetComp10: box (1..10) has received the focus.
  void ResetComp(int box);
  // A character typed into a formula box: kEnterCharacter moves on, any
  // other clears the box's mark.
  static constexpr int kEnterCharacter = 13;
  static constexpr int kBackspaceCharacter = 8;
  void NextEditBox(int character);
  // Text pasted into formula box 1..10.
  void PasteIntoBox(int box, const QString& text);
  void ParseCompoundsClick();
  void SetupCompoundErrorMsg(int species);

  // Species analysis page.
  void BackToCompInClick();
  void RunMatrixClick();

  // Result pages.
  TResultPage* ResultPage(TPage page) const;  // for Result and Result2, else none
  TEquationLook* EquationLook() const { return look_; }
  void ReviewBtnClick();
  void NextToResult2Click();
  void BackToResultClick();
  void RestartBtnClick();

  // The working page, from either result page and back to it.
  TWorkingPage* WorkingPage() const { return workingPage_; }
  void ShowWorkingClick();
  void WorkingBackClick();
  // Balances the set again in the medium the working found it balances in.
  void UseSuggestedMediumClick();
  // Every independent equation of a pasted one, or the one that keeps its sides.
  void EveryEquationToggled(bool every);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TPageKeys {
    QPushButton* Default = nullptr;  // Enter
    QPushButton* Cancel = nullptr;   // Escape
  };

  void ConnectHandlers();
  void GiveButtonsPictures();
  void FillFixedTexts();
  void NameControls();
  void ScaleToFont();
  void DrawTitlePicture();
  void FitCommandButtons();
  void ApplyColours();
  void FocusFirstControl(QWidget* page);
  bool HandleDialogKey(QKeyEvent* event);
  int BoxNumber(const QObject* object) const;  // 1..10, or 0 for no formula box
  void ApplyMediumChoice(TMedium medium);
  void SetRunMatrixBack(bool back);
  void MarkBox(int box, const QString& message);
  void UnmarkBox(int box);
  enum class TEquationFill { NoEquation, Filled, Refused };
  TEquationFill FillFromEquation(int box, const QString& text);
  void SetCountAndShowBoxes(int count);
  void ShowReadingNotes();
  void ConnectBoxHelpAndPastes();
  void BuildPages();
  void BuildWorkingPage();
  void ShowNoEquationReason();
  void FindMediumThatBalances();
  void BalanceGiven();

  std::unique_ptr<Ui::TFormMain> ui_;
  TQuitForm* quitForm_ = nullptr;
  double fontFactor_ = 1.0;
  std::unique_ptr<TDesignScale> designScale_;
  TEntryHelp* entryHelp_ = nullptr;
  std::array<QLineEdit*, kMaxSpecies> boxes_{};
  std::array<QLabel*, kMaxSpecies - 1> plusSigns_{};
  // The two first boxes: always shown, and filled by an acidic or basic
  // medium's solvent species.
  static constexpr int kBoxesAlwaysShown = 2;
  static constexpr int kSolventBoxes = 2;
  std::array<TPageKeys, kPageCount> pageKeys_{};  // by page
  TAnalysisPage* analysisPage_ = nullptr;
  TEquationLook* look_ = nullptr;
  TFirstResultPage* firstResult_ = nullptr;
  TSecondResultPage* secondResult_ = nullptr;
  TWorkingPage* workingPage_ = nullptr;
  TPage workingFrom_ = TPage::Result;
  // The medium in which the last neutral set, with no equation or refused
  // only for an element in one species, balances: the road's first answer.
  std::optional<TBalancedWith> offer_;

  std::int16_t SpeciesCount = 0;
  std::int16_t SpeciesTableReady = 0;
  TPage ReturnPage = TPage::Setup;
  // What the last Next on the species entry page found, its species table
  // included; obtained on the first Begin.
  std::unique_ptr<TBalanceResult> lastResult_;
  // The last whole equation that filled the boxes, from box FirstBox on: its
  // species and the coefficients typed in it, checked with the set while
  // the typed boxes hold just those species.
  struct TPastedEquation {
    int FirstBox = 0;
    std::vector<std::string> Species;
    TTypedTerms Typed;
    int Left = -1;  // its species on the left side
  };
  TPastedEquation pasted_;
  // The texts the last reading was given, which its result refers to.
  std::vector<std::string> givenTexts_;
  // A pasted equation's every independent equation, its typed sides not kept.
  bool everyEquation_ = false;
  bool lastPasted_ = false;  // the last texts given were a pasted equation's
  TMedium givenMedium_ = TMedium::Neutral;
  TMedium medium_ = TMedium::Neutral;
  bool runFromEntry_ = false;  // Next on the entry page runs the balance at once
};

}  // namespace molvane
