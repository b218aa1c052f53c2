/*
 * Checks the links and contacts panels of the Utilities screen, from the entry fields through the
 * database to the lists, and what a tapped row hands to the system. A test starts on a fresh
 * database, adds rows through the fixture, opens a panel with screenOn and then works the widgets,
 * comparing the screen with what VelmoraDAO reads back. A UrlCatcher takes the place of browser
 * and dialler for the whole run, and its list is emptied before each test. Deleting goes through a
 * confirmation, so those tests answer it both ways.
 */
#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "UtilitiesFixture.h"

#include "model/VelmoraDAO.h"
#include "views/utilities/UtilitiesView.h"
#include "views/components/Confirm.h"
#include "views/components/Popup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTest>
#include <QUrl>


using namespace UtilitiesFixture;

namespace {

const QString MISSING_LINK = QStringLiteral("A Name and URL is required.");
// Compared letter by letter, including the line break and the space that follows it.
const QString MISSING_CONTACT = QStringLiteral("A Contact Name and Phone\n is required.");

// What the screen hands to the browser and the dialler.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt calls this by its name, "open", with the address as argument, so it must remain an
    // invokable slot with this signature. The call is direct, which lets tests look at urls right
    // after a tap.
    void open(const QUrl &url) { urls.append(url); }
};

// The schemes that tests expect to be opened. An address whose scheme has no handler here would go
// to the desktop's own programs.
const QStringList SCHEMES = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel")};

} // namespace

// The catcher is a member of the test object, so it outlives the screens built in the tests and
// stays valid while it is registered.
class tst_UtilitiesViewLinksContacts : public QObject {
    Q_OBJECT

    UrlCatcher m_opened;

    // A screen showing the panel that entry brings up.
    static std::unique_ptr<ScreenDriver> screenOn(void (UtilitiesView::*show)())
    {
        // The panel is opened after the caller has stored its rows, so they are there for it to
        // load. The member pointer lets one helper serve both panels.
        auto driver = std::make_unique<ScreenDriver>(new UtilitiesView);
        (static_cast<UtilitiesView *>(driver->screen())->*show)();
        return driver;
    }

private slots:
    void initTestCase()
    {
        for (const QString &scheme : SCHEMES)
            QDesktopServices::setUrlHandler(scheme, &m_opened, "open");
    }
    void cleanupTestCase()
    {
        // The handlers refer to m_opened and must be gone before the test object is destroyed.
        for (const QString &scheme : SCHEMES)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    void init()
    {
        TestEnvironment::freshDatabase();
        // The catcher is shared by the whole run; without this, addresses from an earlier test or
        // data row would be counted again.
        m_opened.urls.clear();
    }

    void linksPanel_listsTheLinksByName()
    {
        // Added in the opposite order to the one expected, so the check tells sorting by name from
        // order of entry.
        addLink(QStringLiteral("Trains"), QStringLiteral("https://trains.example.org"));
        addLink(QStringLiteral("Museum"), QStringLiteral("https://museum.example.org/tickets"));
        auto driver = screenOn(&UtilitiesView::showLinks);
        QCOMPARE(driver->find<QLineEdit>("txtNewLinkName")->placeholderText(), QStringLiteral("Enter Name for Link"));
        QCOMPARE(driver->find<QLineEdit>("txtNewLinkURL")->placeholderText(), QStringLiteral("Enter URL"));
        QCOMPARE(driver->rows("lstLinks"),
                 (QList<QStringList>{{"Museum", "https://museum.example.org/tickets"},
                                     {"Trains", "https://trains.example.org"}}));
    }

    // Saving asks just for a name and some text as the address. Words such as "see hotel card" are
    // stored; whether they can be opened is decided when the link is tapped.
    void savingALink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("stored");
        QTest::newRow("both") << "Ferry" << "https://ferry.example.org/timetable" << true;
        QTest::newRow("not a well-formed address") << "Notes" << "see hotel card" << true;
        QTest::newRow("no address") << "Ferry" << "" << false;
        QTest::newRow("no name") << "" << "https://ferry.example.org" << false;
    }

