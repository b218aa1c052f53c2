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
    // Keeps view, once popped, for a later push: a screen built once is not built and
    // polished against the style sheet again (whoever pushes it again re-targets it).
    void keepWhenPopped(TabView *view);
    // A kept screen of type View that is not on the stack now, or nullptr.
    template <class View>
    View *keptView() const
    {
        for (const QPointer<TabView> &kept : m_kept) {
            if (auto *view = qobject_cast<View *>(kept.data()); view && indexOf(view) < 0)
                return view;
        }
        return nullptr;
    }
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
    QList<QPointer<TabView>> m_kept;
};
