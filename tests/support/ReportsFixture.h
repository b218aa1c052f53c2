#pragma once

#include "ScreenDriver.h"

#include "views/reports/ReportsView.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QListView;

// A small travel history for the Reports screen's tests, and a driver that works the
// screen as a traveller does: by objectName, with taps and typing.
//
// Trips (by title): Alps (CAD; a hotel in CHF and food in EUR), Oslo (no expenses, no
// plans), Paris (CAD; one taxi of 10 EUR at 1.23456 on March 5, 2012; two plans) and Rome
// (EUR; five expenses on other dates and one without a date).
namespace ReportsFixture {

// Stores the history in the current (fresh) database.
void seed();
// Ana and Bo join Paris; Ana paid its taxi, shared equally by all three.
void shareParis();

// Descriptions (last lines) of the rows a list of the screen shows, in list order.
QStringList descriptions(const QListView *list);

} // namespace ReportsFixture

// The Reports screen in its own phone-sized window, worked through its report kinds,
// filters and e-mail prompt. Each step answers false, after a warning naming what was
// missing, when the screen does not let the traveller take it.
class ReportsDriver : public ScreenDriver {
public:
    ReportsDriver();

    ReportsView *view() const;

    // Taps the kind's radio button on its indicator, where a finger lands.
    bool chooseKind(const QString &radioName) const;
    bool generate() const;
    // From either panel: chooses the kind, picks each label in the selector of its button,
    // generates.
    bool generate(const QString &radioName, const QList<QPair<QString, QString>> &choices = {}) const;
    // The list of the report panel that is shown, or null.
    QListView *shownList() const;
    QString reportTitle() const;
    bool emailEnabled() const;
    // Taps the e-mail button and types address into the prompt; accepts it or cancels it.
    bool email(const QString &address, bool accept = true) const;
};
