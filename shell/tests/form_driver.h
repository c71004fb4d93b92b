#pragma once

// Drives a real main window through its widgets, found by object name, with
// the keyboard and the mouse as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/formmain.h"
#include "shell/pages.h"
#include "shell/quitform.h"
#include "shell/result_page.h"
#include "shell/speciesspin.h"
#include "shell/typeset_view.h"

// Readable QStrings and pages in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
namespace molvane {
inline void PrintTo(TPage page, std::ostream* out) {
  *out << "page " << static_cast<int>(page);
}
}  // namespace molvane

namespace molvane::testing {

// The result pages' note lines, each with the page number beside it.
inline constexpr std::pair<const char*, const char*> kNoteAndPageNumber[] = {
    {"ResultNote", "ResultPageNum"}, {"Result2Note", "Result2PageNum"}};

class TFormDriver {
 public:
  TFormDriver() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  template <typename T = QWidget>
  T* Get(const QString& name) const {
    T* widget = form.findChild<T*>(name);
    if (widget == nullptr) ADD_FAILURE() << "no widget " << name.toStdString();
    return widget;
  }
  QLineEdit* Box(int k) const { return Get<QLineEdit>(QStringLiteral("Compound%1").arg(k)); }
  TPage Page() const { return form.ActivePage(); }
  QString FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
  }

  void Click(const QString& button) const {
    QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton);
  }
  // Clicks a radio button or check box on its caption.
  void Tick(const QString& name) const {
    QWidget* button = Get(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // A key goes where the keyboard focus is.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
  }
  void Type(const QString& text) const { QTest::keyClicks(QApplication::focusWidget(), text); }

  // Setup page to entry page: count and medium, Next by mouse.
  void Setup(int count, TMedium medium = TMedium::Neutral, bool analysis = false) const {
    if (Page() == TPage::Title) Click(QStringLiteral("NextToIntro"));
    const char* radio = medium == TMedium::Neutral  ? "NeutralButton"
                        : medium == TMedium::Acidic ? "AcidicButton"
                                                    : "BasicButton";
    Tick(radio);
    Get<TSpeciesSpin>(QStringLiteral("TotalSpeciesSpin"))->setValue(count);
    Get<QCheckBox>(QStringLiteral("ShowResults"))->setChecked(analysis);
    Click(QStringLiteral("EnterCompounds"));
  }
  // Types each formula into the focused box and presses Enter after it, as
  // the entry page expects; the last Enter presses Next.
  void EnterSpecies(const std::vector<QString>& formulas) const {
    for (const QString& formula : formulas) {
      Type(formula);
      Key(Qt::Key_Return);
    }
  }
  // The whole road from the title page to the results.
  void Run(int count, const std::vector<QString>& formulas, TMedium medium = TMedium::Neutral,
           bool analysis = false) const {
    Setup(count, medium, analysis);
    EnterSpecies(formulas);
    if (analysis && Page() == TPage::Analysis) Click(QStringLiteral("RunMatrix"));
  }

  QString Left(int slot) const {
    return Get<QPlainTextEdit>(QStringLiteral("LHS%1").arg(slot))->toPlainText();
  }
  QString Right(int slot) const {
    return Get<QPlainTextEdit>(QStringLiteral("RHS%1").arg(slot))->toPlainText();
  }
  bool SlotShown(int slot) const {
    return Get(QStringLiteral("LHS%1").arg(slot))->isVisibleTo(&form) &&
           Get(QStringLiteral("RHS%1").arg(slot))->isVisibleTo(&form) &&
           Get(QStringLiteral("BalanceSymbol%1").arg(slot))->isVisibleTo(&form);
  }
  bool Shown(const QString& name) const { return Get(name)->isVisibleTo(&form); }
  QString Text(const QString& name) const {
    QWidget* w = Get(name);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return {};
  }

  // The analysis grid as the program counts it: rows 0 and 1 are the two
  // header lines, the body starts at row 2.
  int GridRowCount() const { return Grid()->rowCount() + 2; }
  QString GridCell(int row, int column) const {
    if (row < 2) {
      const QTableWidgetItem* header = Grid()->horizontalHeaderItem(column);
      return header == nullptr ? QString() : header->text().split(QLatin1Char('\n')).value(row);
    }
    const QTableWidgetItem* item = Grid()->item(row - 2, column);
    return item == nullptr ? QString() : item->text();
  }
  QTableWidget* Grid() const { return Get<QTableWidget>(QStringLiteral("ResultGrid")); }

  bool Marked(int k) const {
    return Box(k)->palette().color(QPalette::Base) == QColor(255, 0, 0) &&
           !Box(k)->toolTip().isEmpty();
  }
  bool Normal(int k) const {
    const QColor platform =
        QApplication::palette(Box(k)).color(Box(k)->palette().currentColorGroup(), QPalette::Base);
    return Box(k)->palette().color(QPalette::Base) == platform && Box(k)->toolTip().isEmpty();
  }

  TQuitForm* Quit() const { return form.QuitWindow(); }

  TFormMain form;
};

// Waits for something that happens through the event loop (an Alt+letter
// press is a delayed click).
inline bool Eventually(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 2000);
}

// Opens a control's context menu as a right click would (a scroll area's on
// its viewport) and returns it once shown, or nullptr.
inline QMenu* OpenContextMenu(QWidget* control) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
  const QPoint at = control->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
  QApplication::sendEvent(control, &event);
  QMenu* menu = nullptr;
  const bool shown = Eventually([&menu] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  return shown ? menu : nullptr;
}

// Activation is asynchronous, and a transient window counts as active for
// qWaitForWindowActive as soon as its parent is; ask the application.
inline bool BecomesActive(QWidget* window) {
  return Eventually([window] { return QApplication::activeWindow() == window; });
}

}  // namespace molvane::testing
