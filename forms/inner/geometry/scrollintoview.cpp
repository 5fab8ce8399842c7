#include "scrollintoview.h"

#include <QScrollArea>

void scrollIntoView(const QWidget *control, const QRect &rect)
{
    for (QWidget *above = control->parentWidget(); above; above = above->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(above);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control))
            continue;
        // The far corner first, so that the near one wins where the rectangle is larger than the view.
        const QRect inArea(control->mapTo(area->widget(), rect.topLeft()), rect.size());
        area->ensureVisible(inArea.right() + 1, inArea.bottom() + 1, 0, 0);
        area->ensureVisible(inArea.left(), inArea.top(), 0, 0);
        return;
    }
}
