/*
 * Turns an XML document into a tree of plain values that a test can edit, and turns the tree back
 * into XML. Parsing recurses with one shared stream reader, each call taking one element up to its
 * end tag; writing walks the same tree with one shared writer. An element's text survives only if
 * it has no children, so indentation between child elements is dropped. Lookups return pointers
 * into the tree, which hold only while the lists they point into stay unchanged.
 */
#pragma once

// The tests' own reading of a description's XML, apart from the layer's: enough to change an
// element and write the whole again, and to read what a description gives.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

struct Element {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    QString text;
    QList<Element> children;

    // The root element of a well-formed document.
    static Element parse(const QByteArray &document)
    {
        QXmlStreamReader xml(document);
        xml.readNextStartElement();
        return read(xml);
    }

    // Expects the reader to stand on a start tag and leaves it on the matching end tag, so an end
    // tag met in the loop is this element's own.
    static Element read(QXmlStreamReader &xml)
    {
        Element element{.name = xml.name().toString(), .attributes = {}, .text = {}, .children = {}};
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            element.attributes.append({attribute.name().toString(), attribute.value().toString()});
        // A parse error also makes atEnd() true, so malformed input ends the loop with what was
        // read so far.
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                element.children.append(read(xml));
            else if (token == QXmlStreamReader::Characters && element.children.isEmpty())
                element.text += xml.text();
            else if (token == QXmlStreamReader::EndElement)
                break;
        }
        // Drops text gathered before the first child: <a>x<b/>y</a> gives a with empty text and
        // one child, b.
        if (!element.children.isEmpty())
            element.text.clear();
        return element;
    }

    QByteArray written() const
    {
        QByteArray document;
        QXmlStreamWriter xml(&document);
        xml.writeStartDocument();
        write(xml);
        xml.writeEndDocument();
        return document;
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

    bool is(QStringView other) const { return name.compare(other, Qt::CaseInsensitive) == 0; }

    const Element *child(QStringView childName) const
    {
        const auto found = std::ranges::find_if(children, [&](const Element &e) { return e.is(childName); });
        return found == children.cend() ? nullptr : &*found;
    }

    // Matches case exactly, unlike child(); a missing attribute reads as an empty string.
    QString attribute(QStringView attributeName) const
    {
        const auto found = std::ranges::find(attributes, attributeName, &std::pair<QString, QString>::first);
        return found == attributes.cend() ? QString() : found->second;
    }

    // The first element named ui in any case, as Qt's builder takes it.
    const Element *ui() const
    {
        if (is(u"ui"))
            return this;
        for (const Element &each : children)
            if (const Element *found = each.ui())
                return found;
        return nullptr;
    }
    // as_const picks the const overload; without it this would call itself endlessly.
    Element *ui() { return const_cast<Element *>(std::as_const(*this).ui()); }
};
