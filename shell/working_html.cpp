// The working as rich text: each section a heading, its tables real tables,
// every formula written by the HTML writer.
#include "shell/working_html.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "results/equation_terms.h"
#include "results/formats.h"
#include "species/text_mark.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// Each text is marked where it is written (MOLVANE_TEXT), so that the
// translators' tools find it under this context.
QString Tr(const char* text) {
  return QCoreApplication::translate("molvane::TWorkingHtml", text);
}

QString Formula(const std::string& text) {
  return QString::fromStdString(WriteFormula(TFormat::Html, PlainReading(text)));
}

QString FractionText(const Fraction& f) {
  const std::string numerator = f.Numerator.str();
  return f.Denominator == 1 ? QString::fromStdString(numerator)
                            : QString::fromStdString(numerator + "/" + f.Denominator.str());
}

QString RowName(const TRowLabel& row) {
  return row.Kind == TRowKind::Charge ? Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "charge"))
                                      : QString::fromStdString(row.Symbol);
}

// "a", "a and b", "a, b and c"; the separator is the language's own
// ("、" in Chinese and Japanese, "، " in Arabic).
QString Listed(const QStringList& items) {
  if (items.size() <= 1) return items.join(QString());
  return Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "%1 and %2"))
      .arg(items.mid(0, items.size() - 1).join(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", ", "))),
           items.back());
}

QString Cell(const QString& text, bool heading = false) {
  return heading ? u"<th>"_s + text + u"</th>"_s : u"<td align=\"right\">"_s + text + u"</td>"_s;
}

class TWriter {
 public:
  explicit TWriter(const TWorking& working) : working_(working) {}

  QString Write() {
    for (const TWorkingSection& section : working_.Sections)
      std::visit([this](const auto& s) { Section(s); }, section);
    return html_;
  }

 private:
  void Heading(const QString& text) { html_ += u"<h3>"_s + text + u"</h3>"_s; }
  void Line(const QString& text) { html_ += u"<p>"_s + text + u"</p>"_s; }
  QString Unknown(int j) const {
    return u"<i>"_s +
           QString::fromStdString(working_.Species[static_cast<std::size_t>(j)].Unknown) +
           u"</i>"_s;
  }
  QString SpeciesFormula(int j, const std::vector<TWorkingSpecies>& species) const {
    return Formula(species[static_cast<std::size_t>(j)].Text);
  }

  static QString Equation(const TSidedEquation& e, const std::vector<TWorkingSpecies>& species) {
    return QString::fromStdString(WriteEquationTerms(TFormat::Html, WorkingTerms(e, species)));
  }

  void Matrix(const TWorkingMatrix& matrix, const std::vector<int>* pivots = nullptr) {
    QString table = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th></th>"_s;
    for (std::size_t j = 0; j < working_.Species.size(); ++j)
      table += Cell(Unknown(static_cast<int>(j)), true);
    table += u"</tr>"_s;
    for (std::size_t r = 0; r < matrix.size(); ++r) {
      table += u"<tr>"_s + Cell(u"R%1"_s.arg(r + 1), true);
      for (std::size_t j = 0; j < matrix[r].size(); ++j) {
        const bool pivot =
            pivots != nullptr && r < pivots->size() && (*pivots)[r] == static_cast<int>(j);
        const QString value = FractionText(matrix[r][j]);
        table += Cell(pivot ? u"<b>"_s + value + u"</b>"_s : value);
      }
      table += u"</tr>"_s;
    }
    html_ += table + u"</table>"_s;
  }

