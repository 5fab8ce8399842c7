#pragma once

#include "tbitbtn.h"
#include "tbutton.h"
#include "tform.h"
#include "tlabel.h"
#include "tobject.h"
#include "tstringgrid.h"

#include <functional>

// Forms whose descriptions do not fit them, each in its own way.

// Its button names a handler the class does not have.
class TMisspeltHandlerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// It declares a field for which its description has no control.
class TMissingControlForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TButton *Button2 MEMBER Button2)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
};

// It declares the member of a control's field, but not the field.
class TMissingFieldForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
};

// Its handler is a member function that the meta-object cannot call.
class TUninvokableHandlerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    void Button1Click(TObject *Sender);
};

// Its handler's name is a signal of the class.
class TSignalHandlerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;

signals:
    void Button1Click(TObject *Sender);
};

// Its description names the handler with its parameters, Button1Click(TObject*).
class TParenthesisedHandlerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// Publishes an event of its own, OnClose, and a control of its own, FirstFocus, which its
// description gives: its handler FormClose and Button1.
class TCloseEventForm : public TForm
{
    Q_OBJECT
    Q_CLASSINFO("Published", "OnClose")
    Q_CLASSINFO("OnClose", "closed()")
    Q_CLASSINFO("Published", "FirstFocus")
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(QString OnClose MEMBER m_onClose)
    Q_PROPERTY(QWidget *FirstFocus MEMBER FirstFocus)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    QWidget *FirstFocus = nullptr;
    int closes = 0;
    Q_INVOKABLE void FormClose(TObject *Sender);

private:
    QString m_onClose;
};

// Its description names FormClos for OnClose, which it does not have.
class TMisnamedCloseEventForm : public TCloseEventForm
{
    Q_OBJECT

public:
    using TCloseEventForm::TCloseEventForm;
};

// Its handler takes another argument than the control that raised the event.
class TOtherHandlerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click(int times);
};

// Its handlers fail: one creates a form from a description that does not fit it, one throws a
// standard exception; a third counts its clicks.
class THandlerFailureForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TButton *Button2 MEMBER Button2)
    Q_PROPERTY(TButton *Button3 MEMBER Button3)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
    TButton *Button3 = nullptr;
    int clicks = 0;
    Q_INVOKABLE void Button1Click(TObject *Sender);
    Q_INVOKABLE void Button2Click(TObject *Sender);
    Q_INVOKABLE void Button3Click(TObject *Sender);
};

// Its description names a control class that does not exist.
class TMisspeltClassForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its description has what Qt Designer writes of its own: a buddy, a stacking order, Designer's
// data and the slots and property specifications of its custom widgets.
class TDesignerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TStringGrid *StringGrid1 MEMBER StringGrid1)

public:
    using TForm::TForm;
    TLabel *Label1 = nullptr;
    TButton *Button1 = nullptr;
    TStringGrid *StringGrid1 = nullptr;
    int clicks = 0;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// Its description has a control of a class that is not a component.
class TForeignClassForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its description gives its fonts in points rather than pixels.
class TPointSizeForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)

public:
    using TForm::TForm;
    TLabel *Label1 = nullptr;
};

// Two close buttons: one with a caption and a handler of its own, one with neither.
class TCloseButtonForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TBitBtn *BitBtn1 MEMBER BitBtn1)
    Q_PROPERTY(TBitBtn *BitBtn2 MEMBER BitBtn2)

public:
    using TForm::TForm;
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    Q_INVOKABLE void BitBtn1Click(TObject *Sender);

    // Whether the form was still visible each time the handler ran.
    QList<bool> visibleAtClicks;
};

// It has no description at all.
class TUndescribedForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Stored at a place on the second of two screens, from where it reaches past that screen's edges.
class TSecondScreenForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
};

// Descriptions that the layer cannot honour, each failing in its own way.

// Its button's event is misspelt.
class TMisspeltEventForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its grid's setting is misspelt.
class TMisspeltSettingForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its own caption is misspelt.
class TMisspeltCaptionForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its close button's kind is misspelt.
class TUnknownEnumeratorForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its grid has an option misspelt.
class TUnknownOptionForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its grid has an option that the grid does not have.
class TRowSelectForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its grid's colour names no colour.
class TUnknownColourForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// It lays its controls out with a layout and a spacer.
class TLayoutForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// It has an action.
class TActionForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// It declares a custom widget that is no component.
class TForeignCustomWidgetForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its grid has a fixed column.
class TFixedColumnForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its grid has two fixed rows.
class TTwoFixedRowsForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its label shows a picture.
class TLabelPictureForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// Its button sits inside its label.
class TNestedControlForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};

// A button whose class names, for its event OnPress, a signal it does not have.
class TUnsignalledButton : public TButton
{
    Q_OBJECT
    Q_CLASSINFO("Published", "OnPress")
    Q_CLASSINFO("OnPress", "pressHandled()")
    Q_PROPERTY(QString OnPress MEMBER m_onPress)

public:
    using TButton::TButton;

private:
    QString m_onPress;
};

