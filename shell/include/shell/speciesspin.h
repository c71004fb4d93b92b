#pragma once

#include <QSpinBox>

namespace molvane {

// The setup page's species count. A number typed past the highest count is
// the highest at once; one below the lowest is brought to it when the field
// is left or its value is taken.
class TSpeciesSpin : public QSpinBox {
  Q_OBJECT

 public:
  explicit TSpeciesSpin(QWidget* parent = nullptr);

  // The whole number written in the field, not clamped; the lowest value
  // when the text is not a whole number.
  int ReadValue() const;
  // ReadValue brought within the current limits.
  int ClampedValue() const;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  int valueFromText(const QString& text) const override;

 private:
  int Clamp(long long value) const;
};

}  // namespace molvane
