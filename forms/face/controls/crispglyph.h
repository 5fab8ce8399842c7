#pragma once

#include <QIconEngine>
#include <QImage>

// A glyph of a few pixels, drawn at any size as whole blocks of device pixels, each one colour of
// the picture: crisp at every device pixel ratio, where Qt would blur the edges of a smoothly
// scaled bitmap, and the picture itself at its own size.
class CrispGlyph : public QIconEngine
{
public:
    explicit CrispGlyph(const QString &fileName);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    QImage m_picture;
};
