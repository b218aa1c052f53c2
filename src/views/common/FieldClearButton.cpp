/*
 * Lays a tool button over a line edit and ties it to the field's text and size. The button is a
 * child of the field, outside any layout, so an event filter calls place() whenever the field is
 * resized or its direction turns. Text changes switch its visibility, and a click clears the
 * field, which hides the button again.
 */
#include "views/common/FieldClearButton.h"

#include "views/components/Theme.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int BUTTON_SIZE = 32;
// From the field's right edge: past its 10 px rounded corner and its border.
constexpr int EDGE_ROOM = 12;
}

FieldClearButton::FieldClearButton(QLineEdit *field)
    : QObject(field), m_field(field), m_button(new QToolButton(field))
{
    m_button->setObjectName(QStringLiteral("btnClearField"));
    m_button->setIcon(Theme::icon(QStringLiteral("close")));
    m_button->setIconSize(QSize(18, 18));
    m_button->setToolTip(tr("Clear"));
    m_button->setCursor(Qt::ArrowCursor);
    // A click must not take the keyboard focus from the field.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setStyleSheet(QStringLiteral("QToolButton { min-width: 0; min-height: 0; padding: 0; border: none; "
                                           "border-radius: %1px; background: transparent; }")
                                .arg(BUTTON_SIZE / 2));
    m_button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    m_button->setVisible(!field->text().isEmpty());
    // Given in full on the right; the typed text ends before the button's width.
    field->setTextMargins(0, 0, BUTTON_SIZE, 0);
    field->installEventFilter(this);
    connect(m_button, &QToolButton::clicked, field, [field] {
        field->clear();
        field->setFocus();
    });
    connect(field, &QLineEdit::textChanged, m_button, [this](const QString &text) { m_button->setVisible(!text.isEmpty()); });
    place();
}

// Only watches: the event goes on to the field after the button has moved.
bool FieldClearButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        place();
    return QObject::eventFilter(watched, event);
}

// At the end of the field, whichever side that is.
void FieldClearButton::place()
{
    const QRect room = m_field->rect();
    // QRect::right() is one less than the width, hence the + 1. In a field of 200 by 40 the button
    // sits at x = 200 - 12 - 32 = 156, y = 4; visualRect() mirrors that to x = 12 in a
    // right-to-left layout.
    const QRect leftToRight(room.right() + 1 - EDGE_ROOM - BUTTON_SIZE, (room.height() - BUTTON_SIZE) / 2, BUTTON_SIZE,
                            BUTTON_SIZE);
    m_button->setGeometry(QStyle::visualRect(m_field->layoutDirection(), room, leftToRight));
}
