// Drives the real window with random keys, clicks, pastes and page changes
// from a seed it prints (MOLVANE_WINDOW_FUZZ_SEED repeats a run,
// MOLVANE_WINDOW_FUZZ_STEPS sets its length). After every step: the program
// has not ended, the exit window's Yes was never pressed, a box's text
// changed only by what was typed or pasted into it (or by Restart, the
// medium buttons and the offer of the medium that balances the set, which
// gives that set in that medium), a marked box's reason is its What's This as well, and
// every equation a run shows balances by the independent check.
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QDialog>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <cstdlib>
#include <iostream>
#include <random>

#include "checks/checks.h"
#include "form_driver.h"
#include "results/balance_texts.h"
#include "results/media.h"
#include "species/typed_forms.h"

namespace molvane::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261222;
constexpr long kDefaultSteps = 2000;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// Species that often make a set that balances.
const char* const kGoodSpecies[] = {"H2",   "O2",    "H2O",  "H2O2", "Fe",   "Fe+2", "Fe+3",
                                    "O",    "O3",    "Na",   "Cl2",  "NaCl", "C",    "CO2",
                                    "CH4",  "MnO4-", "Mn+2", "I-",   "I2",   "MnO2", "Zn",
                                    "NO3-", "Zn+2",  "NO",   "Cu",   "CuO",  "N2",   "NH3"};

// Hydrogen and oxygen species: most sets drawn from them balance.
const char* const kFillSpecies[] = {"H2",   "O2",  "H2O", "H2O2", "O3",   "H",    "O",
                                    "H3O+", "OH-", "HO2", "O4",   "H2O3", "O2-2", "H+"};

// What one step may be.
enum class TStep { Key, Type, Species, Fill, Paste, Menu, Click, Page, Spin };

class TWindowFuzzer {
 public:
  explicit TWindowFuzzer(std::uint64_t seed) : random_(seed) {
    d_.Quit()->SetExitAction([this] { ended_ = true; });
    for (const char* restart : {"RestartBtn", "Result2RestartBtn"}) {
      QObject::connect(d_.Get<QPushButton>(restart), &QPushButton::clicked,
                       [this] { restarted_ = true; });
    }
    for (const char* radio : {"NeutralButton", "AcidicButton", "BasicButton"}) {
      QObject::connect(d_.Get<QRadioButton>(radio), &QRadioButton::toggled,
                       [this] { mediumChanged_ = true; });
    }
    QObject::connect(d_.Get<QPushButton>("ParseCompounds"), &QPushButton::clicked,
                     [this] { parsed_ = true; });
    QObject::connect(d_.Get<QPushButton>("RunMatrix"), &QPushButton::clicked,
                     [this] { ran_ = true; });
    // The offered medium reads the set again, as Next would.
    QObject::connect(d_.Get<QToolButton>("UseMediumBtn"), &QToolButton::clicked, [this] {
      usedMedium_ = true;
      parsed_ = true;
    });
  }

