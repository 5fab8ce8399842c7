// Forms opened and saved by Qt Designer's own code, with the components' plugin: a form window of
// Designer's, off the screen, takes each description and gives the text Designer saves, and the
// layer builds the same form from both. Part of the description tests.
#include "formdifference.h"
#include "formerror.h"
#include "loadingforms.h"
#include "published.h"
#include "standardcomponents.h"
#include "tbitbtn.h"
#include "testforms.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDesignerComponents>
#include <QDesignerDynamicPropertySheetExtension>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QRect>
#include <QStringList>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Designer's core with the plugins it finds, the components' among them, made once.
QDesignerFormEditorInterface *designer()
{
    static QDesignerFormEditorInterface *core = [] {
        QDesignerFormEditorInterface *made = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializeResources();
        QDesignerComponents::initializePlugins(made);
        // Which form windows ask for the features Designer has, and which follows the property editor.
        made->setPropertyEditor(QDesignerComponents::createPropertyEditor(made, nullptr));
        new QDesignerIntegration(made, made);
        return made;
    }();
    return core;
}

// A form window of Designer's, as File > Open makes one.
class DesignerWindow
{
public:
    explicit DesignerWindow(const QByteArray &description)
        : m_window(designer()->formWindowManager()->createFormWindow(nullptr, Qt::Window))
    {
        QByteArray text = description;
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        QString error;
        m_opened = m_window->setContents(&buffer, &error);
        m_error = error.toStdString();
    }
    ~DesignerWindow() { delete m_window; }
    DesignerWindow(const DesignerWindow &) = delete;
    DesignerWindow &operator=(const DesignerWindow &) = delete;

    bool opened() const { return m_opened; }
    const std::string &error() const { return m_error; }
    // What File > Save writes.
    QByteArray saved() const { return m_window->contents().toUtf8(); }

    QWidget *control(const QString &name) const { return m_window->mainContainer()->findChild<QWidget *>(name); }

    QDesignerPropertySheetExtension *sheet(QWidget *control) const
    {
        return qt_extension<QDesignerPropertySheetExtension *>(designer()->extensionManager(), control);
    }

    // As the property editor sets a property of a control.
    void set(const QString &control, const QString &property, const QVariant &value) const
    {
        m_window->cursor()->setWidgetProperty(this->control(control), property, value);
    }

private:
    QDesignerFormWindowInterface *m_window;
    bool m_opened = false;
    std::string m_error;
};

} // namespace

TEST(QtDesigner, SavesEveryFormAsTheSameForm)
{
    for (const auto &[formClass, makeForm] : loadingForms()) {
        SCOPED_TRACE(formClass.toStdString());
        const QByteArray original = descriptionOf(formClass);
        const DesignerWindow window(original);
        ASSERT_TRUE(window.opened()) << window.error();
        const QByteArray saved = window.saved();

        const std::unique_ptr<TForm> fromOriginal = makeForm();
        const std::unique_ptr<TForm> fromSaved = makeForm();
        buildDescription(*fromOriginal, original);
        try {
            buildDescription(*fromSaved, saved);
        } catch (const FormError &error) {
            ADD_FAILURE() << error.what() << "\n" << saved.toStdString();
            continue;
        }
        EXPECT_EQ(formDifference(*fromOriginal, *fromSaved).toStdString(), "") << saved.toStdString();
    }
}

