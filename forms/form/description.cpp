/*
 * Turns the text of a form description into a checked Description, and writes that out again as
 * plainer XML for Qt's form builder. The constructor runs a DescriptionReader, which moves one
 * QXmlStreamReader down through ui, widget, property and value, checks what it meets against the
 * meta-object of the class, and appends to the Description's lists. Names that refer to controls
 * are checked last, once the controls are known. builderText relies on those checks: it takes the
 * form to be the first control and looks tab stops up without testing the result.
 */
#include "description.h"

#include "componentregistry.h"
#include "formerror.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRect>
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

// The form is matched against its own class name alone and a control against the registry alone,
// so a registered class cannot stand in for the form. Class names are compared exactly, and null
// means that the description may not use the class here.
const QMetaObject *describableClass(const QString &className, const QMetaObject &form,
                                    const ComponentRegistry &components, bool isForm)
{
    if (isForm)
        return className == QLatin1StringView(form.className()) ? &form : nullptr;
    const ComponentRegistry::Component *component = components.find(className);
    return component ? component->meta : nullptr;
}

namespace {

// Elements match in any case, so <Widget> reads as <widget>; attribute names are compared exactly,
// in allowAttributes.
bool isNamed(QStringView element, QStringView name)
{
    return element.compare(name, Qt::CaseInsensitive) == 0;
}

// The walk starts at the class itself, so a class counts as its own super class: a plain QLabel
// passes the test for QLabel, as its subclasses do.
bool isSuperClass(const QMetaObject *meta, QStringView name)
{
    for (; meta; meta = meta->superClass())
        if (QLatin1StringView(meta->className()) == name)
            return true;
    return false;
}

// The value element that a property of this type is described with, as Qt Designer writes it.
QString kindOf(const QMetaProperty &property)
{
    // Enumerations are told apart before the switch, which has no case for them. A property of a
    // type not listed below, such as QIcon, gets an empty kind, which readValue refuses.
    if (property.isEnumType())
        return property.isFlagType() ? u"set"_s : u"enum"_s;
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return u"bool"_s;
    case QMetaType::Int:
        return u"number"_s;
    case QMetaType::UInt:
        return u"uint"_s;
    case QMetaType::LongLong:
        return u"longlong"_s;
    case QMetaType::ULongLong:
        return u"ulonglong"_s;
    case QMetaType::Double:
        return u"double"_s;
    case QMetaType::QString:
        return u"string"_s;
    case QMetaType::QByteArray:
        return u"cstring"_s;
    case QMetaType::QRect:
        return u"rect"_s;
    case QMetaType::QSize:
        return u"size"_s;
    case QMetaType::QPoint:
        return u"point"_s;
    case QMetaType::QColor:
        return u"color"_s;
    case QMetaType::QFont:
        return u"font"_s;
    default:
        return {};
    }
}

// A whole number as a value element holds it, with the blanks around it that XML may put there.
template <class Number> std::optional<Number> wholeNumber(const QString &text)
{
    // Digits are read in base 10, and ok turns false for empty text, for a fraction and for
    // overflow: " 12 " gives 12, while "12.5" gives nothing and neither does "2147483648" as an
    // int.
    bool ok = false;
    const QString trimmed = text.trimmed();
    Number value{};
    if constexpr (std::is_same_v<Number, int>)
        value = trimmed.toInt(&ok);
    else if constexpr (std::is_same_v<Number, uint>)
        value = trimmed.toUInt(&ok);
    else if constexpr (std::is_same_v<Number, qlonglong>)
        value = trimmed.toLongLong(&ok);
    else
        value = trimmed.toULongLong(&ok);
    // A sign on an unsigned number is no number of it.
    if (ok && !std::is_signed_v<Number> && trimmed.startsWith(u'-'))
        ok = false;
    return ok ? std::optional<Number>(value) : std::nullopt;
}

