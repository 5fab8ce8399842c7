/*
 * Scales a small picture without smoothing: paint() turns its rectangle into device pixels, and
 * pixmap() makes the blocks at that size.
 */
#include "crispglyph.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CrispGlyph::CrispGlyph(const QString &fileName)
    : m_picture(fileName)
{
}

QPixmap CrispGlyph::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State /*state*/)
{
    // Each device pixel takes the colour of the picture's pixel it lies in.
    QPixmap blocks = QPixmap::fromImage(m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Normal and Active keep the picture's own colours.
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
        QStyleOption option;
        blocks = QApplication::style()->generatedIconPixmap(mode, blocks, &option);
    }
    return blocks;
}

void CrispGlyph::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    // At ratio 1.5, a 16 by 16 rectangle needs 24 by 24 pixels; the ratio set next makes them
    // cover 16 by 16 again.
    QPixmap blocks = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    blocks.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), blocks);
}

QSize CrispGlyph::actualSize(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    return size;
}

QIconEngine *CrispGlyph::clone() const
{
    return new CrispGlyph(*this);
}