    void savingALink()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, stored);
        auto driver = screenOn(&UtilitiesView::showLinks);
        driver->type("txtNewLinkName", name);
        driver->type("txtNewLinkURL", url);
        QVERIFY(driver->tap("btnSaveLink"));
        // A refused entry keeps what was typed, so the user can complete it, and stores nothing.
        // The checks after this branch are for a successful save.
        if (!stored) {
            QCOMPARE(driver->message(), MISSING_LINK);
            QCOMPARE(driver->text("txtNewLinkName"), name);
            QCOMPARE(driver->text("txtNewLinkURL"), url);
            QVERIFY(VelmoraDAO().getLinks().isEmpty());
            return;
        }
        QVERIFY(driver->message().isNull());
        // The new row must show without the panel being opened again.
        QCOMPARE(driver->rows("lstLinks"), (QList<QStringList>{{name, url}}));
        QCOMPARE(VelmoraDAO().getLinks().first().url, url);
        QCOMPARE(driver->text("txtNewLinkName"), QString());
        QCOMPARE(driver->text("txtNewLinkURL"), QString());
    }

    void tappingALink_opensItsAddressAsTyped_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("plain") << "https://museum.example.org/tickets?day=mon&kids=2"
                               << QUrl("https://museum.example.org/tickets?day=mon&kids=2");
        // The expected address is built by QUrl's tolerant parser from the same text, so the space
        // and the bar are compared as that parser encodes them.
        QTest::newRow("spaces and signs") << "http://example.org/a b|c" << QUrl("http://example.org/a b|c");
        // Read as a browser's address bar reads it; the link stays stored as typed.
        QTest::newRow("no scheme") << "metrolisboa.pt/en/tickets" << QUrl("http://metrolisboa.pt/en/tickets");
    }

    void tappingALink_opensItsAddressAsTyped()
    {
        QFETCH(QString, url);
        QFETCH(QUrl, opened);
        addLink(QStringLiteral("Museum"), url);
        auto driver = screenOn(&UtilitiesView::showLinks);
        QVERIFY(driver->tapRow("lstLinks", 0));
        // Exactly one address: a tap must not open the link twice.
        QCOMPARE(m_opened.urls.size(), 1);
        QCOMPARE(m_opened.urls.first(), opened);
        // Putting a scheme in front is for opening alone; the stored text must not change.
        QCOMPARE(VelmoraDAO().getLinks().first().url, url);
        QVERIFY(driver->message().isNull());
    }

    // Text that reads as no web address is named in the red pop-up; nothing is handed over.
    void tappingALinkThatIsNoAddress_saysSoAndOpensNothing_data()
    {
        // Three ways to fail: words with spaces, blanks only, and a scheme with nothing behind it.
        // The rows go in through the fixture and not through the form.
        QTest::addColumn<QString>("url");
        QTest::newRow("words") << "my hotel's booking page";
        QTest::newRow("blank") << "   ";
        QTest::newRow("a scheme without a host") << "https://";
    }

    void tappingALinkThatIsNoAddress_saysSoAndOpensNothing()
    {
        QFETCH(QString, url);
        addLink(QStringLiteral("Hotel"), url);
        auto driver = screenOn(&UtilitiesView::showLinks);
        QVERIFY(driver->tapRow("lstLinks", 0));
        QVERIFY(m_opened.urls.isEmpty());
        // The text is quoted as stored, blanks included, so the user can see which entry is meant.
        QCOMPARE(driver->message(), QStringLiteral("\u201C%1\u201D cannot be opened as a web address.").arg(url));
        QCOMPARE(driver->openMessage()->startColor(), 0xFF0000u);
        QCOMPARE(VelmoraDAO().getLinks().first().url, url);
    }

    void deletingALink_asksFirstAndOpensNothing()
    {
        addLink(QStringLiteral("Museum"), QStringLiteral("https://museum.example.org"));
        addLink(QStringLiteral("Trains"), QStringLiteral("https://trains.example.org"));
        auto driver = screenOn(&UtilitiesView::showLinks);
        // Row 0 is Museum, because the list is sorted by name.
        QVERIFY(driver->tapRow("lstLinks", 0, ScreenDriver::RowPart::TrailingIcon));
        QCOMPARE(driver->openConfirm()->title(), QStringLiteral("Delete Link"));
        QCOMPARE(driver->openConfirm()->message(), QStringLiteral("Are you sure you want to delete this link?"));
        // Declining must leave both links in place. The icon is then tapped again, since an answer
        // closes the confirmation.
        QVERIFY(driver->answer(false));
        QCOMPARE(driver->rowTitles("lstLinks"), (QStringList{"Museum", "Trains"}));
        QVERIFY(driver->tapRow("lstLinks", 0, ScreenDriver::RowPart::TrailingIcon));
        QVERIFY(driver->answer(true));
        QCOMPARE(driver->rowTitles("lstLinks"), QStringList{"Trains"});
        QCOMPARE(VelmoraDAO().getLinks().size(), 1);
        // A tap on the trailing icon must not count as a tap on the row as well, which would open
        // the link being deleted.
        QVERIFY(m_opened.urls.isEmpty());
    }

    void contactsPanel_opensOnTheGeneralContacts()
    {
        const int lisbon = addTrip(QStringLiteral("Lisbon"));
        // The trip id decides where a contact belongs: 0 marks a general one. On opening, the
        // panel must show Embassy and leave out the hotel in Lisbon.
        addContact(lisbon, QStringLiteral("Hotel Lisboa"), QStringLiteral("+351 21 000 0000"));
        addContact(0, QStringLiteral("Embassy"), QStringLiteral("+44 20 7946 0958"));
        auto driver = screenOn(&UtilitiesView::showContacts);
        QCOMPARE(driver->text("btnTrip2"), QStringLiteral("Select a Trip"));
        QCOMPARE(driver->find<QLineEdit>("txtNewContact")->placeholderText(), QStringLiteral("Contact Name"));
        QCOMPARE(driver->find<QLineEdit>("txtNewPhone")->placeholderText(), QStringLiteral("Phone"));
        QCOMPARE(driver->rows("lstContacts"), (QList<QStringList>{{"Embassy", "+44 20 7946 0958"}}));

        // A trip's contacts come with the general ones, by name.
        QVERIFY(driver->tap("btnTrip2"));
        // "Select All" stands before the trips in the selector although it is not a trip.
        QCOMPARE(driver->selectorRows(), (QStringList{"Select All", "Lisbon"}));
        QVERIFY(driver->pick(QStringLiteral("Lisbon")));
        QCOMPARE(driver->text("btnTrip2"), QStringLiteral("Lisbon"));
        // This label carries the id of the picked trip as text; "Select All" sets it to 0.
        QCOMPARE(driver->text("lblTripID2"), QString::number(lisbon));
        QCOMPARE(driver->rowTitles("lstContacts"), (QStringList{"Embassy", "Hotel Lisboa"}));

        // Opening the panel again lists the general ones, though the button keeps the trip.
        auto *view = static_cast<UtilitiesView *>(driver->screen());
        // Going to the links panel and back opens the contacts panel a second time on the same
        // view.
        view->showLinks();
        view->showContacts();
        QCOMPARE(driver->text("btnTrip2"), QStringLiteral("Lisbon"));
        QCOMPARE(driver->rowTitles("lstContacts"), QStringList{"Embassy"});
        // Picking the trip the button already names must still reload the list.
        QVERIFY(driver->choose("btnTrip2", QStringLiteral("Lisbon")));
        QCOMPARE(driver->rowTitles("lstContacts"), (QStringList{"Embassy", "Hotel Lisboa"}));

        // "Select All" lists the general ones only.
        QVERIFY(driver->choose("btnTrip2", QStringLiteral("Select All")));
        QCOMPARE(driver->text("btnTrip2"), QStringLiteral("Select All"));
        QCOMPARE(driver->text("lblTripID2"), QStringLiteral("0"));
        QCOMPARE(driver->rowTitles("lstContacts"), QStringList{"Embassy"});
    }

    void savingAContact_data()
    {
        QTest::addColumn<QString>("pickedTrip");
        QTest::addColumn<int>("storedTrip"); // -1: refused
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        // An empty pickedTrip leaves the selector untouched, which is not the same path as
        // choosing "Select All", though both store trip 0.
        QTest::newRow("no trip picked: general") << "" << 0 << "Embassy" << "+44 20 7946 0958";
        QTest::newRow("Select All: general") << "Select All" << 0 << "Embassy" << "+44 20 7946 0958";
        QTest::newRow("for the trip") << "Kyoto" << 2 << "Ryokan" << "+81 75-000-0000";
        QTest::newRow("no phone") << "Kyoto" << -1 << "Ryokan" << "";
        QTest::newRow("no name") << "" << -1 << "" << "+81 75-000-0000";
    }

    void savingAContact()
    {
        QFETCH(QString, pickedTrip);
        QFETCH(int, storedTrip);
        QFETCH(QString, name);
        QFETCH(QString, phone);
        addTrip(QStringLiteral("Lisbon"));
        // The data rows name Kyoto's id as the literal 2. This check stops the test if the second
        // trip in a fresh database gets another id.
        QCOMPARE(addTrip(QStringLiteral("Kyoto")), 2);
        auto driver = screenOn(&UtilitiesView::showContacts);
        if (!pickedTrip.isEmpty())
            QVERIFY(driver->choose("btnTrip2", pickedTrip));
        driver->type("txtNewContact", name);
        driver->type("txtNewPhone", phone);
        QVERIFY(driver->tap("btnSaveCont"));
        if (storedTrip < 0) {
            QCOMPARE(driver->message(), MISSING_CONTACT);
            QCOMPARE(driver->text("txtNewContact"), name);
            QCOMPARE(driver->text("txtNewPhone"), phone);
            // Asking for trip 2 also returns general contacts, so an empty list shows that nothing
            // was stored for Kyoto or as general.
            QVERIFY(VelmoraDAO().getContacts(QStringLiteral("2")).isEmpty());
            return;
        }
        QVERIFY(driver->message().isNull());
        QCOMPARE(driver->rows("lstContacts"), (QList<QStringList>{{name, phone}}));
        QCOMPARE(driver->text("txtNewContact"), QString());
        QCOMPARE(driver->text("txtNewPhone"), QString());
        // One query serves both outcomes, since a general contact is returned for trip 2 too. The
        // trip_id then tells the two apart.
        const QList<Contact> stored = VelmoraDAO().getContacts(QStringLiteral("2"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().trip_id, storedTrip);
        // A general contact shows under every trip.
        QCOMPARE(VelmoraDAO().getContacts(QStringLiteral("1")).size(), storedTrip == 0 ? 1 : 0);
        // A general contact must also show under Lisbon. One saved for Kyoto is looked for in the
        // list still on the screen, where Kyoto is picked.
        if (storedTrip == 0)
            QVERIFY(driver->choose("btnTrip2", QStringLiteral("Lisbon")));
        QCOMPARE(driver->rowTitles("lstContacts"), QStringList{name});
    }

    void withoutTrips_theSelectorIsEmptyAndContactsStillSave()
    {
        auto driver = screenOn(&UtilitiesView::showContacts);
        QVERIFY(driver->tap("btnTrip2"));
        // Without trips even "Select All" is missing.
        QVERIFY(driver->selectorRows().isEmpty());
        QVERIFY(driver->cancelSelector());
        driver->type("txtNewContact", QStringLiteral("Embassy"));
        driver->type("txtNewPhone", QStringLiteral("112"));
        QVERIFY(driver->tap("btnSaveCont"));
        QCOMPARE(driver->rowTitles("lstContacts"), QStringList{"Embassy"});
        // The contact must be stored as general, with trip 0, when no trip could be picked.
        QCOMPARE(VelmoraDAO().getContacts(QString()).first().trip_id, 0);
    }

    void tappingAContact_dialsTheNumberAsStored_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::newRow("spaces") << "+44 20 7946 0958";
        // Brackets, letters and a dot are passed on as well; the number is not cut down to its
        // digits.
        QTest::newRow("signs") << "(555) 123-4567 ext.9";
    }

    void tappingAContact_dialsTheNumberAsStored()
    {
        QFETCH(QString, phone);
        addContact(0, QStringLiteral("Embassy"), phone);
        auto driver = screenOn(&UtilitiesView::showContacts);
        QVERIFY(driver->tapRow("lstContacts", 0));
        QCOMPARE(m_opened.urls.size(), 1);
        QCOMPARE(m_opened.urls.first().scheme(), QStringLiteral("tel"));
        // toString gives the readable form, in which spaces are not percent-encoded, so it can be
        // compared with the number as stored.
        QCOMPARE(m_opened.urls.first().toString(), QStringLiteral("tel:") + phone);
    }

    void deletingAContact_reloadsForThePickedTrip()
    {
        const int lisbon = addTrip(QStringLiteral("Lisbon"));
        addContact(lisbon, QStringLiteral("Hotel Lisboa"), QStringLiteral("+351 21 000 0000"));
        addContact(lisbon, QStringLiteral("Taxi"), QStringLiteral("+351 21 111 1111"));
        addContact(0, QStringLiteral("Embassy"), QStringLiteral("+44 20 7946 0958"));
        auto driver = screenOn(&UtilitiesView::showContacts);
        QVERIFY(driver->choose("btnTrip2", QStringLiteral("Lisbon")));
        // Sorted by name, the list is Embassy, Hotel Lisboa, Taxi, so row 1 is the hotel although
        // it was added first.
        QVERIFY(driver->tapRow("lstContacts", 1, ScreenDriver::RowPart::TrailingIcon));
        QCOMPARE(driver->openConfirm()->title(), QStringLiteral("Delete Contact"));
        QCOMPARE(driver->openConfirm()->message(), QStringLiteral("Are you sure you want to delete\nthis contact?"));
        QVERIFY(driver->answer(false));
        QCOMPARE(driver->rowTitles("lstContacts"), (QStringList{"Embassy", "Hotel Lisboa", "Taxi"}));
        QVERIFY(driver->tapRow("lstContacts", 1, ScreenDriver::RowPart::TrailingIcon));
        QVERIFY(driver->answer(true));
        // Taxi belongs to Lisbon and must still be listed. A reload that fell back to the general
        // contacts would leave Embassy alone.
        QCOMPARE(driver->rowTitles("lstContacts"), (QStringList{"Embassy", "Taxi"}));
        QVERIFY(m_opened.urls.isEmpty());
    }
};

// The moc file below covers both Q_OBJECT classes defined here, UrlCatcher and the test class, and
// has to come after their definitions.
VELMORA_TEST_MAIN(tst_UtilitiesViewLinksContacts)
#include "tst_UtilitiesViewLinksContacts.moc"
