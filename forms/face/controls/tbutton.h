#pragma once

#include <QKeySequence>
#include <QPushButton>

/// A push button whose every click, by the mouse, Space, Enter or its accelerator with Alt, shifted
/// or not, raises OnClick once. Its caption's & marks the accelerator, as in Qt.
class TButton : public QPushButton
{
    Q_OBJECT
    // How Qt Designer shows it, and what a new one is given there.
    Q_CLASSINFO("Description", "A push button, whose OnClick names the form's handler")
    Q_CLASSINFO("NewSize", "75x25")
    Q_CLASSINFO("New", "text Button1")
    Q_CLASSINFO("Published", "geometry")
    Q_CLASSINFO("Published", "enabled")
    Q_CLASSINFO("Published", "toolTip")
    Q_CLASSINFO("Published", "statusTip")
    Q_CLASSINFO("Published", "whatsThis")
    Q_CLASSINFO("Published", "accessibleName")
    Q_CLASSINFO("Published", "accessibleDescription")
    Q_CLASSINFO("Published", "text")
    Q_CLASSINFO("Published", "font")
    Q_CLASSINFO("Published", "OnClick")
    Q_CLASSINFO("OnClick", "clickHandled()")
    Q_PROPERTY(QString OnClick MEMBER m_onClick)
    // The caption of QAbstractButton, given here so that its accelerator follows it at once.
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    /// An empty button, as a description's loading makes one before it gives the properties.
    explicit TButton(QWidget *parent = nullptr);

    /// Gives the caption and its accelerator, shifted as well. A caption given through
    /// QAbstractButton's own setText() is followed when the button is next shown or painted.
    void setText(const QString &text);

signals:
    /// Raised by every click, by mouse or keyboard, for the OnClick handler.
    void clickHandled();

protected:
    /// What a click does, in order; a button of a kind of its own adds its action here.
    virtual void doClick();
    /// @name Qt's event handlers
    //@{
    /// Qt's handlers, which take the accelerator shifted and Enter as a click, and follow a
    /// caption given through QAbstractButton's setText().
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    //@}

private:
    void followCaption();

    QString m_onClick;
    // Alt with the caption's accelerator letter shifted, which Qt's mnemonic leaves out.
    QKeySequence m_mnemonic;
    int m_shiftedMnemonic = 0;
};
