#pragma once

#include "fontheight.h"
#include "tobject.h"

#include <QList>
#include <QMetaMethod>
#include <QWidget>

#include <memory>

class ComponentRegistry;
class FormWindow;
class Description;
class QScrollArea;

/// A window built from its description, the Qt Designer file ":/forms/<class>.ui"
/// of the concrete form class. The description's geometry is the outer rectangle, frame included,
/// and its Left and Top the place on the screen, which the window keeps, moved only as far as the
/// screen's free area asks; its client area, which holds the controls, scrolls wherever it is
/// smaller than they need.
///
/// A form class declares a field for each control of its description, named as the control, and
/// a handler for each event its description binds:
/// ~~~
///   Q_PROPERTY(TButton *Button1 MEMBER Button1)     with the member  TButton *Button1 = nullptr;
///   Q_INVOKABLE void Button1Click(TObject *Sender);
/// ~~~
/// A field whose class is no component's (a QObject *, say) is the form's own, which loading
/// leaves alone.
///
/// A form's life, life():
/// ~~~
///   Loading   create() builds the controls, sets the control fields, binds each event of a
///             control to its handler, and scales the form to the screen and places it there.
///             A fault throws FormError, and the form is destroyed.
///   Creating  the form's reference is set, then the OnCreate handler runs. What it throws is
///             shown as a handler's failure is, and the form goes on.
///   Hidden    created, or hidden again; show() makes it Shown.
///   Shown     on the screen; hide() makes it Hidden, a close that is accepted Closed.
///   Closed    closed, from any state from Creating on; show() makes it Shown again.
/// ~~~
/// A form may be destroyed in any state from Creating on, itself too (Qt::WA_DeleteOnClose,
/// deleteLater(), delete); what owns it learns so from QObject::destroyed.
///
/// An event's way: a control class names each of its events with the signal that raises it,
/// Q_CLASSINFO("OnClick", "clicked()"), a subclass's entry replacing its base class's; the
/// description names the handler (OnClick: Button1Click); loading connects that signal to the
/// form's invokable method of that name that takes a TObject *, among any others of that name,
/// once for each event; the signal calls it with the control.
class TForm : public WithFontHeight<QWidget>
{
    Q_OBJECT
    Q_CLASSINFO("Published", "geometry")
    Q_CLASSINFO("Published", "windowTitle")
    Q_CLASSINFO("Published", "accessibleName")
    Q_CLASSINFO("Published", "accessibleDescription")
    Q_CLASSINFO("Published", "font")
    // A character height, given as negative, or a cell height.
    Q_CLASSINFO("Published", "FontHeight -1000..-1 1..1000")
    Q_CLASSINFO("Replaces", "FontHeight font pointsize")
    // Places on a virtual desktop of Qt's largest widget size.
    Q_CLASSINFO("Published", "Left -16777215..16777215")
    Q_CLASSINFO("Published", "Top -16777215..16777215")
    // The screen's pixels per inch and the form font's text height that the places and sizes
    // are given for.
    Q_CLASSINFO("Published", "PixelsPerInch 24..2400")
    Q_CLASSINFO("Published", "TextHeight 1..1000")
    Q_CLASSINFO("Published", "OnCreate")
    Q_PROPERTY(int Left MEMBER m_left)
    Q_PROPERTY(int Top MEMBER m_top)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(int PixelsPerInch MEMBER m_pixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER m_textHeight)
    Q_PROPERTY(QString OnCreate MEMBER m_onCreate)

public:
    /// The states of a form's life, as the class says.
    enum class Life { Loading, Creating, Hidden, Shown, Closed };

    /// A form not yet loaded; create() makes and loads one.
    explicit TForm(QWidget *parent = nullptr);

    /// With the controls of the registry given, setting the reference before OnCreate runs.
    /// Throws FormError when the description is missing or does not fit the class. Null where
    /// the form destroyed itself in its OnCreate; a form that may destroy itself later is for an
    /// owner that watches it, as TApplication does, rather than for the pointer returned.
    template <class Form> static std::unique_ptr<Form> create(const ComponentRegistry &components, Form *&reference)
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<Form>::Value,
                      "a form class declares Q_OBJECT, which gives it the name of its description");
        auto form = std::make_unique<Form>();
        form->load(components);
        reference = form.get();
        if (!form->runOnCreate()) {
            reference = nullptr;
            static_cast<void>(form.release());
        }
        return form;
    }
    /// create() without a reference to set.
    template <class Form> static std::unique_ptr<Form> create(const ComponentRegistry &components)
    {
        Form *reference = nullptr;
        return create<Form>(components, reference);
    }

    /// The state of the form's life.
    Life life() const { return m_life; }

    /// The resource the form's description is read from: ":/forms/<class>.ui", of the concrete
    /// form class, which kubolan_add_form() compiles it in as.
    QString descriptionPath() const;

    /// Holds the controls at their places; its widget() is their parent.
    QScrollArea *clientArea() const { return m_clientArea; }
    /// In the description's order.
    const QList<QWidget *> &controls() const { return m_controls; }

signals:
    /// Raised by each close that the form accepts.
    void closed();

protected:
    /// @name Qt's event handlers
    //@{
    /// Qt's handlers, which move the form through its life as the class says.
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    //@}

private:
    void load(const ComponentRegistry &components);
    // Whether the form outlived its OnCreate.
    bool runOnCreate();
    void fitClientAreaToControls();
    void bindFields(const ComponentRegistry &components);
    void bindEvents();
    QMetaMethod handler(const QString &name, const QObject *control, const QString &eventName) const;

    Life m_life = Life::Loading;
    int m_left = 0;
    int m_top = 0;
    int m_pixelsPerInch = 96;
    int m_textHeight = 0;
    QString m_onCreate;
    QMetaMethod m_onCreateHandler;
    // Before the client area, which the form's events reach as it is made.
    FormWindow *m_window = nullptr;
    QScrollArea *m_clientArea = nullptr;
    QList<QWidget *> m_controls;
};
