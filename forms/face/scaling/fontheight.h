#pragma once

#include <QFont>
#include <QFontMetrics>

class QFont;
class QWidget;

/// Font heights as form descriptions store them: a negative height is the character
/// height in pixels without internal leading, which is Qt's pixel size; a positive one is
/// the cell height, internal leading included, which is the font's line height.
namespace FontHeight {
/// The character height of a font given in pixels, or in points at the pixels per inch given.
int of(const QFont &font, int pixelsPerInch);
/// Gives the widget's font a height of either kind; 0 leaves it as it is.
void apply(QWidget *widget, int height);
} // namespace FontHeight

/// A widget class with the FontHeight property of descriptions, which it declares as
/// Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight). The height reads back as it
/// was last given while the font is the one it gave; after a change of font, in the kind it was
/// last given: the font's cell height where that was positive, which a face's metrics may not
/// reach exactly, else its character height, a font in points read at the widget's own logical
/// pixels per inch.
template <class Widget> class WithFontHeight : public Widget
{
public:
    using Widget::Widget;

    /// The height last given, or the font's height in the kind last given.
    int fontHeight() const
    {
        if (m_given != 0 && this->font() == m_givenFont)
            return m_given;
        return m_asCellHeight ? QFontMetrics(this->font()).height() : FontHeight::of(this->font(), this->logicalDpiY());
    }
    /// Gives the font a character height (negative) or a cell height (positive); 0 leaves it.
    void setFontHeight(int height)
    {
        FontHeight::apply(this, height);
        if (height == 0)
            return;
        m_asCellHeight = height > 0;
        m_given = height;
        m_givenFont = this->font();
    }

private:
    bool m_asCellHeight = false;
    int m_given = 0;
    QFont m_givenFont;
};

/// The faces forms ask for that a system may lack, given their stand-ins: MS Sans Serif its
/// successor on Windows, else a sans face of the same kind, as Linux has it. For every program
/// that shows forms, Qt Designer too; once is enough.
void substituteFormFaces();

/// The font with the first stand-in the system has put before its face, where the system has a
/// face of that name too: the forms were laid out in the stand-ins' widths, which a face of the
/// same name need not keep (Wine's own MS Sans Serif is wider). Otherwise the font as it is.
QFont withStandInFace(const QFont &font);
