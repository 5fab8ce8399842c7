/*
 * Runs the program's heading and table writers on a grid in memory and checks the texts they leave
 * there. Whole grids are compared with ones built from the closed formula, where an empty text
 * from differences means they agree. Single cells are compared with literals, which do not depend
 * on that formula. The grid's write counters show what the texts cannot: cells written needlessly,
 * twice or out of range.
 */
#include "expectedgrid.h"
#include "memorygrid.h"
#include "Unit1.h"

#include <gtest/gtest.h>

namespace {

struct Cell {
    int col, row;
    const char16_t *text;
};

} // namespace

TEST(HeadingRow, IsTheOnlyThingWrittenOnCreation)
{
    MemoryGrid grid;
    writeHeadingRow(grid);
    EXPECT_EQ(differences(grid, expectedAfterCreation()), "");
    EXPECT_EQ(grid.writes, 12);
    EXPECT_EQ(grid.writesOutside, 0);
}

TEST(HeadingRow, TextsHaveOneBlankBeforeTheNumberAndAnUmlaut)
{
    MemoryGrid grid;
    writeHeadingRow(grid);
    const Cell headings[] = {
        {0, 0, u" Summe k"},         {1, 0, u" 1 W\u00FCrfel"},   {9, 0, u" 9 W\u00FCrfel"},
        {10, 0, u" 10 W\u00FCrfel"}, {11, 0, u" 11 W\u00FCrfel"},
    };
    for (const auto &c : headings)
        EXPECT_EQ(grid.cell(c.col, c.row), QString::fromUtf16(c.text)) << "cell (" << c.col << ", " << c.row << ")";
}

TEST(Generate, FillsEveryCellAsExpected)
{
    MemoryGrid grid;
    writeHeadingRow(grid);
    writeTable(grid);
    EXPECT_EQ(differences(grid, expectedAfterGenerate()), "");
}

TEST(Generate, WritesTheKnownCellsAndLeavesImpossibleSumsEmpty)
{
    MemoryGrid grid;
    writeTable(grid);
    std::vector<Cell> cells = {
        {0, 1, u"1"},   {0, 66, u"66"}, {1, 7, u""},     {2, 1, u""},    {2, 7, u"6"},    {2, 12, u"1"},  {2, 13, u""},
        {3, 10, u"27"}, {3, 11, u"27"}, {4, 14, u"146"}, {11, 11, u"1"}, {11, 12, u"11"}, {11, 66, u"1"},
    };
    // One die gives each sum from 1 to 6 in one way.
    for (int k = 1; k <= 6; ++k)
        cells.push_back({1, k, u"1"});
    // Eleven dice show at least 11, so the smaller sums stay empty rather than 0.
    for (int k = 1; k <= 10; ++k)
        cells.push_back({11, k, u""});
    for (const auto &c : cells)
        EXPECT_EQ(grid.cell(c.col, c.row), QString::fromUtf16(c.text)) << "cell (" << c.col << ", " << c.row << ")";
}

TEST(Generate, WritesEightDigitCountsWholeWithoutSeparators)
{
    MemoryGrid grid;
    writeTable(grid);
    // Turning every die over maps sum k to 77 - k, so 38 and 39 have the same count, the largest
    // in the table.
    for (int k : {38, 39})
        EXPECT_EQ(grid.cell(11, k), QStringLiteral("25090131")) << "k = " << k;
}

TEST(Generate, Writes407CellsNoneInTheHeadingRow)
{
    MemoryGrid grid;
    writeHeadingRow(grid);
    const int creationWrites = grid.writes;
    writeTable(grid);
    // The sums take 66 cells, and n dice have 5n + 1 possible sums, which adds up to 341 for n
    // from 1 to 11: 66 + 341 = 407. Impossible sums are thus not written at all, not even as empty
    // texts.
    EXPECT_EQ(grid.writes - creationWrites, 407);
    EXPECT_EQ(grid.headingWrites, 12);
    EXPECT_EQ(grid.writesOutside, 0);
}

TEST(Generate, SecondActivationLeavesEveryCellAsItWas)
{
    MemoryGrid grid;
    writeHeadingRow(grid);
    writeTable(grid);
    const MemoryGrid first = grid;
    writeTable(grid);
    EXPECT_EQ(differences(grid, first), "");
    EXPECT_EQ(grid.headingWrites, 12);
}
