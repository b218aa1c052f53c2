/*
 * Shows a title above a bar that the owner moves with setProgress() and takes away with finish(),
 * counting in whole thousandths.
 */
#include "views/components/ProgressPopup.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int STEPS = 1000;
}

ProgressPopup::ProgressPopup(const QString &title, QWidget *parent)
    : PopupDialog(parent)
    , m_lblTitle(new QLabel(title, this))
    , m_barProgress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("progressPopup"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setProperty("dialogTitle", true);
    m_barProgress->setObjectName(QStringLiteral("barProgress"));
    m_barProgress->setRange(0, STEPS);
    m_barProgress->setValue(0);
    m_barProgress->setMinimumWidth(260);
    body()->addWidget(m_lblTitle);
    body()->addWidget(m_barProgress);
}

void ProgressPopup::setProgress(double done)
{
    // The fraction is cut to whole steps, so 0.4567 shows 456. Without the clamp, 1.2 would give
    // 1200, which QProgressBar ignores as out of range.
    m_barProgress->setValue(qBound(0, int(done * STEPS), STEPS));
}

void ProgressPopup::finish()
{
    remove();
}
