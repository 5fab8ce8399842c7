/*
 * Checks how CellTextModel announces writes: they are gathered until the event loop runs, then
 * sent as one range, separately for cells and heading. Writes use grid rows, heading included,
 * while model indexes count from the row below it.
 */
#include "celltextmodel.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class Announcements : public ::testing::Test
{
protected:
    void SetUp() override { model.resize(12, 67, 1); }

    // Declared before the spies, which attach to it as they are constructed.
    CellTextModel model;
    QSignalSpy cellsChanged{&model, &QAbstractItemModel::dataChanged};
    QSignalSpy headingChanged{&model, &QAbstractItemModel::headerDataChanged};
};

} // namespace

TEST_F(Announcements, ComeOnceForAllWritesOfOneTurnAsTheirBoundingRange)
{
    model.setCell(2, 7, QStringLiteral("6"));
    model.setCell(11, 66, QStringLiteral("1"));
    model.setCell(0, 1, QStringLiteral("1"));
    EXPECT_EQ(model.cell(11, 66), QStringLiteral("1"));
    EXPECT_EQ(cellsChanged.count(), 0);

    QCoreApplication::processEvents();
    ASSERT_EQ(cellsChanged.count(), 1);
    // Writes touched columns 0 to 11 and grid rows 1 to 66; less the heading row, these are model
    // rows 0 to 65.
    EXPECT_EQ(cellsChanged[0][0].toModelIndex(), model.index(0, 0));
    EXPECT_EQ(cellsChanged[0][1].toModelIndex(), model.index(65, 11));
    EXPECT_EQ(headingChanged.count(), 0);
}

TEST_F(Announcements, ForTheHeadingRowAreHeaderChanges)
{
    model.setCell(3, 0, QStringLiteral(" 3 W\u00FCrfel"));
    model.setCell(5, 0, QStringLiteral(" 5 W\u00FCrfel"));
    QCoreApplication::processEvents();
    ASSERT_EQ(headingChanged.count(), 1);
    EXPECT_EQ(headingChanged[0][0].value<Qt::Orientation>(), Qt::Horizontal);
    // Sections 3 and 5 were written; the range spans 4 as well.
    EXPECT_EQ(headingChanged[0][1].toInt(), 3);
    EXPECT_EQ(headingChanged[0][2].toInt(), 5);
    EXPECT_EQ(cellsChanged.count(), 0);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral(" 5 W\u00FCrfel"));
}

TEST_F(Announcements, AreNotMadeForUnchangedTextsOrWritesOutsideTheGrid)
{
    model.setCell(4, 9, QStringLiteral("56"));
    QCoreApplication::processEvents();
    // Drops the announcement of the first write, which really changed the text.
    cellsChanged.clear();
    model.setCell(4, 9, QStringLiteral("56"));
    // Columns run from 0 to 11 and rows from 0 to 66, so these writes each miss by one.
    model.setCell(12, 9, QStringLiteral("x"));
    model.setCell(4, 67, QStringLiteral("x"));
    model.setCell(-1, 0, QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(cellsChanged.count(), 0);
    EXPECT_EQ(headingChanged.count(), 0);
}

TEST_F(Announcements, PendingBeforeAResizeAreCoveredByTheReset)
{
    // Created after SetUp, so the fixture's own resize is not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setCell(4, 9, QStringLiteral("56"));
    model.resize(12, 67, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(cellsChanged.count(), 0);
    EXPECT_EQ(model.cell(4, 9), QStringLiteral("56"));
}

int main(int argc, char *argv[])
{
    // The delayed announcements need an application object for processEvents() to deliver them.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