  void Section(const TSkeletonSection& skeleton) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Skeleton")));
    QStringList sum;
    for (std::size_t j = 0; j < skeleton.Species.size(); ++j)
      sum << Unknown(static_cast<int>(j)) + u" "_s + Formula(skeleton.Species[j].Text);
    Line(sum.join(u" + "_s) + u" = 0"_s);
    Line(
        Tr(MOLVANE_TEXT("molvane::TWorkingHtml",
                        "One unknown per species; a negative value puts its species on the left, a "
                        "positive one on the right.")));
  }

  void Section(const TInventorySection& inventory) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Atom inventory")));
    QString table = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th></th>"_s;
    for (std::size_t j = 0; j < working_.Species.size(); ++j)
      table +=
          Cell(Unknown(static_cast<int>(j)) + u" "_s + Formula(working_.Species[j].Text), true);
    table += u"</tr>"_s;
    for (std::size_t r = 0; r < inventory.Rows.size(); ++r) {
      table += u"<tr>"_s + Cell(RowName(inventory.Rows[r]), true);
      for (int count : inventory.Counts[r]) table += Cell(QString::number(count));
      table += u"</tr>"_s;
    }
    html_ += table + u"</table>"_s;
  }

  void Section(const TRowEquationsSection& section) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "One equation per row")));
    for (const TRowEquation& equation : section.Equations) {
      QString sum;
      for (const TWorkingTerm& term : equation.Terms) {
        const bool negative = term.Coefficient < 0;
        if (sum.isEmpty()) {
          if (negative) sum += u"&minus;"_s;
        } else {
          sum += negative ? u" &minus; "_s : u" + "_s;
        }
        const Integer magnitude = abs(term.Coefficient);
        if (magnitude != 1) sum += QString::fromStdString(magnitude.str());
        sum += Unknown(term.Species);
      }
      Line(RowName(equation.Row) + u": "_s + (sum.isEmpty() ? u"0"_s : sum) + u" = 0"_s);
    }
  }

  static QString Operation(const TRowOperation& operation) {
    const QString row = u"R%1"_s.arg(operation.Row + 1);
    const QString other = u"R%1"_s.arg(operation.Other + 1);
    switch (operation.Kind) {
      case TRowOperationKind::Swap:
        return Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "swap %1 and %2")).arg(row, other);
      case TRowOperationKind::Scale:
        return row + u" := "_s + FractionText(operation.Factor) + u" "_s + row;
      case TRowOperationKind::AddMultiple:
        break;
    }
    const bool negative = operation.Factor.Numerator < 0;
    const Fraction magnitude{abs(operation.Factor.Numerator), operation.Factor.Denominator};
    const QString factor = IsExactlyOne(magnitude) ? QString() : FractionText(magnitude) + u" "_s;
    return row + u" := "_s + row + (negative ? u" &minus; "_s : u" + "_s) + factor + other;
  }

  void Section(const TReductionSection& reduction) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Reduction")));
    Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Start:")));
    Matrix(reduction.Start);
    for (std::size_t s = 0; s < reduction.Steps.size(); ++s) {
      const TReductionStep& step = reduction.Steps[s];
      Line(u"%1. "_s.arg(s + 1) + Operation(step.Operation));
      if (step.After) Matrix(*step.After);
    }
    if (reduction.Steps.empty())
      Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "No row operation is needed.")));
    Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Reduced row echelon form, pivots in bold:")));
    Matrix(reduction.Reduced, &reduction.PivotColumns);
  }

  QString Values(const std::vector<Fraction>& values, int leftOut) const {
    QStringList items;
    for (std::size_t j = 0; j < values.size(); ++j)
      if (static_cast<int>(j) != leftOut)
        items << Unknown(static_cast<int>(j)) + u" = "_s + FractionText(values[j]);
    return items.join(u", "_s);
  }
  QString Values(const std::vector<Integer>& values) const {
    QStringList items;
    for (std::size_t j = 0; j < values.size(); ++j)
      items << Unknown(static_cast<int>(j)) + u" = "_s + QString::fromStdString(values[j].str());
    return items.join(u", "_s);
  }

  void Section(const TFreeSpeciesSection& free) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Free species")));
    QStringList names;
    for (int j : free.FreeSpecies)
      names << Unknown(j) + u" ("_s + Formula(working_.Species[j].Text) + u")"_s;
    Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Free species (columns without a pivot): %1"))
             .arg(names.isEmpty() ? Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "none"))
                                  : Listed(names)));
    if (free.Rank == 0) return;
    Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml",
                         "Independent equations = species - rank = %1 - %2 = %3"))
             .arg(free.SpeciesCount)
             .arg(free.Rank)
             .arg(free.SpeciesCount - free.Rank));
    for (const TFreeSolution& solution : free.Solutions)
      Line(Unknown(solution.FreeSpecies) + u" = 1: "_s +
           Values(solution.Values, solution.FreeSpecies));
  }

  void Section(const TWholeNumbersSection& whole) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Whole numbers")));
    for (std::size_t e = 0; e < whole.Equations.size(); ++e) {
      const TScaling& scaling = whole.Equations[e];
      Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Equation %1: %2"))
               .arg(e + 1)
               .arg(Values(scaling.Values, -1)));
      Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml",
                           "times %1 (least common multiple of the denominators): %2"))
               .arg(QString::fromStdString(scaling.Multiple.str()), Values(scaling.Multiplied)));
      if (scaling.Divisor != 1)
        Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "divided by %1 (their gcd): %2"))
                 .arg(QString::fromStdString(scaling.Divisor.str()), Values(scaling.Coefficients)));
      Line(Equation(scaling.Equation, working_.Species));
    }
  }

  void Section(const TCheckSection& check) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Check")));
    for (const TEquationCheck& equation : check.Equations) {
      Line(Equation(equation.Equation, working_.Species));
      QString table = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th></th>"_s +
                      Cell(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "left")), true) +
                      Cell(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "right")), true) + u"</tr>"_s;
      for (const TCheckRow& row : equation.Rows)
        table += u"<tr>"_s + Cell(RowName(row.Row), true) +
                 Cell(QString::fromStdString(row.Left.str())) +
                 Cell(QString::fromStdString(row.Right.str())) + u"</tr>"_s;
      html_ += table + u"</table>"_s;
    }
  }

  void Section(const TNoEquationSection& none) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "No equation")));
    Line(NoEquationReason(working_));
    for (const TMediumEquations& medium : none.Media)
      for (const TSidedEquation& equation : medium.Equations)
        Line((medium.Medium == TMedium::Basic
                  ? Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "In basic solution: %1"))
                  : Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "In acidic solution: %1")))
                 .arg(Equation(equation, medium.Species)));
  }

  void Section(const TSeveralEquationsSection& several) {
    Heading(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "Several equations")));
    Line(QCoreApplication::translate(
        "molvane::TWorkingHtml",
        "This set holds %n independent reactions: every balanced equation of these species "
        "is a combination of them.",
        nullptr, several.Count));
    if (several.Combination)
      Line(Tr(MOLVANE_TEXT("molvane::TWorkingHtml", "One in which every species takes part: %1"))
               .arg(Equation(several.Combination->Equation, working_.Species)));
  }

  const TWorking& working_;
  QString html_;
};

}  // namespace

