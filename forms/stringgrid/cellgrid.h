#pragma once

#include <QString>

// A grid of cell texts addressed column first, as event handlers write it.
class CellGrid
{
public:
    virtual ~CellGrid() = default;
    virtual void setCell(int col, int row, const QString &text) = 0;
};
