#pragma once

#include <QKeySequence>
#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT
    Q_CLASSINFO("OnClick", "clickHandled()")
    Q_PROPERTY(QString OnClick MEMBER m_onClick)

public:
    explicit TButton(QWidget *parent = nullptr);

signals:
    // Raised by every click, by mouse or keyboard, for the OnClick handler.
    void clickHandled();

protected:
    // What a click does, in order; a button of a kind of its own adds its action here.
    virtual void doClick();
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followCaption();

    QString m_onClick;
    // Alt with the caption's accelerator letter shifted, which Qt's mnemonic leaves out.
    QKeySequence m_mnemonic;
    int m_shiftedMnemonic = 0;
};
