#include "fontheight.h"

#include "muldiv.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace FontHeight {

int of(const QFont &font, int pixelsPerInch)
{
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    return -qRound(font.pointSizeF() * pixelsPerInch / 72.0);
}

void apply(QWidget *widget, int height)
{
    if (height == 0)
        return;
    QFont font = widget->font();
    if (height < 0) {
        font.setPixelSize(-height);
    } else {
        // The largest pixel size whose line height fits the cell height, found from the leading
        // that the cell height itself as a pixel size shows.
        const auto lineHeight = [&font](int pixelSize) {
            font.setPixelSize(pixelSize);
            return QFontMetrics(font).height();
        };
        int pixelSize = qMax(1, mulDiv(height, height, lineHeight(height)));
        while (pixelSize > 1 && lineHeight(pixelSize) > height)
            --pixelSize;
        while (lineHeight(pixelSize + 1) <= height)
            ++pixelSize;
        font.setPixelSize(pixelSize);
    }
    widget->setFont(font);
}

} // namespace FontHeight

void substituteFormFaces()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
}
