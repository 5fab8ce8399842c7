#pragma once

class QWidget;

// Font heights as form descriptions store them: a negative height is the
// character height in pixels without internal leading, which is Qt's pixel size.
namespace FontHeight {
int of(const QWidget *widget);
void apply(QWidget *widget, int height);
} // namespace FontHeight
