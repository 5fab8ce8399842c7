#pragma once

#include "dicecounts.h"
#include "memorygrid.h"

// The texts a user should see, built from the closed formula rather than the program's table.
inline MemoryGrid expectedAfterCreation()
{
    MemoryGrid grid;
    grid.cells[0][0] = QStringLiteral(" Summe k");
    for (int n = 1; n <= 11; ++n)
        grid.cells[n][0] = QStringLiteral(" %1 W\u00FCrfel").arg(n);
    return grid;
}

inline MemoryGrid expectedAfterGenerate()
{
    MemoryGrid grid = expectedAfterCreation();
    for (int k = 1; k <= 66; ++k)
        grid.cells[0][k] = QString::number(k);
    for (int n = 1; n <= 11; ++n)
        for (int k = 1; k <= 66; ++k)
            if (const auto count = closedFormCount(n, k); count > 0)
                grid.cells[n][k] = QString::number(count);
    return grid;
}