// The parts that each compound value has, all whole numbers but a font's.
const QStringList &partsOf(QStringView kind)
{
    // The lists are static because the function hands out references to them. A colour's alpha is
    // missing here since it comes as an attribute of <color>, not as an element inside it.
    static const QHash<QString, QStringList> parts = {
        {u"rect"_s, {u"x"_s, u"y"_s, u"width"_s, u"height"_s}},
        {u"size"_s, {u"width"_s, u"height"_s}},
        {u"point"_s, {u"x"_s, u"y"_s}},
        {u"color"_s, {u"red"_s, u"green"_s, u"blue"_s}},
        {u"font"_s,
         {u"family"_s, u"pointsize"_s, u"bold"_s, u"italic"_s, u"underline"_s, u"strikeout"_s, u"kerning"_s}},
    };
    static const QStringList none;
    // An empty list marks a kind with a single text value; readValue tells compound values from
    // others by it.
    const auto found = parts.constFind(kind.toString());
    return found == parts.cend() ? none : *found;
}

// The numbers that a part of a compound value takes: a widget's sizes, and the places of its
// edges, lie within what Qt's widgets take.
std::pair<int, int> rangeOf(QStringView kind, QStringView part)
{
    if (kind == u"color")
        return {0, 255};
    // Sizes of 0 and below are let through although they are no point sizes: readParts drops them
    // afterwards, so a font that carries -1 is accepted.
    if (part == u"pointsize")
        return {-QWIDGETSIZE_MAX, 1000};
    if (part == u"width" || part == u"height")
        return {0, QWIDGETSIZE_MAX};
    return {-QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
}

} // namespace

// Reads one description, element by element; the first fault ends the reading with a FormError.
class DescriptionReader
{
public:
    DescriptionReader(Description &description, const QByteArray &text, const QMetaObject &form,
                      const ComponentRegistry &components)
        : m_description(description)
        , m_xml(text)
        , m_form(form)
        , m_components(components)
    {
    }

    // Runs the whole reading in a fixed order: the <ui> element, the rest of the text, the faults
    // of the text as a whole, then the names. checkNames comes last because it skips the first
    // control, so there must be one.
    void read()
    {
        // As the builder does: the first element named ui, in any case, wherever it stands.
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement && isNamed(m_xml.name(), u"ui")) {
                readUi();
                break;
            }
        }
        // Reading on to the end brings out malformed XML after </ui> as well. The element readers
        // stop without a word when the XML breaks, so the error is raised here, ahead of the
        // checks that would otherwise report a missing <ui> or form.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            fail(u"the description is no form description: %1"_s.arg(m_xml.errorString()));
        if (!m_seenUi)
            fail(u"the description has no <ui> element"_s);
        if (m_description.m_controls.isEmpty())
            fail(u"the description has no form"_s);
        checkNames();
    }

