#pragma once

#include <QString>

#include <map>

class QWidget;
struct QMetaObject;

// The control classes that form descriptions may name, each with what makes one. A form loads
// with the registry it is given, the process-wide one of instance() unless it is given another;
// that one holds the standard components from the start, and a program adds its own controls
// there before it creates its forms. A component found stays valid while its registry lives.
class ComponentRegistry
{
public:
    using Factory = QWidget *(*)(QWidget *parent);
    struct Component {
        const QMetaObject *meta;
        Factory make;
    };

    // Empty.
    ComponentRegistry() = default;
    // Holding the standard components: label, button, bitmap button and string grid.
    static ComponentRegistry standard();
    static ComponentRegistry &instance();

    // Throws FormError where the registry holds a class of that name already.
    template <class Control> void add()
    {
        add(Control::staticMetaObject, [](QWidget *parent) -> QWidget * { return new Control(parent); });
    }
    void add(const QMetaObject &meta, Factory make);

    // The component of that class name, or null.
    const Component *find(const QString &className) const;

private:
    std::map<QString, Component> m_components;
};
