/*
 * Builds the plan form and carries one plan between its widgets and the store. Once runOn has tied
 * it to a screen, start empties it for a new plan or edit fills it from a stored one. Taps on the
 * trip and time fields become signals that open the choosers, whose answers come back through
 * setTrip and setWhen. The chosen trip lives in the screen's fields, reached through the pointers
 * in m_fields, while the plan's id stays in m_planId. That id decides whether save creates a plan
 * or updates one.
 */
#include "views/planner/PlanForm.h"

#include "views/common/AskFirst.h"
#include "views/common/ChooseFrom.h"
#include "views/common/IconButton.h"
#include "views/common/TabView.h"
#include "views/helpers/ViewHelpers.h"
#include "views/common/PlanWhenText.h"
#include "views/common/ScreenHeader.h"
#include "views/common/PageStart.h"
#include "views/common/WideLayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScroller>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The fieldCaption property is what the planner's style sheet selects on, so a label made without
// it loses the caption look.
QLabel *caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("fieldCaption", true);
    return label;
}

// Counts a left button release or a press of Return, Enter or Space as a tap, so a chooser field
// can also be worked from the keyboard. The type is checked before each cast, because the cast
// itself checks nothing.
bool isTap(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }
    return false;
}

} // namespace

PlanForm::PlanForm(QWidget *parent)
    : QWidget(parent)
    , m_header(new ScreenHeader(QStringLiteral("lblFormTitle"), this))
    , btnBack1(makeIconButton(QStringLiteral("btnBack1"), QStringLiteral("back"), tr("Back"), this))
    , lblFormTitle(m_header->titleLabel())
    , btnSave1(new QToolButton(this))
    , lblTrip(caption(QStringLiteral("lblTrip"), tr("Trip"), this))
    , btnATrip(new QLineEdit(this))
    , lblWhen(caption(QStringLiteral("lblWhen"), tr("When"), this))
    , txtWhen(new DateField(tr("Tap to choose date and time"), this, &PlanWhenText::shownText))
    , btnWhenCalendar(makeIconButton(QStringLiteral("btnWhenCalendar"), QStringLiteral("calendar"),
                                 tr("Choose date and time"), this))
    , lblWhat(caption(QStringLiteral("lblWhat"), tr("What"), this))
    , txtWhat(new QLineEdit(this))
    , lblWhere(caption(QStringLiteral("lblWhere"), tr("Where"), this))
    , txtWhere(new QLineEdit(this))
    , lblInfo(caption(QStringLiteral("lblInfo"), tr("Information"), this))
    , txtInfo(new QPlainTextEdit(this))
    , lblPlanID(new QLabel(this))
{
    setObjectName(QStringLiteral("pnlAddPlan"));
    btnATrip->setObjectName(QStringLiteral("btnATrip"));
    btnATrip->setPlaceholderText(tr("Tap to choose a trip"));
    txtWhen->setObjectName(QStringLiteral("txtWhen"));
    makeChooser(btnATrip);
    makeChooser(txtWhen);
    txtWhat->setObjectName(QStringLiteral("txtWhat"));
    txtWhat->setPlaceholderText(tr("Museum visit, dinner, train ..."));
    txtWhere->setObjectName(QStringLiteral("txtWhere"));
    txtWhere->setPlaceholderText(tr("Place or address"));
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setPlaceholderText(tr("Booking number, opening hours, notes ..."));
    // The id of the plan being edited, empty for a new one; for the form's own use.
    lblPlanID->setObjectName(QStringLiteral("lblPlanID"));
    lblPlanID->hide();

    // The fields get all the stretch, so extra height goes to them and the header keeps its own.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildFields(), 1);
    setEditing(false);
    // A signal connected to a signal: the calendar button and a tap on txtWhen both end in
    // whenTapped, so one connection in runOn serves the two.
    connect(btnWhenCalendar, &QToolButton::clicked, this, &PlanForm::whenTapped);
}

// Dresses the header created in the constructor and hands it both buttons. It is not a new widget,
// so this is meant to run once.
QWidget *PlanForm::buildHeader()
{
    m_header->setObjectName(QStringLiteral("formHeader"));
    // Spelled out: the one action of the form must not be mistaken for a check box.
    btnSave1->setObjectName(QStringLiteral("btnSave1"));
    btnSave1->setText(tr("Save"));
    btnSave1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnSave1->setProperty("primaryAction", true);
    btnSave1->setFixedHeight(44);
    m_header->setBackButton(btnBack1);
    m_header->addActionButton(btnSave1);
    return m_header;
}

