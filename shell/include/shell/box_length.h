#pragma once

// What a formula box holds: kMaxBoxLength characters of its plain reading,
// as molvane-balance counts its species, so H₂O is three characters and a
// state label or caret that the reading drops does not count. The typed text
// may therefore be a few characters longer than the limit.

#include <QValidator>

namespace molvane {

bool BoxHolds(const QString& text);

// Refuses, whole, each typed, dropped or inserted change after which a box
// would hold more than BoxHolds allows; texts set by the program pass.
class TBoxLengthValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace molvane
