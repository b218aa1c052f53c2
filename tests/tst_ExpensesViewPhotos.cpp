/*
 * Drives the expenses screen through ExpensesScreenDriver and checks photos twice: in what the
 * database or stores hold, and in the pixels the labels show. Qt Test runs init and cleanup around
 * every test, so a test starts with one trip, an empty picture folder and a local server answering
 * currency lookups. A picture is offered by replacing the file chooser, which must happen before
 * the screen's photo button is tapped. Pictures are one solid colour, so a single centre pixel
 * tells whether the right one is shown.
 */
#include "ExpensesScreenDriver.h"
#include "TestFormServer.h"

#include "backup/PhotoStore.h"
#include "backup/StoredPath.h"
#include "model/ReceiptStore.h"
#include "views/components/PicturePopup.h"
#include "views/expenses/TripForm.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Photos a traveller chooses are kept in the data folder: a trip photo and an expense's
// receipt still show after the original is moved or deleted.
class tst_ExpensesViewPhotos : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tripPhotoShowsAfterTheOriginalIsDeleted();
    void receiptOnANewExpenseIsKeptAndMarked();
    void receiptCanBeTakenOff();
    void tappedReceiptOpensLarge();
    void unreadablePhotoIsReportedAndNothingChosen();

private:
    // A picture in a folder of its own, offered by the file dialog.
    QString offerPicture(const QString &name, Qt::GlobalColor colour);
    // A failed QVERIFY in here returns from this helper only, so the calling test goes on, already
    // marked as failed.
    void addExpenseWithReceipt(const ExpensesScreenDriver &screen);

    // Deletes its folder when replaced by the next init, so pictures last for the whole test.
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<TestFormServer> m_server;
    // Id of the trip "Porto" from init; the tests expect that trip at row 0 of lstTrips.
    int m_tripId = 0;
};

void tst_ExpensesViewPhotos::init()
{
    TestEnvironment::freshDatabase();
    m_pictures = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // The reply to a rate lookup, which addExpenseWithReceipt waits to see on the form.
    m_server->answer(QByteArrayLiteral("15"));
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    VelmoraDAO dao;
    m_tripId = ExpensesData::addTrip(dao, QStringLiteral("Porto"));
}

void tst_ExpensesViewPhotos::cleanup()
{
    // Otherwise the path captured by one test would still be offered in the next.
    Platform::setFileChooser({});
    m_server.reset();
}

// Saves a 64x48 picture and makes the file chooser return it without a dialog. The name's suffix
// decides the file format; PNG is lossless, so colours can be compared exactly later.
QString tst_ExpensesViewPhotos::offerPicture(const QString &name, Qt::GlobalColor colour)
{
    const QString path = m_pictures->filePath(name);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    // The path is captured by value because the chooser is called after this function has
    // returned.
    Platform::setFileChooser([path](QWidget *, const QString &, const QString &, const QStringList &) { return path; });
    return path;
}

void tst_ExpensesViewPhotos::tripPhotoShowsAfterTheOriginalIsDeleted()
{
    // The space and "#" are deliberate: in a URL, "#" starts a fragment, so a path used unescaped
    // as one would lose "1.png".
    const QString original = offerPicture(QStringLiteral("bridge #1.png"), Qt::darkCyan);
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_EDIT));
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    QVERIFY(screen.tap(QStringLiteral("btnSelectPhoto")));
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    // Removed only after saving, so whatever is shown from here on must come from the kept copy.
    QVERIFY(QFile::remove(original));

    VelmoraDAO dao;
    const QString stored = dao.getTrip(QString::number(m_tripId)).first().tripPhoto;
    // The folder goes through the same conversion as the stored value, so both are in one form
    // before the prefix is compared.
    QVERIFY2(stored.startsWith(StoredPath::fromLocalFile(PhotoStore::folder())), qPrintable(stored));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    const QImage banner = screen.find<QLabel>(QStringLiteral("imgTripPhoto"))->pixmap().toImage();
    QVERIFY(!banner.isNull());
    // The centre is taken from the banner's own size, as it may be scaled; at the original 64x48
    // it would be pixel (32, 24).
    QCOMPARE(banner.pixelColor(banner.width() / 2, banner.height() / 2), QColor(Qt::darkCyan));
}

// Adds a 10 EUR taxi expense to the trip at row 0 and attaches the offered picture. Call
// offerPicture first. It ends on pnlTripExpenses, where callers go on to tap the new row.
void tst_ExpensesViewPhotos::addExpenseWithReceipt(const ExpensesScreenDriver &screen)
{
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), QStringLiteral("EUR - Euro")));
    screen.typeAmount(QStringLiteral("10"));
    // The rate arrives through the event loop, so this keeps processing events until the label
    // fills or the wait times out.
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
    QVERIFY(!screen.isShown(QStringLiteral("btnRemoveReceipt")));
    QVERIFY(screen.tap(QStringLiteral("btnReceipt")));
    QVERIFY(!screen.find<QLabel>(QStringLiteral("imgReceipt"))->pixmap().isNull());
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
}

