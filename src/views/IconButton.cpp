#include "views/IconButton.h"

#include <QIcon>
#include <QToolButton>

QToolButton *makeIconButton(const QString &objectName, const QString &icon, const QString &tip,
                            QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(QStringLiteral(":/assets/ui/%1.svg").arg(icon)));
    button->setIconSize(QSize(26, 26));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(48, 48);
    return button;
}
