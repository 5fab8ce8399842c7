#include "formbuilder.h"

#include "componentregistry.h"
#include "description.h"
#include "formerror.h"
#include "values.h"

#include <QMetaProperty>
#include <QWidget>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Writes each property given, and reads it back; the form's own geometry gives its size alone,
// as its place on the screen is its own.
void applyProperties(QWidget *widget, const Description::Control &described, bool isForm)
{
    for (const Description::Property &property : described.properties) {
        // Set once every control is made.
        if (property.published.namesControl())
            continue;
        QMetaProperty target = property.published.property;
        QVariant value = property.value;
        if (isForm && property.published.name == "geometry") {
            target = widget->metaObject()->property(widget->metaObject()->indexOfProperty("size"));
            value = property.value.toRect().size();
        }
        const QString where = described.name + u'.' + QLatin1StringView(property.published.name);
        // A component's own setter may refuse a value by throwing.
        bool written = false;
        QVariant read;
        try {
            written = target.write(widget, value);
            read = target.read(widget);
        } catch (const std::exception &error) {
            throw FormError(
                u"%1 does not take the value %2: %3"_s.arg(where, valueText(value), QString::fromUtf8(error.what())));
        }
        if (!written)
            throw FormError(u"%1 does not take the value %2"_s.arg(where, valueText(value)));
        if (!holdsValue(read, value))
            throw FormError(
                u"%1 reads back as %2, where the description gives %3"_s.arg(where, valueText(read), valueText(value)));
    }
}

} // namespace

QList<QWidget *> buildForm(QWidget *form, QWidget *parent, const Description &description,
                           const ComponentRegistry &components)
{
    // What the form names of its own, no control may take.
    QHash<QString, const QObject *> own;
    for (const QObject *object : form->findChildren<QObject *>())
        if (!object->objectName().isEmpty())
            own.insert(object->objectName(), object);
    const QList<Description::Control> &controls = description.controls();
    const auto takesOwnName = [&own](const Description::Control &control) { return own.contains(control.name); };
    const auto taken = std::ranges::find_if(controls, takesOwnName);
    if (taken != controls.cend())
        throw FormError(u"%1 is the name of the form's own %2, which no control can take"_s.arg(
            taken->name, QLatin1StringView(own.value(taken->name)->metaObject()->className())));

    form->setObjectName(description.form().name);
    applyProperties(form, description.form(), true);

    // The order the controls are made in: those of the tab order one after another, where the first of them stands.
    const QStringList &tabOrder = description.tabOrder();
    QList<const Description::Control *> made;
    qsizetype firstTabStop = 0;
    for (const Description::Control &control : controls) {
        if (!tabOrder.isEmpty() && control.name == tabOrder.first())
            firstTabStop = made.size();
        if (!tabOrder.contains(control.name))
            made.append(&control);
    }
    for (const QString &name : tabOrder)
        made.insert(firstTabStop++, &*std::ranges::find(controls, name, &Description::Control::name));

    QHash<QString, QWidget *> built;
    for (const Description::Control *control : made) {
        const ComponentRegistry::Component *component = components.find(control->className);
        if (!component || component->meta != control->meta)
            throw FormError(u"%1 has the class %2, which the form's components do not hold"_s.arg(control->name,
                                                                                                  control->className));
        QWidget *widget = nullptr;
        try {
            widget = component->make(parent);
        } catch (const std::exception &error) {
            throw FormError(u"%1, a %2, cannot be made: %3"_s.arg(control->name, control->className,
                                                                  QString::fromUtf8(error.what())));
        }
        if (widget->metaObject() != component->meta) {
            const QString madeClass = QLatin1StringView(widget->metaObject()->className());
            delete widget;
            throw FormError(
                u"the component %1 makes a %2, where a %1 is to be made"_s.arg(control->className, madeClass));
        }
        widget->setObjectName(control->name);
        applyProperties(widget, *control, false);
        built.insert(control->name, widget);
    }

    QList<QWidget *> inOrder;
    // The form's own properties that take a control too, once every control is made.
    QList<std::pair<QWidget *, const Description::Control *>> naming{{form, &description.form()}};
    for (const Description::Control &control : controls) {
        QWidget *widget = built.value(control.name);
        inOrder.append(widget);
        naming.append({widget, &control});
    }
    for (const auto &[widget, control] : naming) {
        for (const Description::Property &property : control->properties) {
            if (!property.published.namesControl())
                continue;
            QWidget *named = built.value(property.value.toString());
            if (!property.published.property.write(widget, QVariant::fromValue(named)))
                throw FormError(u"%1.%2 does not take the control %3, a %4"_s.arg(
                    control->name, QLatin1StringView(property.published.name), property.value.toString(),
                    QLatin1StringView(named->metaObject()->className())));
        }
    }
    // Stacked in the description's order, whichever order the tab order made them in, and then in
    // the stacking order it gives.
    for (QWidget *widget : inOrder)
        widget->raise();
    for (const QString &name : description.stackingOrder())
        built.value(name)->raise();
    return inOrder;
}
