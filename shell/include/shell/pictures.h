#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace molvane {

// The kinds of picture a command button carries.
enum class TGlyph {
  RightArrow,   // Begin, Next, More, the about page's Return
  LeftArrow,    // Back
  NoEntry,      // Quit and No: red circle with a slash
  ClosedBook,   // Rules
  OpenBook,     // the rules page's Return
  CircleArrow,  // Restart
  SmallTable,   // Review
  Question,     // About: question mark on a disc
  RedTick,      // Yes
};

// A button picture, drawn at whatever size it is shown; its disabled
// (greyed) look comes from QIcon's disabled mode.
QIcon GlyphIcon(TGlyph glyph);

// The title page's picture: a space-filling molecular model on black,
// width × height device-independent pixels at that many pixels per one.
QPixmap MoleculePicture(int width, int height, qreal pixelRatio = 1.0);

// The program's icon at one size, and as a window icon with several sizes.
QImage ProgramIconImage(int size);
QIcon ProgramIcon();

}  // namespace molvane
