// What a screen reader hears: every control the keyboard reaches has a
// name, read through Qt's accessibility interfaces.
#include <QAccessible>

#include "form_driver.h"

namespace molvane::testing {
namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(kind) : QString();
}

// Every control that takes the focus, shown or not, on every page and in
// the exit window.
TEST(Accessibility, EveryFocusableControlHasAName) {
  TFormDriver d;
  int controls = 0;
  for (QWidget* window : {static_cast<QWidget*>(&d.form), static_cast<QWidget*>(d.Quit())}) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
      ++controls;
      EXPECT_FALSE(AccessibleText(w, QAccessible::Name).trimmed().isEmpty())
          << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }
  EXPECT_GT(controls, 60);
}

TEST(Accessibility, NamesSayWhatEachControlHolds) {
  TFormDriver d;
  const std::pair<const char*, const char*> names[] = {
      {"Compound1", "Species 1"},
      {"Compound10", "Species 10"},
      {"LHS1", "Equation 1, left side"},
      {"RHS1", "Equation 1, right side"},
      {"LHS9", "Equation 9, left side"},
      {"RHS9", "Equation 9, right side"},
      {"BalanceSymbol4", "Equation 4, arrow"},
      {"TotalSpeciesSpin", "Total number of compounds and ions"},
      {"ResultGrid", "Species analysis"},
      {"TitleImage", "Picture of a molecule"},
      {"NextToIntro", "Begin"},
  };
  for (const auto& [control, name] : names) {
    EXPECT_EQ(AccessibleText(d.Get(control), QAccessible::Name), name) << control;
  }
  // The title picture also says what it shows.
  EXPECT_TRUE(AccessibleText(d.Get("TitleImage"), QAccessible::Description).contains("molecule"));
}

}  // namespace
}  // namespace molvane::testing