// One change made in Designer, a control moved or a caption changed, is what the saved form
// changes, and nothing else.
TEST(QtDesigner, SavesAChangeAndNothingElse)
{
    struct Change {
        const char *control;
        const char *property;
        QVariant value;
    };
    const Change changes[] = {
        {"Button1", "geometry", QRect(40, 200, 105, 49)},
        {"Label1", "text", u"Kombinationen"_s},
        {"StringGrid1", "ColCount", 7},
        {"BitBtn1", "Kind", QVariant::fromValue(TBitBtn::bkCustom)},
    };
    const QByteArray original = descriptionOf(u"TForm1"_s);
    for (const Change &change : changes) {
        SCOPED_TRACE(std::string(change.control) + "." + change.property);
        const DesignerWindow window(original);
        ASSERT_TRUE(window.opened()) << window.error();
        window.set(QString::fromLatin1(change.control), QString::fromLatin1(change.property), change.value);
        const QByteArray saved = window.saved();

        TForm1 expected;
        buildDescription(expected, original);
        expected.findChild<QWidget *>(QString::fromLatin1(change.control))->setProperty(change.property, change.value);
        TForm1 fromSaved;
        try {
            buildDescription(fromSaved, saved);
        } catch (const FormError &error) {
            ADD_FAILURE() << error.what() << "\n" << saved.toStdString();
            continue;
        }
        EXPECT_EQ(formDifference(expected, fromSaved).toStdString(), "") << saved.toStdString();
    }
}

// Designer's property editor offers each component what its class publishes, and the object's
// name; a number out of its ranges takes the nearest value in them.
TEST(QtDesigner, OffersThePublishedPropertiesAlone)
{
    const DesignerWindow window(descriptionOf(u"TForm1"_s));
    ASSERT_TRUE(window.opened()) << window.error();
    for (const char *name : {"Label1", "Button1", "StringGrid1", "BitBtn1"}) {
        SCOPED_TRACE(name);
        QWidget *control = window.control(QString::fromLatin1(name));
        QDesignerPropertySheetExtension *sheet = window.sheet(control);
        ASSERT_TRUE(sheet);
        QStringList offered;
        for (int index = 0; index < sheet->count(); ++index)
            if (sheet->isVisible(index))
                offered.append(sheet->propertyName(index));
        QStringList published{u"objectName"_s};
        for (const PublishedProperty &property : publishedProperties(*control->metaObject()))
            published.append(QString::fromLatin1(property.name));
        offered.sort();
        published.sort();
        EXPECT_EQ(offered.join(u' ').toStdString(), published.join(u' ').toStdString());
        const auto *dynamic =
            qt_extension<QDesignerDynamicPropertySheetExtension *>(designer()->extensionManager(), control);
        ASSERT_TRUE(dynamic);
        EXPECT_FALSE(dynamic->dynamicPropertiesAllowed()) << "the property editor's + adds a property to it";
    }

    struct Number {
        const char *control;
        const char *property;
        int given;
        int taken;
    };
    const Number numbers[] = {
        {"StringGrid1", "ColCount", 0, 1},    {"StringGrid1", "ColCount", 300, 256}, {"StringGrid1", "FixedRows", 5, 1},
        {"StringGrid1", "FixedCols", 1, 0},   {"StringGrid1", "RowCount", 40, 40},   {"Label1", "FontHeight", 0, -1},
        {"Label1", "FontHeight", 2000, 1000}, {"Label1", "FontHeight", -12, -12},
    };
    for (const Number &number : numbers) {
        SCOPED_TRACE(std::string(number.control) + "." + number.property + " " + std::to_string(number.given));
        window.set(QString::fromLatin1(number.control), QString::fromLatin1(number.property), number.given);
        QWidget *control = window.control(QString::fromLatin1(number.control));
        QDesignerPropertySheetExtension *sheet = window.sheet(control);
        EXPECT_EQ(sheet->property(sheet->indexOf(QString::fromLatin1(number.property))).toInt(), number.taken);
    }
}

