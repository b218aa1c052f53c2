#pragma once

#include "views/components/PopupDialog.h"

class QLabel;

// A picture shown large: as big as the window allows, its shape kept. A tap anywhere on it,
// Back or Escape closes it.
class PicturePopup : public PopupDialog {
    Q_OBJECT
public:
    // storedPath names the picture as the store does ("file:///...").
    explicit PicturePopup(const QString &storedPath, QWidget *parent = nullptr);

    QLabel *imgPicture;

protected:
    void init() override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_path;
};
