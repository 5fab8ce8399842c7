// The cost of one "Tabelle erzeugen" in the real window: the handler (table and
// 407 cell writes) beside the repaint of the visible grid that follows it.

#include "tapplication.h"
#include "Unit1.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; of 300
// values index 150 is the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Starts below the fixed rows, so the headings stay.
void clearTable(TStringGrid &grid)
{
    for (int col = 0; col < grid.colCount(); ++col)
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            grid.setCell(col, row, {});
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    application.createForm(Form1);
    Form1->show();
    // Waits until the window is on screen, as painting it earlier would not measure a visible
    // grid.
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    TStringGrid &grid = *Form1->StringGrid1;

    constexpr int runs = 300;
    std::vector<double> fresh, again, repaint;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        clearTable(grid);
        // Handles the repaint that clearing asked for before the clock starts.
        QCoreApplication::processEvents();
        timer.start();
        Form1->Button1Click(Form1->Button1);
        fresh.push_back(double(timer.nsecsElapsed()));
        timer.start();
        // Unlike update(), repaint() paints before it returns, so the timer covers the painting.
        grid.viewport()->repaint();
        repaint.push_back(double(timer.nsecsElapsed()));
        timer.start();
        // No clearing in between, so this click meets a table already filled.
        Form1->Button1Click(Form1->Button1);
        again.push_back(double(timer.nsecsElapsed()));
        QCoreApplication::processEvents();
    }
    std::printf("{\"handler_fresh_ns\": %.0f, \"handler_again_ns\": %.0f, \"repaint_ns\": %.0f, \"runs\": %d}\n",
                median(fresh), median(again), median(repaint), runs);
    return 0;
}
