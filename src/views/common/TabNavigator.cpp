#include "views/common/TabNavigator.h"

#include "views/common/TabView.h"

#include <QHideEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QShowEvent>

TabNavigator::TabNavigator(TabView *root, QWidget *parent)
    : QStackedWidget(parent)
    , m_back(new QShortcut(QKeySequence(Qt::Key_Back), this))
{
    addWidget(root);
    // The device's back key leaves a form or a pushed screen; on the first screen it is left
    // to the system (which sends the app to the background).
    m_back->setContext(Qt::WindowShortcut);
    m_back->setEnabled(false);
    connect(m_back, &QShortcut::activated, this, &TabNavigator::goBack);
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TabNavigator::goBack);
        m_keyboardBack.append(shortcut);
    }
}

void TabNavigator::goBack()
{
    if (TabView *top = topView(); top && top->goBack())
        return;
    popView();
}

void TabNavigator::pushView(TabView *view)
{
    addWidget(view);
    setCurrentWidget(view);
    m_back->setEnabled(true);
    if (isVisible())
        activateTop();
}

void TabNavigator::keepWhenPopped(TabView *view)
{
    m_kept.append(view);
}

void TabNavigator::popView()
{
    if (count() < 2)
        return;
    QWidget *top = currentWidget();
    removeWidget(top);
    // The popped screen may be the one whose slot asked for the pop.
    if (!m_kept.contains(qobject_cast<TabView *>(top)))
        top->deleteLater();
    m_back->setEnabled(count() > 1);
    if (isVisible())
        activateTop();
}

TabView *TabNavigator::topView() const
{
    return qobject_cast<TabView *>(currentWidget());
}

int TabNavigator::depth() const
{
    return count();
}

void TabNavigator::showEvent(QShowEvent *event)
{
    QStackedWidget::showEvent(event);
    // Un-minimising or re-showing the window shows the same top again: no activation.
    if (topView() != m_activeView)
        activateTop();
}

void TabNavigator::hideEvent(QHideEvent *event)
{
    QStackedWidget::hideEvent(event);
    // Hidden itself (another tab became current), not just along with its window.
    if (isHidden())
        m_activeView = nullptr;
}

void TabNavigator::activateTop()
{
    m_activeView = topView();
    if (m_activeView)
        m_activeView->view_viewActivateHandler();
}
