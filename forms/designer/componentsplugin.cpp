/*
 * Builds the list of controls that Qt Designer's widget box offers. The constructor joins a fixed
 * table, which says how each control is presented, with the registry of standard components, which
 * supplies the class itself, and makes one DesignedComponent for each row. customWidgets then
 * hands out that list, which does not change after construction.
 */
#include "componentsplugin.h"

#include "designedcomponent.h"
#include "standardcomponents.h"

#include <QSize>

using namespace Qt::StringLiterals;

namespace {

struct Shown {
    const char *className;
    const char *baseClass;
    const char *toolTip;
    // The size and the properties a new one is given.
    QSize size;
    // XML that follows the geometry inside the new control's widget element; empty where the size
    // is enough.
    const char *defaults;
};

QString rectangle(QSize size)
{
    return uR"(<property name="geometry"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect></property>)"_s
        .arg(size.width())
        .arg(size.height());
}

} // namespace

ComponentsPlugin::ComponentsPlugin(QObject *parent)
    : QObject(parent)
{
    const ComponentRegistry components = standardComponents();
    const Shown shown[] = {
        {.className = "TLabel",
         .baseClass = "QLabel",
         .toolTip = "A caption, on the form's background or a colour of its own",
         .size = {65, 16},
         .defaults = R"(<property name="text"><string notr="true">Label1</string></property>)"},
        {.className = "TButton",
         .baseClass = "QPushButton",
         .toolTip = "A push button, whose OnClick names the form's handler",
         .size = {75, 25},
         .defaults = R"(<property name="text"><string notr="true">Button1</string></property>)"},
        {.className = "TBitBtn",
         .baseClass = "QPushButton",
         .toolTip = "A push button with a glyph; of Kind bkClose it closes its window",
         .size = {75, 25},
         .defaults = R"(<property name="Kind"><enum>TBitBtn::bkClose</enum></property>)"},
        {.className = "TStringGrid",
         .baseClass = "QTableView",
         .toolTip = "A grid of texts, with a fixed heading row",
         .size = {320, 120},
         .defaults = ""},
    };

    for (const Shown &one : shown) {
        const ComponentRegistry::Component *component = components.find(QString::fromLatin1(one.className));
        // Each className in the table has to be in the registry, as the pointer is dereferenced
        // next.
        Q_ASSERT(component);
        // The DesignedComponent keeps a copy of the component, so the registry may end with this
        // constructor; the plugin, as parent, deletes it. A TLabel gets a 65 by 16 rectangle, then
        // its text.
        m_components.append(new DesignedComponent(*component, QString::fromLatin1(one.baseClass),
                                                  QString::fromUtf8(one.toolTip),
                                                  rectangle(one.size) + QString::fromUtf8(one.defaults), this));
    }
}

QList<QDesignerCustomWidgetInterface *> ComponentsPlugin::customWidgets() const
{
    return m_components;
}

#include "moc_componentsplugin.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
