#pragma once

// What a form built from a description holds, checked against the description itself and against
// what Qt's own builder makes of it: the oracles of the description tests and of the fuzzer.

#include "descriptionxml.h"
#include "qtsbuilder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ComponentRegistry;
class TForm;
class QWidget;

using FormFactory = std::function<std::unique_ptr<TForm>()>;

// What the accepted description gives, read back from the built form through the meta-object.
// Returns the first difference, or empty.
QString readBackDifference(const Element &described, const TForm &form, const QList<QWidget *> &built,
                           const ComponentRegistry &components);

// Where Qt's builder, given the description as the layer reads it, builds another form than the
// layer did, or refuses it; empty where both build the same.
QString qtsDifference(const QByteArray &description, const FormFactory &makeForm, const TForm &layer,
                      const QList<QWidget *> &controls, const ComponentRegistry &components);
