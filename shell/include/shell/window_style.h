#pragma once

class QString;
class QToolButton;
class QWidget;

namespace molvane {

// Gives every control of the window the application's style with two
// changes: the keyboard focus always shows, not only after a key moved it,
// and a command button's focus is a dotted line inside its frame, unlike the
// default button's frame; and the tick boxes, radio circles and scroll bars
// grow with the font, as the design's own sizes do. Whatever control has the
// keyboard focus, a ring two pixels thick stands around it, at least 3:1
// against the window's background in light and dark palettes alike.
void UseWindowStyle(QWidget* window);
// The same style for a part of the window built after it was styled.
void UseWindowStyleWithin(QWidget* part);

// A page's tool: a button of text only, on the Tab path, named for tests
// and screen readers.
QToolButton* NewTextTool(QWidget* parent, const QString& text, const QString& name,
                         const QString& accessibleName);

}  // namespace molvane
