#pragma once

#include <QString>

class ComponentRegistry;
class QIODevice;
struct QMetaObject;

// Reads a form description before it is built and names the first thing in it that the form or
// its components cannot honour, which Qt's form builder would drop or store aside without a
// word: an element that forms do not support, a control class that the registry does not hold,
// a control inside another, a property that its class lacks or does not take, a value that the
// property cannot hold, a number outside the range its class declares. Empty where the
// description can be built as it stands.
//
// A class declares the range of a number property as Q_CLASSINFO("<property> range", "<min> <max>").
QString descriptionFault(QIODevice *description, const QMetaObject &form, const ComponentRegistry &components);
