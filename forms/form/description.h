#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class ComponentRegistry;
class QWidget;
struct QMetaObject;

// Builds a form description into an existing form: the description's top-level widget is the
// form itself, and its controls are of the classes the registry holds, created by name, in the
// tab order it gives and stacked in its order and then in the stacking order it gives. Throws
// FormError, naming what the form or its components cannot honour (Description).
void buildForm(QWidget *form, const QByteArray &description, const ComponentRegistry &components);

// A form description as Qt's form builder reads it: element names in any case, the first <ui>
// element wherever it stands, attributes and texts as they are written. Reading keeps what the
// form or its components can honour and names the first thing that they cannot, which Qt's
// builder would drop, store aside as a dynamic property or make something else of without a
// word: an element that forms do not support, a control class that the registry does not hold,
// a control inside another, a property that its class lacks or does not take, a value of
// another kind than the property's or one that it cannot hold, a number outside the range its
// class declares. What was read is then written again in the one spelling the builder reads as
// it was meant, and buildForm builds that alone.
//
// A class declares the range of a number property as Q_CLASSINFO("<property> range", "<min> <max>"),
// with more pairs where it takes more than one range.
class Description
{
public:
    struct Value {
        QString kind; // the value element's name, in lower case
        QString text; // a plain value, as the builder is to read it
        // A compound value's parts, by lower-case name; a colour's alpha, an attribute, first.
        QList<std::pair<QString, QString>> parts;
    };
    struct Property {
        QString name;
        Value value;
    };
    struct Control {
        QString className;
        QString name;
        QList<Property> properties;
    };

    // Throws FormError, naming the control, the property or element and the value at fault.
    Description(const QByteArray &text, const QMetaObject &form, const ComponentRegistry &components);

    // The description as the builder is to read it.
    QByteArray builderText() const;

    // The form first, then its controls in the description's order.
    const QList<Control> &controls() const { return m_controls; }
    const QStringList &tabStops() const { return m_tabStops; }
    // The controls' stacking order, bottom first, where the description gives one.
    const QStringList &stackingOrder() const { return m_stackingOrder; }

private:
    friend class DescriptionReader;

    QString m_formClass;
    QList<Control> m_controls;
    QStringList m_tabStops;
    QStringList m_stackingOrder;
};

// The class that a description may name for a control, or for the form itself: the form's own,
// or a component's. Null for any other.
const QMetaObject *describableClass(const QString &className, const QMetaObject &form,
                                    const ComponentRegistry &components, bool isForm);