void tst_ExpensesViewPhotos::receiptOnANewExpenseIsKeptAndMarked()
{
    {
        // Another trip's expense first, so the new one's id is not the first.
        VelmoraDAO dao;
        const int other = ExpensesData::addTrip(dao, QStringLiteral("Zagreb"));
        ExpensesData::addExpense(dao, other, 3, 5, 1.5, QStringLiteral("Tram"));
    }
    const QString original = offerPicture(QStringLiteral("ticket.png"), Qt::darkRed);
    ExpensesScreenDriver screen;
    addExpenseWithReceipt(screen);
    QVERIFY(QFile::remove(original));

    const QList<QStringList> rows = screen.rows(QStringLiteral("lstTripExpenses"));
    // One row only: the "Tram" expense belongs to the other trip and must not be listed here.
    QCOMPARE(rows.size(), 1);
    // value(2) gives an empty string if the column is absent, so the check fails instead of
    // crashing.
    QVERIFY2(rows.first().value(2).endsWith(QLatin1String("Receipt")), qPrintable(rows.first().value(2)));
    VelmoraDAO dao;
    const int id = dao.getTripExpenses(QString::number(m_tripId)).first().id;
    // Comparing the whole set also proves that the "Tram" expense was not given the receipt.
    QCOMPARE(ReceiptStore(dao.sqlConnection()).expensesWithReceipts(), QSet<int>{id});

    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    const QImage shown = screen.find<QLabel>(QStringLiteral("imgReceipt"))->pixmap().toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkRed));
}

// A tap on the receipt's preview shows it as large as the window allows; a tap on it or
// Escape closes it.
void tst_ExpensesViewPhotos::tappedReceiptOpensLarge()
{
    offerPicture(QStringLiteral("ticket.png"), Qt::darkRed);
    ExpensesScreenDriver screen;
    addExpenseWithReceipt(screen);
    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    auto *preview = screen.find<QLabel>(QStringLiteral("imgReceipt"));
    // Round one closes with Escape, round two with a click, which also shows that the picture can
    // be opened again.
    for (const bool byKey : {true, false}) {
        QTest::mouseClick(preview, Qt::LeftButton);
        // Becomes null by itself if closing deletes the popup, so it is never left dangling.
        QPointer<PicturePopup> popup;
        for (PicturePopup *each : screen.window()->findChildren<PicturePopup *>(QStringLiteral("picturePopup"))) {
            // A popup closed in round one may still exist as a hidden child of the window.
            if (each->isVisible())
                popup = each;
        }
        QVERIFY(popup);
        const QPixmap picture = popup->imgPicture->pixmap();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > preview->width());
        QVERIFY(popup->width() <= screen.window()->width() && popup->height() <= screen.window()->height());
        const QImage image = picture.toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::darkRed));
        if (byKey)
            QTest::keyClick(popup, Qt::Key_Escape);
        else
            QTest::mouseClick(popup->imgPicture, Qt::LeftButton);
        // Closing may either delete the popup or just hide it, perhaps after a delay; both count.
        QTRY_VERIFY(!popup || !popup->isVisible());
        // The form must stay open beneath, since the next round clicks the same preview.
        QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    }
}

void tst_ExpensesViewPhotos::receiptCanBeTakenOff()
{
    offerPicture(QStringLiteral("ticket.png"), Qt::darkRed);
    ExpensesScreenDriver screen;
    addExpenseWithReceipt(screen);
    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnRemoveReceipt")));
    QVERIFY(screen.find<QLabel>(QStringLiteral("imgReceipt"))->pixmap().isNull());
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QVERIFY(!screen.rows(QStringLiteral("lstTripExpenses")).first().value(2).contains(QLatin1String("Receipt")));
    VelmoraDAO dao;
    // The list no longer marks the expense; this checks that the store has dropped the receipt as
    // well.
    QVERIFY(ReceiptStore(dao.sqlConnection()).expensesWithReceipts().isEmpty());
    // A new expense in the same form starts without the last one's receipt.
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.find<QLabel>(QStringLiteral("imgReceipt"))->pixmap().isNull());
}

void tst_ExpensesViewPhotos::unreadablePhotoIsReportedAndNothingChosen()
{
    const QString missing = m_pictures->filePath(QStringLiteral("gone.png"));
    // No file is ever created at this path, so the form is handed a photo it cannot read.
    Platform::setFileChooser([missing](QWidget *, const QString &, const QString &, const QStringList &) { return missing; });
    ExpensesScreenDriver screen;
    // Clears any earlier message, so the one read below comes from choosing the photo.
    screen.closeMessage();
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_EDIT));
    QVERIFY(screen.tap(QStringLiteral("btnSelectPhoto")));
    QVERIFY2(screen.message().startsWith(QLatin1String("The photo ")), qPrintable(screen.message()));
    QCOMPARE(screen.text(QStringLiteral("lblTripPhotoPath")), QString());
}

VELMORA_TEST_MAIN(tst_ExpensesViewPhotos)
#include "tst_ExpensesViewPhotos.moc"
