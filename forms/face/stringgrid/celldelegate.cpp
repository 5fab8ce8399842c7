#include "celldelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

CellDelegate::CellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const bool focused = option.state.testFlag(QStyle::State_HasFocus) && view && view->hasFocus();
    const bool highlighted = option.state.testFlag(QStyle::State_Selected) && !focused;
    // Views paint as inactive while they lack the focus; the current cell follows its window instead,
    // so that it stays highlighted where the inactive highlight is barely visible.
    const bool active = view ? view->isActiveWindow() : option.state.testFlag(QStyle::State_Active);
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;

    painter->save();
    m_lines.fillInterior(painter, option.rect,
                         option.palette.color(group, highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, highlighted ? QPalette::HighlightedText : QPalette::Text));
    m_lines.drawText(painter, option.rect, index.data(Qt::DisplayRole).toString());

    if (focused) {
        // A dotted frame in the cell's ink, whatever the style, so the focused cell shows on any palette.
        m_lines.drawFocusFrame(painter, option.rect, option.palette.color(group, QPalette::Text));
    }

    m_lines.drawLines(
        painter, option.rect,
        QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, view))));
    painter->restore();
}

#include "moc_celldelegate.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
