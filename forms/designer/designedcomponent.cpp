#include "designedcomponent.h"

#include "publishedsheet.h"

#include <QIcon>
#include <QMetaObject>

#include <utility>

using namespace Qt::StringLiterals;

DesignedComponent::DesignedComponent(const ComponentRegistry::Component &component, QString baseClass, QString toolTip,
                                     QString defaults, QObject *parent)
    : QObject(parent)
    , m_component(component)
    , m_baseClass(std::move(baseClass))
    , m_toolTip(std::move(toolTip))
    , m_defaults(std::move(defaults))
{
}

QString DesignedComponent::name() const
{
    return QString::fromLatin1(m_component.meta->className());
}

QString DesignedComponent::group() const
{
    return u"Form components"_s;
}

QString DesignedComponent::toolTip() const
{
    return m_toolTip;
}

QString DesignedComponent::whatsThis() const
{
    return m_toolTip;
}

// As the forms' descriptions name it: the class in lower case.
QString DesignedComponent::includeFile() const
{
    return name().toLower() + u".h"_s;
}

QIcon DesignedComponent::icon() const
{
    return {};
}

bool DesignedComponent::isContainer() const
{
    return false;
}

QWidget *DesignedComponent::createWidget(QWidget *parent)
{
    return m_component.make(parent);
}

bool DesignedComponent::isInitialized() const
{
    return m_initialized;
}

void DesignedComponent::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    PublishedSheet::registerFactory(core);
    m_initialized = true;
}

// A new control is named as the first of its class on a form, which Designer numbers on where the
// name is taken.
QString DesignedComponent::domXml() const
{
    const QString className = name();
    return uR"(<ui language="c++"><widget class="%1" name="%2">%3</widget><customwidgets><customwidget>)"
           uR"(<class>%1</class><extends>%4</extends><header>%5</header></customwidget></customwidgets></ui>)"_s.arg(
               className, className.mid(1) + u'1', m_defaults, m_baseClass, includeFile());
}

#include "moc_designedcomponent.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
