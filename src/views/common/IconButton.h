#pragma once

#include <QString>

class QIcon;
class QSize;
class QToolButton;
class QWidget;

// An image button of a screen header: an icon from ":/assets/ui/", a name for tests and
// screen readers, and a finger-sized square.
QToolButton *makeIconButton(const QString &objectName, const QString &icon, const QString &tip,
                            QWidget *parent);

// The icon's shape in white, for icons on the accent colour; dimmed while disabled.
QIcon whiteIcon(const QIcon &icon, const QSize &size);
