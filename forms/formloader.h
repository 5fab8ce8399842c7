#pragma once

#include <QUiLoader>

class QWidget;

// Builds a form description into an existing form: the description's top-level
// widget is the form itself, and the component classes are created by name.
class FormLoader : public QUiLoader
{
    Q_OBJECT

public:
    explicit FormLoader(QWidget *form);

    QWidget *createWidget(const QString &className, QWidget *parent = nullptr, const QString &name = {}) override;

    // Why the last load failed beyond what errorString() says, if it did.
    const QString &failure() const { return m_failure; }

private:
    QWidget *m_form;
    bool m_formTaken = false;
    QString m_failure;
};
