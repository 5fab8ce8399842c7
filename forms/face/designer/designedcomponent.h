#pragma once

#include "componentregistry.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One component of a registry in Qt Designer: made by the registry's factory, so that Designer
// shows the control the program does, and dropped from the widget box as its class says, with
//   Q_CLASSINFO("Description", "A push button")   its tool tip in the widget box
//   Q_CLASSINFO("NewSize", "75x25")                the size a new one is given
//   Q_CLASSINFO("New", "text Button1")             a property a new one is given, as many as it has
// each of the most derived class that gives it, the "New" entries together. Designer knows it as
// the Qt class it derives from nearest.
class DesignedComponent : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // Throws FormError where the class gives what a new one cannot take.
    DesignedComponent(const ComponentRegistry::Component &component, QObject *parent);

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
