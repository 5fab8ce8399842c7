#pragma once

#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

struct PublishedProperty;
struct XmlElement;

// A property's value element read into a value of the property's own type, as Qt Designer writes
// it: an element of the kind the property takes, or a colour's name in a <string>. Blanks around
// a number, a truth value or an enumerator are dropped; a text is taken as it stands. Throws
// FormError naming where the value stands ("Button1.text"), the value and why it cannot be taken:
// a value of another kind, one that is no value of its kind, or a number outside the ranges the
// property's class publishes, which the message names as the class described.
QVariant readValue(const XmlElement &value, const PublishedProperty &published, const QString &where,
                   const QString &className);

// Whether a property read back holds the value written: for a font, each part that was given.
bool holdsValue(const QVariant &read, const QVariant &written);
// Whether a value read gives the part of that name, where its kind has parts that may be left out
// (a font's); a value of another kind gives every part it has.
bool givesPart(const QVariant &value, const QString &part);

// The parts that a value of a property's kind may give on their own, such as a font's
// "pointsize"; empty for a kind whose values come whole.
QStringList partsOf(const QMetaProperty &property);

// A value as a message names it.
QString valueText(const QVariant &value);
