/*
 * Hangs an event filter on a scroll area that sets its vertical scroll bar to the minimum on every
 * show event.
 */
#include "views/common/PageStart.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class TopOnShow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *page = static_cast<QScrollArea *>(watched);
            page->verticalScrollBar()->setValue(page->verticalScrollBar()->minimum());
        }
        // The event is only watched, so the page still handles it.
        return false;
    }
};

} // namespace

namespace PageStart {

void atTopWhenShown(QScrollArea *page)
{
    page->installEventFilter(new TopOnShow(page));
}

} // namespace PageStart
