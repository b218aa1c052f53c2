#pragma once

#include "model/Records.h"
#include "views/common/TabView.h"

#include <QList>

class ContactsPanel;
class CurrencyConverter;
class DataActions;
class LinksPanel;
class PacklistPanel;
class SyncPanel;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;
class ScreenHeader;

// The Utilities screen: packing list, links, contacts and the currency converter, one
// panel shown at a time, chosen from the screen's menu.
class UtilitiesView : public TabView {
    Q_OBJECT
public:
    explicit UtilitiesView(QWidget *parent = nullptr);

    void loadData() override;

    void showPacklist();
    void showContacts();
    void showLinks();
    void showCurrencyConv();
    // This traveller's other devices: relay, pairing and how sync stands.
    void showSync();
    // Light, dark, or as the platform is.
    void chooseAppearance();
    // System default or one of the app's languages; the screens are built afresh in it.
    void chooseLanguage();

    // The menu with mnuPackList, mnuContacts, mnuLinks and mnuCurrExc.
    QMenu *menu() const { return m_menu; }

    QList<Currency> ddCurrencies;
    // Export, backup and restore in the screen's menu.
    DataActions *dataActions() const { return m_dataActions; }

protected:
    // The device's menu key opens the screen's menu.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // An entry of the screen's menu and its on-screen twin, which run the same routine.
    struct MenuEntry {
        QString name;
        QString twinName;
        QString icon;
        QString text;
        QString twinText;
        QWidget *panel;
        void (UtilitiesView::*show)();
    };

    QWidget *buildHeader();
    // Adds the entry to the menu and returns its twin.
    QToolButton *addMenuEntry(const MenuEntry &entry);
    void showPanel(QWidget *panel, const QString &heading);

    PacklistPanel *m_pnlPacking;
    LinksPanel *m_pnlLinks;
    CurrencyConverter *m_pnlCurrExc;
    ContactsPanel *m_pnlContacts;
    SyncPanel *m_pnlSync;
    QList<QWidget *> m_panels;
    ScreenHeader *m_header;
    QLabel *m_lblHeading;
    QMenu *m_menu;
    QList<QToolButton *> m_twins;
    DataActions *m_dataActions = nullptr;
};
