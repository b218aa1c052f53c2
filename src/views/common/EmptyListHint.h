#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

// A short line over an empty list, and optionally a button for its first step; it shows
// while the list's model has no rows and lets taps through to the list otherwise.
class EmptyListHint : public QWidget {
    Q_OBJECT
public:
    // Sits in list's viewport; the list must have its model already.
    EmptyListHint(QListView *list, const QString &text, const QString &actionText = QString());

    QLabel *label() const { return m_label; }
    // Null without an action text.
    QPushButton *actionButton() const { return m_action; }

private:
    void follow();

    QListView *m_list;
    QLabel *m_label;
    QPushButton *m_action = nullptr;
};
