#pragma once

#include "componentregistry.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One component of a registry in Qt Designer: made by the registry's factory, so that Designer
// shows the control the program does, and dropped from the widget box with the properties given.
class DesignedComponent : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // The properties a new one is given: the inside of its <widget> element.
    DesignedComponent(const ComponentRegistry::Component &component, QString baseClass, QString toolTip,
                      QString defaults, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    ComponentRegistry::Component m_component;
    QString m_baseClass;
    QString m_toolTip;
    QString m_defaults;
    bool m_initialized = false;
};
