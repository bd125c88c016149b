#pragma once

#include <QAbstractItemView>

// True while an editor of one of the view's cells has the focus: its keys (Enter that commits,
// Delete in a list of units) come up to the view too and must not act on the row again.
inline bool EditeurOuvert(const QAbstractItemView *vue)
{
    const QWidget *focus = vue->window()->focusWidget();
    return focus && focus != vue && vue->isAncestorOf(focus);
}
