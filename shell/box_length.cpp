#include "shell/box_length.h"

#include "species/typed_forms.h"

namespace molvane {

bool BoxHolds(const QString& text) {
  return FitsInBox(text.toStdString());
}

QValidator::State TBoxLengthValidator::validate(QString& input, int& /*pos*/) const {
  // Every text that fits is acceptable: what it means is for Next to say.
  return BoxHolds(input) ? Acceptable : Invalid;
}

}  // namespace molvane