private:
    [[noreturn]] static void fail(const QString &why) { throw FormError(why); }

    // Takes the element's name from the reader, so it has to be called while the reader still
    // stands on the offending start element. As it never returns, the switch in text() needs no
    // break after it.
    [[noreturn]] void unsupported(const QString &owner) const
    {
        fail(u"%1 has the element <%2>, which forms do not support"_s.arg(owner, m_xml.name()));
    }

    // Attributes are named in one case only, as the builder takes them; it refuses any other.
    void allowAttributes(const QString &owner, std::initializer_list<QStringView> names) const
    {
        // These belong to the start element the reader stands on, so callers check them before
        // they read the element's text or children.
        const QXmlStreamAttributes attributes = m_xml.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (std::ranges::find(names, attribute.name()) == names.end())
                fail(u"%1 has the attribute %2 on <%3>, which forms do not support"_s.arg(owner, attribute.name(),
                                                                                          m_xml.name()));
        }
    }

    // The text of an element that holds no other.
    QString text(const QString &owner)
    {
        // Starts on a start element and stops on its end element, where the caller's loop can go
        // on with the next sibling. A nested element is refused, so the first end element met is
        // the right one. Malformed XML ends the loop too and returns the text so far; read()
        // raises the error if no check does so earlier.
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += m_xml.text();
                break;
            case QXmlStreamReader::StartElement:
                unsupported(owner);
            case QXmlStreamReader::EndElement:
                return text;
            default:
                break;
            }
        }
        return text;
    }

    void readUi()
    {
        m_seenUi = true;
        allowAttributes(
            u"the description"_s,
            {u"version", u"language", u"displayname", u"idbasedtr", u"connectslotsbyname", u"stdsetdef", u"stdSetDef"});
        // readNextStartElement gives false at the end of the enclosing element. Every branch must
        // therefore consume its element up to its own end tag, or this loop would take a child's
        // end for the end of <ui>.
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (isNamed(element, u"widget")) {
                // readWidget appends the form before anything else, so a list that is not empty
                // means that a form has been read.
                if (!m_description.m_controls.isEmpty())
                    fail(u"the description has a second form, %1"_s.arg(m_xml.attributes().value(u"name"_s)));
                readWidget(0, {});
            } else if (isNamed(element, u"customwidgets")) {
                readCustomWidgets();
            } else if (isNamed(element, u"tabstops")) {
                readTabStops();
            } else if (isNamed(element, u"connections")) {
                // An empty <connections> passes, and this call then moves past its end tag; the
                // first element inside it is a fault.
                if (m_xml.readNextStartElement())
                    fail(u"the description has a connection, where controls raise events to handlers alone"_s);
            } else if (isNamed(element, u"class") || isNamed(element, u"author") || isNamed(element, u"comment")
                       || isNamed(element, u"exportmacro") || isNamed(element, u"resources")
                       || isNamed(element, u"includes") || isNamed(element, u"designerdata")
                       || isNamed(element, u"layoutdefault") || isNamed(element, u"layoutfunction")
                       || isNamed(element, u"pixmapfunction") || isNamed(element, u"slots")) {
                // What Qt Designer keeps for itself and for generated code; it changes nothing here.
                m_xml.skipCurrentElement();
            } else {
                unsupported(u"the description"_s);
            }
        }
    }

    // The form's widget at depth 0, its controls at 1.
    void readWidget(int depth, const QString &holder)
    {
        const QString className = m_xml.attributes().value(u"class"_s).toString();
        const QString name = m_xml.attributes().value(u"name"_s).toString();
        // Depth 0 is the form and 1 its controls, so a <widget> inside a control arrives with
        // depth 2 and is refused before its class is looked at.
        if (depth > 1)
            fail(u"%1 holds the control %2, where controls sit on the form alone"_s.arg(holder, name));
        allowAttributes(name, {u"class", u"name", u"native"});
        const QMetaObject *meta = describableClass(className, m_form, m_components, depth == 0);
        if (!meta) {
            if (depth == 0)
                fail(u"the description is of class %1"_s.arg(className));
            fail(u"%1 has the unknown class %2"_s.arg(name, className));
        }
        if (name.isEmpty())
            fail(u"a control of class %1 has no name"_s.arg(className));
        // The form's own name is in the list as well, so no control may share it. builderText and
        // checkNames look controls up by name and count on there being one of each.
        const auto known = std::ranges::find(m_description.m_controls, name, &Description::Control::name);
        if (known != m_description.m_controls.cend())
            fail(u"%1 is the name of two controls"_s.arg(name));
        m_description.m_controls.append({.className = className, .name = name, .properties = {}});
        // An index rather than a reference is kept, because reading a nested widget appends to
        // m_controls and may move its elements. The form always gets index 0.
        const qsizetype index = m_description.m_controls.size() - 1;
        while (m_xml.readNextStartElement()) {
            if (isNamed(m_xml.name(), u"property")) {
                Description::Property property = readProperty(*meta, name, className);
                // Fetched anew for each property, since controls read in between may have moved
                // the list.
                QList<Description::Property> &properties = m_description.m_controls[index].properties;
                if (std::ranges::find(properties, property.name, &Description::Property::name) != properties.cend())
                    fail(u"%1.%2 is given twice"_s.arg(name, property.name));
                properties.append(std::move(property));
            } else if (isNamed(m_xml.name(), u"widget")) {
                readWidget(depth + 1, name);
            } else if (isNamed(m_xml.name(), u"zorder")) {
                // The names are only collected here; checkNames looks them up when the whole
                // description is read.
                m_description.m_stackingOrder.append(text(name).trimmed());
            } else {
                unsupported(name);
            }
        }
        // A font's size is given once: in points, or as a height that replaces them.
        const QList<Description::Property> &properties = m_description.m_controls[index].properties;
        // Only a <pointsize> above 0 is still in the parts, as readParts drops the others. A font
        // with a <pointsize> of -1 may thus stand beside FontHeight, while one of 9 may not.
        const auto font = std::ranges::find(properties, u"font"_s, &Description::Property::name);
        if (font != properties.cend()
            && std::ranges::find(font->value.parts, u"pointsize"_s, &std::pair<QString, QString>::first)
                != font->value.parts.cend()
            && std::ranges::find(properties, u"FontHeight"_s, &Description::Property::name) != properties.cend())
            fail(u"%1 gives its font's size twice, as the font's <pointsize> and as FontHeight"_s.arg(name));
    }

    // Stands on <property> when called and leaves the reader on its end tag. The property is
    // looked up in the class's meta-object, and its declared type decides which value element it
    // takes.
    Description::Property readProperty(const QMetaObject &meta, const QString &control, const QString &className)
    {
        allowAttributes(control, {u"name", u"stdset"});
        const QString name = m_xml.attributes().value(u"name"_s).toString();
        const QString where = control + u'.' + name;
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        // A buddy need not be a property of the meta-object, so index may be negative here. That
        // is why the branch for it below never calls meta.property(index).
        const bool isBuddy = name == u"buddy" && isSuperClass(&meta, u"QLabel");
        if (index < 0 && !isBuddy)
            fail(u"%1 is no property of %2"_s.arg(where, className));
        // Fields, handlers and the tab order find a control by the name its element gives.
        if (name == u"objectName")
            fail(u"%1 names the control again, where its element names it %2"_s.arg(where, control));
        if (!m_xml.readNextStartElement())
            fail(u"%1 has no value"_s.arg(where));
        Description::Property property{.name = name, .value = {}};
        if (isBuddy) {
            // The label's accelerator gives the focus to its buddy, which Qt's builder sets.
            property.value = readBuddy(where);
            // The label may stand before its buddy in the description, so the name is kept, with
            // its place for the message, until checkNames can look it up.
            m_buddies.append({where, property.value.text});
        } else {
            const QMetaProperty described = meta.property(index);
            if (!described.isWritable())
                fail(u"%1 is a property that %2 does not take from a description"_s.arg(where, className));
            property.value = readValue(described, where, className);
        }
        // This call does two things: it finds a second value, and where there is none it moves to
        // the end tag of <property>, from which readWidget's loop goes on.
        if (m_xml.readNextStartElement())
            fail(u"%1 has a second value, <%2>"_s.arg(where, m_xml.name()));
        return property;
    }

    Description::Value readBuddy(const QString &where)
    {
        // Either element is accepted, but the value is always kept as a cstring, so builderText
        // writes one form only.
        const QString kind = m_xml.name().toString().toLower();
        if (kind != u"cstring" && kind != u"string")
            fail(u"%1 is given a <%2>, where it takes a <cstring>"_s.arg(where, m_xml.name()));
        allowAttributes(where, {u"notr", u"comment", u"extracomment", u"id"});
        return {.kind = u"cstring"_s, .text = text(where).trimmed(), .parts = {}};
    }

    Description::Value readValue(const QMetaProperty &property, const QString &where, const QString &className)
    {
        // The spelling given is kept for messages, while the lower-case kind is what gets
        // compared, stored and later written.
        const QString element = m_xml.name().toString();
        const QString kind = element.toLower();
        const QString takes = kindOf(property);
        if (takes.isEmpty())
            fail(u"%1 is a property of a kind that forms do not take from a description"_s.arg(where));
        // A colour may also be given by its name.
        const bool colourName = takes == u"color" && kind == u"string";
        if (kind != takes && !colourName)
            fail(u"%1 is given a <%2>, where it takes a <%3>"_s.arg(where, element, takes));
        // The translation attributes are allowed on a string but not kept.
        if (kind == u"string")
            allowAttributes(where, {u"notr", u"comment", u"extracomment", u"id"});
        else if (kind == u"color")
            allowAttributes(where, {u"alpha"});
        else
            allowAttributes(where, {});
        Description::Value value{.kind = kind, .text = {}, .parts = {}};
        // Alpha goes in as the first part, before readParts moves the reader off <color>.
        // readParts and builderText both find it by that position, so nothing may be put ahead of
        // it.
        if (kind == u"color")
            value.parts.append({u"alpha"_s, m_xml.attributes().value(u"alpha"_s).toString()});
        if (!partsOf(kind).isEmpty()) {
            readParts(value, where);
            return value;
        }
        const QString given = text(where);
        if (kind == u"string") {
            // Only a colour's name is tested here. Any other string is stored just as given, with
            // its blanks, where numbers and truth values are trimmed.
            if (colourName && !QColor::fromString(given).isValid())
                fail(u"%1 has the colour %2, which is none"_s.arg(where, given));
            value.text = given;
        } else if (kind == u"enum" || kind == u"set") {
            value.text = enumerators(property, where, given, kind == u"set");
        } else if (kind == u"bool") {
            value.text = given.trimmed();
            if (value.text != u"true" && value.text != u"false")
                fail(u"%1 has the value %2, which is neither true nor false"_s.arg(where, given));
        } else if (kind == u"double") {
            bool ok = false;
            const double number = given.trimmed().toDouble(&ok);
            if (!ok)
                fail(u"%1 has the value %2, which is no number"_s.arg(where, given));
            // Seventeen significant digits are enough for a double to come back unchanged when it
            // is read again: 0.1 is written as 0.10000000000000001.
            value.text = QString::number(number, 'g', 17);
        } else if (kind == u"cstring") {
            value.text = given;
        } else {
            // What is left are the four whole-number kinds. The range is checked on the rewritten
            // text, so blanks are gone by then.
            value.text = whole(kind, given, where);
            checkRange(property, where, className, value.text);
        }
        return value;
    }

    // A whole number of the kind given, written as the builder reads it.
    static QString whole(const QString &kind, const QString &text, const QString &where)
    {
        // Turns a number of whichever type into its text and keeps an empty result empty, so that
        // one check below covers all four types. " 007 " comes out as "7".
        const auto written = [](auto number) {
            return number ? std::optional(QString::number(*number)) : std::nullopt;
        };
        std::optional<QString> number;
        if (kind == u"uint")
            number = written(wholeNumber<uint>(text));
        else if (kind == u"longlong")
            number = written(wholeNumber<qlonglong>(text));
        else if (kind == u"ulonglong")
            number = written(wholeNumber<qulonglong>(text));
        else
            number = written(wholeNumber<int>(text));
        if (!number)
            fail(u"%1 has the value %2, which is no whole number of <%3>"_s.arg(where, text, kind));
        return *number;
    }

    static void checkRange(const QMetaProperty &property, const QString &where, const QString &className,
                           const QString &text)
    {
        // The range stands as class info named after the property, such as "value range", and is
        // looked up from the class that declares the property. A property without such an entry
        // takes every value of its type.
        const QMetaObject *meta = property.enclosingMetaObject();
        const int info = meta->indexOfClassInfo((QByteArray(property.name()) + " range").constData());
        if (info < 0)
            return;
        // Pairs of least and most.
        const QStringList range = QString::fromLatin1(meta->classInfo(info).value()).split(u' ');
        const qlonglong value = text.toLongLong();
        QStringList takes;
        // For a range of "1 9 20 20" the pairs are 1 to 9 and 20 to 20. A value of 5 returns at
        // the first pair; 12 fits neither and is reported against "1 to 9 or 20 only". A last
        // number without a partner is passed over.
        for (qsizetype i = 0; i + 1 < range.size(); i += 2) {
            const qlonglong least = range[i].toLongLong();
            const qlonglong most = range[i + 1].toLongLong();
            if (value >= least && value <= most)
                return;
            takes.append(least == most ? u"%1 only"_s.arg(least) : u"%1 to %2"_s.arg(least).arg(most));
        }
        fail(u"%1 is %2, where %3 takes %4"_s.arg(where, text, className, takes.join(u" or "_s)));
    }

    // Reads the elements inside a compound value. Parts may come in any order and may be left out;
    // apart from a colour's alpha, none is filled in.
    void readParts(Description::Value &value, const QString &where)
    {
        const QStringList &names = partsOf(value.kind);
        while (m_xml.readNextStartElement()) {
            const QString part = m_xml.name().toString().toLower();
            if (!names.contains(part))
                unsupported(where);
            allowAttributes(where, {});
            // Alpha cannot clash with an element here: it is not among a colour's part names, so
            // an <alpha> element has been refused already.
            if (std::ranges::find(value.parts, part, &std::pair<QString, QString>::first) != value.parts.cend())
                fail(u"%1 has its <%2> twice"_s.arg(where, m_xml.name()));
            const QString given = text(where);
            QString taken;
            // A family name is kept with its blanks. The other parts of a font are truth values
            // except for the size, which is checked as a number like the parts of the remaining
            // kinds.
            if (part == u"family") {
                taken = given;
            } else if (value.kind == u"font" && part != u"pointsize") {
                taken = given.trimmed();
                if (taken != u"true" && taken != u"false")
                    fail(u"%1 has %2 for its %3, which is neither true nor false"_s.arg(where, given, part));
            } else {
                const std::optional<int> number = wholeNumber<int>(given);
                // The number must be whole and within the limits of its part: a <red> of 256
                // fails, as does a <width> of -1, while an <x> of -1 is taken.
                const auto [least, most] = rangeOf(value.kind, part);
                if (!number || *number < least || *number > most)
                    fail(u"%1 has %2 for its %3, where %4 to %5 are taken"_s.arg(where, given, part)
                             .arg(least)
                             .arg(most));
                taken = QString::number(*number);
                // A font of a size in pixels has none in points: Qt writes it as -1, and reads
                // nothing from it.
                if (part == u"pointsize" && *number <= 0)
                    continue;
            }
            value.parts.append({part, taken});
        }
        if (value.kind == u"color") {
            // An attribute that is absent gives a null string, which stands for an opaque 255. One
            // that is given must be a whole number from 0 to 255, and is stored again without
            // blanks.
            const QString alpha = value.parts.first().second;
            const std::optional<int> number = alpha.isNull() ? std::optional(255) : wholeNumber<int>(alpha);
            if (!number || *number < 0 || *number > 255)
                fail(u"%1 has %2 for its alpha, where 0 to 255 are taken"_s.arg(where, alpha));
            value.parts.first().second = QString::number(*number);
        }
    }

    // The enumerators of an enum or set as the builder reads them: each key of the property's own
    // enumeration, with no scope or with the scope of its class.
    static QString enumerators(const QMetaProperty &property, const QString &where, const QString &text, bool isSet)
    {
        const QMetaEnum enumeration = property.enumerator();
        const QString scope = QLatin1StringView(enumeration.scope());
        // Only a set is split, so "A|B" given to an enum stays one key and is refused. An empty
        // set splits into one empty key, which is refused too.
        const QStringList keys = isSet ? text.split(u'|') : QStringList{text};
        QStringList taken;
        for (const QString &given : keys) {
            const QString key = given.trimmed();
            QString bare = key;
            // The longer prefix is tried last and wins. From Qt::AlignmentFlag::AlignLeft the
            // first round leaves AlignmentFlag::AlignLeft and the second AlignLeft, because both
            // cut from key and not from the result so far.
            for (const QString &allowed :
                 {scope + u"::"_s, scope + u"::"_s + QLatin1StringView(enumeration.enumName()) + u"::"_s}) {
                if (key.startsWith(allowed))
                    bare = key.mid(allowed.size());
            }
            bool known = false;
            enumeration.keyToValue(bare.toLatin1().constData(), &known);
            // keyToValue accepts a scoped key itself, so a known key may still hold a colon:
            // Qt::Qt::AlignLeft leaves Qt::AlignLeft, which the second test refuses.
            if (!known || bare.contains(u':'))
                fail(u"%1 has the value %2, which %3::%4 does not have"_s.arg(
                    where, key, scope, QLatin1StringView(enumeration.enumName())));
            // Written with the class scope whichever way it was given, so AlignLeft and
            // Qt::AlignLeft both become Qt::AlignLeft.
            taken.append(scope + u"::"_s + bare);
        }
        return taken.join(u'|');
    }

    void readTabStops()
    {
        while (m_xml.readNextStartElement()) {
            if (!isNamed(m_xml.name(), u"tabstop"))
                unsupported(u"the description's <tabstops>"_s);
            // The order of the elements is the tab order. The names are checked in checkNames, as
            // <tabstops> may stand ahead of the form.
            m_description.m_tabStops.append(text(u"the description's <tabstops>"_s).trimmed());
        }
    }

    void readCustomWidgets()
    {
        while (m_xml.readNextStartElement()) {
            if (!isNamed(m_xml.name(), u"customwidget"))
                unsupported(u"the description's <customwidgets>"_s);
            readCustomWidget();
        }
    }

    // An entry that Qt Designer keeps for a control class: it must name the form's class or a
    // component, and a Qt class that that one extends.
    void readCustomWidget()
    {
        QString className;
        QString extends;
        // <class> and <extends> may come in either order, as the checks wait until the entry has
        // been read.
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (isNamed(element, u"class"))
                className = text(u"a custom widget's <class>"_s).trimmed();
            else if (isNamed(element, u"extends"))
                extends = text(u"the custom widget %1"_s.arg(className)).trimmed();
            else if (isNamed(element, u"header") || isNamed(element, u"container") || isNamed(element, u"sizehint")
                     || isNamed(element, u"addpagemethod") || isNamed(element, u"slots")
                     || isNamed(element, u"propertyspecifications") || isNamed(element, u"sizepolicy")
                     || isNamed(element, u"pixmap") || isNamed(element, u"properties"))
                // What Qt Designer and generated code need of the class; the builder makes none of it.
                m_xml.skipCurrentElement();
            else
                unsupported(u"the custom widget %1"_s.arg(className.isEmpty() ? u"entry"_s : className));
        }
        // The form's class is tried first and the registry second. An entry without a <class>
        // leaves an empty name, which is refused unless one of them knows it.
        const QMetaObject *meta = describableClass(className, m_form, m_components, true);
        if (!meta)
            meta = describableClass(className, m_form, m_components, false);
        if (!meta)
            fail(u"the custom widget %1 is neither the form nor a component"_s.arg(className));
        if (!extends.isEmpty() && !isSuperClass(meta, extends))
            fail(u"the custom widget %1 extends %2, which %1 does not"_s.arg(className, extends));
    }

    // Names that point at controls, once all of them are known.
    void checkNames() const
    {
        // The search starts after the first control, which is the form, so a buddy, tab stop or
        // stacking entry that names the form is refused. There must be at least one control for
        // that step.
        const auto isControl = [this](const QString &name) {
            return std::ranges::find(m_description.m_controls.cbegin() + 1, m_description.m_controls.cend(), name,
                                     &Description::Control::name)
                != m_description.m_controls.cend();
        };
        for (const auto &[where, buddy] : m_buddies)
            if (!isControl(buddy))
                fail(u"%1 names %2, which is no control of the form"_s.arg(where, buddy));
        // builderText uses the result of its search for a tab stop without testing it, so each
        // name has to be found here.
        for (const QString &name : m_description.m_tabStops) {
            if (!isControl(name))
                fail(u"the description's tab order names %1, which is no control of the form"_s.arg(name));
            // A name given twice would make builderText insert the control twice.
            if (m_description.m_tabStops.count(name) > 1)
                fail(u"the description's tab order names %1 twice"_s.arg(name));
        }
        for (const QString &name : m_description.m_stackingOrder)
            if (!isControl(name))
                fail(u"the description's stacking order names %1, which is no control of the form"_s.arg(name));
    }

    // Filled while reading. A fault throws out of Description's constructor, so no half-read
    // description is left behind.
    Description &m_description;
    // The one position in the text that all the reading methods share and move on.
    QXmlStreamReader m_xml;
    const QMetaObject &m_form;
    const ComponentRegistry &m_components;
    // Tells a text without <ui> from one whose <ui> holds no form; each has its own message.
    bool m_seenUi = false;
    // Where each buddy is given, as control.property, and the name it gives.
    QList<std::pair<QString, QString>> m_buddies;
};

