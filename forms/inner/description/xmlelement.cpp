/*
 * Turns XML into a tree of XmlElement and gives its users the checks that refuse what they cannot
 * take. readFirst walks the document once and copies the first matching element into a tree that
 * owns its strings. Code such as readValue then queries that tree, where unexpected content throws
 * a FormError.
 */
#include "xmlelement.h"

#include "formerror.h"

#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<XmlElement> XmlElement::readFirst(const QByteArray &document, QStringView elementName, int depth)
{
    QXmlStreamReader xml(document);
    std::optional<XmlElement> found;
    // The elements of the one found that are open at the reader's place, outermost first, and how
    // deep the reader is below the deepest of them that is kept.
    QList<XmlElement *> open;
    int beyond = 0;
    const auto inside = [&] { return found && !open.isEmpty(); };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const bool first = !found && xml.name().compare(elementName, Qt::CaseInsensitive) == 0;
            // Left out are elements outside the match and those too deep: with depth 1 a child
            // meets open.size() 1 and is kept, a grandchild meets 2 and only raises beyond.
            if (!first && (!inside() || beyond > 0 || open.size() > depth)) {
                beyond += inside() ? 1 : 0;
                break;
            }
            // Growing children leaves the pointers in open valid, since a sibling is added only
            // after the one before it has closed and left open.
            XmlElement *element = first ? &found.emplace() : &open.last()->children.emplace_back();
            element->name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            for (const QXmlStreamAttribute &given : attributes)
                element->attributes.append({given.name().toString(), given.value().toString()});
            open.append(element);
            break;
        }
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (inside() && beyond == 0)
                open.last()->text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            // Ends of left-out elements are counted off first, so that open loses an element only
            // at its own end.
            if (beyond > 0)
                --beyond;
            else if (inside())
                open.removeLast();
            break;
        default:
            break;
        }
    }
    // The loop reads on past the match, so a break later in the document throws too.
    if (xml.hasError())
        throw FormError(u"the description is no well-formed XML: at line %1, column %2: %3"_s.arg(xml.lineNumber())
                            .arg(xml.columnNumber())
                            .arg(xml.errorString()));
    return found;
}

QString XmlElement::attribute(QStringView attributeName) const
{
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<QString, QString>::first);
    // Null tells a missing attribute apart: compoundValue then takes alpha as 255.
    return found == attributes.cend() ? QString() : found->second;
}

bool XmlElement::hasAttribute(QStringView attributeName) const
{
    return std::ranges::find(attributes, attributeName, &std::pair<QString, QString>::first) != attributes.cend();
}

void XmlElement::refuseIn(const QString &owner) const
{
    throw FormError(u"%1 has the element <%2>, which forms do not support"_s.arg(owner, name));
}

void XmlElement::allowAttributes(const QString &owner, std::initializer_list<QStringView> names) const
{
    // An empty list of names refuses every attribute.
    for (const auto &[given, value] : attributes)
        if (std::ranges::find(names, given) == names.end())
            throw FormError(u"%1 has the attribute %2 on <%3>, which forms do not support"_s.arg(owner, given, name));
}

QString XmlElement::plainText(const QString &owner) const
{
    if (!children.isEmpty())
        children.first().refuseIn(owner);
    return text;
}
