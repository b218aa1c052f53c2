#include "SplashScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

namespace {

// A platform that paints nothing (no screen) does not hold the start up for longer.
constexpr int FIRST_FRAME_WAIT_MS = 2000;

class PaintSeen : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

SplashScreen::SplashScreen(const QPixmap &pixmap)
    : QSplashScreen(pixmap)
{
}

void SplashScreen::showFirstFrame(QWidget &window)
{
    PaintSeen seen;
    window.installEventFilter(&seen);
    window.show();
    // A frame is flushed in the same pass of the event loop that paints it.
    const QDeadlineTimer deadline(FIRST_FRAME_WAIT_MS);
    while (!seen.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.removeEventFilter(&seen);
}

void SplashScreen::drawContents(QPainter *)
{
}
