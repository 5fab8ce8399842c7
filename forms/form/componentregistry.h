#pragma once

#include <QHash>
#include <QString>

class QWidget;
struct QMetaObject;

// The control classes that form descriptions may name, each with what makes one. Forms load
// from the one registry that instance() gives; the application object fills it with the
// standard components, and a program adds its own controls there before it creates its forms.
class ComponentRegistry
{
public:
    using Factory = QWidget *(*)(QWidget *parent);
    struct Component {
        const QMetaObject *meta;
        Factory make;
    };

    static ComponentRegistry &instance();

    template <class Control> void add()
    {
        add(Control::staticMetaObject, [](QWidget *parent) -> QWidget * { return new Control(parent); });
    }
    void add(const QMetaObject &meta, Factory make);

    // The component of that class name, or null.
    const Component *find(const QString &className) const;

private:
    QHash<QString, Component> m_components;
};
