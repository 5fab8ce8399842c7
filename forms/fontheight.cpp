/*
 * Reads and sets a widget's font height in pixels; a pixel size reads as its negative.
 */
#include "fontheight.h"

#include <QWidget>

#include <cstdlib>

namespace FontHeight {

int of(const QWidget *widget)
{
    return -widget->font().pixelSize();
}

void apply(QWidget *widget, int height)
{
    QFont font = widget->font();
    font.setPixelSize(std::abs(height));
    widget->setFont(font);
}

} // namespace FontHeight
