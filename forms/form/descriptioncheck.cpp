#include "descriptioncheck.h"

#include "componentregistry.h"

#include <QColor>
#include <QFont>
#include <QIODevice>
#include <QMetaProperty>
#include <QRect>
#include <QXmlStreamReader>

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
    return types.value(element.toString());
}

bool isSuperClass(const QMetaObject *meta, QStringView name)
{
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
        if (m_xml.readNextStartElement() && m_xml.name() == u"ui")
            readUi();
        if (m_fault.isEmpty() && m_xml.hasError())
            m_fault = u"the description is no form description: %1"_s.arg(m_xml.errorString());
        return m_fault;
    }

private:
    bool fail(const QString &why)
    {
        if (m_fault.isEmpty())
            m_fault = why;
        return false;
    }

    // Whether the element ends without an element inside it.
    bool empty(const QString &owner)
    {
        if (!m_xml.readNextStartElement())
            return true;
        return fail(u"%1 has the element <%2>, which forms do not support"_s.arg(owner, m_xml.name()));
    }

    void readUi()
    {
        while (m_fault.isEmpty() && m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == u"widget")
                readWidget(0, {});
            else if (element == u"customwidgets")
                readCustomWidgets();
            else if (element == u"connections")
                empty(u"the description's <connections>"_s);
            else if (element == u"class" || element == u"tabstops" || element == u"resources" || element == u"author"
                     || element == u"comment")
                m_xml.skipCurrentElement();
            else
                fail(u"the description has the element <%1>, which forms do not support"_s.arg(element));
        }
    }

    // The form's widget at depth 0, its controls at 1.
    void readWidget(int depth, const QString &holder)
    {
        const QString className = m_xml.attributes().value(u"class"_s).toString();
        const QString name = m_xml.attributes().value(u"name"_s).toString();
        const QMetaObject *meta = nullptr;
        if (depth == 0) {
            if (className != QLatin1StringView(m_form.className()))
                return void(fail(u"the description is of class %1"_s.arg(className)));
            meta = &m_form;
        } else if (depth > 1) {
            return void(fail(u"%1 holds the control %2, where controls sit on the form alone"_s.arg(holder, name)));
        } else if (const ComponentRegistry::Component *component = m_components.find(className)) {
            meta = component->meta;
        } else {
            return void(fail(u"%1 has the unknown class %2"_s.arg(name, className)));
        }
        while (m_fault.isEmpty() && m_xml.readNextStartElement()) {
            if (m_xml.name() == u"property")
                readProperty(*meta, name, className);
            else if (m_xml.name() == u"widget")
                readWidget(depth + 1, name);
            else
                fail(u"%1 has the element <%2>, which forms do not support"_s.arg(name, m_xml.name()));
        }
    }

    void readProperty(const QMetaObject &meta, const QString &control, const QString &className)
    {
        const QString name = m_xml.attributes().value(u"name"_s).toString();
        const QString where = control + u'.' + name;
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        if (index < 0)
            return void(fail(u"%1 is no property of %2"_s.arg(where, className)));
        const QMetaProperty property = meta.property(index);
        if (!property.isWritable())
            return void(fail(u"%1 is a property that %2 does not take from a description"_s.arg(where, className)));
        if (!m_xml.readNextStartElement())
            return void(fail(u"%1 has no value"_s.arg(where)));
        readValue(property, where, className);
        if (m_fault.isEmpty())
            empty(where);
    }

    void readValue(const QMetaProperty &property, const QString &where, const QString &className)
    {
        const QString element = m_xml.name().toString();
        if (element == u"color")
            return readColor(property, where);
        if (element == u"enum" || element == u"set")
            return readEnumerators(property, where, element == u"set");
        const QMetaType given = valueType(element);
        if (!given.isValid()) {
            // Left to the builder, which knows its own kinds of value.
            m_xml.skipCurrentElement();
            return;
        }
        if (!QMetaType::canConvert(given, property.metaType()))
            return void(fail(u"%1 is given a <%2>, which it cannot hold"_s.arg(where, element)));
        const bool nested = element == u"rect" || element == u"size" || element == u"point" || element == u"font";
        if (nested) {
            m_xml.skipCurrentElement();
            return;
        }
        const QString text = m_xml.readElementText();
        if (property.metaType() == QMetaType::fromType<QColor>() && given == QMetaType::fromType<QString>()
            && !QColor::fromString(text).isValid())
            return void(fail(u"%1 has the colour %2, which is none"_s.arg(where, text)));
        if (element == u"bool" && text != u"true" && text != u"false")
            return void(fail(u"%1 has the value %2, which is neither true nor false"_s.arg(where, text)));
        if (element == u"number")
            readNumber(property, where, className, text);
    }

    void readNumber(const QMetaProperty &property, const QString &where, const QString &className, const QString &text)
    {
        bool isNumber = false;
        const int value = text.toInt(&isNumber);
        if (!isNumber)
            return void(fail(u"%1 has the value %2, which is no whole number"_s.arg(where, text)));
        const QMetaObject *meta = property.enclosingMetaObject();
        const int info = meta->indexOfClassInfo((QByteArray(property.name()) + " range").constData());
        if (info < 0)
            return;
        const QStringList range = QString::fromLatin1(meta->classInfo(info).value()).split(u' ');
        const int least = range.value(0).toInt();
        const int most = range.value(1).toInt();
        if (value < least || value > most) {
            const QString takes = least == most ? u"%1 only"_s.arg(least) : u"%1 to %2"_s.arg(least).arg(most);
            fail(u"%1 is %2, where %3 takes %4"_s.arg(where, text, className, takes));
        }
    }

    void readColor(const QMetaProperty &property, const QString &where)
    {
        if (property.metaType() != QMetaType::fromType<QColor>())
            return void(fail(u"%1 is given a <color>, which it cannot hold"_s.arg(where)));
        while (m_fault.isEmpty() && m_xml.readNextStartElement()) {
            const QString component = m_xml.name().toString();
            if (component != u"red" && component != u"green" && component != u"blue")
                return void(
                    fail(u"%1 has the element <%2> in its colour, which forms do not support"_s.arg(where, component)));
            bool isNumber = false;
            const QString text = m_xml.readElementText();
            const int value = text.toInt(&isNumber);
            if (!isNumber || value < 0 || value > 255)
                return void(fail(u"%1 has %2 for its %3, where 0 to 255 are taken"_s.arg(where, text, component)));
        }
    }

    void readEnumerators(const QMetaProperty &property, const QString &where, bool isSet)
    {
        const QString text = m_xml.readElementText();
        if (!property.isEnumType() || property.isFlagType() != isSet)
            return void(fail(u"%1 is given %2 %3, which it cannot hold"_s.arg(
                where, isSet ? u"the set"_s : u"the enumerator"_s, text)));
        const QMetaEnum enumeration = property.enumerator();
        const QString scope = QLatin1StringView(enumeration.scope()) + u"::"_s;
        const QStringList keys = isSet ? text.split(u'|') : QStringList{text};
        for (const QString &given : keys) {
            const QString key = given.trimmed();
            // The builder takes a key with or without a scope, and reads only what follows it.
            const qsizetype scopeEnd = key.lastIndexOf(u"::"_s);
            const QString bare = scopeEnd < 0 ? key : key.mid(scopeEnd + 2);
            bool known = false;
            enumeration.keyToValue(bare.toLatin1().constData(), &known);
            if (!known)
                return void(fail(u"%1 has the value %2, which %3%4 does not have"_s.arg(
                    where, key, scope, QLatin1StringView(enumeration.enumName()))));
        }
    }

    void readCustomWidgets()
    {
        while (m_fault.isEmpty() && m_xml.readNextStartElement()) {
            if (m_xml.name() != u"customwidget") {
                fail(u"the description's <customwidgets> has a <%1>, which forms do not support"_s.arg(m_xml.name()));
                return;
            }
            readCustomWidget();
        }
    }

    // An entry that Qt Designer keeps for a control class: it must name the form's class or a
    // component, and the Qt class that one extends.
    void readCustomWidget()
    {
        QString className;
        QString extends;
        while (m_fault.isEmpty() && m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == u"class")
                className = m_xml.readElementText();
            else if (element == u"extends")
                extends = m_xml.readElementText();
            else if (element == u"header" || element == u"container")
                m_xml.skipCurrentElement();
            else
                return void(fail(u"the custom widget %1 has the element <%2>, which forms do not support"_s.arg(
                    className.isEmpty() ? u"entry"_s : className, element)));
        }
        if (!m_fault.isEmpty())
            return;
        const ComponentRegistry::Component *component = m_components.find(className);
        const QMetaObject *meta = className == QLatin1StringView(m_form.className()) ? &m_form
            : component                                                              ? component->meta
                                                                                     : nullptr;
        if (!meta)
            return void(fail(u"the custom widget %1 is neither the form nor a component"_s.arg(className)));
        if (!extends.isEmpty() && !isSuperClass(meta, extends))
            fail(u"the custom widget %1 extends %2, which %1 does not"_s.arg(className, extends));
    }

    QXmlStreamReader m_xml;
    const QMetaObject &m_form;
    const ComponentRegistry &m_components;
    QString m_fault;
};

} // namespace

QString descriptionFault(QIODevice *description, const QMetaObject &form, const ComponentRegistry &components)
{
    return Check(description, form, components).fault();
}
