// Descriptions and components: what a form is built of, descriptions that fail it, fonts as
// descriptions give them, the close button and what assistive technology reads.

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
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

TEST_F(MainWindow, ControlsAreTheDescribedOnesInCreationOrder)
{
    QStringList order;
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
    EXPECT_EQ(grid().rowCount(), 67);
    EXPECT_EQ(grid().fixedRows(), 1);
}

TEST_F(MainWindow, ShowsOnlyTheHeadingRowAfterStart)
{
    EXPECT_EQ(differences(grid(), expectedAfterCreation()), "");
}

TEST_F(MainWindow, AssistiveTechnologyReadsEveryCellAndHeading)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid());
    ASSERT_NE(view, nullptr);
    QAccessibleTableInterface *table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 12);
    EXPECT_EQ(table->rowCount(), 66);
    const MemoryGrid expected = expectedAfterGenerate();
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_EQ(table->cellAt(row, col)->text(QAccessible::Name), expected.cell(col, grid().gridRow(row)))
                << col << "," << grid().gridRow(row);
    EXPECT_EQ(table->columnDescription(0), u" Summe k"_s);
    EXPECT_EQ(table->columnDescription(11), u" 11 W\u00FCrfel"_s);
}

TEST(FormDescription, ThatDoesNotFitItsFormFailsNamingWhy)
{
    ComponentRegistry withUnsignalled = ComponentRegistry::standard();
    withUnsignalled.add<TUnsignalledButton>();
    struct Case {
        const char *what;
        std::function<void()> create;
        const char *message;
    };
    const Case cases[] = {
        {"a missing handler", [] { TForm::create<TMisspeltHandlerForm>(); },
         "TMisspeltHandlerForm: Button1.OnClick names the handler Button1Klick, which TMisspeltHandlerForm does not "
         "have"},
        {"a missing control", [] { TForm::create<TMissingControlForm>(); },
         "TMissingControlForm: field Button2 has no control in :/forms/TMissingControlForm.ui"},
        {"no description", [] { TForm::create<TUndescribedForm>(); },
         "TUndescribedForm: no form description :/forms/TUndescribedForm.ui"},
        {"a misspelt class", [] { TForm::create<TMisspeltClassForm>(); },
         "TMisspeltClassForm: cannot load :/forms/TMisspeltClassForm.ui: Button1 has the unknown class TButon"},
        {"a class that is no component", [] { TForm::create<TForeignClassForm>(); },
         "TForeignClassForm: cannot load :/forms/TForeignClassForm.ui: Edit1 has the unknown class TEdit"},
        {"a misspelt event", [] { TForm::create<TMisspeltEventForm>(); },
         "TMisspeltEventForm: cannot load :/forms/TMisspeltEventForm.ui: Button1.OnClik is no property of TButton"},
        {"a misspelt setting", [] { TForm::create<TMisspeltSettingForm>(); },
         "TMisspeltSettingForm: cannot load :/forms/TMisspeltSettingForm.ui: StringGrid1.DefaultRowHieght is no "
         "property of TStringGrid"},
        {"a misspelt property of the form", [] { TForm::create<TMisspeltCaptionForm>(); },
         "TMisspeltCaptionForm: cannot load :/forms/TMisspeltCaptionForm.ui: Form1.Captoin is no property of "
         "TMisspeltCaptionForm"},
        {"an unknown enumerator", [] { TForm::create<TUnknownEnumeratorForm>(); },
         "TUnknownEnumeratorForm: cannot load :/forms/TUnknownEnumeratorForm.ui: BitBtn1.Kind has the value "
         "TBitBtn::bkClos, which TBitBtn::Kind does not have"},
        {"a misspelt option", [] { TForm::create<TUnknownOptionForm>(); },
         "TUnknownOptionForm: cannot load :/forms/TUnknownOptionForm.ui: StringGrid1.Options has the value "
         "TStringGrid::goHorzLines, which TStringGrid::GridOption does not have"},
        {"an option the grid does not have", [] { TForm::create<TRowSelectForm>(); },
         "TRowSelectForm: cannot load :/forms/TRowSelectForm.ui: StringGrid1.Options has the value "
         "TStringGrid::goRowSelect, which TStringGrid::GridOption does not have"},
        {"a misspelt colour name", [] { TForm::create<TUnknownColourForm>(); },
         "TUnknownColourForm: cannot load :/forms/TUnknownColourForm.ui: StringGrid1.FixedColor has the colour yelow, "
         "which is none"},
        {"a layout", [] { TForm::create<TLayoutForm>(); },
         "TLayoutForm: cannot load :/forms/TLayoutForm.ui: Form1 has the element <layout>, which forms do not support"},
        {"an action", [] { TForm::create<TActionForm>(); },
         "TActionForm: cannot load :/forms/TActionForm.ui: Form1 has the element <action>, which forms do not support"},
        {"a custom widget that is no component", [] { TForm::create<TForeignCustomWidgetForm>(); },
         "TForeignCustomWidgetForm: cannot load :/forms/TForeignCustomWidgetForm.ui: the custom widget QwtPlot is "
         "neither the form nor a component"},
        {"a fixed column", [] { TForm::create<TFixedColumnForm>(); },
         "TFixedColumnForm: cannot load :/forms/TFixedColumnForm.ui: StringGrid1.FixedCols is 1, where TStringGrid "
         "takes 0 only"},
        {"two fixed rows", [] { TForm::create<TTwoFixedRowsForm>(); },
         "TTwoFixedRowsForm: cannot load :/forms/TTwoFixedRowsForm.ui: StringGrid1.FixedRows is 2, where TStringGrid "
         "takes 0 to 1"},
        {"a picture on a label", [] { TForm::create<TLabelPictureForm>(); },
         "TLabelPictureForm: cannot load :/forms/TLabelPictureForm.ui: Label1.pixmap is a property that TLabel does "
         "not take from a description"},
        {"a control inside another", [] { TForm::create<TNestedControlForm>(); },
         "TNestedControlForm: cannot load :/forms/TNestedControlForm.ui: Label1 holds the control Button1, where "
         "controls sit on the form alone"},
        {"an event whose signal its class lacks", [&] { TForm::create<TUnsignalledEventForm>(withUnsignalled); },
         "TUnsignalledEventForm: Button1.OnPress is raised by the signal pressHandled(), which TUnsignalledButton "
         "does not have"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.create();
            ADD_FAILURE() << "the form was created";
        } catch (const FormError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FormDescription, InPointsScalesAsInPixels)
{
    const auto inPixels = TForm::create<TForm1>();
    const auto inPoints = TForm::create<TPointSizeForm>();
    EXPECT_EQ(QFontInfo(inPoints->font()).pixelSize(), QFontInfo(inPixels->font()).pixelSize());
    EXPECT_EQ(QFontInfo(inPoints->Label1->font()).pixelSize(), QFontInfo(inPixels->Label1->font()).pixelSize());
    EXPECT_EQ(inPoints->Label1->geometry(), screenScale(*inPoints).apply(QRect(20, 16, 300, 20)));
}

#ifdef Q_OS_LINUX
TEST(FormDescription, LoadsNoQtDesignerPlugin)
{
    QStringList plugins;
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths)
        plugins += QDir(path + u"/designer"_s).entryList(QDir::Files);
    ASSERT_FALSE(plugins.isEmpty()) << "no Qt Designer plugin on the library paths to leave alone";

    const auto form = TForm::create<TForm1>();
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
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
    const Read reads[] = {
        {"11 pixels", 11, 0, 96, -11},           {"11 pixels on any screen", 11, 0, 144, -11},
        {"8 points at 96 dpi", 0, 8, 96, -11},   {"8 points at 144 dpi", 0, 8, 144, -16},
        {"12 points at 96 dpi", 0, 12, 96, -16},
    };
    for (const auto &r : reads) {
        QFont font(u"MS Sans Serif"_s);
        if (r.pixelSize > 0)
            font.setPixelSize(r.pixelSize);
        else
            font.setPointSize(r.pointSize);
        EXPECT_EQ(FontHeight::of(font, r.pixelsPerInch), r.height) << r.what;
    }

    QFont eleven(u"MS Sans Serif"_s);
    eleven.setPixelSize(11);
    struct Given {
        const char *what;
        int height;
        int pixelSize;
    };
    const Given givens[] = {
        {"a character height", -16, 16},
        {"the cell height of an 11-pixel font", QFontMetrics(eleven).height(), 11},
        {"no height", 0, 11},
    };
    for (const auto &g : givens) {
        QWidget widget;
        widget.setFont(eleven);
        FontHeight::apply(&widget, g.height);
        EXPECT_EQ(widget.font().pixelSize(), g.pixelSize) << g.what;
        // A form's or a label's FontHeight reads back as it was given.
        TLabel label;
        label.setFont(eleven);
        label.setFontHeight(g.height);
        EXPECT_EQ(label.fontHeight(), g.height == 0 ? -11 : g.height) << g.what << ", read back";
    }
}

TEST(CloseButton, RunsItsHandlerOnceItsFormHasClosedAndKeepsACaptionOfItsOwn)
{
    const auto form = TForm::create<TCloseButtonForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->BitBtn1->text(), u"&Fertig"_s);
    EXPECT_EQ(form->BitBtn2->text(), u"&Schlie\u00DFen"_s);
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(form->visibleAtClicks, QList<bool>{false});
    EXPECT_FALSE(form->isVisible());
}
