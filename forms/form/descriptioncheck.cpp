/*
 * Walks a form description once, front to back, and yields its first fault as text, or an empty
 * string. descriptionFault runs one Check, whose readers follow the XML nesting from the
 * description to its widgets, their properties and values, and hold what they find against the
 * meta-object of the form or of a component. They share one stream reader: an element's reader is
 * entered on its start tag and, on success, leaves the stream at its end tag, which the caller's
 * loop relies on. A fault is recorded, and false is passed up through the callers, which stop at
 * once.
 */
#include "descriptioncheck.h"

#include "componentregistry.h"

#include <QColor>
#include <QFont>
#include <QIODevice>
#include <QMetaProperty>
#include <QRect>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The type that a value element of a description holds, where it is one whose fit can be told
// before the builder reads it.
QMetaType valueType(QStringView element)
{
    static const QHash<QString, QMetaType> types = {
        {u"number"_s, QMetaType::fromType<int>()},         {u"double"_s, QMetaType::fromType<double>()},
        {u"bool"_s, QMetaType::fromType<bool>()},          {u"string"_s, QMetaType::fromType<QString>()},
        {u"cstring"_s, QMetaType::fromType<QByteArray>()}, {u"rect"_s, QMetaType::fromType<QRect>()},
        {u"size"_s, QMetaType::fromType<QSize>()},         {u"point"_s, QMetaType::fromType<QPoint>()},
        {u"font"_s, QMetaType::fromType<QFont>()},         {u"color"_s, QMetaType::fromType<QColor>()},
    };
    // A kind that is not in the table yields an invalid QMetaType, which readValue takes as
    // "cannot be told" and not as a fault.
    return types.value(element.toString());
}

bool isSuperClass(const QMetaObject *meta, QStringView name)
{
    // The walk starts at the class itself, so a class counts as its own super class here.
    for (; meta; meta = meta->superClass())
        if (QLatin1StringView(meta->className()) == name)
            return true;
    return false;
}

class Check
{
public:
    Check(QIODevice *description, const QMetaObject &form, const ComponentRegistry &components)
        : m_xml(description)
        , m_form(form)
        , m_components(components)
    {
    }

    QString fault()
    {
        // Malformed XML ends the readers' loops just as an end tag does, so readUi can return true
        // on it. Only hasError tells the two apart, which is why it is asked after readUi and not
        // inside each loop.
        if (m_xml.readNextStartElement() && m_xml.name() == u"ui" && readUi() && m_xml.hasError())
            fail(u"the description is no form description: %1"_s.arg(m_xml.errorString()));
        return m_fault;
    }

private:
    // Each reader returns false once it has found a fault, and reads no further.
    bool fail(const QString &why)
    {
        // The first fault stays, whatever is reported after it.
        if (m_fault.isEmpty())
            m_fault = why;
        // Always false, so that a reader can report and stop in one return statement.
        return false;
    }

    // Names the element the stream stands on, so it must be called before anything more is read.
    bool unsupported(const QString &owner)
    {
        return fail(u"%1 has the element <%2>, which forms do not support"_s.arg(owner, m_xml.name()));
    }

    // Whether the element ends without an element inside it.
    bool endsEmpty(const QString &owner)
    {
        // A child's start tag leaves the stream on that child, which is then the element named.
        // Otherwise the end tag has been read, and the caller can go on with the next sibling.
        if (m_xml.readNextStartElement())
            return unsupported(owner);
        return true;
    }

