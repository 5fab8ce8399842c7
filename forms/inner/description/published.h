#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaProperty>
#include <QSize>
#include <QString>

#include <utility>

// A property that a class publishes to descriptions: the only ones a description may give it.
// A class publishes each one, in the order descriptions apply them, with
//   Q_CLASSINFO("Published", "ColCount 1..256")
// naming the property and, for a whole number, the ranges it takes, as many as it has
// ("FontHeight -1000..-1 1..1000"); a number without ranges takes every value of its type. A
// subclass publishes what its base class does, applied first, and may add to it. A property of
// a pointer to a widget takes a control of the form, by its name, set once all are made: a
// label's buddy, the control its accelerator gives the focus to.
struct PublishedProperty {
    QByteArray name;
    QMetaProperty property;
    QList<std::pair<qint64, qint64>> ranges;

    // Whether it takes a control of the form, a QWidget * or the like, given by its name: a
    // label's buddy, say.
    bool namesControl() const { return (property.metaType().flags() & QMetaType::PointerToQObject) != 0; }
    // Whether a whole number lies in the ranges; every number does where there are none.
    bool takes(qint64 number) const;
    // The ranges in words: "1 to 256", "0 only", "-1000 to -1 or 1 to 1000".
    QString rangesText() const;
};

// What the class and its base classes publish, base classes first. Throws FormError where the
// class publishes a property twice, one it does not have, cannot be written or has a type that
// descriptions cannot give, or ranges that are none.
QList<PublishedProperty> publishedProperties(const QMetaObject &meta);

// The value element that a property of this type is given with, as Qt Designer writes it:
// "number", "string", "enum" and so on; empty for a type that descriptions cannot give.
QString valueKindOf(const QMetaProperty &property);

// What Qt Designer gives a new control of a class, with the properties the class publishes, as the
// class says with
//   Q_CLASSINFO("NewSize", "75x25")        its size; empty or missing, none
//   Q_CLASSINFO("New", "text Button1")     a property and its value, as many as it has
// the entries of the most derived class that gives any. Throws FormError, naming the class, where
// a size is written otherwise or an entry names no text, enumerator or number that it publishes.
struct NewControl {
    QSize size;
    // Each property with the value element it is given in, "string", "enum" or "number".
    struct Property {
        QString name;
        QString kind;
        QString value;
    };
    QList<Property> properties;
};
NewControl newControl(const QMetaObject &meta, const QList<PublishedProperty> &published);
