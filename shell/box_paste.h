#pragma once

#include <QObject>
#include <functional>

class QLineEdit;
class QString;

namespace molvane {

// Hands every paste into a formula box to the window instead of the box, by
// Ctrl+V (or the platform's other paste keys), by the box's own menu and by
// dropping text from elsewhere, so
// that a text too long for the box is refused whole rather than cut, and a
// whole equation can fill several boxes. Installed on the boxes.
class TBoxPasteFilter : public QObject {
 public:
  using TPaste = std::function<void(QLineEdit* box, const QString& text)>;

  TBoxPasteFilter(TPaste paste, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TPaste paste_;
};

}  // namespace molvane
