#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <utility>

class QWidget;
struct QMetaObject;

/// The control classes that form descriptions may name, each with what makes one. A form loads
/// with the registry it is given; a program adds its own controls to its registry before it
/// creates its forms. A component found stays valid while its registry lives.
class ComponentRegistry
{
public:
    /// Makes a control on the parent given.
    using Factory = QWidget *(*)(QWidget *parent);
    /// A class that descriptions may name, and what makes a control of it.
    struct Component {
        /// The class, which publishes what a description may give it.
        const QMetaObject *meta;
        /// Makes a control of exactly that class; a form that gets another fails to load.
        Factory make;
    };

    /// Adds a class that descriptions may then name. The class publishes each property a
    /// description may give it, in the order they apply, with Q_CLASSINFO("Published", "Count
    /// 0..999"): its name and, for a whole number, the ranges it takes; a subclass publishes what
    /// its base class does, and may add to it. Throws FormError where the registry holds a class of
    /// that name already, or where the class says of itself what no description could use: a
    /// publication that none can give, an event it names no signal for or names one it lacks, or a
    /// Replaces entry that does not name two properties it publishes and a part of the second.
    /// Where a failure is to be reported, the registry reports it there instead, and leaves the
    /// class out.
    template <class Control> void add()
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<Control>::Value,
                      "a component class declares Q_OBJECT, which gives it the name descriptions know it by");
        add(Control::staticMetaObject, [](QWidget *parent) -> QWidget * { return new Control(parent); });
    }
    /// add<Control>() for a class known by its meta-object, with what makes one.
    void add(const QMetaObject &meta, Factory make);
    /// Where add() reports what it refuses, rather than throwing it.
    void reportFailuresTo(std::function<void(const QString &message)> report) { m_report = std::move(report); }

    /// The component of that class name, or null.
    const Component *find(const QString &className) const;
    /// Every class held, in the order added.
    const QList<const QMetaObject *> &classes() const { return m_added; }
    /// Whether a field of this class is a control's: the class is a component's or derives from one.
    bool holdsControlsOf(const QMetaObject &fieldClass) const;

private:
    std::map<QString, Component> m_components;
    QList<const QMetaObject *> m_added;
    std::function<void(const QString &message)> m_report;
};
