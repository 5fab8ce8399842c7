/*
 * Walks two forms in step and returns a sentence about the first mismatch, or an empty string when
 * there is none. Each form and the direct children of its client area go into a list, and entries
 * at the same index are compared by class, name, properties and buddy. Differently named controls
 * stacked in another order therefore show up as a name mismatch. The tab order comes last, since
 * it belongs to the form as a whole.
 */
#pragma once

#include "tform.h"

#include <QLabel>
#include <QMetaProperty>
#include <QScrollArea>
#include <QString>
#include <QStringList>

// The first property in which two forms built by the layer differ, the controls' included, or
// their stacking order or tab order.
inline QString formDifference(const TForm &one, const TForm &other)
{
    using namespace Qt::StringLiterals;
    QList<const QWidget *> ones{&one};
    QList<const QWidget *> others{&other};
    for (const QWidget *control : one.clientArea()->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        ones.append(control);
    for (const QWidget *control : other.clientArea()->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        others.append(control);
    if (ones.size() != others.size())
        return u"%1 widgets for %2"_s.arg(others.size()).arg(ones.size());
    for (qsizetype i = 0; i < ones.size(); ++i) {
        const QMetaObject *meta = ones[i]->metaObject();
        if (others[i]->metaObject() != meta || others[i]->objectName() != ones[i]->objectName())
            return u"%1 where %2 was"_s.arg(others[i]->objectName(), ones[i]->objectName());
        for (int p = 0; p < meta->propertyCount(); ++p) {
            const QMetaProperty property = meta->property(p);
            // Values that cannot be tested for equality would tell nothing, and pointers to
            // objects differ between two forms even when these are built alike.
            if (!property.isWritable() || !property.isStored() || !property.metaType().isEqualityComparable()
                || (property.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            if (property.read(ones[i]) != property.read(others[i]))
                return u"%1.%2 is %3, where it was %4"_s.arg(ones[i]->objectName(), QLatin1StringView(property.name()),
                                                             property.read(others[i]).toString(),
                                                             property.read(ones[i]).toString());
        }
        // A buddy is not a Qt property, so the loop above misses it. Each form has its own buddy
        // objects, hence the comparison by name; no buddy gives an empty one.
        const auto buddyName = [](const QWidget *widget) {
            const auto *label = qobject_cast<const QLabel *>(widget);
            return label && label->buddy() ? label->buddy()->objectName() : QString();
        };
        if (buddyName(ones[i]) != buddyName(others[i]))
            return u"%1 has the buddy %2, where it had %3"_s.arg(ones[i]->objectName(), buddyName(others[i]),
                                                                 buddyName(ones[i]));
    }
    // The focus chain is a ring, so the walk ends on coming back to the form. The parent test
    // leaves out widgets nested inside a control.
    const auto tabOrder = [](const TForm &form) {
        const QWidget *area = form.clientArea()->widget();
        QStringList names;
        for (const QWidget *widget = form.nextInFocusChain(); widget != &form; widget = widget->nextInFocusChain())
            if (widget->parentWidget() == area)
                names.append(widget->objectName());
        return names.join(u' ');
    };
    if (tabOrder(one) != tabOrder(other))
        return u"the tab order is %1, where it was %2"_s.arg(tabOrder(other), tabOrder(one));
    return {};
}
