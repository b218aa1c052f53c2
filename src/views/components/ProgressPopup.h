#pragma once

#include "views/components/PopupDialog.h"

class QLabel;
class QProgressBar;

// A long step under way: its title and a bar ("barProgress") that fills as it goes. Nothing
// closes it but its owner, once the step has ended. Single use.
class ProgressPopup : public PopupDialog {
    Q_OBJECT
public:
    explicit ProgressPopup(const QString &title, QWidget *parent = nullptr);

    // How far the step has got, 0 to 1.
    void setProgress(double done);
    // The step has ended: the pop-up goes.
    void finish();
    void cancel() override {}

private:
    QLabel *m_lblTitle;
    QProgressBar *m_barProgress;
};
