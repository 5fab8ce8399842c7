/*
 * Paints a grid cell in layers: background, text, focus outline, then lines. The flags from
 * setLines() decide both which lines are drawn and how much room paint() leaves for them.
 */
#include "celldelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

CellDelegate::CellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// Asks for no repaint, so cells on screen keep their old lines until the view paints them again.
void CellDelegate::setLines(bool vertical, bool horizontal)
{
    m_vertLine = vertical;
    m_horzLine = horizontal;
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    // With both lines on, a cell of 61 by 19 pixels keeps 60 by 18 for its background and text.
    const QRect cell = option.rect.adjusted(0, 0, m_vertLine ? -1 : 0, m_horzLine ? -1 : 0);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus) && view && view->hasFocus();
    // Just the focused cell loses its highlight; another selected cell keeps it.
    const bool highlighted = option.state.testFlag(QStyle::State_Selected) && !focused;
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

    painter->save();
    painter->fillRect(cell, option.palette.color(group, highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());

    if (focused) {
        QStyleOptionFocusRect focus;
        // Copies the part common to all style options. The rectangle is set afterwards, as the
        // copy brings the full cell with its lines.
        focus.QStyleOption::operator=(option);
        focus.rect = cell;
        focus.backgroundColor = option.palette.color(group, QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }

    // The style hands the line colour over as a number, which is read here as an RGB value.
    painter->setPen(
        QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, view))));
    if (m_vertLine)
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    if (m_horzLine)
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    // Gives the painter back with the font and pen it came with.
    painter->restore();
}
