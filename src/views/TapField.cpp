/*
 * Brings mouse, keyboard and icon together in one signal, tapped(), so a user of the field
 * connects only once.
 */
#include "views/TapField.h"

#include <QAction>
#include <QIcon>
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

QAction *TapField::addTrailingIcon(const QString &iconName, const QString &objectName)
{
    QAction *action = addAction(QIcon(QStringLiteral(":/assets/ui/%1.svg").arg(iconName)),
                                QLineEdit::TrailingPosition);
    action->setObjectName(objectName);
    // The icon has its own button inside the field, so its clicks don't arrive at
    // mouseReleaseEvent() below.
    connect(action, &QAction::triggered, this, &TapField::tapped);
    return action;
}

void TapField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A press that is dragged off the field and released outside doesn't count as a tap.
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
        // Not handed to QLineEdit, so Enter emits no returnPressed() and doesn't go on to a
        // dialog's default button.
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