// The widget box offers the components of a plugin's registry in a group of their own, in the
// order registered, those of a program's own plugin too, and drops each as a control that a form
// built with that registry builds.
TEST(QtDesigner, DropsComponentsThatAFormBuilds)
{
    designer();
    ComponentRegistry programs = standardComponents();
    programs.add<TPressButton>();
    // One of the program's says no size for a new one, and is left out, saying why.
    const struct {
        const char *what;
        const char *plugin;
        const ComponentRegistry &components;
        const char *classes;
        const char *warning;
    } plugins[] = {
        {"the standard components", KUBOLAN_DESIGNER_PLUGIN, testComponents(), "TLabel TButton TBitBtn TStringGrid",
         ""},
        {"a program's own", KUBOLAN_PROGRAMS_DESIGNER_PLUGIN, programs,
         "TLabel TButton TBitBtn TStringGrid TPressButton",
         "the form components' plugin leaves TBareLabel out: TBareLabel gives Qt Designer no size for a new one: it "
         "declares Q_CLASSINFO(\"NewSize\", \"75x25\")"},
    };
    for (const auto &plugin : plugins) {
        SCOPED_TRACE(plugin.what);
        QPluginLoader loader(QString::fromUtf8(plugin.plugin));
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (message.startsWith(u"the form components' plugin"_s))
                    warnings.append(message);
            });
        auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
        qInstallMessageHandler(before);
        ASSERT_TRUE(collection) << loader.errorString().toStdString();
        EXPECT_EQ(warnings.join(u'\n').toStdString(), plugin.warning);
        QStringList classes;
        for (QDesignerCustomWidgetInterface *component : collection->customWidgets()) {
            SCOPED_TRACE(component->name().toStdString());
            classes.append(component->name());
            EXPECT_EQ(component->group(), collection->customWidgets().front()->group());
            EXPECT_FALSE(component->toolTip().isEmpty());
            const QString dom = component->domXml();
            const qsizetype from = dom.indexOf(u"<widget");
            const qsizetype to = dom.indexOf(u"</widget>") + 9;
            ASSERT_TRUE(from >= 0 && to > from) << dom.toStdString();
            const QByteArray description =
                uR"(<ui version="4.0"><class>TForm</class><widget class="TForm" name="Form">%1</widget></ui>)"_s
                    .arg(dom.mid(from, to - from))
                    .toUtf8();
            TForm form;
            try {
                const QList<QWidget *> controls = buildDescription(form, description, plugin.components);
                ASSERT_EQ(controls.size(), 1);
                EXPECT_EQ(controls.front()->metaObject()->className(), component->name());
            } catch (const FormError &error) {
                ADD_FAILURE() << error.what() << "\n" << description.toStdString();
            }
        }
        EXPECT_EQ(classes.join(u' ').toStdString(), plugin.classes);
    }
}

// Designer draws the label in the face and size the program does, so that its caption fits as
// it does there.
TEST(QtDesigner, ShowsTheLabelAsTheProgramDoes)
{
    const DesignerWindow window(descriptionOf(u"TForm1"_s));
    ASSERT_TRUE(window.opened()) << window.error();
    const auto *shown = qobject_cast<QLabel *>(window.control(u"Label1"_s));
    ASSERT_TRUE(shown);
    const auto program = TForm::create<TForm1>(testComponents());
    EXPECT_EQ(QFontInfo(shown->font()).family().toStdString(),
              QFontInfo(program->Label1->font()).family().toStdString());
    EXPECT_EQ(QFontInfo(shown->font()).pixelSize(), QFontInfo(program->Label1->font()).pixelSize());
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width())
        << "the caption is cut off";
}

// A new form starts from a description that the layer builds as an empty form of the class it
// is made for, and that Designer opens and saves as the same form.
TEST(QtDesigner, StartsANewFormAsTheLayerTakesIt)
{
    QFile file(u":/designer/newform.ui"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray description =
        file.readAll().replace("@CLASS@", "TUndescribedForm").replace("@NAME@", "UndescribedForm");
    TUndescribedForm made;
    try {
        EXPECT_TRUE(buildDescription(made, description).isEmpty());
    } catch (const FormError &error) {
        FAIL() << error.what();
    }
    EXPECT_EQ(made.windowTitle(), u"UndescribedForm"_s);
    const DesignerWindow window(description);
    ASSERT_TRUE(window.opened()) << window.error();
    TUndescribedForm saved;
    try {
        buildDescription(saved, window.saved());
    } catch (const FormError &error) {
        FAIL() << error.what() << "\n" << window.saved().toStdString();
    }
    EXPECT_EQ(formDifference(made, saved).toStdString(), "");
}