QWidget *PlanForm::buildFields()
{
    // Made without a parent; the scroll area takes ownership in setWidget below.
    auto *fields = new QWidget;
    fields->setObjectName(QStringLiteral("formFields"));
    auto *layout = new QVBoxLayout(fields);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(4);
    // Puts a caption above its field, with extra space before the pair so that a caption reads as
    // belonging to the field under it.
    auto addField = [layout](QLabel *label, QWidget *field) {
        layout->addSpacing(8);
        layout->addWidget(label);
        layout->addWidget(field);
    };
    // The time field and its calendar button share one wrapper widget, because addField takes a
    // single widget as the field.
    auto *when = new QWidget(fields);
    auto *whenRow = new QHBoxLayout(when);
    whenRow->setContentsMargins(0, 0, 0, 0);
    whenRow->setSpacing(6);
    whenRow->addWidget(txtWhen, 1);
    whenRow->addWidget(btnWhenCalendar);

    addField(lblTrip, btnATrip);
    addField(lblWhen, when);
    addField(lblWhat, txtWhat);
    addField(lblWhere, txtWhere);
    addField(lblInfo, txtInfo);
    txtInfo->setMinimumHeight(120);
    // Hidden in the constructor, so it takes no room here.
    layout->addWidget(lblPlanID);
    // Takes up the spare height on a tall screen, so the fields stay together at the top.
    layout->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("formScroll"));
    // The fields follow the width of the viewport, which is why the horizontal scroll bar can be
    // switched off below.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(fields);
    WideLayout::readableWidth(scroll);
    PageStart::atTopWhenShown(scroll);
    // Dragging with a finger scrolls the form; TouchGesture leaves mouse drags alone.
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    return scroll;
}

// A field that shows a choice made in a dialog: not typed into, a tap opens the dialog.
void PlanForm::makeChooser(QLineEdit *field)
{
    field->setReadOnly(true);
    field->setCursor(Qt::PointingHandCursor);
    field->setProperty("chooserField", true);
    // The events arrive in eventFilter, which compares the watched object by name: a further
    // chooser field needs its own case there as well as this call.
    field->installEventFilter(this);
}

