// Formulas, equations and arithmetic inside right-to-left text are isolated
// as left to right, and nothing else is.
#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include "shell/bidi_text.h"
#include "shell/page_texts.h"

namespace molvane {
namespace {

// ‹ and › stand for the isolate's two marks.
QString Marked(const QString& text) {
  QString marked = text;
  marked.replace(QChar(0x2066), QChar(0x2039)).replace(QChar(0x2069), QChar(0x203A));
  return marked;
}

TEST(BidiText, FormulasInRightToLeftTextAreIsolated) {
  struct TCase {
    const char* Text;
    const char* Expected;
  };
  const TCase cases[] = {
      // A charge stays behind its formula, in a sentence and alone in a cell.
      {"تُكتب (CO3)-2 و CO3-2", "تُكتب ‹(CO3)-2› و ‹CO3-2›"},
      {"OH-", "‹OH-›"},
      {"-1", "‹-1›"},
      // A whole equation, and arithmetic, is one isolate.
      {"مثل KMnO4 + HCl = KCl + H2O.", "مثل ‹KMnO4 + HCl = KCl + H2O›."},
      {"= المواد - الرتبة = 6 - 5 = 1", "= المواد - الرتبة = ‹6 - 5 = 1›"},
      // Sentence punctuation, the Arabic comma and a bracket the run does not
      // open stay with the text around them.
      {"Na+، OH- و H+.", "‹Na+›، ‹OH-› و ‹H+›."},
      {"(انظر H2O)", "(انظر ‹H2O›)"},
      // Brackets or a dash alone keep the text's direction, and so mirror.
      {"{ }، ( )، [ ]", "{ }، ( )، [ ]"},
      // Text without a formula is left as it is.
      {"المعادلة الموزونة", "المعادلة الموزونة"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Marked(IsolateFormulas(QString::fromUtf8(c.Text), false)).toStdString(), c.Expected)
        << c.Text;
  }
}

TEST(BidiText, RichTextKeepsItsTagsAndSubscriptsInsideTheRun) {
  EXPECT_EQ(
      Marked(IsolateFormulas(QString::fromUtf8("<p>معادلة: 2 H<sub>2</sub> + O<sub>2</sub> &rarr; "
                                               "2 H<sub>2</sub>O</p><td>OH-</td>"),
                             true))
          .toStdString(),
      "<p>معادلة: ‹2 H<sub>2</sub> + O<sub>2</sub> &rarr; 2 H<sub>2</sub>O›</p>"
      "<td>‹OH-›</td>");
}

TEST(PageTexts, LinesFlowIntoParagraphs) {
  EXPECT_EQ(Paragraphs({"1. The chemicals may be  ", "     entered in any order.", "", "",
                        QString::fromUtf8("2. 化学式は"), QString::fromUtf8("順番に。"), "H2O"}),
            (QStringList{"1. The chemicals may be entered in any order.",
                         QString::fromUtf8("2. 化学式は順番に。 H2O")}));
}

}  // namespace
}  // namespace molvane

namespace molvane {
namespace {

// Laid out right to left and wrapped, the isolated formula still reads left
// to right: the places between its characters move rightwards. (The places at
// its two ends are shared with the text around it, so they are not compared.)
TEST(BidiText, IsolatedFormulasAreDrawnLeftToRight) {
  const QString formulas[] = {"(CO3)-2", "OH-", "Na+", "6 - 5 = 1", "S2-1"};
  const QString words = QString::fromUtf8(" تُدخل شحنة الأيون بالإشارة أولًا ثم القيمة");
  for (const QString& formula : formulas) {
    for (const int width : {2000, 200}) {
      const QString text = words + QString::fromUtf8(" لذا %1 و").arg(formula) + words;
      const QString isolated = IsolateFormulas(text, false);
      QTextLayout layout(isolated, QFont());
      QTextOption option;
      option.setTextDirection(Qt::RightToLeft);
      option.setWrapMode(QTextOption::WordWrap);
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
      layout.endLayout();
      const int start = static_cast<int>(isolated.indexOf(formula));
      ASSERT_GE(start, 0) << formula.toStdString();
      const QTextLine line = layout.lineForTextPosition(start + 1);
      for (int k = 1; k + 1 < formula.size(); ++k) {
        EXPECT_LT(line.cursorToX(start + k), line.cursorToX(start + k + 1))
            << formula.toStdString() << " at " << k << ", width " << width;
      }
    }
  }
}

}  // namespace
}  // namespace molvane
