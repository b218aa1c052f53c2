#pragma once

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
    int depth() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void activateTop();

    QShortcut *m_back;
    // The top screen as last activated; cleared when the tab is switched away.
    QPointer<TabView> m_activeView;
};
