// Descriptions and components: what a form is built of, fonts as descriptions give them, the
// close button and what assistive technology reads.

#include "mainwindow.h"

#include "componentregistry.h"
#include "expectedgrid.h"
#include "fontheight.h"
#include "formerror.h"
#include "memorygrid.h"
#include "testforms.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// Children come in the order they were added, which raising or lowering one of them would change,
// so the comparison checks the creation order as well as the names.
TEST_F(MainWindow, ControlsAreTheDescribedOnesInCreationOrder)
{
    QStringList order;
    // The scrolled widget may also have children that are not widgets, and these do not count as
    // controls.
    for (QObject *child : form->clientArea()->widget()->children())
        if (child->isWidgetType())
            order << child->objectName();
    EXPECT_EQ(order, QStringList({u"Label1"_s, u"Button1"_s, u"StringGrid1"_s, u"BitBtn1"_s}));
    EXPECT_EQ(form->Label1->text(),
              u" Anzahl der Kombinationsm\u00F6glichkeiten f\u00FCr die Kubolan k bei n W\u00FCrfeln"_s);
    EXPECT_EQ(form->Button1->text(), u"Tabelle erzeugen"_s);
    EXPECT_EQ(form->BitBtn1->text(), u"&Schlie\u00DFen"_s);
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    EXPECT_FALSE(form->BitBtn1->isDefault());
    EXPECT_FALSE(form->BitBtn1->autoDefault());
    EXPECT_EQ(grid().colCount(), 12);
    // One fixed heading row and 66 body rows; the item view and its accessible table count the
    // body rows only.
    EXPECT_EQ(grid().rowCount(), 67);
    EXPECT_EQ(grid().fixedRows(), 1);
}

TEST_F(MainWindow, ShowsOnlyTheHeadingRowAfterStart)
{
    EXPECT_EQ(differences(grid(), expectedAfterCreation()), "");
}

TEST_F(MainWindow, AssistiveTechnologyReadsEveryCellAndHeading)
{
    // The table is filled first, so that the comparison below covers the generated texts and not
    // just empty cells.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid());
    // Asserted rather than expected, because the pointer is dereferenced next; the same goes for
    // the table interface below.
    ASSERT_NE(view, nullptr);
    QAccessibleTableInterface *table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 12);
    EXPECT_EQ(table->rowCount(), 66);
    const MemoryGrid expected = expectedAfterGenerate();
    // The accessible table counts from the first body row, so its row 0 is grid row 1, and
    // gridRow() converts. The argument order differs too: cellAt() takes row then column, cell()
    // column then row.
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_EQ(table->cellAt(row, col)->text(QAccessible::Name), expected.cell(col, grid().gridRow(row)))
                << col << "," << grid().gridRow(row);
    // The heading row is not among the table's rows, so its texts are read as column descriptions.
    EXPECT_EQ(table->columnDescription(0), u" Summe k"_s);
    EXPECT_EQ(table->columnDescription(11), u" 11 W\u00FCrfel"_s);
}

TEST(FormDescription, InPointsScalesAsInPixels)
{
    const auto inPixels = TForm::create<TForm1>(standardComponents());
    const auto inPoints = TForm::create<TPointSizeForm>(standardComponents());
    // QFontInfo gives the size in pixels for both forms, whereas QFont::pixelSize() is -1 for a
    // font set in points.
    EXPECT_EQ(QFontInfo(inPoints->font()).pixelSize(), QFontInfo(inPixels->font()).pixelSize());
    EXPECT_EQ(QFontInfo(inPoints->Label1->font()).pixelSize(), QFontInfo(inPixels->Label1->font()).pixelSize());
    EXPECT_EQ(inPoints->Label1->geometry(), runLayout().pointSizeLabel);
}

#ifdef Q_OS_LINUX
TEST(FormDescription, LoadsNoQtDesignerPlugin)
{
    QStringList plugins;
    // Taken before the form is created, so that the last check can tell whether creating it
    // changed the paths.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths)
        plugins += QDir(path + u"/designer"_s).entryList(QDir::Files);
    // With an empty list the loop below would check nothing and the test would pass without
    // proving anything.
    ASSERT_FALSE(plugins.isEmpty()) << "no Qt Designer plugin on the library paths to leave alone";

    const auto form = TForm::create<TForm1>(standardComponents());
    // Read while the form still exists; the file lists what is mapped into this process at that
    // moment, loaded plugins included.
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // The directory is part of the search text, so a library of the same file name mapped from
    // elsewhere does not count.
    for (const QString &plugin : plugins)
        EXPECT_FALSE(mapped.contains("/designer/" + plugin.toUtf8())) << plugin.toStdString();
    EXPECT_EQ(QCoreApplication::libraryPaths(), libraryPaths);
}
#endif

