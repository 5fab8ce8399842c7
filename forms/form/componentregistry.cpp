#include "componentregistry.h"

#include <QMetaObject>

ComponentRegistry &ComponentRegistry::instance()
{
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(const QMetaObject &meta, Factory make)
{
    m_components.insert(QLatin1StringView(meta.className()), {.meta = &meta, .make = make});
}

const ComponentRegistry::Component *ComponentRegistry::find(const QString &className) const
{
    const auto found = m_components.constFind(className);
    return found == m_components.cend() ? nullptr : &*found;
}
