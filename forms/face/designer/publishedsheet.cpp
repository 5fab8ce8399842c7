/*
 * Narrows Designer's property sheet to what a control's class publishes. registerFactory() hangs
 * one factory on the core's extension manager, which asks it for a sheet for each object; the
 * sheet then looks its properties up by name in the published list to decide what is shown and
 * which numbers are moved into range.
 */
#include "publishedsheet.h"

#include "formerror.h"

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The value nearest a number that ranges take.
qint64 nearestTaken(const PublishedProperty &published, qint64 number)
{
    qint64 nearest = number;
    // Starting at the largest distance lets the first range win over the bare number; without
    // ranges the number comes back as it is. With -1000..-1 and 1..1000, 1500 gives -1 and then
    // the nearer 1000, while 0 gives -1, as 1 is no nearer and the earlier range keeps a tie.
    qint64 distance = std::numeric_limits<qint64>::max();
    for (const auto &[least, most] : published.ranges) {
        const qint64 taken = std::clamp(number, least, most);
        if (std::abs(taken - number) < distance) {
            nearest = taken;
            distance = std::abs(taken - number);
        }
    }
    return nearest;
}

class PublishedSheetFactory : public QDesignerAbstractPropertySheetFactory
{
public:
    using QDesignerAbstractPropertySheetFactory::QDesignerAbstractPropertySheetFactory;

private:
    QObject *createPropertySheet(QObject *object, QObject *parent) const override
    {
        const QMetaObject *meta = object->metaObject();
        // The class info is looked up through the base classes too, so a subclass that publishes
        // nothing more still gets this sheet. Null leaves the object to the other factories.
        if (!object->isWidgetType() || meta->indexOfClassInfo("Published") < 0)
            return nullptr;
        try {
            return new PublishedSheet(object, publishedProperties(*meta), parent);
        } catch (const FormError &error) {
            qWarning("%s", error.what());
            return nullptr;
        }
    }
};

} // namespace

PublishedSheet::PublishedSheet(QObject *object, QList<PublishedProperty> published, QObject *parent)
    : QDesignerPropertySheet(object, parent)
    , m_published(std::move(published))
{
}

const PublishedProperty *PublishedSheet::published(int index) const
{
    const QString name = propertyName(index);
    const auto found = std::ranges::find_if(
        m_published, [&name](const PublishedProperty &property) { return QLatin1StringView(property.name) == name; });
    return found == m_published.end() ? nullptr : &*found;
}

// A property that a subclass declares again shows once, as the subclass has it.
bool PublishedSheet::isVisible(int index) const
{
    const QString name = propertyName(index);
    return QDesignerPropertySheet::isVisible(index) && indexOf(name) == index
        && (published(index) || name == u"objectName");
}

void PublishedSheet::setProperty(int index, const QVariant &value)
{
    const PublishedProperty *property = published(index);
    bool whole = false;
    // A value that converts to no number, such as a rectangle, leaves whole false and is passed on
    // unchanged.
    const qint64 number = value.toLongLong(&whole);
    if (property && !property->ranges.isEmpty() && whole && !property->takes(number)) {
        QDesignerPropertySheet::setProperty(index, QVariant::fromValue(int(nearestTaken(*property, number))));
        return;
    }
    QDesignerPropertySheet::setProperty(index, value);
}

void PublishedSheet::registerFactory(QDesignerFormEditorInterface *core)
{
    QExtensionManager *manager = core->extensionManager();
    const QString name = u"PublishedSheetFactory"_s;
    // Each component's initialize() comes here with the core, so the factory is looked for by the
    // name given below, among the manager's direct children, and only the first call registers it.
    if (manager->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    // Asked before Designer's own factories, which it registered first.
    auto *factory = new PublishedSheetFactory(manager);
    factory->setObjectName(name);
    // Both interfaces are registered, as dynamicPropertiesAllowed() is asked through the second.
    manager->registerExtensions(factory, Q_TYPEID(QDesignerPropertySheetExtension));
    manager->registerExtensions(factory, Q_TYPEID(QDesignerDynamicPropertySheetExtension));
}

bool PublishedSheet::dynamicPropertiesAllowed() const
{
    return false;
}

#include "moc_publishedsheet.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
