// Form descriptions read as Qt's builder reads them, in a program of its own that makes its own
// QApplication and no TApplication.
#include "componentregistry.h"
#include "description.h"
#include "formerror.h"
#include "loadingforms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QScrollArea>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
QString faultOf(const QByteArray &description, QWidget *form)
{
    try {
        buildForm(form, description, ComponentRegistry::instance());
    } catch (const FormError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// An element of a description, enough to change one and write it again.
struct Element {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    QString text;
    QList<Element> children;

    static Element parse(const QByteArray &text)
    {
        QXmlStreamReader xml(text);
        xml.readNextStartElement();
        Element root = read(xml);
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return root;
    }

    static Element read(QXmlStreamReader &xml)
    {
        Element element{.name = xml.name().toString(), .attributes = {}, .text = {}, .children = {}};
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            element.attributes.append({attribute.name().toString(), attribute.value().toString()});
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                element.children.append(read(xml));
            else if (token == QXmlStreamReader::Characters && element.children.isEmpty())
                element.text += xml.text();
            else if (token == QXmlStreamReader::EndElement)
                break;
        }
        if (!element.children.isEmpty())
            element.text.clear();
        return element;
    }

    QByteArray written() const
    {
        QByteArray text;
        QXmlStreamWriter xml(&text);
        xml.writeStartDocument();
        write(xml);
        xml.writeEndDocument();
        return text;
    }

    void write(QXmlStreamWriter &xml) const
    {
        xml.writeStartElement(name);
        for (const auto &[attribute, value] : attributes)
            xml.writeAttribute(attribute, value);
        xml.writeCharacters(text);
        for (const Element &child : children)
            child.write(xml);
        xml.writeEndElement();
    }

    const Element *child(QStringView childName) const
    {
        const auto found = std::ranges::find_if(
            children, [&](const Element &e) { return e.name.compare(childName, Qt::CaseInsensitive) == 0; });
        return found == children.cend() ? nullptr : &*found;
    }

    QString attribute(QStringView attributeName) const
    {
        const auto found = std::ranges::find(attributes, attributeName, &std::pair<QString, QString>::first);
        return found == attributes.cend() ? QString() : found->second;
    }

    bool is(QStringView other) const { return name.compare(other, Qt::CaseInsensitive) == 0; }

    // Every element below, this one first, for changing one at random.
    void collect(QList<Element *> &all)
    {
        all.append(this);
        for (Element &child : children)
            child.collect(all);
    }
};

// The first element named ui in any case, as Qt's builder takes it.
const Element *uiOf(const Element &root)
{
    if (root.is(u"ui"))
        return &root;
    for (const Element &child : root.children)
        if (const Element *found = uiOf(child))
            return found;
    return nullptr;
}

// What the accepted description gives, read back from the built form through the meta-object.
// Returns the first difference, or empty.
QString readBackDifference(const Element &described, const QWidget &form)
{
    const Element *ui = uiOf(described);
    if (!ui)
        return u"no <ui>"_s;
    const Element *formElement = ui->child(u"widget");
    if (!formElement)
        return u"no form"_s;
    QList<const Element *> controls;
    for (const Element &child : formElement->children)
        if (child.is(u"widget"))
            controls.append(&child);

    QList<QWidget *> built;
    for (QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->objectName() != u"clientArea")
            built.append(child);
    QStringList builtNames;
    QStringList describedNames;
    for (const QWidget *control : built)
        builtNames.append(control->objectName());
    for (const Element *control : controls)
        describedNames.append(control->attribute(u"name"));
    // The stacking order may move the controls in the list of children.
    QStringList sortedBuilt = builtNames;
    QStringList sortedDescribed = describedNames;
    sortedBuilt.sort();
    sortedDescribed.sort();
    if (sortedBuilt != sortedDescribed)
        return u"controls %1 built for %2"_s.arg(builtNames.join(u' '), describedNames.join(u' '));

    const auto check = [&](const QWidget &widget, const Element &element, bool isForm) -> QString {
        if (QLatin1StringView(widget.metaObject()->className()) != element.attribute(u"class"))
            return u"%1 is a %2"_s.arg(widget.objectName(), QLatin1StringView(widget.metaObject()->className()));
        if (!widget.dynamicPropertyNames().isEmpty())
            return u"%1 has the dynamic property %2"_s.arg(widget.objectName(),
                                                           QString::fromLatin1(widget.dynamicPropertyNames().first()));
        for (const Element &property : element.children) {
            if (!property.is(u"property"))
                continue;
            const QString name = property.attribute(u"name");
            const Element &value = property.children.first();
            const QString where = widget.objectName() + u'.' + name;
            const QString kind = value.name.toLower();
            const QString trimmed = value.text.trimmed();
            const auto number = [&](QStringView part) {
                const Element *given = value.child(part);
                return given ? given->text.trimmed().toInt() : 0;
            };
            if (name == u"buddy") {
                const auto *label = qobject_cast<const QLabel *>(&widget);
                if (!label || !label->buddy() || label->buddy()->objectName() != trimmed)
                    return u"%1 is not %2"_s.arg(where, trimmed);
                continue;
            }
            const QMetaProperty meta =
                widget.metaObject()->property(widget.metaObject()->indexOfProperty(name.toLatin1().constData()));
            if (!meta.isValid())
                return u"%1 is no property"_s.arg(where);
            const QVariant read = meta.read(&widget);
            bool same = false;
            if (kind == u"number" || kind == u"uint" || kind == u"longlong" || kind == u"ulonglong") {
                same = read.toLongLong() == trimmed.toLongLong();
            } else if (kind == u"double") {
                same = read.toDouble() == trimmed.toDouble();
            } else if (kind == u"bool") {
                same = read.toBool() == (trimmed == u"true");
            } else if (kind == u"string" && meta.metaType() == QMetaType::fromType<QColor>()) {
                same = read.value<QColor>() == QColor::fromString(value.text);
            } else if (kind == u"string" && name == u"text" && value.text.isEmpty()
                       && qobject_cast<const TBitBtn *>(&widget)) {
                // An empty caption is none, which a button of a kind supplies.
                same = read.toString().isEmpty() || static_cast<const TBitBtn &>(widget).kind() != TBitBtn::bkCustom;
            } else if (kind == u"string") {
                same = read.toString() == value.text;
            } else if (kind == u"cstring") {
                same = read.toByteArray() == value.text.toUtf8();
            } else if (kind == u"enum" || kind == u"set") {
                const QMetaEnum enumeration = meta.enumerator();
                int expected = 0;
                for (const QString &key : value.text.split(u'|'))
                    expected |= enumeration.keyToValue(key.trimmed().section(u"::"_s, -1).toLatin1().constData());
                same = read.toInt() == expected;
            } else if (kind == u"color") {
                const QString alpha = value.attribute(u"alpha");
                same = read.value<QColor>()
                    == QColor(number(u"red"), number(u"green"), number(u"blue"),
                              alpha.isEmpty() ? 255 : alpha.trimmed().toInt());
            } else if (kind == u"rect" && isForm) {
                same = widget.size() == QSize(number(u"width"), number(u"height"));
            } else if (kind == u"rect") {
                same = read.toRect() == QRect(number(u"x"), number(u"y"), number(u"width"), number(u"height"));
            } else if (kind == u"size") {
                same = read.toSize() == QSize(number(u"width"), number(u"height"));
            } else if (kind == u"point") {
                same = read.toPoint() == QPoint(number(u"x"), number(u"y"));
            } else if (kind == u"font") {
                const QFont font = read.value<QFont>();
                same = true;
                for (const Element &part : value.children) {
                    const QString partName = part.name.toLower();
                    const bool on = part.text.trimmed() == u"true";
                    if (partName == u"family")
                        same = same && (part.text.isEmpty() || font.family() == part.text);
                    else if (partName == u"pointsize" && part.text.trimmed().toInt() > 0)
                        same = same && font.pointSize() == part.text.trimmed().toInt();
                    else if (partName == u"pointsize")
                        continue; // none, as Qt writes a size in pixels
                    else if (partName == u"bold")
                        same = same && font.bold() == on;
                    else if (partName == u"italic")
                        same = same && font.italic() == on;
                    else if (partName == u"underline")
                        same = same && font.underline() == on;
                    else if (partName == u"strikeout")
                        same = same && font.strikeOut() == on;
                    else if (partName == u"kerning")
                        same = same && font.kerning() == on;
                    else
                        return u"%1 has the font part %2, which reads back as nothing"_s.arg(where, partName);
                }
            } else {
                return u"%1 has a <%2>, which reads back as nothing"_s.arg(where, value.name);
            }
            if (!same)
                return u"%1 reads back as %2, where the description gives %3"_s.arg(
                    where, read.toString(), QString::fromUtf8(Element(value).written()));
        }
        return {};
    };
    if (QString difference = check(form, *formElement, true); !difference.isEmpty())
        return difference;

    const ComponentRegistry &components = ComponentRegistry::instance();
    for (const Element *element : controls) {
        QWidget *control = form.findChild<QWidget *>(element->attribute(u"name"), Qt::FindDirectChildrenOnly);
        if (QString difference = check(*control, *element, false); !difference.isEmpty())
            return difference;
        // No connection but those the control makes itself; the check takes them off. QObject's own
        // signals are Qt's bookkeeping.
        const ComponentRegistry::Component *component = components.find(element->attribute(u"class"));
        const std::unique_ptr<QWidget> fresh(component->make(nullptr));
        const QMetaObject *meta = control->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal
                && QObject::disconnect(control, method, nullptr, {})
                    != QObject::disconnect(fresh.get(), method, nullptr, {}))
                return u"%1.%2 has a connection of its own"_s.arg(control->objectName(),
                                                                  QLatin1StringView(method.methodSignature()));
        }
    }

    // The stacking order, bottom first, and the tab order, as given.
    QStringList stacked;
    for (const Element &child : formElement->children)
        if (child.is(u"zorder")) {
            stacked.removeAll(child.text.trimmed());
            stacked.append(child.text.trimmed());
        }
    qsizetype below = -1;
    for (const QString &name : stacked) {
        const qsizetype at = builtNames.indexOf(name);
        if (at < below)
            return u"%1 is stacked below %2"_s.arg(name, builtNames.value(below));
        below = at;
    }
    if (const Element *tabStops = ui->child(u"tabstops")) {
        // The next control that Tab reaches, past the widgets inside the previous one.
        const auto nextControl = [&](const QWidget *previous) {
            const QWidget *next = previous->nextInFocusChain();
            while (next != &form && !(built.contains(next) && (next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            return next;
        };
        const QWidget *previous = nullptr;
        for (const Element &tabStop : tabStops->children) {
            const QWidget *control = form.findChild<QWidget *>(tabStop.text.trimmed());
            if (previous && nextControl(previous) != control)
                return u"%1 does not follow %2 in the tab order"_s.arg(tabStop.text, previous->objectName());
            previous = control;
        }
    }
    return {};
}

// Changes of every kind that a hand or a tool may make to a description.
class Mutator
{
public:
    explicit Mutator(std::mt19937 &random)
        : m_random(random)
    {
    }

    void mutate(Element &root)
    {
        QList<Element *> all;
        root.collect(all);
        Element &element = *all[pick(all.size())];
        switch (pick(10)) {
        case 0: // The element name in another case.
            element.name = otherCase(element.name);
            break;
        case 1: // The root renamed or nested.
            if (pick(2) == 0)
                root.name = pickOf({u"UI"_s, u"Ui"_s, u"uI"_s, u"uix"_s, u"form"_s});
            else
                root =
                    Element{.name = pickOf({u"document"_s, u"ui"_s}), .attributes = {}, .text = {}, .children = {root}};
            break;
        case 2: // Blanks around a value.
            if (element.children.isEmpty())
                element.text = pickOf({u" "_s, u"\n      "_s, u"\t"_s, {}}) + element.text
                    + pickOf({u" "_s, u"\n     "_s, u"\t"_s, {}});
            break;
        case 3: // A value of another kind.
            if (element.children.isEmpty() && !element.is(u"class"))
                element.name = pickOf({u"number"_s, u"string"_s, u"cstring"_s, u"bool"_s, u"enum"_s, u"set"_s,
                                       u"double"_s, u"uint"_s, u"longlong"_s, u"float"_s, u"char"_s});
            else if (element.is(u"rect") || element.is(u"color") || element.is(u"font"))
                element.name = pickOf({u"size"_s, u"point"_s, u"rect"_s, u"color"_s, u"font"_s, u"palette"_s});
            break;
        case 4: // A number out of range, or none.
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
            break;
        case 5: // An enumerator unknown, foreign or differently spelt.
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
            }
            break;
        case 6: // An element more.
            if (!element.children.isEmpty() || element.text.isEmpty())
                element.children.insert(pick(element.children.size() + 1), extraElement(element));
            break;
        case 7: // An element less.
            if (!element.children.isEmpty())
                element.children.removeAt(pick(element.children.size()));
            break;
        case 9: // The same elements in another order.
            std::shuffle(element.children.begin(), element.children.end(), m_random);
            break;
        case 8: // An attribute more.
            element.attributes.append(
                pickOf<std::pair<QString, QString>>({{u"stdset"_s, u"0"_s},
                                                     {u"notr"_s, u"true"_s},
                                                     {u"extracomment"_s, u"für die Übersetzung"_s},
                                                     {u"comment"_s, u"Kommentar"_s},
                                                     {u"id"_s, u"t1"_s},
                                                     {u"native"_s, u"true"_s},
                                                     {u"alpha"_s, u"128"_s},
                                                     {u"alpha"_s, u"300"_s},
                                                     {u"Name"_s, u"Button1"_s},
                                                     {u"bogus"_s, u"1"_s}}));
            break;
        }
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
            "<property name=\"objectName\"><string>Button2</string></property>",
            "<property name=\"minimumSize\"><size><width>10</width><height>5</height></size></property>",
            "<property name=\"Bogus\" stdset=\"0\"><number>1</number></property>",
            "<property name=\"sizePolicy\"><sizepolicy hsizetype=\"Fixed\" vsizetype=\"Fixed\"/></property>",
            "<layout class=\"QVBoxLayout\" name=\"layout\"/>",
            "<designerdata><property name=\"gridDeltaX\"><number>10</number></property></designerdata>",
            "<includes><include location=\"local\">extra.h</include></includes>",
            "<connections><connection><sender>Button1</sender><signal>clicked()</signal>"
            "<receiver>Form1</receiver><slot>close()</slot></connection></connections>",
            "<widget class=\"TLabel\" name=\"LabelX\"/>",
            "<widget class=\"QLabel\" name=\"LabelQ\"/>",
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

TEST(Registry, HoldsTheStandardComponentsWithoutAnApplicationObject)
{
    ASSERT_TRUE(QCoreApplication::instance());
    const auto form = TForm::create<TForm1>();
    EXPECT_TRUE(form->Label1 && form->Button1 && form->StringGrid1 && form->BitBtn1);
    for (const char *className : {"TLabel", "TButton", "TBitBtn", "TStringGrid"})
        EXPECT_TRUE(ComponentRegistry::instance().find(QLatin1StringView(className))) << className;
}

TEST(Registry, OfItsOwnLoadsAFormAndLeavesTheProcessWideOneAsItWas)
{
    ComponentRegistry own = ComponentRegistry::standard();
    own.add<TUnsignalledButton>();
    try {
        TForm::create<TUnsignalledEventForm>(own);
        ADD_FAILURE() << "the form was created";
    } catch (const FormError &error) {
        // The control is made, and the form fails only at its event's signal.
        EXPECT_STREQ(error.what(),
                     "TUnsignalledEventForm: Button1.OnPress is raised by the signal pressHandled(), "
                     "which TUnsignalledButton does not have");
    }
    EXPECT_FALSE(ComponentRegistry::instance().find(u"TUnsignalledButton"_s));
    try {
        TForm::create<TUnsignalledEventForm>();
        ADD_FAILURE() << "the form was created";
    } catch (const FormError &error) {
        EXPECT_STREQ(error.what(),
                     "TUnsignalledEventForm: cannot load :/forms/TUnsignalledEventForm.ui: Button1 has "
                     "the unknown class TUnsignalledButton");
    }
}

TEST(Registry, KeepsWhatItFoundAndRefusesAClassItHolds)
{
    ComponentRegistry components = ComponentRegistry::standard();
    const ComponentRegistry::Component *label = components.find(u"TLabel"_s);
    ASSERT_TRUE(label);
    components.add<TUnsignalledButton>();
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
        {"one of the program's", [&] { components.add<TUnsignalledButton>(); },
         "the component class TUnsignalledButton is registered already"},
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

// What Qt Designer writes of its own loads: the label's buddy and the stacking order are honoured,
// and the tab order stays the description's.
TEST(Description, AsQtDesignerWritesItLoadsWithItsBuddyAndStackingOrder)
{
    const auto form = TForm::create<TDesignerForm>();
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

// Descriptions that Qt's builder reads in its own way, tried by hand on the form's description.
TEST(Description, IsReadAsQtsBuilderReadsIt)
{
    using Edits = std::vector<std::pair<QByteArray, QByteArray>>;
    const Edits inCapitals = {{"<ui version", "<UI version"}, {"</ui>", "</UI>"}};
    const struct {
        const char *what;
        Edits edits;
        const char *fault; // null where it loads
    } cases[] = {
        {"a root element in capitals", inCapitals, nullptr},
        {"a root element in capitals with a misspelt event",
         {inCapitals[0], inCapitals[1], {"\"OnClick\"", "\"OnClik\""}},
         "Button1.OnClik is no property of TButton"},
        {"a set element in capitals",
         {{"<set>TStringGrid::goFixedVertLine|", "<Set>TStringGrid::goRowSelect|TStringGrid::goFixedVertLine|"},
          {"goHorzLine</set>", "goHorzLine</Set>"}},
         "StringGrid1.Options has the value TStringGrid::goRowSelect, which TStringGrid::GridOption does not have"},
        {"an enumerator on a line of its own",
         {{"<enum>TBitBtn::bkClose</enum>", "<enum>\n  TBitBtn::bkClose\n </enum>"}},
         nullptr},
        {"a number given as a string",
         {{"\"FixedCols\" stdset=\"0\">\n    <number>0</number>", "\"FixedCols\" stdset=\"0\"><string>2</string>"}},
         "StringGrid1.FixedCols is given a <string>, where it takes a <number>"},
        {"a number for an enumerator",
         {{"<enum>TBitBtn::bkClose</enum>", "<number>7</number>"}},
         "BitBtn1.Kind is given a <number>, where it takes a <enum>"},
        {"a foreign scope",
         {{"TStringGrid::goVertLine|", "TDrawGrid::goVertLine|"}},
         "StringGrid1.Options has the value TDrawGrid::goVertLine, which TStringGrid::GridOption does not have"},
        {"a double for a number",
         {{"<number>67</number>", "<double>67</double>"}},
         "StringGrid1.RowCount is given a <double>, where it takes a <number>"},
        {"a uint for a number",
         {{"<number>67</number>", "<uint>67</uint>"}},
         "StringGrid1.RowCount is given a <uint>, where it takes a <number>"},
        {"a number beyond an int",
         {{"<number>67</number>", "<number>99999999999</number>"}},
         "StringGrid1.RowCount has the value 99999999999, which is no whole number of <number>"},
        {"a dynamic property", {{"\"OnCreate\"", "\"_q_zOrder\""}}, "Form1._q_zOrder is no property of TForm1"},
        {"an unknown attribute",
         {{"\"Top\" stdset=", "\"Top\" std="}},
         "Form1 has the attribute std on <property>, which forms do not support"},
        {"a nested root", {{"<ui version", "<document><ui version"}, {"</ui>", "</ui></document>"}}, nullptr},
        {"no root", {{"<ui version", "<form version"}, {"</ui>", "</form>"}}, "the description has no <ui> element"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray text = descriptionOf(u"TForm1"_s);
        for (const auto &[from, to] : c.edits) {
            ASSERT_TRUE(text.contains(from)) << from.toStdString();
            text.replace(from, to);
        }
        TForm1 form;
        const QString fault = faultOf(text, &form);
        if (!c.fault) {
            EXPECT_EQ(fault, QString()) << text.toStdString();
            EXPECT_EQ(readBackDifference(Element::parse(text), form), QString());
        } else {
            EXPECT_EQ(fault, QLatin1StringView(c.fault));
        }
    }
}

// Thousands of descriptions, changed from the forms that load: each one that loads reads back as
// it is written, and each one that does not fails naming why.
TEST(Description, ThatLoadsReadsBackAsWrittenAndOtherwiseFailsNamingWhy)
{
    std::mt19937 random(20261217);
    Mutator mutator(random);
    int accepted = 0;
    int refused = 0;
    const int perForm = 500;
    for (const auto &[formClass, make] : loadingForms()) {
        const QByteArray original = descriptionOf(formClass);
        {
            SCOPED_TRACE(formClass.toStdString());
            const std::unique_ptr<TForm> form = make();
            ASSERT_EQ(faultOf(original, form.get()), QString());
            ASSERT_EQ(readBackDifference(Element::parse(original), *form), QString());
        }
        for (int i = 0; i < perForm; ++i) {
            Element described = Element::parse(original);
            const int changes = std::uniform_int_distribution<int>(1, 3)(random);
            for (int change = 0; change < changes; ++change)
                mutator.mutate(described);
            const QByteArray text = described.written();
            const std::unique_ptr<TForm> form = make();
            const QString fault = faultOf(text, form.get());
            if (fault.isEmpty()) {
                ++accepted;
                const QString difference = readBackDifference(described, *form);
                EXPECT_EQ(difference, QString()) << text.toStdString();
            } else {
                ++refused;
                // The fault names something that the description has, or says what it lacks.
                static const QRegularExpression names(u"^[^ ]+|<[^>]+>|the description has no"_s);
                EXPECT_TRUE(names.match(fault).hasMatch()) << fault.toStdString();
            }
        }
    }
    std::printf("%d descriptions: %d loaded, %d refused\n", accepted + refused, accepted, refused);
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