    bool readUi()
    {
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            bool read = true;
            if (element == u"widget")
                read = readWidget(0, {});
            else if (element == u"customwidgets")
                read = readCustomWidgets();
            else if (element == u"connections")
                read = endsEmpty(u"the description's <connections>"_s);
            else if (element == u"class" || element == u"tabstops" || element == u"resources" || element == u"author"
                     || element == u"comment")
                m_xml.skipCurrentElement();
            else
                read = unsupported(u"the description"_s);
            if (!read)
                return false;
        }
        return true;
    }

    // The form's widget at depth 0, its controls at 1.
    bool readWidget(int depth, const QString &holder)
    {
        const QString className = m_xml.attributes().value(u"class"_s).toString();
        const QString name = m_xml.attributes().value(u"name"_s).toString();
        const QMetaObject *meta = &m_form;
        if (depth == 0 && className != QLatin1StringView(m_form.className()))
            return fail(u"the description is of class %1"_s.arg(className));
        // Tested before the class is looked up, so a nested control is reported for its place even
        // if its class is unknown too. A widget in a control in the form arrives here with depth 2
        // and the control's name as holder.
        if (depth > 1)
            return fail(u"%1 holds the control %2, where controls sit on the form alone"_s.arg(holder, name));
        if (depth == 1) {
            const ComponentRegistry::Component *component = m_components.find(className);
            if (!component)
                return fail(u"%1 has the unknown class %2"_s.arg(name, className));
            // From here on, properties are looked up in the component's class and no longer in the
            // form's.
            meta = component->meta;
        }
        while (m_xml.readNextStartElement()) {
            bool read = false;
            if (m_xml.name() == u"property")
                read = readProperty(*meta, name, className);
            else if (m_xml.name() == u"widget")
                read = readWidget(depth + 1, name);
            else
                read = unsupported(name);
            if (!read)
                return false;
        }
        return true;
    }

    bool readProperty(const QMetaObject &meta, const QString &control, const QString &className)
    {
        const QString name = m_xml.attributes().value(u"name"_s).toString();
        const QString where = control + u'.' + name;
        // The lookup covers inherited properties as well; a missing name attribute gives an empty
        // name, which matches none.
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        if (index < 0)
            return fail(u"%1 is no property of %2"_s.arg(where, className));
        const QMetaProperty property = meta.property(index);
        if (!property.isWritable())
            return fail(u"%1 is a property that %2 does not take from a description"_s.arg(where, className));
        if (!m_xml.readNextStartElement())
            return fail(u"%1 has no value"_s.arg(where));
        // readValue has to consume the whole value element, as endsEmpty then expects the
        // property's end tag. A second value in the same property is thereby a fault.
        return readValue(property, where, className) && endsEmpty(where);
    }

    bool readValue(const QMetaProperty &property, const QString &where, const QString &className)
    {
        // Copied, since the view that name() returns does not outlast the next read, and the
        // element is still compared after its text has been read.
        const QString element = m_xml.name().toString();
        if (element == u"color")
            return readColor(property, where);
        if (element == u"enum" || element == u"set")
            return readEnumerators(property, where, element == u"set");
        const QMetaType given = valueType(element);
        // This compares types, not values: a <rect> for an int property fails here, while a
        // <string> for a colour passes, as the types convert, and needs the test of its text
        // further down.
        if (given.isValid() && !QMetaType::canConvert(given, property.metaType()))
            return fail(u"%1 is given a <%2>, which it cannot hold"_s.arg(where, element));
        const bool plain = element == u"string" || element == u"bool" || element == u"number";
        if (!plain) {
            // Left to the builder, which knows its own kinds of value.
            m_xml.skipCurrentElement();
            return true;
        }
        const QString text = m_xml.readElementText();
        // A string converts to a colour by type whatever it says, so the text itself is parsed:
        // "red" passes, "redd" does not.
        if (property.metaType() == QMetaType::fromType<QColor>() && element == u"string"
            && !QColor::fromString(text).isValid())
            return fail(u"%1 has the colour %2, which is none"_s.arg(where, text));
        // Only these two spellings pass; "True" and "1" are faults.
        if (element == u"bool" && text != u"true" && text != u"false")
            return fail(u"%1 has the value %2, which is neither true nor false"_s.arg(where, text));
        return element != u"number" || readNumber(property, where, className, text);
    }

    bool readNumber(const QMetaProperty &property, const QString &where, const QString &className, const QString &text)
    {
        bool isNumber = false;
        // Fails on fractions such as "1.5" and on numbers too large for an int.
        const int value = text.toInt(&isNumber);
        if (!isNumber)
            return fail(u"%1 has the value %2, which is no whole number"_s.arg(where, text));
        // The range is sought from the class that declares the property upwards. A range that a
        // derived class declares for an inherited property is therefore not found, and without a
        // range any int passes.
        const QMetaObject *meta = property.enclosingMetaObject();
        const int info = meta->indexOfClassInfo((QByteArray(property.name()) + " range").constData());
        if (info < 0)
            return true;
        const QStringList range = QString::fromLatin1(meta->classInfo(info).value()).split(u' ');
        // Both ends belong to the range: with "0 100", 0 and 100 pass and 101 is reported as
        // "takes 0 to 100". Equal ends, as in "5 5", are worded "5 only".
        const int least = range.value(0).toInt();
        const int most = range.value(1).toInt();
        if (value >= least && value <= most)
            return true;
        const QString takes = least == most ? u"%1 only"_s.arg(least) : u"%1 to %2"_s.arg(least).arg(most);
        return fail(u"%1 is %2, where %3 takes %4"_s.arg(where, text, className, takes));
    }

    bool readColor(const QMetaProperty &property, const QString &where)
    {
        if (property.metaType() != QMetaType::fromType<QColor>())
            return fail(u"%1 is given a <color>, which it cannot hold"_s.arg(where));
        // A component that is left out is no fault; those given are checked one by one.
        while (m_xml.readNextStartElement()) {
            // Copied because the message below still needs the name after readElementText has
            // moved the stream on. The name is tested before that read, while unsupported can
            // still name the element.
            const QString component = m_xml.name().toString();
            if (component != u"red" && component != u"green" && component != u"blue")
                return unsupported(where);
            bool isNumber = false;
            const QString text = m_xml.readElementText();
            const int value = text.toInt(&isNumber);
            if (!isNumber || value < 0 || value > 255)
                return fail(u"%1 has %2 for its %3, where 0 to 255 are taken"_s.arg(where, text, component));
        }
        return true;
    }

    bool readEnumerators(const QMetaProperty &property, const QString &where, bool isSet)
    {
        // Read before the property is tested, as the message quotes it.
        const QString text = m_xml.readElementText();
        // The two forms are not interchangeable: <set> is for flag properties alone, and <enum>
        // for enumerations that are not flags.
        if (!property.isEnumType() || property.isFlagType() != isSet)
            return fail(u"%1 is given %2 %3, which it cannot hold"_s.arg(
                where, isSet ? u"the set"_s : u"the enumerator"_s, text));
        const QMetaEnum enumeration = property.enumerator();
        // "Qt::AlignLeft|Qt::AlignTop" becomes two keys, each looked up on its own; the text of an
        // <enum> stays one key.
        const QStringList keys = isSet ? text.split(u'|') : QStringList{text};
        const auto unknown = std::ranges::find_if(keys, [&enumeration](const QString &key) {
            // The builder takes a key with or without a scope, and reads only what follows it.
            const QString trimmed = key.trimmed();
            // In "Qt::AlignLeft" the last "::" is at 2, so the key starts at 4 and "AlignLeft" is
            // looked up.
            const qsizetype scopeEnd = trimmed.lastIndexOf(u"::"_s);
            bool known = false;
            // Success is taken from the flag, not from the result: keyToValue returns -1 for an
            // unknown key, which an enumerator may also have as its value.
            enumeration.keyToValue((scopeEnd < 0 ? trimmed : trimmed.mid(scopeEnd + 2)).toLatin1().constData(), &known);
            return !known;
        });
        if (unknown == keys.cend())
            return true;
        return fail(u"%1 has the value %2, which %3::%4 does not have"_s.arg(
            where, unknown->trimmed(), QLatin1StringView(enumeration.scope()),
            QLatin1StringView(enumeration.enumName())));
    }

    bool readCustomWidgets()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"customwidget")
                return unsupported(u"the description's <customwidgets>"_s);
            if (!readCustomWidget())
                return false;
        }
        return true;
    }

    // An entry that Qt Designer keeps for a control class: it must name the form's class or a
    // component, and a Qt class that that one extends.
    bool readCustomWidget()
    {
        QString className;
        QString extends;
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == u"class")
                className = m_xml.readElementText();
            else if (element == u"extends")
                extends = m_xml.readElementText();
            else if (element == u"header" || element == u"container")
                m_xml.skipCurrentElement();
            else
                return unsupported(u"the custom widget %1"_s.arg(className.isEmpty() ? u"entry"_s : className));
        }
        // Checked only after the loop, since <class> and <extends> may come in either order.
        const QMetaObject *meta = &m_form;
        if (className != QLatin1StringView(m_form.className())) {
            const ComponentRegistry::Component *component = m_components.find(className);
            if (!component)
                return fail(u"the custom widget %1 is neither the form nor a component"_s.arg(className));
            meta = component->meta;
        }
        // <extends> may be missing or empty. A class further up the chain than the direct base
        // passes too.
        if (!extends.isEmpty() && !isSuperClass(meta, extends))
            return fail(u"the custom widget %1 extends %2, which %1 does not"_s.arg(className, extends));
        return true;
    }

    // The one position in the description that all readers move; it only goes forward, so a Check
    // serves for a single call of fault.
    QXmlStreamReader m_xml;
    // Held by reference, as is the registry, so both must outlive the Check.
    const QMetaObject &m_form;
    const ComponentRegistry &m_components;
    QString m_fault;
};

} // namespace

QString descriptionFault(QIODevice *description, const QMetaObject &form, const ComponentRegistry &components)
{
    // The device must be open for reading. It is read from its current position and not rewound,
    // so a caller that goes on to build from it has to seek back first.
    return Check(description, form, components).fault();
}
