#pragma once

#include "componentregistry.h"
#include "description.h"
#include "formbuilder.h"
#include "readback.h"
#include "standardcomponents.h"
#include "testforms.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScrollArea>

#include <functional>
#include <map>
#include <memory>

// The program's form and the test forms whose descriptions load, each made bare, to be built
// from a description, and their descriptions.

inline const std::map<QString, FormFactory> &loadingForms()
{
    static const std::map<QString, FormFactory> forms = {
        {QStringLiteral("TForm1"), [] { return std::make_unique<TForm1>(); }},
        {QStringLiteral("TPointSizeForm"), [] { return std::make_unique<TPointSizeForm>(); }},
        {QStringLiteral("TCloseButtonForm"), [] { return std::make_unique<TCloseButtonForm>(); }},
        {QStringLiteral("TSecondScreenForm"), [] { return std::make_unique<TSecondScreenForm>(); }},
        {QStringLiteral("TDesignerForm"), [] { return std::make_unique<TDesignerForm>(); }},
    };
    return forms;
}

inline QByteArray descriptionOf(const QString &formClass)
{
    QFile file(QStringLiteral(":/forms/%1.ui").arg(formClass));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << formClass.toStdString();
    return file.readAll();
}

inline const ComponentRegistry &testComponents()
{
    static const ComponentRegistry components = standardComponents();
    return components;
}

// Reads a description and builds it into a bare form, as the form does when it loads, inside
// its client area. Returns the controls; throws FormError.
inline QList<QWidget *> buildDescription(TForm &form, const QByteArray &text,
                                         const ComponentRegistry &components = testComponents())
{
    const Description description(text, *form.metaObject(), components.classes());
    return buildForm(&form, form.clientArea()->widget(), description, components);
}
