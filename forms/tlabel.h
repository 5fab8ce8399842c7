#pragma once

#include <QColor>
#include <QLabel>

// A caption on the form's background, or on a colour of its own, laid out as QLabel
// lays out plain text (frame, margin, indent, word wrap). Without a font colour of its
// own, text on its own colour keeps the system's ink only where that is readable there.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);
    QColor fontColor() const;
    void setFontColor(const QColor &color);
    // As descriptions store it; a size in points is read at the screen's pixels per inch.
    int fontHeight() const;
    void setFontHeight(int height);

    // The colour the caption is drawn in.
    QColor ink() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionRect(Qt::Alignment aligned) const;

    bool m_ownColor = false;
    bool m_ownFontColor = false;
};
