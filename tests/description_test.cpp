// Form descriptions read once, as Qt's builder reads them, and built as Qt's builder builds them,
// in a program of its own that makes its own QApplication and no TApplication.
#include "componentregistry.h"
#include "description.h"
#include "descriptionxml.h"
#include "formerror.h"
#include "loadingforms.h"
#include "published.h"
#include "qtsbuilder.h"
#include "readback.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QXmlStreamReader>

#include <functional>
#include <random>

using namespace Qt::StringLiterals;

QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The message of the FormError that building the description throws, or empty where it builds.
QString faultOf(const QByteArray &description, TForm &form, QList<QWidget *> *controls = nullptr)
{
    try {
        const QList<QWidget *> built = buildDescription(form, description);
        if (controls)
            *controls = built;
    } catch (const FormError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A change made to a description: the control and the property it lies in, and what else names
// it, so that a fault it brings can be checked against it.
struct Change {
    QString what;
    QString control;
    QString property;
    // Element names, written <name>, and names or texts, each named whole.
    QStringList names;
    // The name of the element changed.
    QString site = {};

    QString text() const { return u"%1 in %2.%3, naming %4"_s.arg(what, control, property, names.join(u' ')); }
};

// Whether a fault names a name whole, or an element, written <name>, in any case.
bool namesWhole(const QString &fault, const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (name.startsWith(u'<'))
        return fault.contains(name, Qt::CaseInsensitive);
    const QRegularExpression whole(u"(^|\\W)"_s + QRegularExpression::escape(name.trimmed()) + u"($|\\W)"_s);
    return whole.match(fault).hasMatch();
}

// Whether a fault names the very change: the control it lies in, where it lies in one, the
// property, where it lies in one, and what it changed there.
bool namesChange(const QString &fault, const Change &change)
{
    if (!change.control.isEmpty() && !namesWhole(fault, change.control))
        return false;
    if (!change.property.isEmpty() && !namesWhole(fault, change.property))
        return false;
    // And what was changed there, which the control's or the property's element alone does not say.
    const bool sitedInItsElement = change.site == u"widget" || change.site == u"property";
    for (qsizetype i = 0; i < change.names.size(); ++i) {
        const QString &name = change.names[i];
        if ((i == 0 && sitedInItsElement) || name == change.control || name == change.property)
            continue;
        if (namesWhole(fault, name))
            return true;
    }
    return false;
}

// An element of a description, with the control and the property it lies in.
struct Site {
    Element *element;
    QString control;
    QString property;
};

void collect(Element &element, QString control, QString property, QList<Site> &sites)
{
    // A stacking order lies in the form's element, and is the form's, as its tab order is.
    if (element.is(u"widget"))
        control = element.attribute(u"name");
    if (element.is(u"zorder"))
        control.clear();
    if (element.is(u"property") && !control.isEmpty())
        property = element.attribute(u"name");
    sites.append({&element, control, property});
    for (Element &child : element.children)
        collect(child, control, property, sites);
}

// What names an element: its name, its name attribute and its text.
QStringList namesOf(const Element &element)
{
    return {u'<' + element.name + u'>', element.attribute(u"name"), element.text.trimmed()};
}

bool wellFormed(const QByteArray &text)
{
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// What names a value given: itself, or, where it is empty, the words for an empty one.
QStringList namesOfValue(const QString &text)
{
    return text.isEmpty() ? QStringList{u"an empty value"_s, u"nothing"_s} : QStringList{text};
}

// Changes of every kind that a hand or a tool may make to a description.
class Mutator
{
public:
    explicit Mutator(std::mt19937 &random)
        : m_random(random)
    {
    }

    Change mutate(Element &root)
    {
        QList<Site> sites;
        collect(root, {}, {}, sites);
        const Site site = sites[pick(sites.size())];
        Element &element = *site.element;
        Change change{.what = {},
                      .control = site.control,
                      .property = site.property,
                      .names = namesOf(element),
                      .site = element.name};
        switch (pick(10)) {
        case 0: // The element name in another case.
            change.what = u"the element's name in another case"_s;
            element.name = otherCase(element.name);
            break;
        case 1: // The root renamed or nested.
            change = {.what = u"the root renamed or nested"_s,
                      .control = {},
                      .property = {},
                      .names = {u"<ui>"_s},
                      .site = root.name};
            if (pick(2) == 0)
                root.name = pickOf({u"UI"_s, u"Ui"_s, u"uI"_s, u"uix"_s, u"form"_s});
            else
                root =
                    Element{.name = pickOf({u"document"_s, u"ui"_s}), .attributes = {}, .text = {}, .children = {root}};
            change.names.append(u'<' + root.name + u'>');
            break;
        case 2: // Blanks around a value.
            change.what = u"blanks around a value"_s;
            if (element.children.isEmpty())
                element.text = pickOf({u" "_s, u"\n      "_s, u"\t"_s, {}}) + element.text
                    + pickOf({u" "_s, u"\n     "_s, u"\t"_s, {}});
            break;
        case 3: // A value of another kind.
            change.what = u"a value of another kind"_s;
            if (element.children.isEmpty() && !element.is(u"class"))
                element.name = pickOf({u"number"_s, u"string"_s, u"cstring"_s, u"bool"_s, u"enum"_s, u"set"_s,
                                       u"double"_s, u"uint"_s, u"longlong"_s, u"float"_s, u"char"_s});
            else if (element.is(u"rect") || element.is(u"color") || element.is(u"font"))
                element.name = pickOf({u"size"_s, u"point"_s, u"rect"_s, u"color"_s, u"font"_s, u"palette"_s});
            change.names.append(u'<' + element.name + u'>');
            break;
        case 4: // A number out of range, or none.
            change.what = u"a number out of range, or none"_s;
            if (element.children.isEmpty())
                element.text = pickOf({u"-1"_s,
                                       u"0"_s,
                                       u"1"_s,
                                       u"2"_s,
                                       u"7"_s,
                                       u"255"_s,
                                       u"256"_s,
                                       u"2147483647"_s,
                                       u"-2147483649"_s,
                                       u"99999999999"_s,
                                       u"1.5"_s,
                                       u"0x10"_s,
                                       u"abc"_s,
                                       {},
                                       u"true"_s});
            change.names += namesOfValue(element.text);
            break;
        case 5: // An enumerator unknown, foreign or differently spelt.
            change.what = u"an enumerator unknown, foreign or differently spelt"_s;
            if (element.is(u"enum") || element.is(u"set")) {
                QStringList keys = element.text.split(u'|');
                QString &key = keys[pick(keys.size())];
                const QString bare = key.section(u"::"_s, -1);
                key = pickOf({bare,
                              u"TDrawGrid::"_s + bare,
                              bare.toLower(),
                              bare.chopped(1),
                              u"TStringGrid::goEditing"_s,
                              u"TStringGrid::goRangeSelect"_s,
                              u"TBitBtn::bkCustom"_s,
                              u"Qt::AlignLeft"_s,
                              u"TBitBtn::Kind::"_s + bare,
                              {}});
                element.text = keys.join(u'|');
                change.names += namesOfValue(key);
            }
            break;
        case 6: // An element more.
            change.what = u"an element more"_s;
            if (!element.children.isEmpty() || element.text.isEmpty()) {
                const Element extra = extraElement(element);
                // A control more is the control the change lies in.
                if (extra.is(u"widget") && element.is(u"widget"))
                    change = {.what = change.what, .control = {}, .property = {}, .names = {}, .site = extra.name};
                change.names += namesOf(extra);
                for (const Element &inside : extra.children)
                    change.names += namesOf(inside);
                element.children.insert(pick(element.children.size() + 1), extra);
            }
            break;
        case 7: // An element less.
            change.what = u"an element less"_s;
            if (!element.children.isEmpty()) {
                const qsizetype at = pick(element.children.size());
                change.names += namesOf(element.children[at]);
                element.children.removeAt(at);
            }
            break;
        case 8: { // An attribute more.
            change.what = u"an attribute more"_s;
            const auto attribute = pickOf<std::pair<QString, QString>>({{u"stdset"_s, u"0"_s},
                                                                        {u"notr"_s, u"true"_s},
                                                                        {u"extracomment"_s, u"für die Übersetzung"_s},
                                                                        {u"comment"_s, u"Kommentar"_s},
                                                                        {u"id"_s, u"t1"_s},
                                                                        {u"native"_s, u"true"_s},
                                                                        {u"alpha"_s, u"128"_s},
                                                                        {u"alpha"_s, u"300"_s},
                                                                        {u"Name"_s, u"Button1"_s},
                                                                        {u"bogus"_s, u"1"_s}});
            element.attributes.append(attribute);
            change.names += {attribute.first, attribute.second};
            break;
        }
        case 9: // The same elements in another order.
            change.what = u"the same elements in another order"_s;
            std::shuffle(element.children.begin(), element.children.end(), m_random);
            for (const Element &child : element.children)
                change.names += namesOf(child);
            break;
        }
        return change;
    }

private:
    qsizetype pick(qsizetype count) { return std::uniform_int_distribution<qsizetype>(0, count - 1)(m_random); }

    template <class T> T pickOf(std::initializer_list<T> values) { return *(values.begin() + pick(values.size())); }

    QString otherCase(const QString &name)
    {
        QString changed = name;
        for (QChar &c : changed)
            c = pick(2) ? c.toUpper() : c.toLower();
        return changed;
    }

    Element extraElement(const Element &parent)
    {
        if (!parent.children.isEmpty() && pick(3) == 0)
            return parent.children[pick(parent.children.size())];
        static const QList<QByteArray> extras = {
            "<zorder>Button1</zorder>",
            "<zorder>Nobody</zorder>",
            "<property name=\"buddy\"><cstring>Button1</cstring></property>",
            "<property name=\"buddy\"><cstring>Nobody</cstring></property>",
            "<property name=\"enabled\"><bool>false</bool></property>",
            "<property name=\"toolTip\"><string>Hallo</string></property>",
            "<property name=\"accessibleName\"><string>Tabelle</string></property>",
            "<property name=\"objectName\"><string>Button2</string></property>",
            "<property name=\"visible\"><bool>true</bool></property>",
            "<property name=\"minimumSize\"><size><width>10</width><height>5</height></size></property>",
            "<property name=\"maximumWidth\"><number>-1</number></property>",
            "<property name=\"Bogus\" stdset=\"0\"><number>1</number></property>",
            "<property name=\"sizePolicy\"><sizepolicy hsizetype=\"Fixed\" vsizetype=\"Fixed\"/></property>",
            "<property name=\"text\"><string></string></property>",
            "<property name=\"Options\" stdset=\"0\"><set></set></property>",
            "<layout class=\"QVBoxLayout\" name=\"layout\"/>",
            "<designerdata><property name=\"gridDeltaX\"><number>10</number></property></designerdata>",
            "<includes><include location=\"local\">extra.h</include></includes>",
            "<connections><connection><sender>Button1</sender><signal>clicked()</signal>"
            "<receiver>Form1</receiver><slot>close()</slot></connection></connections>",
            "<widget class=\"TLabel\" name=\"LabelX\"/>",
            "<widget class=\"QLabel\" name=\"LabelQ\"/>",
            "<widget class=\"TButton\" name=\"clientArea\"/>",
            "<tabstops><tabstop>Nobody</tabstop></tabstops>",
            "<action name=\"action1\"/>",
            "<slots><slot>Button1Click(TObject*)</slot></slots>",
            "<red>12</red>",
            "<bold>true</bold>",
            "<pointsize>14</pointsize>",
        };
        return Element::parse(extras[pick(extras.size())]);
    }

    std::mt19937 &m_random;
};

} // namespace

TEST(StandardComponents, BuildTheProgramsFormWithoutAnApplicationObject)
{
    ASSERT_TRUE(QCoreApplication::instance());
    const auto form = TForm::create<TForm1>(standardComponents());
    EXPECT_TRUE(form->Label1 && form->Button1 && form->StringGrid1 && form->BitBtn1);
    for (const char *className : {"TLabel", "TButton", "TBitBtn", "TStringGrid"})
        EXPECT_TRUE(standardComponents().find(QLatin1StringView(className))) << className;
}

TEST(Registry, OfItsOwnLoadsAFormThatTheStandardOneCannot)
{
    ComponentRegistry own = standardComponents();
    own.add<TPressButton>();
    const auto form = TForm::create<TPressForm>(own);
    form->Button1->click();
    EXPECT_EQ(form->clicks, 1);
    EXPECT_FALSE(standardComponents().find(u"TPressButton"_s));
    try {
        TForm::create<TPressForm>(standardComponents());
        ADD_FAILURE() << "the form was created";
    } catch (const FormError &error) {
        EXPECT_TRUE(
            QString::fromUtf8(error.what())
                .contains(u"Button1 has the unknown class TPressButton, which is none of the form's components"_s))
            << error.what();
    }
}

// A component class that says of itself what no description could use is refused as it is
// registered, in a line that names the class, what is wrong and how it is written, and the
// registry holds no more than before.
TEST(Registry, RefusesAClassThatNoDescriptionCouldUse)
{
    const struct {
        const QMetaObject *meta;
        // What the message says past the class, of what is wrong and of the fix.
        QStringList says;
    } classes[] = {
        {&TEventlessButton::staticMetaObject,
         {u"publishes the event OnPress but names no signal that raises it"_s,
          u"Q_CLASSINFO(\"OnPress\", \"clicked()\")"_s}},
        {&TUnsignalledButton::staticMetaObject,
         {u"names the signal pressHandled() for its event OnPress, which TUnsignalledButton does not have"_s}},
        {&TReversedRangePublication::staticMetaObject, {u"publishes margin with the range 10..1"_s, u"1..10"_s}},
        {&TMisreplacingLabel::staticMetaObject,
         {u"\"Nothing at all\""_s, u"TMisreplacingLabel publishes no Nothing"_s,
          u"Q_CLASSINFO(\"Replaces\", \"FontHeight font pointsize\")"_s}},
        {&TMisreplacingPartLabel::staticMetaObject,
         {u"font has no part size"_s,
          u"its parts are bold, family, italic, kerning, pointsize, strikeout, underline"_s}},
        {&TMisnewLabel::staticMetaObject,
         {u"gives a new one Colour, which is no text, enumerator or number it publishes"_s,
          u"Q_CLASSINFO(\"New\", \"text Button1\")"_s}},
        {&TMissizedLabel::staticMetaObject,
         {u"gives a new one the size \"75 by 25\""_s, u"Q_CLASSINFO(\"NewSize\", \"75x25\")"_s}},
    };
    for (const auto &c : classes) {
        const QString className = QLatin1StringView(c.meta->className());
        SCOPED_TRACE(className.toStdString());
        ComponentRegistry components = standardComponents();
        const qsizetype held = components.classes().size();
        try {
            components.add(*c.meta, [](QWidget *parent) -> QWidget * { return new QWidget(parent); });
            ADD_FAILURE() << "registered";
        } catch (const FormError &error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.startsWith(u"the component class %1 cannot be registered: %1 "_s.arg(className)))
                << error.what();
            EXPECT_FALSE(message.contains(u'\n')) << error.what();
            for (const QString &said : c.says)
                EXPECT_TRUE(message.contains(said)) << error.what() << "\n does not say: " << said.toStdString();
        }
        EXPECT_EQ(components.classes().size(), held);
        EXPECT_FALSE(components.find(className));
    }
}

TEST(Registry, KeepsWhatItFoundAndRefusesAClassItHolds)
{
    ComponentRegistry components = standardComponents();
    const ComponentRegistry::Component *label = components.find(u"TLabel"_s);
    ASSERT_TRUE(label);
    components.add<TPressButton>();
    components.add(QCheckBox::staticMetaObject, [](QWidget *parent) -> QWidget * { return new QCheckBox(parent); });
    components.add(QComboBox::staticMetaObject, [](QWidget *parent) -> QWidget * { return new QComboBox(parent); });
    EXPECT_EQ(components.find(u"TLabel"_s), label);
    EXPECT_EQ(label->meta, &TLabel::staticMetaObject);

    const struct {
        const char *what;
        std::function<void()> add;
        const char *message;
    } cases[] = {
        {"a standard component", [&] { components.add<TLabel>(); }, "the component class TLabel is registered already"},
        {"one of the program's", [&] { components.add<TPressButton>(); },
         "the component class TPressButton is registered already"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.add();
            ADD_FAILURE() << "added";
        } catch (const FormError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// A component whose factory makes a control of another class than the one it registers: the
// form would be checked against one class and built of another.
TEST(Registry, ComponentThatMakesAnotherClassFailsTheForm)
{
    ComponentRegistry components;
    components.add<TLabel>();
    components.add<TBitBtn>();
    components.add<TStringGrid>();
    components.add(TButton::staticMetaObject, [](QWidget *parent) -> QWidget * { return new QPushButton(parent); });
    TForm1 form;
    try {
        buildDescription(form, descriptionOf(u"TForm1"_s), components);
        ADD_FAILURE() << "the form was built";
    } catch (const FormError &error) {
        EXPECT_STREQ(error.what(), "the component TButton makes a QPushButton, where a TButton is to be made");
    }
}

namespace {

template <class Form> std::function<void()> creating()
{
    return [] { TForm::create<Form>(standardComponents()); };
}

} // namespace

// A form class whose description does not fit it fails to load naming why and what to do, as the
// newcomer who wrote it reads it. Each message keeps the rule that every one keeps: one line, that
// names the form class and its description, says what is wrong, and then the fix, or what there is.
TEST(FormDescription, ThatDoesNotFitItsFormFailsNamingWhy)
{
    struct Case {
        const char *what;
        std::function<void()> create;
        QString formClass;
        // What the message says of what is wrong, and of the fix or of what there is.
        QStringList says;
    };
    const Case cases[] = {
        {"a misspelt handler",
         creating<TMisspeltHandlerForm>(),
         u"TMisspeltHandlerForm"_s,
         {u"Button1.OnClick"_s, u"names the handler Button1Klick, which TMisspeltHandlerForm does not have"_s,
          u"did you mean Button1Click?"_s}},
        {"a handler among overloads of none of its signature",
         creating<TOverloadForm>(),
         u"TOverloadForm"_s,
         {u"TOverloadForm has as void Button1Click() and void Button1Click(int)"_s,
          u"a handler is declared as Q_INVOKABLE void Button1Click(TObject *Sender)"_s}},
        {"a field that cannot be written",
         creating<TReadOnlyFieldForm>(),
         u"TReadOnlyFieldForm"_s,
         {u"Button1"_s, u"has a field that cannot be written"_s,
          u"Q_PROPERTY(TButton *Button1 MEMBER Button1) with the member TButton *Button1 = nullptr;"_s}},
        {"a field of another class than its control's",
         creating<TOtherFieldClassForm>(),
         u"TOtherFieldClassForm"_s,
         {u"Button1"_s, u"is a TButton, which its field Button1, of the class TLabel*, does not take"_s,
          u"Q_PROPERTY(TButton *Button1 MEMBER Button1) with the member TButton *Button1 = nullptr;"_s}},
        {"a handler that the meta-object cannot call",
         creating<TUninvokableHandlerForm>(),
         u"TUninvokableHandlerForm"_s,
         {u"does not have as an invokable method"_s,
          u"a handler is declared as Q_INVOKABLE void Button1Click(TObject *Sender)"_s}},
        {"a handler that is a signal",
         creating<TSignalHandlerForm>(),
         u"TSignalHandlerForm"_s,
         {u"TSignalHandlerForm declares as the signal Button1Click(TObject*)"_s,
          u"it is declared as Q_INVOKABLE void Button1Click(TObject *Sender), apart from the signals"_s}},
        {"a handler named with its parameters",
         creating<TParenthesisedHandlerForm>(),
         u"TParenthesisedHandlerForm"_s,
         {u"names the handler Button1Click(TObject*)"_s,
          u"where a handler is named without its parameters: Button1Click"_s}},
        {"a handler of another signature",
         creating<TOtherHandlerForm>(),
         u"TOtherHandlerForm"_s,
         {u"TOtherHandlerForm has as void Button1Click(int)"_s,
          u"a handler is declared as Q_INVOKABLE void Button1Click(TObject *Sender)"_s}},
        {"a control without its field",
         creating<TMissingFieldForm>(),
         u"TMissingFieldForm"_s,
         {u"Button2"_s, u"has no field in TMissingFieldForm"_s,
          u"Q_PROPERTY(TButton *Button2 MEMBER Button2) with the member TButton *Button2 = nullptr;"_s}},
        {"a missing control",
         creating<TMissingControlForm>(),
         u"TMissingControlForm"_s,
         {u"field Button2 has no control"_s,
          u"the description gives it one of that name, or TMissingControlForm drops the field"_s}},
        {"no description",
         creating<TUndescribedForm>(),
         u"TUndescribedForm"_s,
         {u"no form description"_s, u"kubolan_add_form(TARGET FILE.ui)"_s,
          u"the descriptions compiled in are TActionForm.ui, "_s}},
        {"a misspelt class",
         creating<TMisspeltClassForm>(),
         u"TMisspeltClassForm"_s,
         {u"Button1 has the unknown class TButon"_s, u"application.components().add<TButon>()"_s,
          u"did you mean TButton?"_s}},
        {"a class that is no component",
         creating<TForeignClassForm>(),
         u"TForeignClassForm"_s,
         {u"Edit1 has the unknown class TEdit"_s, u"application.components().add<TEdit>()"_s,
          u"they are TBitBtn, TButton, TLabel and TStringGrid"_s}},
        {"a misspelt event",
         creating<TMisspeltEventForm>(),
         u"TMisspeltEventForm"_s,
         {u"Button1.OnClik is no property of TButton"_s, u"did you mean OnClick?"_s}},
        {"a misspelt setting",
         creating<TMisspeltSettingForm>(),
         u"TMisspeltSettingForm"_s,
         {u"StringGrid1.DefaultRowHieght is no property of TStringGrid"_s, u"did you mean DefaultRowHeight?"_s}},
        {"a misspelt property of the form",
         creating<TMisspeltCaptionForm>(),
         u"TMisspeltCaptionForm"_s,
         {u"Form1.Captoin is no property of TMisspeltCaptionForm"_s,
          u"it publishes geometry, windowTitle, accessibleName, accessibleDescription, font, FontHeight, Left, Top, "
          "PixelsPerInch, TextHeight and OnCreate"_s}},
        {"an unknown enumerator",
         creating<TUnknownEnumeratorForm>(),
         u"TUnknownEnumeratorForm"_s,
         {u"BitBtn1.Kind has the value TBitBtn::bkClos, which TBitBtn::Kind does not have"_s,
          u"did you mean bkClose?"_s}},
        {"a misspelt option",
         creating<TUnknownOptionForm>(),
         u"TUnknownOptionForm"_s,
         {u"StringGrid1.Options has the value TStringGrid::goHorzLines"_s, u"did you mean goHorzLine?"_s}},
        {"an option the grid does not have",
         creating<TRowSelectForm>(),
         u"TRowSelectForm"_s,
         {u"StringGrid1.Options has the value TStringGrid::goRowSelect"_s,
          u"it has goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing and goTabs"_s}},
        {"a misspelt colour name",
         creating<TUnknownColourForm>(),
         u"TUnknownColourForm"_s,
         {u"StringGrid1.FixedColor has the colour yelow, which is none"_s}},
        {"a layout",
         creating<TLayoutForm>(),
         u"TLayoutForm"_s,
         {u"Form1 has the element <layout>, which forms do not support"_s}},
        {"an action",
         creating<TActionForm>(),
         u"TActionForm"_s,
         {u"Form1 has the element <action>, which forms do not support"_s}},
        {"a custom widget that is no component",
         creating<TForeignCustomWidgetForm>(),
         u"TForeignCustomWidgetForm"_s,
         {u"the custom widget QwtPlot is neither the form nor a component"_s}},
        {"a fixed column",
         creating<TFixedColumnForm>(),
         u"TFixedColumnForm"_s,
         {u"StringGrid1.FixedCols is 1, where TStringGrid takes 0 only"_s}},
        {"two fixed rows",
         creating<TTwoFixedRowsForm>(),
         u"TTwoFixedRowsForm"_s,
         {u"StringGrid1.FixedRows is 2, where TStringGrid takes 0 to 1"_s}},
        {"a picture on a label",
         creating<TLabelPictureForm>(),
         u"TLabelPictureForm"_s,
         {u"Label1.pixmap is a property that TLabel does not take from a description"_s,
          u"it takes geometry, enabled, toolTip, statusTip, whatsThis, accessibleName, accessibleDescription, text, "
          "alignment, wordWrap, font, FontHeight, Color, FontColor, buddy"_s}},
        {"a control inside another",
         creating<TNestedControlForm>(),
         u"TNestedControlForm"_s,
         {u"Label1 holds the control Button1, where controls sit on the form alone"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.create();
            ADD_FAILURE() << "the form was created";
        } catch (const FormError &error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.startsWith(c.formClass + u": "_s)) << error.what();
            EXPECT_TRUE(message.contains(u":/forms/%1.ui"_s.arg(c.formClass))) << error.what();
            EXPECT_FALSE(message.contains(u'\n')) << error.what();
            EXPECT_FALSE(message.contains(u";;"_s) || message.contains(u"; :"_s) || message.contains(u"?:"_s))
                << error.what();
            for (const QString &said : c.says)
                EXPECT_TRUE(message.contains(said)) << error.what() << "\n does not say: " << said.toStdString();
        }
    }
}

// What a class publishes that no description could give it is refused when a description is read
// with the class, naming the class, the property and why.
TEST(Published, PropertiesThatNoDescriptionCanGiveFailNamingWhy)
{
    struct Publication {
        const QMetaObject *meta;
        const char *message;
    };
    const Publication publications[] = {
        {&TMisnamedPublication::staticMetaObject, "TMisnamedPublication publishes Colour, which is no property of it"},
        {&TPicturePublication::staticMetaObject,
         "TPicturePublication publishes pixmap, of the type QPixmap, which descriptions cannot give"},
        {&TReadOnlyPublication::staticMetaObject,
         "TReadOnlyPublication publishes hasSelectedText, which cannot be written"},
        {&TReversedRangePublication::staticMetaObject,
         "TReversedRangePublication publishes margin with the range 10..1, whose least is above its most: it is "
         "written "
         "as 1..10"},
        {&TMalformedRangePublication::staticMetaObject,
         "TMalformedRangePublication publishes margin with the range 1-10, where a whole number's range is written as "
         "LEAST..MOST, such as 1..10"},
        {&TRangedTextPublication::staticMetaObject,
         "TRangedTextPublication publishes wordWrap with the range 0..1, where only a whole number takes ranges: "
         "wordWrap is published as \"wordWrap\""},
        {&TRepeatedPublication::staticMetaObject, "TRepeatedPublication publishes text twice"},
    };
    for (const Publication &p : publications) {
        SCOPED_TRACE(p.meta->className());
        try {
            publishedProperties(*p.meta);
            ADD_FAILURE() << "published";
        } catch (const FormError &error) {
            EXPECT_STREQ(error.what(), p.message);
        }
    }
}

// The close button's glyph is drawn in whole blocks of device pixels at every ratio, each of a
// colour of the glyph, and at a ratio of 1 is the glyph itself.
TEST(CloseButton, GlyphIsCrispAtEveryDevicePixelRatio)
{
    TBitBtn button;
    button.setKind(TBitBtn::bkClose);
    const QImage glyph = QImage(u":/forms/glyphs/close.xpm"_s).convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (!colours.contains(glyph.pixel(x, y)))
                colours.append(glyph.pixel(x, y));
    ASSERT_EQ(colours.size(), 3);
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        const QImage drawn =
            button.icon().pixmap(QSize(16, 16), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(qRound(16 * ratio), qRound(16 * ratio)));
        if (ratio == 1.0) {
            EXPECT_EQ(drawn, glyph);
        }
        int soft = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                soft += colours.contains(drawn.pixel(x, y)) ? 0 : 1;
        EXPECT_EQ(soft, 0) << "device pixels of no colour of the glyph";
        // The frame's left edge: one column of black from top to bottom, as wide as a glyph pixel.
        const int edge = qRound(2 * ratio);
        EXPECT_EQ(qAlpha(drawn.pixel(edge - 1, drawn.height() / 2)), 0);
        EXPECT_EQ(drawn.pixel(edge, drawn.height() / 2), qRgb(0, 0, 0));
    }
}

// A close button's kind supplies its caption and glyph where it has none, and takes back only
// what it supplied when the kind changes, as Qt Designer's property editor changes it.
TEST(CloseButton, KindTakesBackWhatItSuppliedAlone)
{
    struct Case {
        const char *given;
        const char *afterClose;
        const char *afterCustom;
    };
    const Case cases[] = {
        {"", "&Schließen", ""},
        {"&Weg", "&Weg", "&Weg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        TBitBtn button;
        button.setText(QString::fromUtf8(c.given));
        button.setKind(TBitBtn::bkClose);
        EXPECT_EQ(button.text().toStdString(), c.afterClose);
        EXPECT_FALSE(button.icon().isNull());
        button.setKind(TBitBtn::bkCustom);
        EXPECT_EQ(button.text().toStdString(), c.afterCustom);
        EXPECT_TRUE(button.icon().isNull());
        button.setKind(TBitBtn::bkClose);
        EXPECT_EQ(button.text().toStdString(), c.afterClose);
    }
    // A caption given after the kind supplied one stays.
    TBitBtn button;
    button.setKind(TBitBtn::bkClose);
    button.setText(u"&Ende"_s);
    button.setKind(TBitBtn::bkCustom);
    EXPECT_EQ(button.text(), u"&Ende"_s);
}

// What Qt Designer writes of its own loads: the label's buddy and the stacking order are honoured,
// and the tab order stays the description's.
TEST(Description, AsQtDesignerWritesItLoadsWithItsBuddyAndStackingOrder)
{
    const auto form = TForm::create<TDesignerForm>(standardComponents());
    EXPECT_EQ(form->Label1->buddy(), form->Button1);
    const QWidget *client = form->clientArea()->widget();
    EXPECT_EQ(client->childAt(50, 50), form->Label1) << "over the button";
    EXPECT_EQ(client->childAt(120, 80), form->Button1) << "over the grid";
    QWidget *afterButton = form->Button1->nextInFocusChain();
    while (afterButton->parentWidget() != client)
        afterButton = afterButton->nextInFocusChain();
    EXPECT_EQ(afterButton->objectName(), u"StringGrid1"_s);
    form->Button1->click();
    EXPECT_EQ(form->clicks, 1);
}

// Descriptions of the form's own, changed by hand, each as the layer reads it and as Qt's builder
// does: where both build it, they build the same form, the layer's departures undone for Qt's.
TEST(Description, IsReadAsQtsBuilderReadsIt)
{
    using Edits = std::vector<std::pair<QByteArray, QByteArray>>;
    const Edits inCapitals = {{"<ui version", "<UI version"}, {"</ui>", "</UI>"}};
    const QByteArray kind = "<property name=\"Kind\" stdset=\"0\">\n    <enum>TBitBtn::bkClose</enum>\n   </property>";
    const QByteArray noCaption = "<property name=\"text\"><string></string></property>";
    const QByteArray original = descriptionOf(u"TForm1"_s);
    struct Case {
        const char *what;
        Edits edits;
        const char *fault; // the layer's, null where it builds the form
        const char *qtsFault; // what Qt's builder says, null where it builds the form
        // What the form built shows of it, in its controls.
        std::function<void(const QList<QWidget *> &)> check = {};
    };
    const Case cases[] = {
        {"a root element in capitals", inCapitals, nullptr, nullptr},
        {"a root element in capitals with a misspelt event",
         {inCapitals[0], inCapitals[1], {"\"OnClick\"", "\"OnClik\""}},
         "Button1.OnClik is no property of TButton: did you mean OnClick?",
         nullptr},
        {"a set element in capitals",
         {{"<set>TStringGrid::goFixedVertLine|", "<Set>TStringGrid::goRowSelect|TStringGrid::goFixedVertLine|"},
          {"goHorzLine</set>", "goHorzLine</Set>"}},
         "StringGrid1.Options has the value TStringGrid::goRowSelect, which TStringGrid::GridOption does not have: it "
         "has goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing and goTabs",
         nullptr},
        {"an enumerator on a line of its own",
         {{"<enum>TBitBtn::bkClose</enum>", "<enum>\n  TBitBtn::bkClose\n </enum>"}},
         nullptr,
         nullptr},
        {"a number given as a string",
         {{"\"FixedCols\" stdset=\"0\">\n    <number>0</number>", "\"FixedCols\" stdset=\"0\"><string>2</string>"}},
         "StringGrid1.FixedCols is given a <string>, where it takes a <number>",
         nullptr},
        {"a number for an enumerator",
         {{"<enum>TBitBtn::bkClose</enum>", "<number>7</number>"}},
         "BitBtn1.Kind is given a <number>, where it takes a <enum>",
         nullptr},
        {"a foreign scope",
         {{"TStringGrid::goVertLine|", "TDrawGrid::goVertLine|"}},
         "StringGrid1.Options has the value TDrawGrid::goVertLine, which TStringGrid::GridOption does not have: did "
         "you mean TStringGrid::goVertLine?",
         nullptr},
        {"a double for a number",
         {{"<number>67</number>", "<double>67</double>"}},
         "StringGrid1.RowCount is given a <double>, where it takes a <number>",
         nullptr},
        {"a uint for a number",
         {{"<number>67</number>", "<uint>67</uint>"}},
         "StringGrid1.RowCount is given a <uint>, where it takes a <number>",
         nullptr},
        {"a number beyond an int",
         {{"<number>67</number>", "<number>99999999999</number>"}},
         "StringGrid1.RowCount has the value 99999999999, which is no whole number of <number>",
         nullptr},
        {"a dynamic property",
         {{"\"OnCreate\"", "\"_q_zOrder\""}},
         "Form1._q_zOrder is no property of TForm1: it publishes geometry, windowTitle, accessibleName, "
         "accessibleDescription, font, FontHeight, Left, Top, PixelsPerInch, TextHeight and OnCreate",
         nullptr},
        {"a value over two lines, named in one",
         {{"<number>67</number>", "<number>6&#10;7</number>"}},
         "StringGrid1.RowCount has the value 6\\n7, which is no whole number of <number>",
         nullptr},
        {"a control without a class",
         {{"<widget class=\"TButton\" name=\"Button1\">", "<widget name=\"Button1\">"}},
         "Button1 has no class, where a control names its component: the form's components are TBitBtn, TButton, "
         "TLabel and TStringGrid",
         nullptr},
        {"a label's font size in points beside its FontHeight, which its class says replaces it",
         {{"     <family>MS Sans Serif</family>\n",
           "     <family>MS Sans Serif</family>\n     <pointsize>12</pointsize>\n"}},
         "Label1 gives its font's <pointsize> and FontHeight, which replaces it: give one of them",
         nullptr},
        {"the form's font size in points beside its FontHeight",
         {{"    <family>MS Sans Serif</family>\n   </font>",
           "    <family>MS Sans Serif</family>\n    <pointsize>9</pointsize>\n   </font>"}},
         "Form1 gives its font's <pointsize> and FontHeight, which replaces it: give one of them",
         nullptr},
        {"a form without a name",
         {{"<widget class=\"TForm1\" name=\"Form1\">", "<widget class=\"TForm1\">"}},
         "the form's <widget> of class TForm1 has no name",
         nullptr},
        {"an unknown attribute",
         {{"\"Top\" stdset=", "\"Top\" std="}},
         "Form1.Top has the attribute std on <property>, which forms do not support",
         "Unexpected attribute std"},
        {"a nested root", {{"<ui version", "<document><ui version"}, {"</ui>", "</ui></document>"}}, nullptr, nullptr},
        {"no root",
         {{"<ui version", "<form version"}, {"</ui>", "</form>"}},
         "the description has no <ui> element",
         "The root element <ui> is missing"},
        {"the form shown while it is built",
         {{"<property name=\"Left\"",
           "<property name=\"visible\"><bool>true</bool></property>\n  <property name=\"Left\""}},
         "Form1.visible is a property that TForm1 does not take from a description; it takes geometry, windowTitle, "
         "accessibleName, accessibleDescription, font, FontHeight, Left, Top, PixelsPerInch, TextHeight, OnCreate",
         nullptr},
        {"a button of no width",
         {{"<string notr=\"true\">Tabelle erzeugen</string>\n   </property>",
           "<string notr=\"true\">Tabelle erzeugen</string>\n   </property>\n   <property "
           "name=\"maximumWidth\"><number>-1</number></property>"}},
         "Button1.maximumWidth is a property that TButton does not take from a description; it takes geometry, "
         "enabled, toolTip, statusTip, whatsThis, accessibleName, accessibleDescription, text, font, OnClick",
         nullptr},
        {"a stretched glyph",
         {{kind, kind + "<property name=\"iconSize\"><size><width>32</width><height>16</height></size></property>"}},
         "BitBtn1.iconSize is a property that TBitBtn does not take from a description; it takes geometry, enabled, "
         "toolTip, statusTip, whatsThis, accessibleName, accessibleDescription, text, font, OnClick, Kind",
         nullptr},
        {"a control named as the form's client area",
         {{"name=\"Label1\"", "name=\"clientArea\""}},
         "clientArea is the name of the form's own QScrollArea, which no control can take",
         nullptr},
        {"a name that no field can take",
         {{"name=\"Label1\"", "name=\"Label 1\""}},
         "\"Label 1\" is no name for a control, which is a C++ identifier, as its field's is",
         nullptr},
        {"pixels per inch of none",
         {{"<number>96</number>", "<number>-96</number>"}},
         "Form1.PixelsPerInch is -96, where TForm1 takes 24 to 2400",
         nullptr},
        {"no caption before the kind",
         {{kind, noCaption + kind}},
         nullptr,
         nullptr,
         [](const QList<QWidget *> &controls) {
             EXPECT_EQ(static_cast<const TBitBtn *>(controls.last())->text(), u"&Schlie\u00DFen"_s);
         }},
        {"no caption after the kind",
         {{kind, kind + noCaption}},
         nullptr,
         nullptr,
         [](const QList<QWidget *> &controls) {
             EXPECT_EQ(static_cast<const TBitBtn *>(controls.last())->text(), u"&Schlie\u00DFen"_s);
         }},
        {"a set of no flags",
         {{"<set>TStringGrid::goFixedVertLine|TStringGrid::goFixedHorzLine|TStringGrid::goVertLine|TStringGrid::"
           "goHorzLine</set>",
           "<set></set>"}},
         nullptr,
         nullptr,
         [](const QList<QWidget *> &controls) {
             EXPECT_EQ(static_cast<const TStringGrid *>(controls[2])->options().toInt(), 0);
         }},
        {"a description of Qt Designer 3",
         {{"<ui version=\"4.0\">", "<ui version=\"3.3\">"}},
         "the description is of version 3.3, which Qt Designer wrote before Qt 4",
         "This file was created using Designer from Qt-3.3 and cannot be read."},
        {"a description for another language",
         {{"<ui version=\"4.0\">", "<ui version=\"4.0\" language=\"jambi\">"}},
         "the description is written for the language jambi, where forms take C++",
         "This file cannot be read because it was created using jambi."},
        {"a description cut short",
         {{"</ui>\n", ""}},
         "the description is no well-formed XML: at line 174, column 0: Premature end of document.",
         "Premature end of document."},
        {"broken XML after the description",
         {{"</ui>\n", "</ui>\n</ui>\n"}},
         "the description is no well-formed XML: at line 175, column 2: Expected '?', '!', or '[a-zA-Z]', but got '/'.",
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray text = original;
        for (const auto &[from, to] : c.edits) {
            ASSERT_TRUE(text.contains(from)) << from.toStdString();
            text.replace(from, to);
        }
        TForm1 form;
        QList<QWidget *> controls;
        const QString fault = faultOf(text, form, &controls);
        EXPECT_EQ(fault, c.fault ? QString::fromUtf8(c.fault) : QString());
        TForm1 qts;
        const QtsBuild build = buildWithQt(qts, text, testComponents());
        if (c.qtsFault) {
            EXPECT_TRUE(build.error.contains(QString::fromUtf8(c.qtsFault))) << build.error.toStdString();
        } else {
            EXPECT_EQ(build.error, QString());
        }
        if (!c.fault) {
            EXPECT_EQ(readBackDifference(Element::parse(text), form, controls, testComponents()), QString());
            const auto makeForm = [] { return std::make_unique<TForm1>(); };
            EXPECT_EQ(qtsDifference(text, makeForm, form, controls, testComponents()), QString());
        }
        if (c.check && fault.isEmpty())
            c.check(controls);
    }
}

// Thousands of descriptions, changed from the forms that load: each one that loads reads back as
// it is written, and Qt's builder builds the same form of it; each one that does not fails naming
// what was changed.
TEST(Description, ThatLoadsIsBuiltAsQtsBuilderBuildsItAndOtherwiseFailsNamingTheChange)
{
    std::mt19937 random(20261217);
    Mutator mutator(random);
    int accepted = 0;
    int refused = 0;
    int decoyPasses = 0;
    const int perForm = 500;
    for (const auto &[formClass, make] : loadingForms()) {
        const QByteArray original = descriptionOf(formClass);
        {
            SCOPED_TRACE(formClass.toStdString());
            const std::unique_ptr<TForm> form = make();
            QList<QWidget *> controls;
            ASSERT_EQ(faultOf(original, *form, &controls), QString());
            ASSERT_EQ(readBackDifference(Element::parse(original), *form, controls, testComponents()), QString());
            ASSERT_EQ(qtsDifference(original, make, *form, controls, testComponents()), QString());
        }
        for (int i = 0; i < perForm; ++i) {
            Element described = Element::parse(original);
            const int count = std::uniform_int_distribution<int>(1, 3)(random);
            QList<Change> changes;
            for (int change = 0; change < count; ++change)
                changes.append(mutator.mutate(described));
            const QByteArray text = described.written();
            const std::unique_ptr<TForm> form = make();
            QList<QWidget *> controls;
            const QString fault = faultOf(text, *form, &controls);
            if (fault.isEmpty()) {
                ++accepted;
                EXPECT_EQ(readBackDifference(described, *form, controls, testComponents()), QString())
                    << text.toStdString();
                EXPECT_EQ(qtsDifference(text, make, *form, controls, testComponents()), QString())
                    << text.toStdString();
            } else {
                ++refused;
                QStringList made;
                for (const Change &change : changes)
                    made.append(change.text());
                // A text of the usual names, which a check that holds a message to no change lets through.
                static const QString decoy = u"<property> <widget> Form1 Label1 Button1 StringGrid1 BitBtn1 BitBtn2"_s;
                if (std::ranges::any_of(changes, [&](const Change &c) { return namesChange(decoy, c); }))
                    ++decoyPasses;
                // XML that is not well-formed is named by its line and column, as Qt's reader finds it.
                const bool xmlFault = fault.startsWith(u"the description is no well-formed XML"_s);
                EXPECT_TRUE(xmlFault
                                ? !wellFormed(text)
                                : std::ranges::any_of(changes, [&](const Change &c) { return namesChange(fault, c); }))
                    << fault.toStdString() << "\nafter " << made.join(u"; "_s).toStdString() << "\n"
                    << text.toStdString();
            }
        }
    }
    std::printf("%d descriptions: %d loaded, %d refused, of which a text of the usual names passes for %d\n",
                accepted + refused, accepted, refused, decoyPasses);
    std::printf("where the layer departs from Qt's builder: %s\n", qPrintable(departures().join(u"; "_s)));
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    // It passes only where what was changed is itself a control or a control's name.
    EXPECT_LT(decoyPasses * 5, refused) << "the check takes a text of the usual names for naming the change";
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