  void Step(long number) {
    const std::array<QString, kMaxSpecies> before = Texts();
    QWidget* focus = QApplication::focusWidget();
    restarted_ = mediumChanged_ = parsed_ = ran_ = usedMedium_ = false;
    pasted_.reset();
    pastedWhole_.reset();
    countBefore_ = d_.form.GetSpeciesCount();
    action_.clear();
    keyTargets_.clear();

    const TStep step = PickStep();
    switch (step) {
      case TStep::Key:
        RandomKey();
        break;
      case TStep::Type:
        Type(RandomText(Pick(6) + 1));
        break;
      case TStep::Species:
        QTest::keyClicks(Target(),
                         QString::fromLatin1(kGoodSpecies[Pick(std::size(kGoodSpecies))]));
        break;
      case TStep::Paste:
        PreparePaste(Target());
        QTest::keyClick(Target(), Qt::Key_V, Qt::ControlModifier);
        break;
      case TStep::Fill:
        Fill();
        break;
      case TStep::Menu:
        RandomMenuEntry();
        break;
      case TStep::Click:
        RandomClick();
        break;
      case TStep::Page:
        d_.form.ShowPage(TPage(Pick(kPageCount)));
        break;
      case TStep::Spin:
        d_.Get<TSpeciesSpin>("TotalSpeciesSpin")->setValue(static_cast<int>(Pick(12)));
        break;
    }
    Settle();
    SCOPED_TRACE(::testing::Message()
                 << "step " << number << ": " << action_.toStdString() << " on "
                 << (focus != nullptr ? focus->objectName().toStdString() : "nothing") << ", page "
                 << static_cast<int>(d_.Page()));
    ASSERT_FALSE(ended_) << "the program was ended";
    if (QWidget* now = QApplication::focusWidget(); now != nullptr && d_.form.isAncestorOf(now)) {
      EXPECT_TRUE(now->isVisible()) << "the focus is on hidden " << now->objectName().toStdString();
    }
    CheckBoxTexts(before, step);
    // A marked box's reason is there for the keyboard too, its hint on a
    // line after it.
    for (int k = 1; k <= kMaxSpecies; ++k) {
      const QString reason = d_.Box(k)->toolTip();
      const QString whatsThis = d_.Box(k)->whatsThis();
      EXPECT_TRUE(reason.isEmpty() || whatsThis == reason || whatsThis.startsWith(reason + '\n'))
          << "box " << k;
    }
    if (parsed_) {
      const TBalanceResult* result = d_.form.GetLastResult();
      RememberSet(d_.Page() != TPage::CompIn && result != nullptr && result->Accepted);
    }
    if (ran_ && accepted_) CheckShownEquations();
  }

  long CheckedRuns() const { return checkedRuns_; }
  long CheckedEquations() const { return checkedEquations_; }

 private:
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  TStep PickStep() {
    // Weights: keys and typing most, the rest now and then.
    const std::pair<TStep, int> weights[] = {
        {TStep::Key, 40},   {TStep::Type, 10}, {TStep::Species, 10},
        {TStep::Fill, 4},   {TStep::Paste, 7}, {TStep::Menu, 3},
        {TStep::Click, 20}, {TStep::Page, 3},  {TStep::Spin, 3},
    };
    int total = 0;
    for (const auto& [step, weight] : weights) total += weight;
    int roll = static_cast<int>(Pick(static_cast<std::size_t>(total)));
    for (const auto& [step, weight] : weights) {
      if (roll < weight) return step;
      roll -= weight;
    }
    return TStep::Key;
  }

