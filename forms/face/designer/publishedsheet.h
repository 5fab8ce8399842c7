#pragma once

#include <QtDesigner/private/qdesigner_propertysheet_p.h>

#include "published.h"

#include <QList>

// Designer's property sheet of a control whose class publishes its properties to descriptions:
// the property editor shows only those, with the object's name, and a number given out of its
// ranges takes the nearest value in them; the editor's "+" adds no property of its own, which a
// description could not give. A description Designer saves then gives nothing that the form
// would refuse.
class PublishedSheet : public QDesignerPropertySheet
{
    Q_OBJECT

public:
    PublishedSheet(QObject *object, QList<PublishedProperty> published, QObject *parent);

    bool isVisible(int index) const override;
    void setProperty(int index, const QVariant &value) override;
    bool dynamicPropertiesAllowed() const override;

    // Makes these sheets for the controls of Designer's core whose class publishes, once for a core.
    static void registerFactory(QDesignerFormEditorInterface *core);

private:
    const PublishedProperty *published(int index) const;

    QList<PublishedProperty> m_published;
};
