/*
 * Offers two entries whose order is fixed: mine tests for index 1, and reset returns to index 0
 * without emitting chosen.
 */
#include "views/companions/SpendingForChoice.h"

#include <QSignalBlocker>

SpendingForChoice::SpendingForChoice(const QString &objectName, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    addItems({tr("All of the trip"), tr("My share")});
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit chosen(mine()); });
}

void SpendingForChoice::reset()
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(0);
}