  // Where the next key goes; every such place is noted, as the focus may
  // move within one step.
  QWidget* Target() {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) target = &d_.form;
    keyTargets_.insert(target);
    return target;
  }

  // Each character as a key of its own; one beyond ASCII as a key with only
  // its text, as an input method sends it.
  void Type(const QString& text) {
    action_ = QStringLiteral("typing ") + text;
    for (const QChar c : text) {
      if (c.unicode() > ' ' && c.unicode() < 127) {
        QTest::keyClick(Target(), static_cast<char>(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, Target(), c == ' ' ? Qt::Key_Space : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
      }
    }
  }

  void RandomKey() {
    struct TKey {
      Qt::Key Key;
      Qt::KeyboardModifiers Modifiers;
    };
    static const TKey keys[] = {
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_F1, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_End, Qt::ShiftModifier},
    };
    // The accelerator letters of the pages' buttons.
    static const Qt::Key letters[] = {Qt::Key_B, Qt::Key_N, Qt::Key_R, Qt::Key_Q, Qt::Key_T,
                                      Qt::Key_M, Qt::Key_E, Qt::Key_A, Qt::Key_S, Qt::Key_V};
    if (Pick(10) == 0) {
      const Qt::Key letter = letters[Pick(std::size(letters))];
      action_ = QStringLiteral("Alt+") + QKeySequence(letter).toString();
      QTest::keyClick(Target(), letter, Qt::AltModifier);
    } else {
      const TKey& key = keys[Pick(std::size(keys))];
      action_ = QKeySequence(key.Key | key.Modifiers).toString();
      QTest::keyClick(Target(), key.Key, key.Modifiers);
    }
  }

  QString RandomText(std::size_t length) {
    static const QString pieces[] = {
        "H",
        "O",
        "C",
        "N",
        "Fe",
        "Cl",
        "Na",
        "2",
        "3",
        "10",
        "(",
        ")",
        "+",
        "-",
        ".",
        "_",
        "^",
        "*",
        " ",
        "o",
        "x",
        QString::fromUtf8("\u2082"),
        QString::fromUtf8("\u00b3\u207a"),
        QString::fromUtf8("\u00b7"),
        QString::fromUtf8("\u2212"),
        QString::fromUtf8("\u2192"),
        " + ",
        " = ",
        "(aq)",
        "(s)",
    };
    QString text;
    for (std::size_t i = 0; i < length; ++i) text += pieces[Pick(std::size(pieces))];
    return text;
  }

  QString RandomPaste() {
    switch (Pick(5)) {
      case 0:  // a formula or a short piece of one
        return RandomText(Pick(8) + 1);
      case 1:  // too long for a box
        return RandomText(Pick(40) + 30);
      case 2: {  // binary, any UTF-16 unit
        QString text;
        const std::size_t length = Pick(80) + 1;
        for (std::size_t i = 0; i < length; ++i) text += QChar(static_cast<char16_t>(Pick(65536)));
        return text;
      }
      case 3: {  // a whole equation of known species
        QString text;
        const std::size_t count = Pick(12) + 2;
        for (std::size_t i = 0; i < count; ++i) {
          if (i > 0) text += i == count / 2 ? " = " : " + ";
          if (Pick(3) == 0) text += QString::number(Pick(9) + 2) + ' ';
          text += QString::fromLatin1(kGoodSpecies[Pick(std::size(kGoodSpecies))]);
        }
        return text;
      }
      default:
        return QString::fromLatin1(kGoodSpecies[Pick(std::size(kGoodSpecies))]);
    }
  }

  // On the entry page: a click into each enabled box shown, species typed
  // into it, and Enter after the last, so that runs reach the results.
  void Fill() {
    if (d_.Page() != TPage::CompIn) return;
    std::vector<const char*> pool(std::begin(kFillSpecies), std::end(kFillSpecies));
    std::shuffle(pool.begin(), pool.end(), random_);
    action_ = QStringLiteral("filling the boxes");
    std::size_t next = 0;
    for (int k = 1; k <= kMaxSpecies && d_.Box(k)->isVisible(); ++k) {
      QLineEdit* box = d_.Box(k);
      if (!box->isEnabled()) continue;
      QTest::mouseClick(box, Qt::LeftButton);
      keyTargets_.insert(box);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, QString::fromLatin1(pool[next++ % pool.size()]));
    }
    QTest::keyClick(Target(), Qt::Key_Return);
  }

  // Puts a random text on the clipboard and notes what a box that takes the
  // paste would hold.
  void PreparePaste(QWidget* target) {
    pasted_ = RandomPaste();
    action_ = QStringLiteral("pasting ") + *pasted_;
    QApplication::clipboard()->setText(*pasted_);
    if (auto* box = qobject_cast<QLineEdit*>(target)) {
      QString whole = box->text();
      if (box->hasSelectedText()) {
        whole.replace(box->selectionStart(), box->selectionLength(), *pasted_);
      } else {
        whole.insert(box->cursorPosition(), *pasted_);
      }
      pastedWhole_ = whole;
    }
  }

  // One entry of the context menu of a formula or equation box shown (the
  // menus the window makes itself, which do not wait in a loop of their own).
  void RandomMenuEntry() {
    QList<QWidget*> boxes;
    for (int k = 1; k <= kMaxSpecies; ++k) boxes << d_.Box(k);
    for (int slot = 1; slot <= 9; ++slot) {
      boxes << d_.Get(QStringLiteral("LHS%1").arg(slot))
            << d_.Get(QStringLiteral("RHS%1").arg(slot));
    }
    boxes.removeIf([](QWidget* box) { return !box->isVisible() || !box->isEnabled(); });
    if (boxes.isEmpty()) return;
    QWidget* box = boxes[static_cast<qsizetype>(Pick(static_cast<std::size_t>(boxes.size())))];
    PreparePaste(box);
    keyTargets_.insert(box);
    QMenu* menu = OpenContextMenu(box);
    ASSERT_NE(menu, nullptr) << "no menu on " << box->objectName().toStdString();
    QList<QAction*> entries = menu->actions();
    entries.removeIf([](QAction* entry) { return entry->isSeparator() || !entry->isEnabled(); });
    if (!entries.isEmpty()) {
      QAction* entry =
          entries[static_cast<qsizetype>(Pick(static_cast<std::size_t>(entries.size())))];
      action_ = QStringLiteral("menu entry ") + entry->text() + QStringLiteral(" with ") + *pasted_;
      if (entry->objectName() != QLatin1String("edit-paste")) pasted_.reset();
      entry->trigger();
    }
    menu->close();
  }

  // A left click on a shown control of the page in front.
  void RandomClick() {
    QWidget* page = d_.Get<QStackedWidget>("NotebookMain")->currentWidget();
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled()) continue;
      if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
          qobject_cast<QAbstractSpinBox*>(w) != nullptr ||
          qobject_cast<QAbstractScrollArea*>(w) != nullptr) {
        controls << w;
      }
    }
    if (controls.isEmpty()) return;
    QWidget* control =
        controls[static_cast<qsizetype>(Pick(static_cast<std::size_t>(controls.size())))];
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
    const QPoint at(static_cast<int>(Pick(static_cast<std::size_t>(control->width()))),
                    static_cast<int>(Pick(static_cast<std::size_t>(control->height()))));
    action_ = QStringLiteral("clicking ") + control->objectName();
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
  }

  // Lets delayed clicks (Alt+letter) happen, closes popups the step opened
  // and says No to the exit window, so that no later step can reach its Yes.
  // Waits the way the window runs: what the step posted is delivered (an
  // Alt+letter presses its button and clicks it after a delay), and a
  // delayed click lands before the next step.
  void Settle() {
    QCoreApplication::processEvents();
    // The save and print dialogs are cancelled: the run stays in the window.
    for (QDialog* dialog : d_.form.findChildren<QDialog*>()) {
      if (dialog->isVisible() && dialog != d_.Quit()) dialog->reject();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([this] {
      for (QAbstractButton* button : d_.form.findChildren<QAbstractButton*>()) {
        // A file dialog keeps its view mode's button down.
        if (button->window() != &d_.form && button->window() != d_.Quit()) continue;
        if (button->isDown()) return false;
      }
      return true;
    })) << "a delayed click never came";
    QCoreApplication::processEvents();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->inherits("QWhatsThat")) window->close();
    }
    if (d_.Quit()->isVisible()) {
      QTest::mouseClick(d_.Quit()->findChild<QPushButton*>("ExitNoBtn"), Qt::LeftButton);
    }
    if (QApplication::activeWindow() != &d_.form) {
      d_.form.activateWindow();
      EXPECT_TRUE(BecomesActive(&d_.form));
    }
  }

  std::array<QString, kMaxSpecies> Texts() const {
    std::array<QString, kMaxSpecies> texts;
    for (int k = 1; k <= kMaxSpecies; ++k) texts[k - 1] = d_.Box(k)->text();
    return texts;
  }

  // Boxes t..t+n-1 that now hold the n species of an equation which box t
  // held before the step, or would have held with the paste.
  std::vector<std::pair<int, int>> FilledFromEquations(
      const std::array<QString, kMaxSpecies>& before,
      const std::array<QString, kMaxSpecies>& after) {
    std::vector<std::pair<int, int>> filled;
    for (int t = 1; t <= kMaxSpecies; ++t) {
      std::vector<QString> sources = {before[t - 1]};
      if (pastedWhole_ && keyTargets_.contains(d_.Box(t))) sources.push_back(*pastedWhole_);
      for (const QString& source : sources) {
        const TEquationReading reading = ReadEquation(source.toStdString());
        if (!reading.Accepted()) continue;
        const std::vector<std::string>* species = &reading.Species;
        const int last = t + static_cast<int>(species->size()) - 1;
        if (last > kMaxSpecies) continue;
        bool holds = true;
        for (int k = t; k <= last; ++k)
          holds = holds && after[k - 1].toStdString() == (*species)[k - t];
        if (!holds) continue;
        filled.emplace_back(t, last);
        EXPECT_GE(d_.form.GetSpeciesCount(), last) << "the boxes filled are not all shown";
        // A raised count shows on the setup page too.
        if (d_.form.GetSpeciesCount() > countBefore_) {
          EXPECT_EQ(d_.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), d_.form.GetSpeciesCount());
        }
      }
    }
    return filled;
  }

  void CheckBoxTexts(const std::array<QString, kMaxSpecies>& before, TStep step) {
    const std::array<QString, kMaxSpecies> after = Texts();
    if (after == before) return;
    if (usedMedium_) {
      CheckOfferedMedium(before, after);
      return;
    }
    const std::vector<std::pair<int, int>> filled = FilledFromEquations(before, after);
    for (int k = 1; k <= kMaxSpecies; ++k) {
      if (after[k - 1] == before[k - 1]) continue;
      SCOPED_TRACE(::testing::Message() << "box " << k << " from \"" << before[k - 1].toStdString()
                                        << "\" to \"" << after[k - 1].toStdString() << '"');
      if (restarted_ && after[k - 1].isEmpty()) continue;
      if (mediumChanged_ && k <= 2) {
        const std::span<const std::string_view> solvent = MediumSpecies(Medium());
        const std::string_view expected =
            static_cast<std::size_t>(k) <= solvent.size() ? solvent[k - 1] : std::string_view();
        EXPECT_EQ(after[k - 1].toStdString(), expected);
        continue;
      }
      if (std::any_of(filled.begin(), filled.end(),
                      [k](const auto& range) { return k >= range.first && k <= range.second; })) {
        continue;
      }
      ASSERT_TRUE(keyTargets_.contains(d_.Box(k))) << "changed without being typed into";
      if (step == TStep::Paste && pasted_) {
        EXPECT_TRUE(after[k - 1].contains(*pasted_)) << "not the pasted text";
      }
    }
  }

  // The offer changed the boxes: they hold the set last read, in neutral
  // solution, in the first medium the road balances it in.
  void CheckOfferedMedium(const std::array<QString, kMaxSpecies>& before,
                          const std::array<QString, kMaxSpecies>& after) {
    ASSERT_EQ(givenMedium_, TMedium::Neutral) << "a medium offered for a set not in neutral";
    const std::vector<TBalancedWith> media = MediaThatBalance(given_);
    ASSERT_FALSE(media.empty()) << "a medium offered for a set that balances in none";
    EXPECT_EQ(Medium(), media.front().Medium);
    std::vector<std::string> expected(MediumSpecies(media.front().Medium).begin(),
                                      MediumSpecies(media.front().Medium).end());
    expected.insert(expected.end(), media.front().Texts.begin(), media.front().Texts.end());
    EXPECT_EQ(d_.form.GetSpeciesCount(), static_cast<int>(expected.size()));
    for (int k = 1; k <= kMaxSpecies; ++k) {
      const std::size_t i = static_cast<std::size_t>(k) - 1;
      if (i < expected.size()) {
        EXPECT_EQ(after[i].toStdString(), expected[i]) << "box " << k;
      } else {
        EXPECT_EQ(after[i], before[i]) << "box " << k;
      }
    }
  }

  TMedium Medium() const {
    if (d_.Get<QRadioButton>("AcidicButton")->isChecked()) return TMedium::Acidic;
    if (d_.Get<QRadioButton>("BasicButton")->isChecked()) return TMedium::Basic;
    return TMedium::Neutral;
  }

  // The texts an accepted set was read from: the medium's own species,
  // then the boxes after them.
  void RememberSet(bool accepted) {
    // The texts given after the medium's own, accepted or not.
    givenMedium_ = Medium();
    given_.clear();
    for (int k = static_cast<int>(MediumSpecies(givenMedium_).size()) + 1;
         k <= d_.form.GetSpeciesCount(); ++k) {
      given_.push_back(d_.Box(k)->text().toStdString());
    }
    accepted_ = accepted;
    if (!accepted) return;
    acceptedTexts_.clear();
    for (const std::string_view species : MediumSpecies(Medium())) {
      acceptedTexts_.emplace_back(species);
    }
    for (int k = static_cast<int>(acceptedTexts_.size()) + 1; k <= d_.form.GetSpeciesCount(); ++k) {
      acceptedTexts_.push_back(d_.Box(k)->text().toStdString());
    }
    acceptedTable_ = *d_.form.GetSpeciesTable();
  }

  // Reads the sides shown on both result pages back into coefficients by the species' texts and
  // checks them with the independent check, and their wording against the
  // independently written texts.
  void CheckShownEquations() {
    if (d_.Page() != TPage::Result) return;
    const int n = static_cast<int>(acceptedTexts_.size());
    SolutionSet shown;
    std::vector<TEquationText> texts;
    for (int slot = 1; slot <= 9 && !d_.Get(QStringLiteral("LHS%1").arg(slot))->isHidden();
         ++slot) {
      ++shown.Count;
      texts.push_back({d_.Left(slot).toStdString(), d_.Right(slot).toStdString()});
      for (int side = 0; side < 2; ++side) {
        const QStringList words =
            (side == 0 ? d_.Left(slot) : d_.Right(slot)).split(' ', Qt::SkipEmptyParts);
        Integer coefficient = 1;
        for (const QString& word : words) {
          if (word == "+") continue;
          const std::string text = word.toStdString();
          if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            coefficient = Integer(text);
            continue;
          }
          const auto at = std::find(acceptedTexts_.begin(), acceptedTexts_.end(), text);
          ASSERT_NE(at, acceptedTexts_.end()) << "no species " << text;
          const int j = static_cast<int>(at - acceptedTexts_.begin()) + 1;
          shown.SetCoefficient(slot, j, side == 0 ? Integer(-coefficient) : coefficient);
          coefficient = 1;
        }
      }
    }
    EXPECT_EQ(CheckSolutionSet(acceptedTable_, n, shown), "");
    const std::vector<TEquationText> expected = ExpectedEquationTexts(shown, acceptedTexts_);
    ASSERT_EQ(expected.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].Left, expected[i].Left);
      EXPECT_EQ(texts[i].Right, expected[i].Right);
    }
    ++checkedRuns_;
    checkedEquations_ += shown.Count;
  }

  TFormDriver d_;
  std::mt19937_64 random_;
  bool ended_ = false;
  bool restarted_ = false, mediumChanged_ = false, parsed_ = false, ran_ = false;
  bool usedMedium_ = false;
  std::optional<QString> pasted_;
  std::optional<QString> pastedWhole_;
  int countBefore_ = 0;  // the box's text with the paste, for a paste into a box
  QString action_;       // what the step did, for a failure's message
  QSet<QWidget*> keyTargets_;
  bool accepted_ = false;
  std::vector<std::string> acceptedTexts_;
  std::vector<std::string> given_;
  TMedium givenMedium_ = TMedium::Neutral;
  TSpeciesTable acceptedTable_;
  long checkedRuns_ = 0;
  long checkedEquations_ = 0;
};

