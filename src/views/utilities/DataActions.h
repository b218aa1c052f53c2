#pragma once

#include <QObject>

class QAction;
class QMenu;
class TabView;
struct ConfirmEvent;

// The data items of the Utilities menu: every table exported as CSV files in one archive,
// a backup written now where the traveller chooses, and a restore from a backup or a
// database file after the traveller confirms it.
class DataActions : public QObject {
    Q_OBJECT
public:
    DataActions(TabView *view, QMenu *menu);

    void exportAll();
    void exportAllSpreadsheet();
    void backUpNow();
    void chooseRestore();
    // Restores path at once (the confirmed step of chooseRestore), off the UI thread with
    // its progress shown.
    void restore(const QString &path);

    QAction *mnuExportAll;
    QAction *mnuExportAllXlsx;
    QAction *mnuBackUp;
    QAction *mnuRestore;

private:
    void askRestore(const QString &path);
    void onRestoreConfirmed(const ConfirmEvent &e);
    void onRestoreCancelled(const ConfirmEvent &e);

    TabView *m_view;
    QString m_pendingRestore;
};
