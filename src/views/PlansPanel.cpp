/*
 * Lays out a header, a filter panel, a list and a footer from top to bottom. The child widgets are
 * created in the constructor's initialiser list; the build functions then name them and place them
 * in their containers. Afterwards data comes in through showPlans(), which fills the model, the
 * scope text and the empty hint together, and selectedPlan() reads back from the same model.
 */
#include "views/PlansPanel.h"

#include "views/IconButton.h"
#include "views/PlannerFilter.h"
#include "views/PlannerViewInnerClass0.h"
#include "views/TouchList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The add icon drawn white, to stand out on the accent-coloured round button.
QIcon whiteIcon(const QString &path, const QSize &size)
{
    // Rendered at a pixel ratio of 2, so a size of 30 x 30 asks for 60 x 60 real pixels.
    QPixmap pixmap = QIcon(path).pixmap(size, 2.0);
    QPainter painter(&pixmap);
    // SourceIn replaces the colour but keeps the icon's transparency; a plain fill would give a
    // white square.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), Qt::white);
    return QIcon(pixmap);
}

} // namespace

// The PlannerViewInnerClass0 object receives lstPlans, and members are initialised in the order of
// their declaration, so lstPlans must be declared before planRow.
PlansPanel::PlansPanel(QWidget *parent)
    : QWidget(parent)
    , btnBack0(makeIconButton(QStringLiteral("btnBack0"), QStringLiteral("back"), tr("Back"), this))
    , lblPlansTitle(new QLabel(tr("Planner"), this))
    , lblScope(new QLabel(this))
    , btnFilter(makeIconButton(QStringLiteral("btnFilter"), QStringLiteral("filter"), tr("Filter"), this))
    , pnlFilter(new PlannerFilter(this))
    , lstPlans(new QListView(this))
    , planModel(new RecordListModel<Plan>(&PlannerViewInnerClass0::lines, this))
    , planRow(new PlannerViewInnerClass0(lstPlans))
    , lblEmpty(new QLabel(tr("No plans to show."), this))
    , btnAddPlan(new QToolButton(this))
{
    setObjectName(QStringLiteral("pnlPlans"));
    // A hidden widget takes no room in the layout, so the list starts right under the header until
    // the filter is shown.
    pnlFilter->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(pnlFilter);
    // The stretch of 1 gives the list all the spare height; the header and footer keep their own.
    layout->addWidget(buildList(), 1);
    layout->addWidget(buildFooter());
}

QWidget *PlansPanel::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("plansHeader"));
    header->setProperty("plannerHeader", true);
    // Needed for a plain QWidget to paint a background from the style sheet.
    header->setAttribute(Qt::WA_StyledBackground);
    lblPlansTitle->setObjectName(QStringLiteral("lblPlansTitle"));
    lblPlansTitle->setProperty("panelTitle", true);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(btnBack0);
    row->addSpacing(6);
    // The stretched title pushes the filter button to the right edge.
    row->addWidget(lblPlansTitle, 1);
    row->addWidget(btnFilter);
    return header;
}

QWidget *PlansPanel::buildList()
{
    auto *area = new QWidget(this);
    lstPlans->setObjectName(QStringLiteral("lstPlans"));
    // setModel() gives the view a new selection model, so a connection to selectionModel() made
    // before this line would miss later selections.
    lstPlans->setModel(planModel);
    makeTouchList(lstPlans);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setProperty("hint", true);
    lblEmpty->setAlignment(Qt::AlignCenter);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lstPlans, 0, 0);
    // Shares the list's cell, so the hint lies centred over the list instead of taking space from
    // it. It is added after the list and created later, which keeps it on top.
    grid->addWidget(lblEmpty, 0, 0, Qt::AlignCenter);
    return area;
}

// Below the list rather than over it, so the add button never hides a row's menu icon.
QWidget *PlansPanel::buildFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("plansFooter"));
    footer->setProperty("plannerFooter", true);
    footer->setAttribute(Qt::WA_StyledBackground);
    lblScope->setObjectName(QStringLiteral("lblScope"));
    lblScope->setProperty("hint", true);
    lblScope->setWordWrap(true);
    btnAddPlan->setObjectName(QStringLiteral("btnAddPlan"));
    btnAddPlan->setProperty("floatingAction", true);
    btnAddPlan->setIcon(whiteIcon(QStringLiteral(":/assets/ui/add.svg"), QSize(30, 30)));
    btnAddPlan->setIconSize(QSize(30, 30));
    btnAddPlan->setFixedSize(56, 56);
    btnAddPlan->setToolTip(tr("Add a plan"));
    btnAddPlan->setAccessibleName(tr("Add a plan"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 8, 16, 8);
    // The scope text takes the spare width and wraps, so a long one grows in height and leaves the
    // round button at the right at its fixed size.
    row->addWidget(lblScope, 1);
    row->addWidget(btnAddPlan);
    return footer;
}

void PlansPanel::showPlans(const QList<Plan> &plans, const QString &scope)
{
    planModel->setRecords(plans);
    lblScope->setText(scope);
    // Set on each call, in both directions: a list that was empty loses the hint as soon as plans
    // arrive.
    lblEmpty->setVisible(plans.isEmpty());
}

// Gives null when nothing is selected, so callers must check. Otherwise the pointer leads to the
// record held by the model; don't keep it across showPlans(), which replaces the records.
const Plan *PlansPanel::selectedPlan() const
{
    const QModelIndexList rows = lstPlans->selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return nullptr;
    return &planModel->record(rows.first().row());
}
