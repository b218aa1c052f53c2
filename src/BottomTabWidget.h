#pragma once

#include <QTabWidget>

// Tabs at the bottom as on a phone: equal-width tabs filling the width, each with its
// icon above its label, so every tab is a large target at any window size.
class BottomTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit BottomTabWidget(QWidget *parent = nullptr);
};
