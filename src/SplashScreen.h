#pragma once

#include <QSplashScreen>

class QWidget;

// The logo card shown while the app starts. It never shows a message, so its first frame
// is the pixmap alone: no font is loaded before the user sees something.
class SplashScreen : public QSplashScreen {
public:
    explicit SplashScreen(const QPixmap &pixmap);

    // Shows window and returns once its first frame has been painted and flushed to the
    // screen (or after a moment, on a platform that never paints).
    static void showFirstFrame(QWidget &window);

protected:
    void drawContents(QPainter *painter) override;
};
