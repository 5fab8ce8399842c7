#pragma once

#include <QString>

/// A grid of cell texts addressed column first, as event handlers write it.
class CellGrid
{
public:
    virtual ~CellGrid() = default;
    /// Gives the cell in column col and row row, both counted from 0 and the heading row
    /// included, its text. A cell outside the grid is refused: nothing changes.
    virtual void setCell(int col, int row, const QString &text) = 0;
};
