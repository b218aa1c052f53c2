#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

// The small building blocks the Expenses panels are made of, so every form looks alike:
// captions over fields, hidden id fields, a row of large buttons at the bottom, a picture
// preview and a scrolling page for forms taller than a phone.
namespace FormParts {

// A caption shown above a field.
QLabel *caption(const QString &text, QWidget *parent);
// A label that only holds a value (an id, a mode); never shown.
QLabel *hiddenText(const QString &objectName, QWidget *parent);
QLineEdit *lineEdit(const QString &objectName, const QString &placeholder, QWidget *parent);
// A large button; the primary one of a bar is drawn in the accent colour.
QPushButton *button(const QString &objectName, const QString &text, const QString &iconName,
                    bool primary, QWidget *parent);
// A field with an icon button beside it (a calendar, the calculator).
QWidget *withButton(QWidget *field, QToolButton *button, QWidget *parent);
// The buttons side by side at the bottom of a panel.
QWidget *actionBar(const QList<QPushButton *> &buttons, QWidget *parent);
// A page that scrolls when its content is taller than the screen.
QScrollArea *scrollingPage(QWidget *content, QWidget *parent);
// A field's text as it is stored: an empty field gives the empty text, never an absent one.
QString storedText(const QString &text);
// Shows the picture at a stored path ("file:///..." or "/assets/..."), scaled to fit size;
// a missing picture shows nothing.
void showPicture(QLabel *label, const QString &storedPath, const QSize &size);
// Shows the picture filling size, cut at its top and bottom as needed; a missing picture
// shows nothing.
void showBanner(QLabel *label, const QString &storedPath, const QSize &size);

} // namespace FormParts
