#pragma once

// Qt's own form builder, the oracle of what a description means: the layer builds every
// description that both accept as Qt's builder does, but where it departs from it on purpose.

#include "descriptionxml.h"

#include <QList>
#include <QString>
#include <QStringList>

class ComponentRegistry;
class TForm;
class QWidget;

// What QUiLoader makes of a description, with the form given as its top-level widget and the
// registry's components made by class name: the error it reports, or empty where it builds the
// form, and what it warns of meanwhile.
struct QtsBuild {
    QString error;
    QStringList warnings;
};
QtsBuild buildWithQt(TForm &form, const QByteArray &description, const ComponentRegistry &components);

// A description as Qt's builder has to read it to mean what the layer makes of it: each way in
// which the layer departs from Qt's builder on purpose, as its documentation states it, is undone
// in it, by name (departures()), from rules of the tests' own: the value kinds whose blanks the
// layer drops, the order in which it applies each class's properties, and a set of none.
// Everything else, the controls' order among them, Qt's builder reads as written.
struct ForQtsBuilder {
    Element description;
    // The properties, as "Control.property", that Qt's builder cannot be given as the layer
    // reads them: a set of no flags, which the layer reads as 0.
    QStringList noFlags;
};
ForQtsBuilder forQtsBuilder(const Element &description);
QStringList departures();

// The first way in which the form the layer built differs from the one Qt's builder built, or
// empty: in each property the description gives, read through the meta-object, the labels'
// buddies, the controls' tab order and their stacking order.
QString formDifference(const TForm &layer, const QList<QWidget *> &controls, const TForm &qts,
                       const ForQtsBuilder &described);
