/*
 * Ties a device's store, sync service and panel together and works the panel as a user would, by
 * typing and clicking. Expenses are written straight to the store, and sync() then carries them
 * over. The members depend on each other in order: the service opens the store's file and the
 * panel uses the service.
 */
#pragma once

#include "SyncDevice.h"

#include "model/Records.h"
#include "sync/SyncService.h"
#include "views/utilities/SyncPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// One device: its own data folder, its sync and its panel.
struct SyncPanelDevice {
    explicit SyncPanelDevice(TabView *host) : service(data.file()), panel(host, &service)
    {
        // The panel is a member, so it must not stay a child of host, which would delete it too;
        // without a parent it is also a window of its own.
        panel.setParent(nullptr);
        panel.show();
    }
    SyncDevice data;
    SyncService service;
    SyncPanel panel;

    template <class T> T *find(const char *name) { return panel.findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) { return find<QLabel>(label)->text(); }
    void typeRelay(const QUrl &relay)
    {
        QLineEdit *field = find<QLineEdit>("txtSyncRelay");
        // Selected text is replaced by the first key typed.
        field->selectAll();
        QTest::keyClicks(field, relay.toString());
        QTest::keyClick(field, Qt::Key_Return);
    }
    // One sync round, to its end.
    QString sync()
    {
        // The spy must exist before the click, as it records only later signals.
        QSignalSpy synced(&service, &SyncService::synced);
        QTest::mouseClick(find<QPushButton>("btnSyncNow"), Qt::LeftButton);
        if (!synced.wait(10000))
            return QStringLiteral("no answer");
        return synced.last().first().toString();
    }
    int addExpense(const QString &description)
    {
        Expense expense;
        // The same first trip that expenses() reads.
        expense.trip_id = data.dao().getTrips().value(0).id;
        expense.expType_id = 3;
        expense.paidCurrency = QStringLiteral("EUR");
        expense.homeCurrency = QStringLiteral("EUR");
        expense.expDate = QStringLiteral("December 20, 2026");
        expense.amount = 12.5;
        expense.exchangeRate = 1;
        expense.description = description;
        data.dao().createExpense(expense);
        return expense.trip_id;
    }
    QStringList expenses()
    {
        QStringList descriptions;
        for (const AllTripDetails &row : data.dao().getTripExpenses(QString::number(data.dao().getTrips().value(0).id)))
            descriptions.append(row.description);
        // Sorted, so lists from two devices compare whatever order their stores return.
        descriptions.sort();
        return descriptions;
    }
};

