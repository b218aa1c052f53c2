#pragma once

#include <QString>

class QToolButton;
class QWidget;

// An image button of a screen header: an icon from ":/assets/ui/", a name for tests and
// screen readers, and a finger-sized square.
QToolButton *makeIconButton(const QString &objectName, const QString &icon, const QString &tip,
                            QWidget *parent);
