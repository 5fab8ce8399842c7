/*
 * Keeps the component classes in a map by class name, for lookup, and in a list that remembers the
 * order they were added; add must keep the two in step.
 */
#include "componentregistry.h"

#include "formerror.h"

#include <QMetaObject>

#include <algorithm>

using namespace Qt::StringLiterals;

void ComponentRegistry::add(const QMetaObject &meta, Factory make)
{
    const QString className = QLatin1StringView(meta.className());
    // try_emplace leaves an entry that is already there unchanged, so a duplicate throws before
    // the list is touched.
    if (!m_components.try_emplace(className, Component{.meta = &meta, .make = make}).second)
        throw FormError(u"the component class %1 is registered already"_s.arg(className));
    m_added.append(&meta);
}

const ComponentRegistry::Component *ComponentRegistry::find(const QString &className) const
{
    const auto found = m_components.find(className);
    return found == m_components.cend() ? nullptr : &found->second;
}

bool ComponentRegistry::holdsControlsOf(const QMetaObject &fieldClass) const
{
    return std::ranges::any_of(m_components, [&](const auto &entry) { return fieldClass.inherits(entry.second.meta); });
}

#include "moc_componentregistry.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
