#pragma once

#include <QList>

class ComponentRegistry;
class Description;
class QWidget;

// Builds a form from its description, read already: gives the form the properties the
// description gives it, makes each control with its component from the registry, inside the
// parent given, and gives it its properties, each written through the meta-object in the order
// its class publishes them and read back as written; then sets the labels' buddies and stacks the
// controls in the description's order and then in the stacking order it gives. The controls of
// the tab order are made one after another in its order, where the first of them stands, so that
// Tab follows it, as Qt's builder would have them after moving them in the window's focus chain,
// which Qt 6.4 fails to do past a scroll area. Returns the controls in the description's order.
// Throws FormError where a value is not taken as given, a component makes a control of another
// class, or a control would take a name that the form gives one of its own objects.
QList<QWidget *> buildForm(QWidget *form, QWidget *parent, const Description &description,
                           const ComponentRegistry &components);
