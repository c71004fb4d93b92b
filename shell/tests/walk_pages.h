#pragma once

// Drives the window through every page and checks that every text shown fits
// its control, measured with the control's font: the render tests share it.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "form_driver.h"
#include "shell/readable_colours.h"

namespace molvane::testing {

inline void Save(QWidget* widget, const QString& name) {
  const QString folder = QStringLiteral(MOLVANE_RENDER_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
}

inline std::string Name(const QWidget* w) {
  return w->objectName().toStdString();
}

// The part of a line edit its text is drawn in.
inline QRect LineEditTextArea(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  constexpr int kLineEditSideMargin = 2;  // QLineEdit's own, each side
  return edit->style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
      .marginsRemoved(edit->textMargins())
      .adjusted(kLineEditSideMargin, 0, -kLineEditSideMargin, 0);
}

inline void ExpectGridFits(const QTableWidget* grid) {
  const QHeaderView* header = grid->horizontalHeader();
  EXPECT_GE(header->height(), header->sizeHint().height()) << "grid header";
  // Header texts stand between the header's margins, cell texts between the item's.
  const QFontMetrics headerMetrics = header->fontMetrics();
  const int headerMargins =
      2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics metrics = grid->fontMetrics();
  const int margins =
      2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  for (int column = 0; column < grid->columnCount(); ++column) {
    const QString heading = grid->horizontalHeaderItem(column)->text();
    for (const QString& line : heading.split(QLatin1Char('\n'))) {
      EXPECT_LE(headerMetrics.horizontalAdvance(line) + headerMargins, grid->columnWidth(column))
          << "grid header " << line.toStdString();
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
      const QTableWidgetItem* item = grid->item(row, column);
      if (item == nullptr || item->text().isEmpty()) continue;
      EXPECT_LE(metrics.horizontalAdvance(item->text()) + margins, grid->columnWidth(column))
          << "grid cell " << row << ", " << column << ": " << item->text().toStdString();
      EXPECT_LE(metrics.height(), grid->rowHeight(row)) << "grid row " << row;
    }
  }
}

// The part of a control that shows something, in the window's coordinates:
// a one-line label's text, the whole of any other control.
inline QRect DrawnPart(QWidget* w, const QWidget* window) {
  QRect part = w->rect();
  auto* label = qobject_cast<QLabel*>(w);
  if (label != nullptr && !label->text().isEmpty() && !label->wordWrap() &&
      label->textFormat() != Qt::RichText) {
    part = w->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                    static_cast<int>(label->alignment()), true, label->text());
  }
  return {w->mapTo(window, part.topLeft()), part.size()};
}

inline bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) != nullptr ||
         qobject_cast<const QAbstractButton*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
}

// No control stands over another: a title never runs under a button.
inline void ExpectNoOverlaps(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window) || !IsControl(w)) continue;
    auto* label = qobject_cast<QLabel*>(w);
    if (label != nullptr && label->text().isEmpty() && label->pixmap().isNull()) continue;
    // A control's own parts (a spin box's line, a scroll area's bars and
    // drawings) belong to it.
    bool part = false;
    for (QWidget* up = w->parentWidget(); up != nullptr && up != window; up = up->parentWidget())
      part = part || IsControl(up);
    if (!part) controls.push_back(w);
  }
  for (std::size_t a = 0; a < controls.size(); ++a) {
    for (std::size_t b = a + 1; b < controls.size(); ++b) {
      EXPECT_FALSE(DrawnPart(controls[a], window).intersects(DrawnPart(controls[b], window)))
          << Name(controls[a]) << " and " << Name(controls[b]) << " overlap";
    }
  }
}

// Every text shown in the window fits its control, every control stands
// inside the window, and a note line leaves the page number beside it clear.
inline void ExpectTextsFit(QWidget* window) {
  for (const auto& [noteName, numberName] : kNoteAndPageNumber) {
    const auto* note = window->findChild<QLabel*>(noteName);
    const auto* number = window->findChild<QLabel*>(numberName);
    if (note == nullptr || number == nullptr) continue;
    if (note->isVisibleTo(window) && number->isVisibleTo(window)) {
      EXPECT_FALSE(note->geometry().intersects(number->geometry())) << noteName;
    }
  }
  ExpectNoOverlaps(window);
  const QRect inside = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(place)) << Name(w) << " leaves the window";
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
      const QRect room = label->contentsRect();
      if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(room.width()), room.height()) << Name(w);
      } else {
        // Rich text is measured as it is drawn, without its markup.
        QString shown = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
          QTextDocument drawn;
          drawn.setHtml(shown);
          shown = drawn.toPlainText();
        }
        EXPECT_LE(metrics.horizontalAdvance(shown), room.width()) << Name(w);
        EXPECT_LE(metrics.height(), room.height()) << Name(w);
      }
    } else if (qobject_cast<QAbstractButton*>(w) != nullptr) {
      // A button's size hint holds its caption, picture and frame.
      EXPECT_LE(w->sizeHint().width(), w->width()) << Name(w);
      EXPECT_LE(w->sizeHint().height(), w->height()) << Name(w);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      constexpr int kTitleIndents = 20;
      EXPECT_LE(metrics.horizontalAdvance(frame->title()) + kTitleIndents, frame->width())
          << Name(w);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const QRect room = LineEditTextArea(edit);
      EXPECT_LE(metrics.horizontalAdvance(edit->text()), room.width())
          << Name(w) << ": " << edit->text().toStdString();
      EXPECT_LE(metrics.height(), room.height()) << Name(w);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      // At least one whole line; longer texts scroll.
      const int margins = 2 * qRound(memo->document()->documentMargin());
      EXPECT_LE(metrics.height() + margins, memo->viewport()->height()) << Name(w);
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
      ExpectGridFits(grid);
    }
  }
}

