#pragma once

#include "published.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct QMetaObject;
struct XmlElement;

// A form description, a Qt Designer file, read once into what a form is built of: the form and
// its controls, each with the values of the properties it gives, in the order its class publishes
// them, the controls' tab order and their stacking order.
//
// It is read as Qt's form builder reads it: element names in any case, the first <ui> element
// wherever it stands, attributes in one case only, texts as they are written. What forms cannot
// honour is named at the first place it stands, where Qt's builder would drop it, store it aside
// as a dynamic property or make something else of it without a word: XML that is not well-formed,
// an element that forms do not support, a control class that is no component, a control inside
// another, a property that its class does not publish, a value of another kind than the
// property's or one that it cannot hold, a number outside the ranges its class publishes, a name
// that no field can take.
class Description
{
public:
    struct Property {
        PublishedProperty published;
        // Of the property's own type; for one that takes a control, the control's name.
        QVariant value;
    };
    struct Control {
        QString className;
        const QMetaObject *meta = nullptr;
        QString name;
        QList<Property> properties;
    };
    // The component classes a description may name.
    using Components = QList<const QMetaObject *>;

    // Throws FormError, naming the control, the property or the element, and the value at fault.
    Description(const QByteArray &text, const QMetaObject &form, const Components &components);

    const Control &form() const { return m_form; }
    // In the description's order.
    const QList<Control> &controls() const { return m_controls; }
    const QStringList &tabOrder() const { return m_tabOrder; }
    // The controls that the form stacks on top, in this order, after those it stacks in the
    // description's order.
    const QStringList &stackingOrder() const { return m_stackingOrder; }

private:
    friend class DescriptionReader;

    Control m_form;
    QList<Control> m_controls;
    QStringList m_tabOrder;
    QStringList m_stackingOrder;
};
