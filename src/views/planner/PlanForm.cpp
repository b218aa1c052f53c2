#include "views/planner/PlanForm.h"

#include "views/common/IconButton.h"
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

namespace {

QLabel *caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("fieldCaption", true);
    return label;
}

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

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildFields(), 1);
    setEditing(false);
    connect(btnWhenCalendar, &QToolButton::clicked, this, &PlanForm::whenTapped);
}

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
    auto *fields = new QWidget;
    fields->setObjectName(QStringLiteral("formFields"));
    auto *layout = new QVBoxLayout(fields);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(4);
    auto addField = [layout](QLabel *label, QWidget *field) {
        layout->addSpacing(8);
        layout->addWidget(label);
        layout->addWidget(field);
    };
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
    layout->addWidget(lblPlanID);
    layout->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(fields);
    WideLayout::readableWidth(scroll);
    PageStart::atTopWhenShown(scroll);
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    return scroll;
}

// A field that shows a choice made in a dialog: not typed into, a tap opens the dialog.
void PlanForm::makeChooser(QLineEdit *field)
{
    field->setReadOnly(true);
    field->setCursor(Qt::PointingHandCursor);
    field->setProperty("chooserField", true);
    field->installEventFilter(this);
}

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

void PlanForm::clear()
{
    m_planId.reset();
    lblPlanID->clear();
    txtWhat->clear();
    txtWhere->clear();
    txtInfo->clear();
    txtWhen->clear();
}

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
    if (m_planId)
        plan.id = *m_planId;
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

void PlanForm::setWhen(const QDateTime &when)
{
    txtWhen->setText(PlanWhenText::format(when));
}
