#pragma once

#include "fontheight.h"

#include <QColor>
#include <QLabel>

#include <optional>

/// A caption of plain text on the form's background, or on a colour of its own, painted by
/// QLabel in the colours that the label gives its palette. Without a font colour of its own,
/// text on its own colour keeps the system's ink only where that is readable there, and follows
/// each change of the palette it inherits. A caption is plain text, shown as it is written, tags
/// and all where it is written in HTML.
class TLabel : public WithFontHeight<QLabel>
{
    Q_OBJECT
    // How Qt Designer shows it, and what a new one is given there.
    Q_CLASSINFO("Description", "A caption, on the form's background or a colour of its own")
    Q_CLASSINFO("NewSize", "65x16")
    Q_CLASSINFO("New", "text Label1")
    Q_CLASSINFO("Published", "geometry")
    Q_CLASSINFO("Published", "enabled")
    Q_CLASSINFO("Published", "toolTip")
    Q_CLASSINFO("Published", "statusTip")
    Q_CLASSINFO("Published", "whatsThis")
    Q_CLASSINFO("Published", "accessibleName")
    Q_CLASSINFO("Published", "accessibleDescription")
    Q_CLASSINFO("Published", "text")
    Q_CLASSINFO("Published", "alignment")
    Q_CLASSINFO("Published", "wordWrap")
    Q_CLASSINFO("Published", "font")
    // A character height, given as negative, or a cell height.
    Q_CLASSINFO("Published", "FontHeight -1000..-1 1..1000")
    Q_CLASSINFO("Replaces", "FontHeight font pointsize")
    Q_CLASSINFO("Published", "Color")
    Q_CLASSINFO("Published", "FontColor")
    // The control that the caption's accelerator gives the focus to.
    Q_CLASSINFO("Published", "buddy")
    Q_PROPERTY(QWidget *buddy READ buddy WRITE setBuddy)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)

public:
    /// An empty caption on the form's background.
    explicit TLabel(QWidget *parent = nullptr);

    /// Its own background colour, or the form's background where it has none.
    QColor color() const;
    /// Gives the label a background of its own, on which a caption without a font colour of
    /// its own keeps a readable ink.
    void setColor(const QColor &color);
    /// Its own, or the system's ink.
    QColor fontColor() const;
    /// Gives the caption an ink of its own, whatever the background.
    void setFontColor(const QColor &color);

    /// The colour the caption is drawn in.
    QColor ink() const;

protected:
    /// @name Qt's event handlers
    //@{
    /// Qt's handlers, which keep the ink readable as the palette the label inherits changes.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    //@}

private:
    // The ink that the label would inherit, in a colour group.
    QColor systemInk(QPalette::ColorGroup group) const;
    void applyInk();
    void watchParent();

    std::optional<QColor> m_color;
    std::optional<QColor> m_fontColor;
    QWidget *m_watched = nullptr;
};
