/*
 * Puts a view into a real window and works it with simulated mouse and key events, so tests go
 * through the same signals as a user. Actions mostly return false when their target is missing,
 * closed or hidden, which lets a test assert each step. Steps that may close a dialog also flush
 * deferred deletions, because no event loop runs between the calls to do it. The helpers in
 * PlannerData fill the store directly, without the screen.
 */
#pragma once

// Drives Planner screens the way a traveller does: taps on controls found by their names, picks
// in the dialogs the screen opens, and reads what the plan list shows. Shared by the Planner
// screen's test programs.

#include "model/VelmoraDAO.h"
#include "views/PlannerView.h"
#include "views/RecordListModel.h"
#include "views/TabNavigator.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"
#include "views/components/Popup.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace PlannerData {

// Finds the new trip by title and returns the highest matching id: if trips 3 and 7 share the
// title, the result is 7. It is 0 when no trip has the title.
inline int addTrip(VelmoraDAO &dao, const QString &title)
{
    Trips trip;
    trip.title = title;
    trip.homeCurrency = QStringLiteral("EUR");
    trip.tripCurrency = QStringLiteral("USD");
    dao.createTrip(trip);
    int id = 0;
    for (const AllTripDetails &t : dao.getTrips()) {
        if (t.title == title)
            id = std::max(id, t.id);
    }
    return id;
}

// when: "March 5, 2012 14:30" split as the plan form stores it.
inline void addPlan(VelmoraDAO &dao, int tripId, const QString &month, const QString &day,
                    const QString &year, const QString &hour, const QString &minute,
                    const QString &what, const QString &where = QStringLiteral("Somewhere"))
{
    Plan plan;
    plan.trip_id = tripId;
    plan.when_month = month;
    plan.when_day = day;
    plan.when_year = year;
    plan.when_hour = hour;
    plan.when_minute = minute;
    plan.plan_what = what;
    plan.plan_where = where;
    plan.info = QString();
    dao.createPlan(plan);
}

// Keeps the order and any duplicates of the given plans, so a test can compare the whole list at
// once.
inline QStringList whats(const QList<Plan> &plans)
{
    QStringList result;
    for (const Plan &p : plans)
        result.append(p.plan_what);
    return result;
}

} // namespace PlannerData