TEST(FontHeight, IsReadAndGivenAsDescriptionsStoreIt)
{
    struct Read {
        const char *what;
        int pixelSize;
        int pointSize;
        int pixelsPerInch;
        int height;
    };
    // A height is negative and in pixels: 8 points at 96 dpi are 8 * 96 / 72 = 10.67, rounded to
    // -11, and at 144 dpi exactly -16. A size already in pixels ignores the resolution.
    const Read reads[] = {
        {"11 pixels", 11, 0, 96, -11},           {"11 pixels on any screen", 11, 0, 144, -11},
        {"8 points at 96 dpi", 0, 8, 96, -11},   {"8 points at 144 dpi", 0, 8, 144, -16},
        {"12 points at 96 dpi", 0, 12, 96, -16},
    };
    for (const auto &r : reads) {
        QFont font(u"MS Sans Serif"_s);
        // Each case sets one of the two sizes and leaves the other 0, which QFont would not accept
        // as a size.
        if (r.pixelSize > 0)
            font.setPixelSize(r.pixelSize);
        else
            font.setPointSize(r.pointSize);
        EXPECT_EQ(FontHeight::of(font, r.pixelsPerInch), r.height) << r.what;
    }

    // In the face a form draws, whose line heights grow with its pixel size.
    QFont eleven = withStandInFace(QFont(u"MS Sans Serif"_s));
    eleven.setPixelSize(11);
    struct Given {
        const char *what;
        int height;
        int pixelSize;
    };
    // The sign chooses the meaning: -16 is a character height of 16 pixels, a positive value is
    // the height of a whole line and leads back to the 11-pixel font, and 0 leaves the font as it
    // was.
    const Given givens[] = {
        {"a character height", -16, 16},
        {"the cell height of an 11-pixel font", QFontMetrics(eleven).height(), 11},
        {"no height", 0, 11},
    };
    for (const auto &g : givens) {
        // A fresh widget for each case, starting at 11 pixels, keeps one case's height from
        // passing for the next one's result.
        QWidget widget;
        widget.setFont(eleven);
        FontHeight::apply(&widget, g.height);
        EXPECT_EQ(widget.font().pixelSize(), g.pixelSize) << g.what;
        // A form's or a label's FontHeight reads back as it was given.
        TLabel label;
        label.setFont(eleven);
        label.setFontHeight(g.height);
        // A height of 0 is not kept as such: the label answers with its font's 11 pixels, as -11.
        EXPECT_EQ(label.fontHeight(), g.height == 0 ? -11 : g.height) << g.what << ", read back";
    }
}

TEST(CloseButton, RunsItsHandlerWithItsFormOpenThenClosesItAndKeepsACaptionOfItsOwn)
{
    const auto form = TForm::create<TCloseButtonForm>(standardComponents());
    form->show();
    ASSERT_TRUE(exposedInTime(form.get()));
    EXPECT_EQ(form->BitBtn1->text(), u"&Fertig"_s);
    EXPECT_EQ(form->BitBtn2->text(), u"&Schlie\u00DFen"_s);
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    // A single true entry means that the handler ran once and that the form was still visible
    // then; the next check sees it closed.
    EXPECT_EQ(form->visibleAtClicks, QList<bool>{true});
    EXPECT_FALSE(form->isVisible());
}

// What a handler throws ends the handler and not the program: the message shows in a message box
// over its form, titled with the application's title, and once the user has closed the box the
// window answers as before.
TEST(HandlerFailure, ShowsItsMessageAndTheProgramGoesOn)
{
    const auto form = TForm::create<THandlerFailureForm>(standardComponents());
    form->show();
    ASSERT_TRUE(exposedInTime(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); })) << "the window never became active";
    const struct {
        const char *what;
        TButton *button;
        QString message;
    } failures[] = {
        {"a form whose description does not fit it", form->Button1,
         u"TMisspeltClassForm: cannot load :/forms/TMisspeltClassForm.ui: Button1 has the unknown class TButon, which "
         u"is none of the form's components (a class of the program's own is added with "
         u"application.components().add<TButon>() before the forms are created): did you mean TButton?"_s},
        {"a standard exception", form->Button2, u"Die Tabelle ist voll."_s},
    };
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.what);
        // The box runs an event loop of its own, in which it is read and closed.
        QString title;
        QString message;
        bool shown = false;
        // Declared after the variables its slot captures by reference, so it is destroyed before
        // them and cannot fire into dead ones.
        QTimer whileOpen;
        QObject::connect(&whileOpen, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Until the box is there and exposed, this tick does nothing and the next one, 20 ms
            // later, looks again.
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            // The stopped timer also tells the wait below that the box was found and read.
            whileOpen.stop();
            title = box->windowTitle();
            message = box->text();
            // The picture has to be taken before the Return key closes the box.
            shown = !shownPicture(*box).isNull();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Started before the click, which may not return until the box has been closed.
        whileOpen.start(20);
        QTest::mouseClick(failure.button, Qt::LeftButton);
        // Both conditions matter: the box was read, and no modal window is left to block the next
        // click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !whileOpen.isActive() && !QApplication::activeModalWidget(); }))
            << "no message box showed, or it stayed";
        // The program file's name up to its first dot, every letter after the first in lower case.
        EXPECT_EQ(title, u"window_test"_s);
        EXPECT_EQ(message, failure.message);
        EXPECT_TRUE(shown) << "the box's picture never showed on the screen";
    }
    // Clicked after both failures, so a count of 1 shows that the form still handles clicks.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(form->clicks, 1) << "the window no longer answers";
}
