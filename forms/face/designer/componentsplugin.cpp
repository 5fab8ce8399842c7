#include "componentsplugin.h"

#include "designedcomponent.h"
#include "fontheight.h"
#include "formerror.h"

ComponentsPlugin::ComponentsPlugin(QObject *parent)
    : QObject(parent)
    , m_registry(designedComponents())
{
    substituteFormFaces();
    // A class that says what Designer cannot show is left out of the widget box, saying why.
    for (const QMetaObject *meta : m_registry.classes()) {
        try {
            m_components.append(new DesignedComponent(*m_registry.find(QLatin1StringView(meta->className())), this));
        } catch (const FormError &error) {
            qWarning("the form components' plugin leaves %s out: %s", meta->className(), error.what());
        }
    }
}

QList<QDesignerCustomWidgetInterface *> ComponentsPlugin::customWidgets() const
{
    return m_components;
}

#include "moc_componentsplugin.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