// The letter a text's mnemonic gives, lower case ("Zu&rück": r), or a null
// character; `count` says how many a text has ("&&" is a written &).
inline QChar Mnemonic(const QString& text, int* count) {
  QChar letter;
  *count = 0;
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != QLatin1Char('&')) continue;
    if (text[at + 1] == QLatin1Char('&')) {
      ++at;
      continue;
    }
    ++*count;
    letter = text[at + 1].toLower();
  }
  return letter;
}

// Every button of the page shown has one mnemonic, on a letter no other
// control of the page takes, and a caption keeps its letter on every page
// (`letters` carries them from page to page). Buttons that go back carry the
// left arrow and buttons that go on the right one.
inline void ExpectKeysAndArrowsConsistent(QWidget* window, std::map<QString, QChar>& letters) {
  std::map<QChar, std::string> taken;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->window() != window || !button->isVisibleTo(window) || button->text().isEmpty())
      continue;
    int count = 0;
    const QChar letter = Mnemonic(button->text(), &count);
    // The medium's choices are reached by the arrow keys within their group.
    if (count == 0 && qobject_cast<QRadioButton*>(button) != nullptr) continue;
    EXPECT_EQ(count, 1) << Name(button) << ": " << button->text().toStdString();
    if (count != 1) continue;
    const auto [at, fresh] = taken.emplace(letter, Name(button));
    EXPECT_TRUE(fresh) << Name(button) << " and " << at->second << " share the letter "
                       << QString(letter).toStdString();
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    const auto [known, first] = letters.emplace(caption, letter);
    EXPECT_EQ(known->second, letter)
        << Name(button) << ": " << caption.toStdString() << " takes another letter elsewhere";
  }
  const auto picture = [](const QAbstractButton* b) { return b->icon().pixmap(16).toImage(); };
  const auto* next = window->findChild<QPushButton*>(QStringLiteral("NextToIntro"));
  const auto* back = window->findChild<QPushButton*>(QStringLiteral("BackToSetup"));
  if (next == nullptr || back == nullptr) return;  // the exit window
  const bool reviewing = window->findChild<QPushButton*>(QStringLiteral("RunMatrix"))->text() ==
                         QCoreApplication::translate("molvane::TAnalysisPage", "Re&turn");
  const struct {
    const char* Name;
    bool Back;
  } arrows[] = {{"NextToIntro", false},   {"EnterCompounds", false}, {"ParseCompounds", false},
                {"RunMatrix", reviewing}, {"NextToResult2", false},  {"BackToTitle", true},
                {"BackToSetup", true},    {"BackToCompIn", true},    {"BackToResult", true},
                {"AboutReturnBtn", true}};
  for (const auto& arrow : arrows) {
    const auto* button = window->findChild<QPushButton*>(QLatin1String(arrow.Name));
    EXPECT_EQ(picture(button), picture(arrow.Back ? back : next)) << arrow.Name;
  }
}

// Every control that Tab reaches shows where the focus is: with the focus on
// it, a line two pixels thick (around it, or inside a command button's frame)
// stands at least 3:1 against what the same pixels show without the focus.
inline void ExpectFocusVisible(QWidget* window) {
  constexpr double kContrast = 3.0;
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() ||
        (w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr ||
        qobject_cast<QAbstractScrollArea*>(w->parentWidget()) != nullptr)
      continue;
    controls.push_back(w);
  }
  QWidget* had = QApplication::focusWidget();
  for (QWidget* control : controls) {
    if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
    QCoreApplication::processEvents();
    const QImage without = window->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage with = window->grab().toImage();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const qreal ratio = with.devicePixelRatio();
    // Where the line runs across the top: two rows just outside the
    // control, or, in a command button, two rows at the focus line's inset.
    const bool button = qobject_cast<QPushButton*>(control) != nullptr;
    const int inset = button ? std::max(1, control->height() / 33) * 4 : -2;
    int found = 0;
    for (int row = 0; row < 2; ++row) {
      const QPoint at(place.center().x(), place.top() + inset + row);
      if (at.y() < 0) continue;
      const QPoint pixel(qRound(at.x() * ratio), qRound(at.y() * ratio));
      if (ContrastRatio(with.pixelColor(pixel), without.pixelColor(pixel)) >= kContrast) ++found;
    }
    EXPECT_EQ(found, place.top() + inset < 0 ? found : 2)
        << Name(control) << ": the focus shows on " << found << " of 2 rows";
  }
  if (had != nullptr) had->setFocus();
}

