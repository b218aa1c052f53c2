/*
 * Builds the panel on which a report kind and its filter are chosen. Radio buttons made from the
 * report kinds table share one button group, whose ids are the kinds themselves, so the checked id
 * converts straight back to a kind. Below them lie three filter groups, of which at most one is
 * visible. The panel decides nothing on its own: taps go out as signals, and its owner answers by
 * setting captions and calling showGroupFor.
 */
#include "views/reports/ReportFilterPanel.h"

#include "views/common/SelectorButton.h"
#include "views/common/ScreenHeader.h"
#include "views/reports/ReportKinds.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The radio button of a report kind, as its row names it.
QRadioButton *radio(const ReportKindRow &row, QWidget *parent)
{
    auto *button = new QRadioButton(row.radioCaption(), parent);
    // buildKinds finds the button again by this name, so it has to come from the same table row.
    button->setObjectName(QLatin1String(row.radioName));
    return button;
}

QRadioButton *radio(ReportKind kind, QWidget *parent)
{
    // The result of find is dereferenced without a test, so each kind passed here must have a row
    // in the table.
    return radio(*ReportKinds::find(kind), parent);
}

// Starts with an empty caption; for trip and expense type the text arrives later through
// setTripCaption and setTypeCaption.
QPushButton *chooser(const QString &objectName, QWidget *parent)
{
    auto *button = new SelectorButton(QString(), parent);
    button->setObjectName(objectName);
    button->setProperty("chooser", true);
    return button;
}

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("sectionTitle", true);
    return label;
}

} // namespace

ReportFilterPanel::ReportFilterPanel(QWidget *parent)
    : QWidget(parent)
    , kinds(new QButtonGroup(this))
    , rdoTrip(radio(ReportKind::Trip, this))
    , rdoTripExpSumm(radio(ReportKind::TripExpSumm, this))
    , rdoTripExp(radio(ReportKind::TripExp, this))
    , rdoTripPlan(radio(ReportKind::TripPlan, this))
    , rdoExpType(radio(ReportKind::ExpType, this))
    , rdoExpDate(radio(ReportKind::ExpDate, this))
    , vgrpTrip(new QWidget(this))
    , btnTrip(chooser(QStringLiteral("btnTrip"), this))
    , vgrpExpType(new QWidget(this))
    , btnExpType(chooser(QStringLiteral("btnExpType"), this))
    , vgrpDate(new QWidget(this))
    , btnMonth(chooser(QStringLiteral("btnMonth"), this))
    , btnDay(chooser(QStringLiteral("btnDay"), this))
    , btnYear(chooser(QStringLiteral("btnYear"), this))
    , btnGenerate(new QPushButton(tr("Generate Report"), this))
{
    setObjectName(QStringLiteral("pnlFilter"));
    vgrpTrip->setObjectName(QStringLiteral("vgrpTrip"));
    vgrpExpType->setObjectName(QStringLiteral("vgrpExpType"));
    vgrpDate->setObjectName(QStringLiteral("vgrpDate"));
    btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    btnGenerate->setProperty("primary", true);

    // Created without a parent because the scroll area takes ownership in setWidget. The groups
    // and buttons made as children of the panel move under it as the layouts adopt them.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("filterContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(sectionTitle(tr("Choose a report"), content));
    column->addWidget(buildKinds());
    column->addWidget(buildFilterGroup(vgrpTrip, tr("Trip"), {btnTrip}));
    column->addWidget(buildFilterGroup(vgrpExpType, tr("Expense type"), {btnExpType}));
    column->addWidget(buildFilterGroup(vgrpDate, tr("Date"), {btnMonth, btnDay, btnYear}));
    column->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // The content follows the width of the viewport, which suits the horizontal scroll bar being
    // switched off below; just the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Kept outside the scroll area, so the generate button stays in view however long the choices
    // above become.
    auto *footer = new QWidget(this);
    footer->setProperty("reportsFooter", true);
    auto *footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(16, 10, 16, 10);
    footerLayout->addWidget(btnGenerate);

    // Headed like every other panel, so the tab reads as the other three do.
    auto *header = new ScreenHeader(QStringLiteral("lblFilterTitle"), this);
    header->setObjectName(QStringLiteral("filterHeader"));
    header->titleLabel()->setText(tr("Reports"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(scroll, 1);
    layout->addWidget(footer);
    // No filter group shows until showGroupFor is called for a kind.
    showGroup(nullptr);
    // idClicked follows clicks and not setChecked, so code that checks a radio button itself must
    // also bring up the matching filter group.
    connect(kinds, &QButtonGroup::idClicked, this, &ReportFilterPanel::kindChosen);
    connect(btnTrip, &QPushButton::clicked, this, &ReportFilterPanel::tripTapped);
    connect(btnExpType, &QPushButton::clicked, this, &ReportFilterPanel::typeTapped);
    connect(btnGenerate, &QPushButton::clicked, this, &ReportFilterPanel::generateAsked);
}

void ReportFilterPanel::setTripCaption(const QString &caption)
{
    btnTrip->setText(caption);
}

void ReportFilterPanel::setTypeCaption(const QString &caption)
{
    btnExpType->setText(caption);
}

// Meant to run once, from the constructor. The lookup covers direct children of the panel, and
// adding a button to the card's layout makes it a child of the card. A second run would therefore
// find none of them and create duplicates.
QWidget *ReportFilterPanel::buildKinds()
{
    auto *card = new QWidget(this);
    card->setProperty("reportsCard", true);
    card->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(0);
    // Every kind of the table, in its order; a kind without a member of its own gets its
    // button here.
    for (const ReportKindRow &row : ReportKinds::all()) {
        auto *button = findChild<QRadioButton *>(QLatin1String(row.radioName), Qt::FindDirectChildrenOnly);
        if (!button)
            button = radio(row, this);
        // The kind's number is the button's id, which selectedKind casts back. No kind may be -1,
        // since the group takes that as a request to assign an id of its own.
        kinds->addButton(button, int(row.kind));
        layout->addWidget(button);
    }
    return card;
}

// Fills the given group and returns the same widget, so the call can sit inside addWidget. The
// buttons have equal stretch: month, day and year each get a third of the row, while a lone button
// gets all of it.
QWidget *ReportFilterPanel::buildFilterGroup(QWidget *group, const QString &caption,
                                             const QList<QPushButton *> &buttons)
{
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(sectionTitle(caption, group));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (QPushButton *button : buttons) {
        button->setParent(group);
        row->addWidget(button, 1);
    }
    layout->addLayout(row);
    return group;
}

// While no button is checked the group reports -1, and the cast passes that on, so ask for the
// kind once one has been chosen.
ReportKind ReportFilterPanel::selectedKind() const
{
    return ReportKind(kinds->checkedId());
}

// Shows the given group and hides the other two. nullptr equals none of them, so it hides all
// three.
void ReportFilterPanel::showGroup(QWidget *group)
{
    for (QWidget *each : {vgrpTrip, vgrpExpType, vgrpDate})
        each->setVisible(each == group);
}

void ReportFilterPanel::showGroupFor(ReportFilterBy by)
{
    switch (by) {
    case ReportFilterBy::Trip:
        showGroup(vgrpTrip);
        return;
    case ReportFilterBy::ExpenseType:
        showGroup(vgrpExpType);
        return;
    case ReportFilterBy::Date:
        showGroup(vgrpDate);
        return;
    case ReportFilterBy::Nothing:
        // Leaves the switch for the call below it, which hides the groups for a report that needs
        // no filter.
        break;
    }
    showGroup(nullptr);
}
