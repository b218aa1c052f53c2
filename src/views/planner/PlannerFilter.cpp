/*
 * Lays out the filter card: two radio buttons, a trip group and a date group of which one shows at
 * a time, and the Clear and Apply buttons. The constructor builds both groups and ends in
 * clearMode, so the card starts with no mode chosen and both groups hidden. Checking a radio
 * button does not switch the groups by itself; the owner calls showGroup for that and showTrip to
 * fill in the trip.
 */
#include "views/planner/PlannerFilter.h"

#include "views/common/SelectorButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The controls of a group take vgrpTrip or vgrpDate as parent, so these must be declared before
// them in the class: members are initialised in the order of declaration.
PlannerFilter::PlannerFilter(QWidget *parent)
    : QFrame(parent)
    , lblFilter(new QLabel(tr("Filter plans"), this))
    , rdoTrip(new QRadioButton(tr("By trip"), this))
    , rdoDate(new QRadioButton(tr("By date"), this))
    , vgrpTrip(new QWidget(this))
    , btnTrip(new SelectorButton(tr("Select a Trip"), vgrpTrip))
    , lblTripID(new QLabel(vgrpTrip))
    , vgrpDate(new QWidget(this))
    , lblDtFil(new QLabel(tr("Choose any of month, day and year"), vgrpDate))
    , btnMonth(new QPushButton(vgrpDate))
    , btnDay(new QPushButton(vgrpDate))
    , btnYear(new QPushButton(vgrpDate))
    , btnApply(new QPushButton(tr("Apply"), this))
    , btnClear(new QPushButton(tr("Clear"), this))
    , m_mode(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("pnlFilter"));
    setProperty("plannerCard", true);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    lblFilter->setProperty("sectionTitle", true);
    rdoTrip->setObjectName(QStringLiteral("rdoTrip"));
    rdoDate->setObjectName(QStringLiteral("rdoDate"));
    // Both buttons belong to one group, so checking one unchecks the other. The group is also what
    // clearMode needs to switch that rule off for a moment.
    m_mode->addButton(rdoTrip);
    m_mode->addButton(rdoDate);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setProperty("primary", true);
    btnClear->setObjectName(QStringLiteral("btnClear"));

    auto *modes = new QHBoxLayout;
    modes->addWidget(rdoTrip);
    modes->addWidget(rdoDate);
    modes->addStretch();

    // Side by side so that the hidden group takes no width and the shown one all of it.
    auto *groups = new QHBoxLayout;
    // The card's own margins already inset the content, so the groups add none.
    groups->setContentsMargins(0, 0, 0, 0);
    groups->addWidget(buildTripGroup(), 1);
    groups->addWidget(buildDateGroup(), 1);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addWidget(btnClear, 1);
    actions->addWidget(btnApply, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(lblFilter);
    layout->addLayout(modes);
    layout->addLayout(groups);
    layout->addLayout(actions);
    clearMode();
}

QWidget *PlannerFilter::buildTripGroup()
{
    vgrpTrip->setObjectName(QStringLiteral("vgrpTrip"));
    btnTrip->setObjectName(QStringLiteral("btnTrip"));
    // Gives the button the field look of the planner's style sheet, the same as the three date
    // buttons get.
    btnTrip->setProperty("selectorField", true);
    // The chosen trip's id, read by the filter; a traveller has no use for it.
    lblTripID->setObjectName(QStringLiteral("lblTripID"));
    lblTripID->hide();
    auto *layout = new QVBoxLayout(vgrpTrip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(btnTrip);
    layout->addWidget(lblTripID);
    return vgrpTrip;
}

QWidget *PlannerFilter::buildDateGroup()
{
    vgrpDate->setObjectName(QStringLiteral("vgrpDate"));
    lblDtFil->setObjectName(QStringLiteral("lblDtFil"));
    lblDtFil->setProperty("hint", true);
    btnMonth->setObjectName(QStringLiteral("btnMonth"));
    btnDay->setObjectName(QStringLiteral("btnDay"));
    btnYear->setObjectName(QStringLiteral("btnYear"));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // The month name is the longest caption, "September".
    row->addWidget(btnMonth, 5);
    // The widths are shared 5 to 3 to 4, so of 120 pixels to share out the month would get about
    // 50, the day 30 and the year 40.
    row->addWidget(btnDay, 3);
    row->addWidget(btnYear, 4);
    for (QPushButton *button : {btnMonth, btnDay, btnYear}) {
        button->setProperty("selectorField", true);
        button->setMinimumWidth(0);
    }
    auto *layout = new QVBoxLayout(vgrpDate);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(lblDtFil);
    layout->addLayout(row);
    return vgrpDate;
}

// Leaves the trip and date captions as they are; the owner resets those separately.
void PlannerFilter::clearMode()
{
    // An exclusive group never lets its last checked button go.
    m_mode->setExclusive(false);
    rdoTrip->setChecked(false);
    rdoDate->setChecked(false);
    // Must be restored after both buttons are off, or later both could be checked at once.
    m_mode->setExclusive(true);
    vgrpTrip->hide();
    vgrpDate->hide();
}

// Changes visibility alone. The radio buttons keep their state, so a caller that picks a mode in
// code has to check the right button too.
void PlannerFilter::showGroup(bool trip)
{
    vgrpTrip->setVisible(trip);
    vgrpDate->setVisible(!trip);
}

// Name and id are set in one call so that the hidden id cannot drift from the caption.
void PlannerFilter::showTrip(const QString &name, const QString &id)
{
    btnTrip->setText(name);
    lblTripID->setText(id);
}
