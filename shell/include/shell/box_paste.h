#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace molvane {

// Hands every paste into a formula box to the window instead of the box, by
// Ctrl+V (or the platform's other paste keys), by the box's own menu, by a
// middle click (the X11 selection) and by dropping text from elsewhere, so
// that a text too long for the box is refused whole rather than cut, and a
// whole equation can fill several boxes. Installed on the boxes.
class TBoxPasteFilter : public QObject {
 public:
  using TPaste = std::function<void(QLineEdit* box, const QString& text)>;
  // The text a middle click pastes, or nullopt where the platform has no
  // selection to paste (and a middle click pastes nothing).
  using TSelection = std::function<std::optional<QString>()>;

  TBoxPasteFilter(TPaste paste, QObject* parent);

  // Where the middle click's text comes from; the platform's selection unless
  // set otherwise (a test has no X11 selection).
  void SetSelectionSource(TSelection selection);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TPaste paste_;
  TSelection selection_;
};

}  // namespace molvane
