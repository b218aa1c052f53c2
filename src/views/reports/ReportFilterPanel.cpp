/*
 * Lays out the report chooser: radio buttons for the kind of report, three groups of filter
 * buttons, and a Generate button. The constructor creates the controls, the build functions move
 * them into a scrolling column, and showGroup() leaves at most one filter group visible. The
 * chosen kind is read back through the button group's ids, which are list positions cast to
 * ReportKind. Nothing here reacts to a click; the owner connects the controls and calls
 * showGroup() when the kind changes.
 */
#include "views/reports/ReportFilterPanel.h"

#include "views/common/SelectorButton.h"
#include "views/common/ScreenHeader.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QRadioButton *radio(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

QPushButton *chooser(const QString &objectName, QWidget *parent)
{
    // Starts without a caption, so the button is blank until a text is set on it.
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

// The panel is just the first parent of these controls; adding them to the layouts below moves
// them under the card, the groups or the footer.
ReportFilterPanel::ReportFilterPanel(QWidget *parent)
    : QWidget(parent)
    , kinds(new QButtonGroup(this))
    , rdoTrip(radio(QStringLiteral("rdoTrip"), tr("All trips"), this))
    , rdoTripExpSumm(radio(QStringLiteral("rdoTripExpSumm"), tr("Trip expense summary"), this))
    , rdoTripExp(radio(QStringLiteral("rdoTripExp"), tr("Trip expenses"), this))
    , rdoTripPlan(radio(QStringLiteral("rdoTripPlan"), tr("Trip plans"), this))
    , rdoExpType(radio(QStringLiteral("rdoExpType"), tr("Expenses by expense type"), this))
    , rdoExpDate(radio(QStringLiteral("rdoExpDate"), tr("Expenses by date"), this))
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

    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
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
    // Lets the content follow the width of the scroll area. With the horizontal scroll bar off,
    // content of a fixed width could be cut off with no way to reach it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *footer = new QWidget(this);
    footer->setProperty("reportsFooter", true);
    auto *footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(16, 10, 16, 10);
    // Sits outside the scroll area, so the button stays in view however far the filters are
    // scrolled.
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
    // No report kind is checked at first, so all three filter groups start hidden.
    showGroup(nullptr);
}

QWidget *ReportFilterPanel::buildKinds()
{
    auto *card = new QWidget(this);
    card->setProperty("reportsCard", true);
    // Lets this plain widget paint a background set by a style sheet.
    card->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(0);
    // The order matters twice: it is the order on screen, and each position becomes the button's
    // id. It must match the values of ReportKind, or selectedKind() would name the wrong report;
    // rdoTripPlan, for one, gets id 3.
    const QList<QRadioButton *> buttons = {rdoTrip, rdoTripExpSumm, rdoTripExp,
                                           rdoTripPlan, rdoExpType, rdoExpDate};
    for (int i = 0; i < buttons.size(); ++i) {
        kinds->addButton(buttons.at(i), i);
        layout->addWidget(buttons.at(i));
    }
    return card;
}

// Fills a group that already exists instead of making one, since the groups are members that
// showGroup() compares by pointer. It sets a new layout, so it may run just once per group.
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
        // Makes the group the parent, so hiding the group hides its buttons as well.
        button->setParent(group);
        // Equal stretch shares the row evenly: a lone button takes the full width, the three date
        // buttons a third each.
        row->addWidget(button, 1);
    }
    layout->addLayout(row);
    return group;
}

ReportKind ReportFilterPanel::selectedKind() const
{
    // checkedId() is -1 while no button is checked, and that value is cast too, so check for a
    // choice before relying on the result.
    return ReportKind(kinds->checkedId());
}

// Passing vgrpDate shows the date buttons and hides the other two groups. nullptr equals none of
// them and so hides all three, which suits a report without a filter.
void ReportFilterPanel::showGroup(QWidget *group)
{
    for (QWidget *each : {vgrpTrip, vgrpExpType, vgrpDate})
        each->setVisible(each == group);
}