// Its button is of that class.
class TUnsignalledEventForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TUnsignalledButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TUnsignalledButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// A button that publishes a handler's name for OnPress, but names no signal for it.
class TEventlessButton : public TButton
{
    Q_OBJECT
    Q_CLASSINFO("Published", "OnPress")
    Q_PROPERTY(QString OnPress MEMBER m_onPress)

public:
    using TButton::TButton;

private:
    QString m_onPress;
};

// Its button is of that class.
class TEventlessForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TEventlessButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TEventlessButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// Labels that publish what no description can give them, each in its own way.
class TMisnamedPublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "Colour")

public:
    using TLabel::TLabel;
};

class TPicturePublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "pixmap")

public:
    using TLabel::TLabel;
};

class TReadOnlyPublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "hasSelectedText")

public:
    using TLabel::TLabel;
};

class TReversedRangePublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "margin 10..1")

public:
    using TLabel::TLabel;
};

class TMalformedRangePublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "margin 1-10")

public:
    using TLabel::TLabel;
};

class TRangedTextPublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "wordWrap 0..1")

public:
    using TLabel::TLabel;
};

// Labels that say what replaces what as no description could use it.
class TMisreplacingLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Replaces", "Nothing at all")

public:
    using TLabel::TLabel;
};

class TMisreplacingPartLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Replaces", "FontHeight font size")

public:
    using TLabel::TLabel;
};

// Labels that give Qt Designer's new one what none could take: a property they do not publish,
// and a size written otherwise.
class TMisnewLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("New", "Colour red")

public:
    using TLabel::TLabel;
};

class TMissizedLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("NewSize", "75 by 25")

public:
    using TLabel::TLabel;
};

class TRepeatedPublication : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "text")

public:
    using TLabel::TLabel;
};

// Does in its OnCreate, in its button's click, in its close button's click and in its OnClose
// what a test gives it, and keeps what its OnCreate found. Beside its handler it has an overload
// of the handler's name, and a field of its own that is no control's.
class TLifeForm : public TForm
{
    Q_OBJECT
    Q_CLASSINFO("Published", "OnClose")
    Q_CLASSINFO("OnClose", "closed()")
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TBitBtn *BitBtn1 MEMBER BitBtn1)
    Q_PROPERTY(QObject *Model MEMBER Model)
    Q_PROPERTY(QString OnClose MEMBER m_onClose)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    QObject *Model = nullptr;

    static inline std::function<void(TLifeForm &)> onCreate;
    static inline std::function<void(TLifeForm &)> onClick;
    static inline std::function<void(TLifeForm &)> onCloseClick;
    static inline std::function<void(TLifeForm &)> onClose;
    // Refuses the next close, or every close, as a form with unsaved work does.
    bool refusesClose = false;
    bool refusesCloses = false;
    Life lifeInOnCreate = Life::Loading;
    bool referenceInOnCreate = false;
    int shows = 0;
    // Of every form of the class, counted on where a form is gone.
    static inline int showsOfAll = 0;
    int overloadCalls = 0;

    Q_INVOKABLE void FormCreate(TObject *Sender);
    Q_INVOKABLE void Button1Click();
    Q_INVOKABLE void Button1Click(TObject *Sender);
    Q_INVOKABLE void BitBtn1Click(TObject *Sender);
    Q_INVOKABLE void FormClose(TObject *Sender);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_onClose;
};

extern TLifeForm *LifeForm;

// A component of one's own whose setter refuses what it is given by throwing, as a library's
// code may: its description gives Count 3.
class TThrowingLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "Count 0..10")
    Q_PROPERTY(int Count READ count WRITE setCount)

public:
    using TLabel::TLabel;
    int count() const { return 0; }
    void setCount(int count);
};

class TThrowingSetterForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TThrowingLabel *Label1 MEMBER Label1)

public:
    using TForm::TForm;
    TThrowingLabel *Label1 = nullptr;
};

// Names a signal of its own for the click that its base class raises on clicked().
class TPressButton : public TButton
{
    Q_OBJECT
    Q_CLASSINFO("OnClick", "pressed()")

public:
    using TButton::TButton;
};

// A component that says nothing of how Qt Designer makes a new one.
class TBareLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("NewSize", "")

public:
    using TLabel::TLabel;
};

// Counts its button's clicks.
class TPressForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TPressButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TPressButton *Button1 = nullptr;
    int clicks = 0;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// Its field of a control cannot be written.
class TReadOnlyFieldForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 READ button1)

public:
    using TForm::TForm;
    TButton *button1() const { return nullptr; }
};

// Its field is of another class than its control.
class TOtherFieldClassForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TLabel *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TLabel *Button1 = nullptr;
};

// Its handler has overloads, none of the handler's signature.
class TOverloadForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click();
    Q_INVOKABLE void Button1Click(int times);
};
