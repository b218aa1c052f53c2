#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>

class QShortcut;
class TabView;

// One tab's stack of screens. The screen on top is activated exactly when it becomes
// the visible top of the current tab: first show, tab switch, push and pop back.
class TabNavigator : public QStackedWidget {
    Q_OBJECT
public:
    // root becomes the first screen of the stack; the navigator owns every screen.
    explicit TabNavigator(TabView *root, QWidget *parent = nullptr);

    void pushView(TabView *view);
    // Discards the top screen and returns to the one below; the root screen stays.
    void popView();
    TabView *topView() const;
    // Escape, Alt+Left and the device's back key: the top screen's own back button first
    // (a form back to its list), else back to the screen below.
    void goBack();
    int depth() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void activateTop();

    QShortcut *m_back;
    QList<QShortcut *> m_keyboardBack;
    // The top screen as last activated; cleared when the tab is switched away.
    QPointer<TabView> m_activeView;
};
