#include "designedcomponent.h"

#include "formerror.h"
#include "published.h"
#include "publishedsheet.h"

#include <QIcon>
#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace {

// The value of the most derived class's entry of a name, or empty.
QString classInfo(const QMetaObject &meta, const char *name)
{
    const int index = meta.indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(meta.classInfo(index).value());
}

QString qtBase(const QMetaObject &meta)
{
    const QMetaObject *base = meta.superClass();
    while (base && !QByteArrayView(base->className()).startsWith("Q"))
        base = base->superClass();
    return base ? QString::fromLatin1(base->className()) : u"QWidget"_s;
}

// The inside of a new one's <widget> element: its geometry and the properties its class gives it.
QString newProperties(const QMetaObject &meta)
{
    const NewControl made = newControl(meta, publishedProperties(meta));
    if (made.size.isEmpty())
        throw FormError(
            u"%1 gives Qt Designer no size for a new one: it declares Q_CLASSINFO(\"NewSize\", \"75x25\")"_s.arg(
                QLatin1StringView(meta.className())));
    QString properties =
        uR"(<property name="geometry"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect></property>)"_s
            .arg(made.size.width())
            .arg(made.size.height());
    for (const NewControl::Property &property : made.properties)
        properties += uR"(<property name="%1"><%2%3>%4</%2></property>)"_s.arg(
            property.name, property.kind, property.kind == u"string" ? uR"( notr="true")"_s : QString(),
            property.value.toHtmlEscaped());
    return properties;
}

} // namespace

DesignedComponent::DesignedComponent(const ComponentRegistry::Component &component, QObject *parent)
    : QObject(parent)
    , m_component(component)
    , m_baseClass(qtBase(*component.meta))
    , m_toolTip(classInfo(*component.meta, "Description"))
    , m_defaults(newProperties(*component.meta))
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
