/*
 * Shows a trip's transfers in one label, a line for each, and takes itself off the screen when
 * there are none.
 */
#include "views/companions/TripTransfers.h"

#include "model/CompanionStore.h"
#include "views/companions/TransferLines.h"
#include "views/components/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char *const TRANSFERS_STYLE = R"(
QLabel#lblTripTransfers { border-left: 4px solid @accent; padding: 6px 10px; font-size: 14px; }
)";

} // namespace

TripTransfers::TripTransfers(QWidget *parent)
    : QWidget(parent)
    , lblTripTransfers(new QLabel(this))
{
    setObjectName(QStringLiteral("grpTripTransfers"));
    Theme::style(this, TRANSFERS_STYLE);
    lblTripTransfers->setObjectName(QStringLiteral("lblTripTransfers"));
    lblTripTransfers->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(lblTripTransfers);
    // Hidden from the start, so no empty box shows before showTrip() has found a transfer.
    hide();
}

// Reads the store on each call and watches nothing, so it has to be called again after transfers
// or member names change.
void TripTransfers::showTrip(QSqlDatabase db, int tripId, const QString &myName)
{
    CompanionStore store(db);
    const QList<CompanionStore::Settlement> settlements = store.settlements(tripId);
    // Leaving early saves the member query, and the label keeps its old text unseen until the next
    // trip with transfers replaces it.
    if (settlements.isEmpty()) {
        hide();
        return;
    }
    lblTripTransfers->setText(TransferLines::of(settlements, store.members(tripId, myName)).join(QLatin1Char('\n')));
    show();
}
