/*
 * Builds a column of six buttons once and, on first opening, folds away the four that only trip
 * rows use. Entry taps, the close button and an outside cancel each end in one signal followed by
 * remove(), and beginAnswer() lets just the first of them through. The owner has to set the source
 * before opening, because init() reads it a single time.
 */
#include "views/components/Options.h"

#include "views/components/Theme.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ENTRY_HEIGHT = 50;

} // namespace

Options::Options(QWidget *parent)
    : PopupDialog(parent)
    , m_lblTitle(new QLabel(tr("Options"), this))
    , m_btnClose(new QToolButton(this))
{
    setObjectName(QStringLiteral("options"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setProperty("dialogTitle", true);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setIcon(Theme::icon(QStringLiteral("close")));
    m_btnClose->setIconSize(QSize(20, 20));
    m_btnClose->setFixedSize(44, 44);
    m_btnClose->setProperty("closeButton", true);
    m_btnClose->setToolTip(tr("Close"));

    auto *header = new QHBoxLayout;
    // The stretch gives the title all spare width, which keeps the close button at the far edge.
    header->addWidget(m_lblTitle, 1);
    header->addWidget(m_btnClose);
    body()->addLayout(header);
    body()->setSpacing(6);

    m_optViewExp = addEntry(OPT_VIEW_EXP, tr("View Expenses"), QStringLiteral("tab_expenses"));
    m_optViewPlan = addEntry(OPT_VIEW_PLAN, tr("View Plans"), QStringLiteral("tab_planner"));
    m_optCompanions = addEntry(OPT_COMPANIONS, tr("Companions"), QStringLiteral("tab_utilities"));
    m_optShare = addEntry(OPT_SHARE, tr("Share"), QStringLiteral("sync"));
    m_optEdit = addEntry(OPT_EDIT, tr("Edit"), QStringLiteral("edit"));
    m_optDelete = addEntry(OPT_DELETE, tr("Delete"), QStringLiteral("delete"));

    connect(m_btnClose, &QToolButton::clicked, this, &Options::cancelOption);
}

QPushButton *Options::addEntry(const QString &option, const QString &caption, const QString &icon)
{
    auto *entry = new QPushButton(this);
    // The option string serves both as the object name and as the value reported on a tap.
    entry->setObjectName(option);
    entry->setProperty("menuEntry", true);
    entry->setText(caption);
    entry->setIcon(Theme::icon(icon));
    entry->setIconSize(QSize(26, 26));
    entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    entry->setFixedHeight(ENTRY_HEIGHT);
    body()->addWidget(entry);
    // The option is captured by value because the parameter reference is gone by the time a click
    // arrives.
    connect(entry, &QPushButton::clicked, this, [this, option] { setOption(option); });
    return entry;
}

void Options::setSource(const QString &source)
{
    m_source = source;
}

// Only a trip row can be viewed or have companions; every other row's menu closes up around edit and delete.
void Options::init()
{
    const bool trips = m_source == QLatin1String("trips");
    for (QPushButton *view : {m_optViewExp, m_optViewPlan, m_optCompanions, m_optShare}) {
        view->ensurePolished(); // the style's minimum height must not undo a zero height
        view->setVisible(trips);
        // For source "expty" the four entries get height 0 and width 0; for "trips" they get
        // height 50 and Qt's largest width, which lifts the limit.
        view->setFixedHeight(trips ? ENTRY_HEIGHT : 0);
        view->setMaximumWidth(trips ? QWIDGETSIZE_MAX : 0);
    }
}

void Options::setOption(const QString &option)
{
    if (!beginAnswer())
        return;
    // The event carries its own copies of the id and source, filled in the struct's member order:
    // type, tripId, option, source.
    emit optionSet(OptionsEvent{OptionsEvent::OPTION_SET, m_tripId, option, m_source});
    remove();
}

void Options::cancelOption()
{
    if (!beginAnswer())
        return;
    // A cancel carries id 0 and null strings, so a receiver cannot tell from it which row was
    // open.
    emit optionCancel(OptionsEvent{OptionsEvent::OPTION_CANCEL, 0, QString(), QString()});
    remove();
}
