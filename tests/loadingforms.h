#pragma once

#include "testforms.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <map>
#include <memory>

// The program's form and the test forms whose descriptions load, each made bare, to be built
// from a description, and their descriptions.
using FormFactory = std::function<std::unique_ptr<TForm>()>;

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