Description::Description(const QByteArray &text, const QMetaObject &form, const ComponentRegistry &components)
    : m_formClass(QLatin1StringView(form.className()))
{
    // The reader keeps references to the arguments, which need to last only for this call.
    DescriptionReader(*this, text, form, components).read();
}

// Writes the checked values in one regular shape. The tab order shows only in the order of the
// controls, and the stacking order is not written at all.
QByteArray Description::builderText() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartDocument();
    xml.writeStartElement(u"ui"_s);
    xml.writeAttribute(u"version"_s, u"4.0"_s);
    xml.writeTextElement(u"class"_s, m_formClass);
    // Each control joins the window's focus chain as it is made: those of the tab order are made
    // one after the other in its order, where the first of them stands, as Qt's builder would
    // move them afterwards, which Qt 6.4 fails to do past a scroll area.
    QList<Control> made;
    qsizetype firstTabStop = 1;
    // For a form F with controls a, b, c, d and the tab order c, a, this loop makes F, b, d and
    // notes position 2 when it meets c. The insertions below then give F, b, c, a, d. The form is
    // never a tab stop, so it stays first.
    for (const Control &control : m_controls) {
        if (!m_tabStops.isEmpty() && control.name == m_tabStops.first())
            firstTabStop = made.size();
        if (!m_tabStops.contains(control.name))
            made.append(control);
    }
    for (const QString &name : m_tabStops)
        made.insert(firstTabStop++, *std::ranges::find(m_controls, name, &Control::name));
    bool first = true;
    for (const Control &control : made) {
        xml.writeStartElement(u"widget"_s);
        xml.writeAttribute(u"class"_s, control.className);
        xml.writeAttribute(u"name"_s, control.name);
        // A font's height replaces the size of the font, wherever each stands.
        QList<Property> properties;
        // Two passes over the same list: the first takes everything but FontHeight, the second
        // FontHeight alone. FontHeight, font, text thus become font, text, FontHeight, with the
        // others in their given order.
        for (const bool height : {false, true})
            for (const Property &property : control.properties)
                if ((property.name == u"FontHeight") == height)
                    properties.append(property);
        for (const Property &property : properties) {
            xml.writeStartElement(u"property"_s);
            xml.writeAttribute(u"name"_s, property.name);
            xml.writeStartElement(property.value.kind);
            if (property.value.kind == u"color") {
                // The first part is always alpha, which readValue puts there. It is written as an
                // attribute and the rest as elements.
                xml.writeAttribute(u"alpha"_s, property.value.parts.first().second);
                for (const auto &[part, value] : property.value.parts.sliced(1))
                    xml.writeTextElement(part, value);
            } else if (!property.value.parts.isEmpty()) {
                for (const auto &[part, value] : property.value.parts)
                    xml.writeTextElement(part, value);
            } else {
                // A compound value without parts comes here as well, such as a font whose only
                // part was a <pointsize> of -1; its text is empty, and so is the element written.
                if (property.value.kind == u"string")
                    xml.writeAttribute(u"notr"_s, u"true"_s);
                // The writer escapes characters such as < and &, so the text goes in as it was
                // read.
                xml.writeCharacters(property.value.text);
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        // The controls sit inside the form's element, which closes after the last.
        if (!first)
            xml.writeEndElement();
        first = false;
    }
    // The loop leaves the form's element open: a control closes itself, the form does not. The
    // first call closes the form and the second closes <ui>.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}
