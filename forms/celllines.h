#pragma once

#include <QRect>

class QPainter;
class QString;

// How a grid cell is drawn within its section: 1-pixel lines at its right and
// bottom where shown, and its text 2 pixels in from the left and top.
struct CellLines {
    bool vertical = true;
    bool horizontal = true;

    QRect interior(const QRect &section) const;
    void drawText(QPainter *painter, const QRect &section, const QString &text) const;
    void drawLines(QPainter *painter, const QRect &section) const;
};
