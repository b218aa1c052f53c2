/*
 * Builds a page without margins; openMessagePopup() passes this screen to popup, which must exist
 * by then.
 */
#include "views/ReportsView.h"

#include "views/components/Popup.h"

#include <QVBoxLayout>

ReportsView::ReportsView(QWidget *parent)
    : TabView(tr("Reports"), {KEY_SEND_REPORT, KEY_LIST_SELECTOR}, parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void ReportsView::openMessagePopup()
{
    popup->open(this);
}