// Drives the window through every page; `stop` is told each one.
inline void WalkEveryPage(TFormDriver& d, const std::function<void(const char*, QWidget*)>& stop) {
  stop("1_title", &d.form);
  d.Click("NextToIntro");
  stop("2_setup", &d.form);

  d.Setup(10, TMedium::Neutral, true);
  d.EnterSpecies({"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "c2H4", "C2H2"});
  ASSERT_TRUE(d.Marked(9));
  stop("3_entry_rejected", &d.form);
  // Tabbing into the red box clears its mark; the help line keeps its reason.
  d.Box(9)->setFocus(Qt::TabFocusReason);
  const QString box = QCoreApplication::translate("molvane::TEntryHelp", "Box %1: %2")
                          .section(QStringLiteral("%1"), 0, 0);
  // Read without the marks that keep numbers left to right in right-to-left text.
  QString help = d.Text("HelpLabel");
  help.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
  ASSERT_NE(help.indexOf(box + QStringLiteral("9")), -1);
  stop("3_entry_reason", &d.form);
  // The longest reason takes a second line.
  d.Box(9)->setText("H+");
  d.Click("ParseCompounds");
  int marked = 1;
  while (marked < 10 && !d.Marked(marked)) ++marked;
  ASSERT_TRUE(d.Marked(marked));
  d.Box(marked)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(
      d.Text("HelpLabel")
          .endsWith(QCoreApplication::translate(
              "SpeciesCode",
              "At least 2 species must have a non-zero charge or all changes must be zero.")));
  stop("3_entry_long_reason", &d.form);
  d.Box(9)->setText("C2H4");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::Analysis);
  stop("4_analysis", &d.form);
  d.Click("RunMatrix");
  ASSERT_EQ(d.Page(), TPage::Result);
  stop("5_result", &d.form);
  d.Click("NextToResult2");
  stop("6_result2", &d.form);
  d.form.ShowWorkingClick();
  ASSERT_EQ(d.Page(), TPage::Working);
  stop("9_working", &d.form);
  d.form.WorkingBackClick();
  d.Click("ReviewBtn2");
  stop("4_analysis_review", &d.form);
  d.Click("AnalysisRulesBtn");
  stop("7_rules", &d.form);
  d.form.ShowPage(TPage::About);
  stop("8_about", &d.form);

  d.form.ShowPage(TPage::Result);
  d.Click("RestartBtn");
  d.Setup(4, TMedium::Acidic);
  stop("3_entry_acidic", &d.form);
  d.Click("BackToSetup");
  d.Run(2, {"H2O", "H2O2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  stop("5_result_no_equation", &d.form);
  d.Click("RestartBtn");
  d.Run(4, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
  ASSERT_EQ(d.Page(), TPage::Result);
  stop("5_result_medium", &d.form);
  EXPECT_TRUE(d.Shown("UseMediumBtn")) << "the medium that balances is offered";

  // One equation: the working by the algebraic method, then by the matrix
  // method, and the algebraic method chosen again.
  d.Click("RestartBtn");
  d.Run(4, {"C3H8", "O2", "CO2", "H2O"});
  ASSERT_EQ(d.Page(), TPage::Result);
  d.form.ShowWorkingClick();
  ASSERT_EQ(d.Page(), TPage::Working);
  d.Get<QRadioButton>(QStringLiteral("WorkingAlgebraBtn"))->click();
  stop("9_working_algebra", &d.form);
  d.Get<QRadioButton>(QStringLiteral("WorkingMatrixBtn"))->click();
  stop("9_working_matrix", &d.form);
  d.Get<QRadioButton>(QStringLiteral("WorkingAlgebraBtn"))->click();
  d.form.WorkingBackClick();
  // A redox equation with its oxidation numbers over the symbols.
  d.Click("RestartBtn");
  d.Run(6, {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  d.form.EquationLook()->SetOxidationNumbers(true);
  {
    // Laid out with the marks' room: the right side's drawing whole in its box.
    const auto* side = d.Get<QPlainTextEdit>(QStringLiteral("RHS1"));
    const auto* drawing = d.Get<TTypesetView>(QStringLiteral("RHS1Typeset"));
    QTRY_VERIFY(drawing->HeightFor(side->viewport()->width()) <= side->viewport()->height() &&
                drawing->height() == side->viewport()->height() &&
                side->parentWidget()->rect().contains(side->geometry()));
  }
  stop("5_result_oxidation_numbers", &d.form);
  d.form.EquationLook()->SetOxidationNumbers(false);

  // Notes on how species were read, beside the page number.
  d.Click("RestartBtn");
  d.Setup(10, TMedium::Neutral, true);
  d.EnterSpecies({"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "O2-", "O3-"});
  ASSERT_EQ(d.Page(), TPage::Analysis);
  stop("4_analysis_notes", &d.form);
  d.Click("RunMatrix");
  stop("5_result_notes", &d.form);
  d.Click("NextToResult2");
  stop("6_result2_notes", &d.form);
  d.Click("BackToResult");
  d.Click("ResultQuitBtn");
  stop("9_exit_window", d.Quit());
}

}  // namespace molvane::testing
