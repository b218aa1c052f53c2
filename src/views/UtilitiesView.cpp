/*
 * Keeps the currency list that loadData() reads from the database; the constructor asks for it
 * through loadAtCreation().
 */
#include "views/UtilitiesView.h"

#include <QVBoxLayout>

UtilitiesView::UtilitiesView(QWidget *parent)
    : TabView(tr("Utilities"), {KEY_CONFIRM, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
    , m_layout(new QVBoxLayout(this))
{
    loadAtCreation();
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void UtilitiesView::loadData()
{
    ddCurrencies = dbsrv.getCurrencies();
}
