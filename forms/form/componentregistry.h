#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <map>

class QWidget;
struct QMetaObject;

// The control classes that form descriptions may name, each with what makes one. A form loads
// with the registry it is given; a program adds its own controls to its registry before it
// creates its forms. A component found stays valid while its registry lives.
class ComponentRegistry
{
public:
    using Factory = QWidget *(*)(QWidget *parent);
    struct Component {
        const QMetaObject *meta;
        // Makes a control of exactly that class; a form that gets another fails to load.
        Factory make;
    };

    // Throws FormError where the registry holds a class of that name already.
    template <class Control> void add()
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<Control>::Value,
                      "a component class declares Q_OBJECT, which gives it the name descriptions know it by");
        add(Control::staticMetaObject, [](QWidget *parent) -> QWidget * { return new Control(parent); });
    }
    void add(const QMetaObject &meta, Factory make);

    // The component of that class name, or null.
    const Component *find(const QString &className) const;
    // Every class held, in the order added.
    const QList<const QMetaObject *> &classes() const { return m_added; }
    // Whether a field of this class is a control's: the class is a component's or derives from one.
    bool holdsControlsOf(const QMetaObject &fieldClass) const;

private:
    std::map<QString, Component> m_components;
    QList<const QMetaObject *> m_added;
};
