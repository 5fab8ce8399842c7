/*
 * A push button that takes Enter as a click and keeps its handler's name in OnClick.
 */
#pragma once

#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT
    Q_CLASSINFO("OnClick", "clicked()")
    Q_PROPERTY(QString OnClick MEMBER m_onClick)

public:
    explicit TButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    /* Read by TForm::bindEvents through the property system; empty means no handler. */
    QString m_onClick;
};