// Turns a tap on a chooser field into tripTapped or whenTapped. A tap is consumed by returning
// true; other events, such as focus and painting, go on to the field as usual.
bool PlanForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == btnATrip || watched == txtWhen) && isTap(event)) {
        if (watched == btnATrip)
            emit tripTapped();
        else
            emit whenTapped();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlanForm::setEditing(bool editing)
{
    lblFormTitle->setText(editing ? tr("Edit Plan") : tr("New Plan"));
}

// Forgetting m_planId matters as much as emptying the texts: with an old id left behind, the next
// save would update that plan instead of creating one.
void PlanForm::clear()
{
    m_planId.reset();
    lblPlanID->clear();
    txtWhat->clear();
    txtWhere->clear();
    txtInfo->clear();
    txtWhen->clear();
}

// Leaves the trip alone, since its title has to be looked up in the screen's trips; edit does that
// right after calling this.
void PlanForm::showPlan(const Plan &plan)
{
    m_planId = plan.id;
    lblPlanID->setText(QString::number(plan.id));
    txtWhat->setText(plan.plan_what);
    txtWhere->setText(plan.plan_where);
    txtInfo->setPlainText(plan.info);
    txtWhen->setText(PlanWhenText::fromPlan(plan));
}

Plan PlanForm::plan() const
{
    Plan plan;
    // For a new plan the id keeps the default that Plan gives it; save looks at m_planId, not at
    // this value, to tell the two cases apart.
    if (m_planId)
        plan.id = *m_planId;
    // The reverse of fromPlan in showPlan: the one text of the field is taken apart into the
    // plan's own time fields.
    PlanWhenText::split(txtWhen->text(), plan);
    plan.plan_what = txtWhat->text();
    plan.plan_where = txtWhere->text();
    plan.info = txtInfo->toPlainText();
    return plan;
}

bool PlanForm::hasWhereAndWhen() const
{
    return !txtWhere->text().isEmpty() && !txtWhen->text().isEmpty();
}

QString PlanForm::whenText() const
{
    return txtWhen->text();
}

// The text written here is read back by parse in chooseWhen and by split in plan, so the three
// must agree on its format.
void PlanForm::setWhen(const QDateTime &when)
{
    txtWhen->setText(PlanWhenText::format(when));
}

// Call once, before start, setTrip, the choosers, save or edit, which all use these pointers
// unchecked. The struct is copied but not what it points to, so the screen's fields must outlive
// their use here. A second call would connect the signals again and open each chooser twice.
void PlanForm::runOn(TabView *screen, const Fields &fields)
{
    m_screen = screen;
    m_fields = fields;
    connect(this, &PlanForm::tripTapped, this, &PlanForm::chooseTrip);
    connect(this, &PlanForm::whenTapped, this, &PlanForm::chooseWhen);
}

void PlanForm::start()
{
    clear();
    setTrip(QString(), QString());
}

// Title and id change together, so the title on the button belongs to the id that formPlan reads.
// Two empty strings mean that no trip is chosen.
void PlanForm::setTrip(const QString &name, const QString &id)
{
    *m_fields.tripName = name;
    *m_fields.tripId = id;
    btnATrip->setText(name);
}

void PlanForm::chooseTrip()
{
    m_screen->guarded([this] {
        // The list the title is looked up in later is the one the traveller chose from.
        *m_fields.trips = m_screen->dbsrv.getTrips();
        chooseFrom(m_screen, tr("Select a Trip"), *m_fields.trips, QStringLiteral("title"),
                   [this](const ListSelectorEvent &e) { setTrip(e.resultLabel, e.resultID); },
                   QStringLiteral("atrip"));
    });
}

// With an empty time field the picker starts at whatever the screen's when holds. The callback
// runs when a date is confirmed and updates both that value and the field, so the next opening
// starts from the same time.
void PlanForm::chooseWhen()
{
    // An edited plan's picker starts at the plan's own time, or one OK would move the plan.
    if (!whenText().isEmpty())
        *m_fields.when = PlanWhenText::parse(whenText());
    pickDate(
        m_screen, *m_fields.when,
        [this](const QDateTime &date) {
            *m_fields.when = date;
            setWhen(date);
        },
        true);
}

// For example, with trips 3 and 7 loaded, the id "7" gives trip_id 7, while "9" gives 0. An empty
// id becomes 0 through toInt. The trips must therefore be loaded before saving, or a good id
// counts as none too.
Plan PlanForm::formPlan() const
{
    Plan stored = plan();
    // The trip chosen, by its id: two trips may share a title, and a plan must not move to
    // the other one when it is saved. An id no longer among the trips counts as none.
    const int tripId = m_fields.tripId->toInt();
    const bool known = std::any_of(m_fields.trips->cbegin(), m_fields.trips->cend(),
                                   [tripId](const AllTripDetails &trip) { return trip.id == tripId; });
    stored.trip_id = known ? tripId : 0;
    return stored;
}

// A refusal returns before the store is touched and leaves the entries in place to be completed.
// After a success the form still shows the plan, and a new one still has no id here, so the caller
// must call start or a second save would create it again.
bool PlanForm::save()
{
    Plan stored = formPlan();
    // Without an existing trip the plan would be stored but listed nowhere.
    if (!hasWhereAndWhen() || stored.trip_id == 0) {
        m_screen->showMessage(QStringLiteral("A Trip, When and Where is required."));
        return false;
    }
    if (!m_planId)
        m_screen->dbsrv.createPlan(stored);
    else
        m_screen->dbsrv.updatePlan(stored);
    return true;
}

// The screen's trips must be freshly read before this call, because the title is looked up in them
// and formPlan later checks the id against them. When the plan is not found, the form is left
// exactly as it was. The heading is not changed here; that is setEditing's part.
bool PlanForm::edit(const QString &id)
{
    const QList<Plan> found = m_screen->dbsrv.getPlan(id);
    if (found.isEmpty())
        return false;
    const Plan &stored = found.first();
    showPlan(stored);
    setTrip(ViewHelpers::getTripTitle(*m_fields.trips, stored.trip_id), QString::number(stored.trip_id));
    return true;
}
