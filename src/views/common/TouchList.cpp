#include "views/common/TouchList.h"

#include <QListView>
#include <QScroller>
#include <QScrollerProperties>

void makeTouchList(QListView *list)
{
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row of one list has the same number of lines, so the view need not measure
    // 10,000 rows to lay them out.
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = QScroller::scroller(list->viewport())->scrollerProperties();
    // A tap must reach the row at once; only a drag scrolls.
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.3);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootWhenScrollable));
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(list->viewport())->setScrollerProperties(properties);
}
