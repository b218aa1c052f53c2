#include "views/components/PopupLayer.h"

#include "views/components/PopupDialog.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>

namespace {

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// A shortcut is delivered to its QShortcut or QAction, which belongs to the widget it serves.
QWidget *ownerWidget(QObject *receiver)
{
    QObject *owner = receiver;
    while (owner && !owner->isWidgetType())
        owner = owner->parent();
    return static_cast<QWidget *>(owner);
}

// An Escape press, or the Escape shortcut a screen behind the layer would otherwise take.
bool isEscape(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape;
    if (event->type() == QEvent::Shortcut)
        return static_cast<const QShortcutEvent *>(event)->key() == QKeySequence(Qt::Key_Escape);
    return false;
}

} // namespace

PopupLayer::PopupLayer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("popupLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    hide();
    window->installEventFilter(this);
}

PopupLayer *PopupLayer::forWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    if (auto *layer = window->findChild<PopupLayer *>(QString(), Qt::FindDirectChildrenOnly))
        return layer;
    return new PopupLayer(window);
}

void PopupLayer::refresh()
{
    const bool open = hasOpenDialog();
    if (open) {
        setGeometry(parentWidget()->rect());
        show();
        raise();
    } else {
        hide();
    }
    setBlocking(open);
}

bool PopupLayer::hasOpenDialog() const
{
    const auto dialogs = findChildren<PopupDialog *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const PopupDialog *d) { return !d->isHidden(); });
}

// Input is swallowed through an application filter rather than by the layer's own handlers
// alone, because keys and wheel turns go to the focused widget, which may sit behind it.
void PopupLayer::setBlocking(bool blocking)
{
    if (blocking == m_blocking)
        return;
    m_blocking = blocking;
    if (blocking)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

PopupDialog *PopupLayer::topDialog() const
{
    // Children are kept in stacking order: the last one open is on top.
    const auto dialogs = findChildren<PopupDialog *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        if (!(*it)->isHidden())
            return *it;
    }
    return nullptr;
}

bool PopupLayer::isInWindow(QObject *receiver) const
{
    const QWidget *widget = ownerWidget(receiver);
    return widget && widget->window() == parentWidget();
}

bool PopupLayer::isBehindLayer(QObject *receiver) const
{
    QWidget *widget = ownerWidget(receiver);
    return widget && widget->window() == parentWidget() && widget != this && !isAncestorOf(widget);
}

bool PopupLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        return false;
    }
    if (watched == this)
        return false;
    if (m_blocking && isEscape(event) && isInWindow(watched)) {
        // Escape answers the dialog on top as its cancel, wherever the key went.
        if (PopupDialog *top = topDialog())
            top->cancel();
        return true;
    }
    return m_blocking && isInputEvent(event->type()) && isBehindLayer(watched);
}

void PopupLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0, 0, 0, 140));
}

void PopupLayer::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->removed())
        refresh();
}
