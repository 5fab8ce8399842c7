#pragma once

#include <QUiLoader>

class ComponentRegistry;
class QWidget;

// The builder that buildForm uses, on a description as Description writes it.
class FormLoader : public QUiLoader
{
    Q_OBJECT

public:
    FormLoader(QWidget *form, const ComponentRegistry &components);

    QWidget *createWidget(const QString &className, QWidget *parent = nullptr, const QString &name = {}) override;

    // Why the load failed, beyond what errorString() says, or empty; the first failure wins.
    const QString &failure() const { return m_failure; }

private:
    class NoLibraryPaths;
    FormLoader(QWidget *form, const ComponentRegistry &components, const NoLibraryPaths &whileConstructed);

    void fail(const QString &why);

    QWidget *m_form;
    const ComponentRegistry *m_components;
    bool m_formTaken = false;
    QString m_failure;
};
