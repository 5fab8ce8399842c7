#pragma once

#include "componentregistry.h"
#include "fontheight.h"

#include <QMetaMethod>
#include <QWidget>

#include <memory>

class QScrollArea;

// A window built from its description, the Qt Designer file ":/forms/<class>.ui"
// of the concrete form class. Loading creates the controls, stacked in the description's
// order and in the tab order it gives, sets the form's control fields and binds the controls' events to the
// form's handlers by name, scales everything to the screen and then calls the
// OnCreate handler. The description's geometry is the outer rectangle, frame
// included; its Left and Top give the place on the screen, kept wherever the
// screen's available area holds the window there. A window larger than that
// area is made as large as the area, and its client area, which holds the
// controls, scrolls wherever it is smaller than they need. Under a Wayland
// compositor's fractional scale the window keeps a size of whole device pixels.
class TForm : public WithFontHeight<QWidget>
{
    Q_OBJECT
    // A character height, given as negative, or a cell height; 0 is none.
    Q_CLASSINFO("FontHeight range", "-1000 -1 1 1000")
    // Places on a virtual desktop of Qt's largest widget size.
    Q_CLASSINFO("Left range", "-16777215 16777215")
    Q_CLASSINFO("Top range", "-16777215 16777215")
    Q_PROPERTY(int Left MEMBER m_left)
    Q_PROPERTY(int Top MEMBER m_top)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(int PixelsPerInch MEMBER m_pixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER m_textHeight)
    Q_PROPERTY(QString OnCreate MEMBER m_onCreate)

public:
    explicit TForm(QWidget *parent = nullptr);

    // With the controls of the registry given. Throws FormError when the description is missing
    // or does not fit the class.
    template <class Form>
    static std::unique_ptr<Form> create(const ComponentRegistry &components = ComponentRegistry::instance())
    {
        auto form = std::make_unique<Form>();
        form->load(components);
        return form;
    }

    QString descriptionPath() const;

    // Holds the controls at their places; its widget() is their parent.
    QScrollArea *clientArea() const { return m_clientArea; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void load(const ComponentRegistry &components);
    void moveControlsToClientArea();
    void fitClientAreaToControls();
    void bindFields();
    void bindEvents();
    void fontsInPixels();
    void scaleToScreen();
    void placeOnScreen();
    QMetaMethod handler(const QString &name, const QObject *control, const char *eventName) const;
    void fitFrame();
    void keepWholeDevicePixels();
    void focusFirstControl();

    int m_left = 0;
    int m_top = 0;
    int m_pixelsPerInch = 96;
    int m_textHeight = 0;
    QString m_onCreate;
    QScrollArea *m_clientArea = nullptr;
    QSize m_outerSize;
    bool m_frameFitted = false;
};