void RunFuzzer(std::uint64_t seed, long steps) {
  std::cout << "window fuzz seed " << seed << " (MOLVANE_WINDOW_FUZZ_SEED repeats it), " << steps
            << " steps" << std::endl;
  ::testing::Test::RecordProperty("seed", std::to_string(seed));
  TWindowFuzzer fuzzer(seed);
  for (long step = 1; step <= steps && !::testing::Test::HasFatalFailure(); ++step) {
    fuzzer.Step(step);
    if (::testing::Test::HasFailure()) break;
  }
  std::cout << "checked " << fuzzer.CheckedRuns() << " runs with " << fuzzer.CheckedEquations()
            << " equations\n";
  EXPECT_GT(fuzzer.CheckedRuns(), 0);
}

long StepsPerRun() {
  return static_cast<long>(EnvNumber("MOLVANE_WINDOW_FUZZ_STEPS", kDefaultSteps));
}

TEST(WindowFuzz, RandomUseNeverBreaksTheWindow) {
  RunFuzzer(EnvNumber("MOLVANE_WINDOW_FUZZ_SEED", kDefaultSeed), StepsPerRun());
}

// Seeds whose runs once left a shortcut's delayed click to land steps later,
// on another page.
class WindowFuzzSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WindowFuzzSeed, RandomUseNeverBreaksTheWindow) {
  RunFuzzer(GetParam(), StepsPerRun());
}

INSTANTIATE_TEST_SUITE_P(DelayedClicks, WindowFuzzSeed,
                         ::testing::Values(1032, 1153, 900007, 900019, 900026));

}  // namespace
}  // namespace molvane::testing