// Owns the window and drives whichever view is on top of the navigator. Lookups go through
// planner(), so a PlannerView has to be on top when they are called.
class PlannerScreenDriver {
public:
    // root: the first screen of the tab; the window is phone sized and shown at once.
    explicit PlannerScreenDriver(TabView *root)
        : m_window(std::make_unique<QWidget>())
        , m_navigator(new TabNavigator(root, m_window.get()))
    {
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_navigator);
        m_window->resize(400, 720);
        m_window->show();
        // Clicks and visibility checks need a window that is really shown. A timeout only logs a
        // warning and the test carries on.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("window not exposed");
    }

    ~PlannerScreenDriver()
    {
        // Deleting the window takes the navigator with it. The flush then destroys objects still
        // waiting in deleteLater, so they do not leak into the next test.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget *window() const { return m_window.get(); }
    TabNavigator *navigator() const { return m_navigator; }
    // Null when the view on top is not a PlannerView.
    PlannerView *planner() const { return qobject_cast<PlannerView *>(m_navigator->topView()); }

    // Searches all descendants; the result is null when none has both this name and the type W.
    template <class W = QWidget>
    W *find(const QString &name) const
    {
        return planner()->findChild<W *>(name);
    }

    // Taps a control of the screen; false when it is missing or not on screen.
    bool tap(const QString &name) const
    {
        auto *widget = find(name);
        if (!widget || !widget->isVisible())
            return false;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    }

    // Types at the cursor, so text already in the field is kept. The field must exist.
    void type(const QString &name, const QString &text) const
    {
        QWidget *field = find(name);
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Tries a button, then a line edit, then a label, so the name must belong to one of these.
    QString text(const QString &name) const
    {
        if (auto *button = find<QAbstractButton>(name))
            return button->text();
        if (auto *edit = find<QLineEdit>(name))
            return edit->text();
        return find<QLabel>(name)->text();
    }

    // The message pop-up, when it is open.
    Popup *openMessage() const
    {
        // A pop-up that still exists but is closed counts as none; the other open... methods
        // follow the same rule.
        Popup *popup = planner()->alertPopup;
        return popup && popup->isOpen() ? popup : nullptr;
    }

    bool closeMessage() const
    {
        Popup *popup = openMessage();
        if (!popup)
            return false;
        QTest::mouseClick(popup->findChild<QAbstractButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
        return true;
    }

    ListSelector *openSelector() const
    {
        ListSelector *selector = planner()->lstSelect;
        return selector && selector->isOpen() ? selector : nullptr;
    }

    // An empty result means either that no selector is open or that it has no rows.
    QStringList selectorRows() const
    {
        QStringList rows;
        if (ListSelector *selector = openSelector()) {
            const auto *model = selector->findChild<QListView *>(QStringLiteral("lstItems"))->model();
            for (int r = 0; r < model->rowCount(); ++r)
                rows.append(model->index(r, 0).data().toString());
        }
        return rows;
    }

    // Taps the row showing text in the open list selector.
    bool pick(const QString &text) const
    {
        ListSelector *selector = openSelector();
        if (!selector)
            return false;
        auto *list = selector->findChild<QListView *>(QStringLiteral("lstItems"));
        // The match is exact and the first one wins; -1 means the text is not listed.
        const int row = int(selectorRows().indexOf(text));
        if (row < 0)
            return false;
        const QModelIndex index = list->model()->index(row, 0);
        // A row outside the visible part has a rectangle outside the viewport, and a click there
        // would miss it.
        list->scrollTo(index);
        // Item views take mouse events on their viewport, and visualRect uses its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        // Carries out a pending deleteLater of the selector now, so later steps do not meet the
        // old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    // Opens the selector behind the screen's button name and picks text in it.
    bool choose(const QString &name, const QString &text) const { return tap(name) && pick(text); }

    QListView *planList() const { return find<QListView>(QStringLiteral("lstPlans")); }

    // The lines of every row of the plan list, in the order shown.
    QList<QStringList> rows() const
    {
        QList<QStringList> result;
        const auto *model = planList()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            result.append(model->index(r, 0).data(RowRole::Lines).toStringList());
        return result;
    }

    // The first line of every row: what is planned.
    QStringList rowTitles() const
    {
        QStringList titles;
        // value(0) gives an empty string for a row without lines, so titles stay aligned with row
        // numbers.
        for (const QStringList &lines : rows())
            titles.append(lines.value(0));
        return titles;
    }

    // Clicks 40 pixels in from the row's left edge, away from the menu at the right. It does not
    // scroll, so the row must be in view.
    void tapRow(int row) const
    {
        QListView *list = planList();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 40, rect.center().y()));
    }

    void tapRowMenu(int row) const
    {
        QListView *list = planList();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // QRect::right() is left + width - 1, so a row 400 wide starting at 0 is clicked at x =
        // 399 - 20 = 379.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 20, rect.center().y()));
    }

    Options *openMenu() const
    {
        Options *menu = planner()->optsMenu;
        return menu && menu->isOpen() ? menu : nullptr;
    }

    // option is the object name of the entry, not its caption. An entry hidden for the current row
    // gives false.
    bool chooseOption(const QString &option) const
    {
        Options *menu = openMenu();
        if (!menu)
            return false;
        auto *entry = menu->findChild<QAbstractButton *>(option);
        if (!entry || !entry->isVisible())
            return false;
        QTest::mouseClick(entry, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    Confirm *openConfirm() const
    {
        Confirm *confirm = planner()->confirmPopup;
        return confirm && confirm->isOpen() ? confirm : nullptr;
    }

    // True means that the button was clicked, not that the action behind it succeeded.
    bool answer(bool accept) const
    {
        Confirm *confirm = openConfirm();
        if (!confirm)
            return false;
        const QString button = accept ? QStringLiteral("btnAccept") : QStringLiteral("btnCancel");
        QTest::mouseClick(confirm->findChild<QAbstractButton *>(button), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    DatePicker *openPicker() const
    {
        DatePicker *picker = planner()->dtPicker;
        return picker && picker->isOpen() ? picker : nullptr;
    }

    // Taps a button of the open date picker ("btnIncMin", "btnAccept" ...).
    bool tapInPicker(const QString &name) const
    {
        DatePicker *picker = openPicker();
        if (!picker)
            return false;
        auto *button = picker->findChild<QAbstractButton *>(name);
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    // Makes the screen on top active again, as a return to it from a screen above does.
    void reactivate() const
    {
        // A plain view without pop-ups is enough to cover the screen; popping it brings the screen
        // back to the top, and the flush disposes of it if its deletion was deferred.
        m_navigator->pushView(new TabView(QStringLiteral("Above"), {}));
        m_navigator->popView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Declared before m_navigator because members are initialised in this order and the navigator
    // is given this window.
    std::unique_ptr<QWidget> m_window;
    TabNavigator *m_navigator;
};
