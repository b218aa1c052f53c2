/*
 * Turns a read-only line edit into a button-like field: a left click released inside it, or
 * Return, Enter or Space, emits the same tapped signal.
 */
#include "views/expenses/TapField.h"

#include <QKeyEvent>
#include <QMouseEvent>

TapField::TapField(const QString &placeholder, QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setPlaceholderText(placeholder);
    setCursor(Qt::PointingHandCursor);
    // No caret or context menu: nothing here is typed.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TapField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A press dragged off the field and released outside does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

void TapField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit tapped();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
