#include "shell/speciesspin.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace molvane {
namespace {

// Nine digits at most, so the number always fits.
std::optional<long long> WholeNumber(const QString& text) {
  static const QRegularExpression kWhole(QStringLiteral("^\\s*[+-]?\\d{1,9}\\s*$"));
  if (!kWhole.match(text).hasMatch()) return std::nullopt;
  return text.trimmed().toLongLong();
}

}  // namespace

TSpeciesSpin::TSpeciesSpin(QWidget* parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int TSpeciesSpin::ReadValue() const {
  const std::optional<long long> number = WholeNumber(lineEdit()->text());
  if (!number) return minimum();
  return static_cast<int>(*number);
}

int TSpeciesSpin::ClampedValue() const {
  return Clamp(ReadValue());
}

int TSpeciesSpin::Clamp(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, minimum(), maximum()));
}

// A number past the highest count becomes the highest as it is typed; one
// below the lowest may still grow into the range ("1" on the way to "10"),
// and is brought to the lowest when the field is left or Enter is pressed.
QValidator::State TSpeciesSpin::validate(QString& input, int& pos) const {
  const QString text = input.trimmed();
  if (text.isEmpty() || text == QLatin1String("+") || text == QLatin1String("-"))
    return QValidator::Intermediate;
  const std::optional<long long> number = WholeNumber(text);
  if (!number) return QValidator::Invalid;
  if (*number > maximum()) {
    input = QString::number(maximum());
    pos = static_cast<int>(input.size());
    return QValidator::Acceptable;
  }
  return *number >= minimum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpeciesSpin::fixup(QString& input) const {
  const std::optional<long long> number = WholeNumber(input);
  input = QString::number(number ? Clamp(*number) : minimum());
}

int TSpeciesSpin::valueFromText(const QString& text) const {
  const std::optional<long long> number = WholeNumber(text);
  return number ? Clamp(*number) : minimum();
}

}  // namespace molvane
