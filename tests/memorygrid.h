#pragma once

#include "cellgrid.h"

#include <QString>

#include <array>
#include <ostream>

// Lets test failures show texts rather than bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline constexpr int GridCols = 12;
inline constexpr int GridRows = 67;

// A plain 12 x 67 grid of texts that counts what is written into it.
class MemoryGrid : public CellGrid
{
public:
    void setCell(int col, int row, const QString &text) override
    {
        ++writes;
        if (col < 0 || col >= GridCols || row < 0 || row >= GridRows) {
            ++writesOutside;
            return;
        }
        if (row == 0)
            ++headingWrites;
        cells[col][row] = text;
    }

    QString cell(int col, int row) const { return cells[col][row]; }

    std::array<std::array<QString, GridRows>, GridCols> cells;
    int writes = 0;
    int headingWrites = 0;
    int writesOutside = 0;
};

// Every cell whose text differs, as "(col, row): actual != expected" lines.
template <class Grid> std::string differences(const Grid &actual, const MemoryGrid &expected)
{
    std::string report;
    for (int col = 0; col < GridCols; ++col)
        for (int row = 0; row < GridRows; ++row)
            if (actual.cell(col, row) != expected.cell(col, row))
                report += "(" + std::to_string(col) + ", " + std::to_string(row) + "): \""
                    + actual.cell(col, row).toStdString() + "\" != \"" + expected.cell(col, row).toStdString() + "\"\n";
    return report;
}
