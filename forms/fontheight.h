#pragma once

class QFont;
class QWidget;

// Font heights as form descriptions store them: a negative height is the character
// height in pixels without internal leading, which is Qt's pixel size; a positive one is
// the cell height, internal leading included, which is the font's line height.
namespace FontHeight {
// The character height of a font given in pixels, or in points at the pixels per inch given.
int of(const QFont &font, int pixelsPerInch);
// Gives the widget's font a height of either kind; 0 leaves it as it is.
void apply(QWidget *widget, int height);
} // namespace FontHeight
