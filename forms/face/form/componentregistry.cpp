/*
 * Holds the control classes that descriptions may name, and checks each one before it is let in.
 * add() has faultOf() read the class's own declarations, and a fault found there is thrown or
 * reported before anything is stored. What passes goes into a map by class name, which find() and
 * holdsControlsOf() search, and into a list that keeps the order added.
 */
#include "componentregistry.h"

#include "formerror.h"
#include "published.h"
#include "values.h"

#include <QMetaClassInfo>
#include <QMetaObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The signal that raises an event, as the most derived class that names one gives it.
QByteArray signalOf(const QMetaObject &meta, const QByteArray &event)
{
    // Class infos are numbered from the base class on, so counting down meets the most derived
    // class's entry first: a subclass that names another signal for OnClick overrides its base.
    for (int i = meta.classInfoCount() - 1; i >= 0; --i)
        if (event == meta.classInfo(i).name())
            return meta.classInfo(i).value();
    return {};
}

// What a class says of itself that no description could use, in a sentence; empty where it is sound.
QString faultOf(const QMetaObject &meta)
{
    const QString className = QLatin1StringView(meta.className());
    QList<PublishedProperty> published;
    try {
        published = publishedProperties(meta);
    } catch (const FormError &error) {
        return QString::fromUtf8(error.what());
    }
    for (const PublishedProperty &property : std::as_const(published)) {
        if (!property.name.startsWith("On"))
            continue;
        const QByteArray signal = signalOf(meta, property.name);
        const QString event = QLatin1StringView(property.name);
        if (signal.isEmpty())
            return u"%1 publishes the event %2 but names no signal that raises it: a class names it as "
                   "Q_CLASSINFO(\"%2\", \"clicked()\")"_s.arg(className, event);
        // indexOfSignal() matches normalized signatures only; normalizing first lets a class write
        // "changed( int )" for changed(int).
        if (meta.indexOfSignal(QMetaObject::normalizedSignature(signal.constData()).constData()) < 0)
            return u"%1 names the signal %2 for its event %3, which %1 does not have"_s.arg(
                className, QLatin1StringView(signal), event);
    }
    const auto publishedAs = [&](const QString &name) {
        return std::ranges::find(published, name.toLatin1(), &PublishedProperty::name);
    };
    // Entries of the base classes are gone through as well, and checked against what this class
    // publishes.
    for (int i = 0; i < meta.classInfoCount(); ++i) {
        if (QByteArrayView(meta.classInfo(i).name()) != "Replaces")
            continue;
        const QString entry = QString::fromUtf8(meta.classInfo(i).value());
        const QString written = u"%1 says what replaces what as \"%2\", where it is written as "
                                "Q_CLASSINFO(\"Replaces\", \"FontHeight font pointsize\"): "_s.arg(className, entry);
        const QStringList words = entry.split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 3)
            return written + u"a property that replaces a part of another, that property and the part"_s;
        // Only the first two words name properties. In "FontHeight font pointsize", FontHeight and
        // font must both be published, while pointsize is checked below as a part of font.
        const auto unpublished = std::ranges::find_if(words.cbegin(), words.cbegin() + 2, [&](const QString &name) {
            return publishedAs(name) == published.cend();
        });
        if (unpublished != words.cbegin() + 2)
            return written + u"%1 publishes no %2"_s.arg(className, *unpublished);
        // The search cannot have ended at cend() here, since an unpublished second word has
        // returned above. Where partsOf() lists nothing, the third word is accepted as written.
        const QStringList parts = partsOf(publishedAs(words[1])->property);
        if (!parts.isEmpty() && !parts.contains(words[2]))
            return written + u"%1 has no part %2: its parts are %3"_s.arg(words[1], words[2], parts.join(u", "_s));
    }
    // What Qt Designer gives a new one.
    try {
        // Called only for what it throws; the result is dropped. An empty size is not refused here
        // but when a DesignedComponent is made.
        static_cast<void>(newControl(meta, published));
    } catch (const FormError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

void ComponentRegistry::add(const QMetaObject &meta, Factory make)
{
    const QString className = QLatin1StringView(meta.className());
    QString failure;
    if (m_components.contains(className))
        failure = u"the component class %1 is registered already"_s.arg(className);
    else if (const QString fault = faultOf(meta); !fault.isEmpty())
        failure = u"the component class %1 cannot be registered: %2"_s.arg(className, fault);
    // A refused class leaves both collections as they were, so a class registered earlier under
    // the same name stays.
    if (!failure.isEmpty()) {
        if (!m_report)
            throw FormError(failure);
        m_report(failure);
        return;
    }
    // Only the address of the meta-object is kept, so it has to outlive the registry, as a class's
    // staticMetaObject does. Map entries do not move when others are added, which keeps pointers
    // from find() valid.
    m_components.try_emplace(className, Component{.meta = &meta, .make = make});
    m_added.append(&meta);
}

const ComponentRegistry::Component *ComponentRegistry::find(const QString &className) const
{
    const auto found = m_components.find(className);
    return found == m_components.cend() ? nullptr : &found->second;
}

bool ComponentRegistry::holdsControlsOf(const QMetaObject &fieldClass) const
{
    // inherits() also holds for the class itself. With TButton registered, a field of TButton or
    // of a subclass counts, but one of QPushButton, its base, does not.
    return std::ranges::any_of(m_components, [&](const auto &entry) { return fieldClass.inherits(entry.second.meta); });
}

#include "moc_componentregistry.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
