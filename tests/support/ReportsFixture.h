#pragma once

#include "views/ReportsView.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QListView;
class ReportsView;

// A small travel history for the Reports screen's tests, and a driver that works the
// screen as a traveller does: by objectName, with taps and typing.
//
// Trips (by title): Alps (CAD; a hotel in CHF and food in EUR), Oslo (no expenses, no
// plans), Paris (CAD; one taxi of 10 EUR at 1.23456 on March 5, 2012; two plans) and Rome
// (EUR; five expenses on other dates and one without a date).
namespace ReportsFixture {

// Stores the history in the current (fresh) database.
void seed();

// Descriptions of the rows a list of the screen shows, in list order.
QStringList descriptions(const QListView *list);

} // namespace ReportsFixture

class ReportsDriver {
public:
    // Shows view as a phone-sized window, so its dialogs open over it.
    explicit ReportsDriver(ReportsView *view);

    template <class T = QAbstractButton>
    T *find(const char *objectName) const;

    // Each step answers false, after a warning naming what was missing, when the screen
    // does not let the traveller take it.
    bool tap(const char *objectName);
    // Taps the kind's radio button (on its indicator, where a finger lands).
    bool chooseKind(const char *radioName);
    // Taps the chooser button, then the row showing label in the list selector it opens.
    bool pick(const char *buttonName, const QString &label);
    bool generate();
    // From either panel: chooses the kind, makes each (button, label) choice, generates.
    bool generate(const char *radioName, const QList<QPair<const char *, QString>> &choices = {});
    // The list of the report panel that is shown, or null.
    QListView *shownList() const;
    QString reportTitle() const;
    QString homeTotal() const;
    QString paidTotal() const;
    bool emailEnabled() const;
    // Text of the message pop-up while it is open; null when none is open.
    QString openMessage() const;
    bool closeMessage();
    // Taps the e-mail button and types address into the prompt; accepts it or cancels it.
    bool email(const QString &address, bool accept = true);

private:
    ReportsView *m_view;
};

template <class T>
T *ReportsDriver::find(const char *objectName) const
{
    return m_view->findChild<T *>(QString::fromLatin1(objectName));
}