QString WorkingHtml(const TWorking& working) {
  return TWriter(working).Write();
}

QString NoEquationReason(const TWorking& working) {
  for (const TWorkingSection& section : working.Sections) {
    const auto* none = std::get_if<TNoEquationSection>(&section);
    if (none == nullptr) continue;
    if (none->Kind == TNoEquationKind::NothingToBalance)
      return Tr(
          MOLVANE_TEXT("molvane::TWorkingHtml",
                       "No species holds an atom or a charge, so there is nothing to balance."));
    if (!none->Exclusions.empty()) {
      const TExclusion& first = none->Exclusions.front();
      const QString species = Formula(working.Species[first.Species].Text);
      if (first.Row.Kind == TRowKind::Charge)
        return Tr(MOLVANE_TEXT("molvane::TWorkingHtml",
                               "Only %1 is charged, so it cannot take part."))
            .arg(species);
      return Tr(MOLVANE_TEXT("molvane::TWorkingHtml",
                             "%1 appears only in %2, so %2 cannot take part."))
          .arg(QString::fromStdString(first.Row.Symbol), species);
    }
    QStringList rows;
    for (const TRowLabel& row : none->RemainingRows) rows << RowName(row);
    return Tr(MOLVANE_TEXT("molvane::TWorkingHtml",
                           "The only way to keep %1 balanced is to take none of each species."))
        .arg(Listed(rows));
  }
  return {};
}

}  // namespace molvane
