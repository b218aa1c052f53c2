#pragma once

#include <QWidget>

class PopupDialog;

// The dimmed layer that modal dialogs sit in: a child of a top-level window that covers it,
// follows its size and swallows every input meant for the widgets behind it while at least
// one dialog is open in it.
class PopupLayer : public QWidget {
    Q_OBJECT
public:
    // The layer of `widget`'s top-level window, created on first use.
    static PopupLayer *forWindow(QWidget *widget);

    // Shown while a dialog in it is open, hidden otherwise; dialogs call it when they
    // open or close.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    explicit PopupLayer(QWidget *window);
    bool hasOpenDialog() const;
    bool isBehindLayer(QObject *receiver) const;
    bool isInWindow(QObject *receiver) const;
    PopupDialog *topDialog() const;
    void setBlocking(bool blocking);

    bool m_blocking = false;
};
