#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QString;

// A colour without the translucency a style may give it, in the 8 bits a channel has on the
// screen, as a grid paints its colours.
QColor wholeColor(const QColor &color);

// How a grid cell is drawn within its section: lines one device pixel wide at its
// right and bottom where shown, and its text 2 pixels in from the left and top.
// Fills, lines and the focus frame snap to whole device pixels, so that under a
// fractional device pixel ratio every line keeps its width, neighbouring cells meet
// without a seam, and a repaint of a cell alone leaves nothing of it behind.
struct CellLines {
    bool vertical = true;
    bool horizontal = true;

    QRect interior(const QRect &section) const;
    void fillInterior(QPainter *painter, const QRect &section, const QColor &color) const;
    void drawText(QPainter *painter, const QRect &section, const QString &text) const;
    void drawLines(QPainter *painter, const QRect &section, const QColor &color) const;
    // Dots on every other device pixel along the edges of the interior.
    void drawFocusFrame(QPainter *painter, const QRect &section, const QColor &color) const;

private:
    QRect interiorPixels(const QPainter *painter, const QRect &section) const;
};
