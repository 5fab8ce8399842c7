#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// An element of an XML document: its name and attributes as they are written, the characters
// directly inside it, and the elements inside it.
struct XmlElement {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    QString text;
    QList<XmlElement> children;

    // The first element of that name, matched in any case, wherever it stands in the document,
    // with the elements inside it down to the depth given: those below are left out. None where
    // the document has no such element; throws FormError where it is no well-formed XML, naming
    // the line and column where it breaks.
    static std::optional<XmlElement> readFirst(const QByteArray &document, QStringView elementName, int depth);

    // Element names match in any case, as Qt's form builder matches them.
    bool is(QStringView other) const { return name.compare(other, Qt::CaseInsensitive) == 0; }
    // The value of an attribute, named in one case only, or a null string.
    QString attribute(QStringView attributeName) const;
    bool hasAttribute(QStringView attributeName) const;

    // What a description's element holds, each throwing FormError that names the owner, the
    // control or the part of the description that the element stands in, where it is not so:
    // the element is one that forms do not support there;
    [[noreturn]] void refuseIn(const QString &owner) const;
    // it has attributes of these names alone, in one case, as Qt's builder takes them;
    void allowAttributes(const QString &owner, std::initializer_list<QStringView> names) const;
    // it holds no element, but a text, which is returned.
    QString plainText(const QString &owner) const;
};
