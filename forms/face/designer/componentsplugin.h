#pragma once

#include "componentregistry.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

/// The components of a registry in Qt Designer, as a form shows them, in a group of their own in
/// the widget box. Designer's property editor offers each the properties that it publishes to
/// descriptions alone, and keeps its numbers within their ranges.
class ComponentsPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    /// Takes the registry that designedComponents() gives. A class that Designer could not show
    /// (one without a NewSize) is left out, with a warning that says so.
    explicit ComponentsPlugin(QObject *parent = nullptr);

    /// A component for each class of the registry, in its order.
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    ComponentRegistry m_registry;
    QList<QDesignerCustomWidgetInterface *> m_components;
};

/// The components a plugin shows, defined once in each: by the layer's plugin as the standard
/// components, by a program's own plugin (kubolan_add_designer_plugin) as the registry its
/// program's forms are built with.
ComponentRegistry designedComponents();
