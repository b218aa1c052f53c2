#pragma once

#include "views/TabView.h"

class QVBoxLayout;

// The Reports screen: read-only reports over trips, expenses and plans. It loads
// nothing at creation.
class ReportsView : public TabView {
    Q_OBJECT
public:
    explicit ReportsView(QWidget *parent = nullptr);

protected:
    // Its message pop-up is centred once when opened and never re-centred.
    void openMessagePopup() override;

private:
    QVBoxLayout *m_layout;
};
