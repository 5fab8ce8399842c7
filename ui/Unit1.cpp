/*
 * Two form handlers fill StringGrid1 through free functions that need only a CellGrid: one writes
 * the headings, the other recomputes the shared table and writes labels and counts.
 */
#include "Unit1.h"

#include "cellgrid.h"
#include "combinationtable.h"

using namespace Qt::StringLiterals;

TForm1 *Form1 = nullptr;

void writeHeadingRow(CellGrid &grid)
{
    grid.setCell(0, 0, u" Summe k"_s);
    for (int n = 1; n <= MaxDice; ++n)
        grid.setCell(n, 0, u" "_s + QString::number(n) + u" Würfel"_s);
}

void writeTable(CellGrid &grid)
{
    // The loop below starts at 2, so the row for one die rests on this reset.
    ResetTable();
    for (int n = 2; n <= MaxDice; ++n)
        ComputeRow(n);

    // Row 0 holds the headings, so sum k lands in row k.
    for (int k = 1; k <= MaxSum; ++k)
        grid.setCell(0, k, QString::number(k));

    // Sums that n dice cannot reach stay empty.
    for (int n = 1; n <= MaxDice; ++n)
        for (int k = n; k <= Faces * n; ++k)
            grid.setCell(n, k, QString::number(combinations(n, k)));
}

void TForm1::FormCreate(TObject * /*Sender*/)
{
    writeHeadingRow(*StringGrid1);
}

void TForm1::Button1Click(TObject * /*Sender*/)
{
    // A repeated click recomputes everything and overwrites the same cells.
    writeTable(*StringGrid1);
}

#include "moc_Unit1.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
