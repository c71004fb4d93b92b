#pragma once

class QWidget;

namespace molvane {

// Gives every control of the window a style that always shows the keyboard
// focus, not only after a key moved it, and that draws a command button's
// focus as a dotted line inside its frame, unlike the default button's frame.
void ShowFocusAlways(QWidget* window);

}  // namespace molvane
