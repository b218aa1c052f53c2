/*
 * Keeps the trips and currencies that loadData() reads from the database, and shows advice on
 * activation when there are no trips.
 */
#include "views/ExpensesView.h"

#include <QVBoxLayout>

ExpensesView::ExpensesView(QWidget *parent)
    : TabView(tr("Expenses"),
              {KEY_TRIP_OPTS, KEY_TRIP_DELETE, KEY_DATE_PICKER, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
    , m_layout(new QVBoxLayout(this))
{
    loadAtCreation();
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void ExpensesView::loadData()
{
    dsTrips = dbsrv.getTrips();
    ddCurr = dbsrv.getCurrencies();
}

void ExpensesView::onActivated()
{
    // Judges by the last loadData(), so a newly stored trip counts only after a reload.
    if (dsTrips.isEmpty())
        showStartAdvice();
}

void ExpensesView::showStartAdvice()
{
    showAdvice(tr("Start by creating a Trip.\n\nClick the menu button\non your device\nand choose Add Trip."));
}
