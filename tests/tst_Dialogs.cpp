/*
 * Exercises the app's modal dialogs (message pop-up, confirm, list selector, date picker, options
 * menu) and the layer that holds them over a window, using real mouse and key events and checking
 * the signals that come back. A test usually builds a dialog, sets its properties, attaches signal
 * spies, opens it on a fresh window and answers it. It then reads the event payload and checks
 * that the dialog has closed. Deletion of closed dialogs is deferred, so tests may still read a
 * dialog just after its answer and call flushDeletes() when they want to see it gone.
 */
#include "platform/Clock.h"
#include "TestRecords.h"
#include "TestEnvironment.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"
#include "views/components/Popup.h"
#include "views/components/PopupLayer.h"
#include "views/components/Theme.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QScopeGuard>

#include <ctime>
#include <memory>

namespace {

// Seconds and milliseconds are left at zero, which the date picker tests rely on, since QDateTime
// equality compares down to the millisecond. The time is local wall time, so its offset follows
// the time zone in force.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// deleteLater() normally waits until control returns to the event loop, which does not happen in
// the middle of a test. Sending the DeferredDelete events by hand carries out the deletions now,
// so that a QPointer to a finished dialog turns null and can be checked.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses a button found by object name anywhere below the dialog. The checks return from this
// helper alone, so after a failure the calling test still runs on; the failure is recorded with
// the button's name.
void click(QWidget *dialog, const QString &name)
{
    auto *button = dialog->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    // A hidden button can still be found by name, so visibility is checked separately: a user has
    // to be able to reach what the test presses.
    QVERIFY2(button->isVisible(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Taps a row by its position in the model the list currently shows. After filtering, that is the
// position among the remaining rows, not in the full source list.
void clickRow(ListSelector *selector, int row)
{
    auto *list = selector->findChild<QListView *>(QStringLiteral("lstItems"));
    QVERIFY(list);
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolling comes first because visualRect() depends on the scroll position. Row 50 of the
    // year list starts outside the viewport, and its rectangle taken before scrolling would point
    // where no click can land.
    list->scrollTo(index);
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// Compares channel by channel with a tolerance of 12, since a pixel taken a few rows inside a
// shaded card need not match the end colour exactly. The tolerance still tells the tested colours
// apart: 0x666666 and 0x333333 differ by 51 in each channel, 0xFF0000 and 0x990000 by 102 in red.
bool nearColor(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12
           && qAbs(a.blue() - b.blue()) <= 12;
}

// The result is in the coordinates of the parent widget. For an open dialog the parent is the
// layer, which covers the window from its origin, so the point can be compared with window
// coordinates directly.
QPoint centreOf(const QWidget *w)
{
    return w->geometry().center();
}

ExpenseType expenseType(int id, const QString &desc)
{
    ExpenseType t;
    t.id = id;
    t.expDesc = desc;
    t.expIcon = QStringLiteral("/assets/icons/food.png");
    return t;
}

AllTripDetails trip(int id, const QString &title)
{
    return TestRecords::tripRow(id, title);
}

// Joins code and name the way the lists show them: currency(12, "USD", "US Dollar") gets the
// curName "USD - US Dollar", and that whole text is what a selection reports as its label.
Currency currency(int id, const QString &code, const QString &name)
{
    Currency c;
    c.id = id;
    c.curCode = code;
    c.curName = code + QStringLiteral(" - ") + name;
    return c;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, with init() before and cleanup()
// after each data row, so no window or dialog is shared between rows. A slot ending in _data fills
// the table for the test of the same name. Helpers such as resizeWindow() must stay out of the
// slots section, or they would be taken for tests.
class tst_Dialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Message pop-up
    void popupDefaults();
    void popupColours_data();
    void popupColours();
    void popupRecoloursWhileOpen();
    void popupMessageLineBreaks();
    void popupIsReusable();

    // Confirm / prompt
    void confirmPayloads_data();
    void confirmPayloads();
    void confirmAnswersOnce();
    void destructiveConfirmSaysWhatItDoesInRed();

    // List selector
    void listPayloads_data();
    void listPayloads();
    void listShowsDisplayFieldWithNoSelection();
    void emptyListOnlyCancels();
    void listReportsBeforeClosing();
    void listRowsAreTouchFriendly();
    void currencyListFiltersAsOneTypes_data();
    void currencyListFiltersAsOneTypes();
    void filterClearButtonSitsInsideTheField();

    // Date picker
    void stepping_data();
    void stepping();
    void acceptWithoutStepZeroesSeconds();
    void hiddenTimeKeepsHourAndMinute();
    void monthStepCanLeaveMonthShown();
    void cancelGivesNoDate();
    void invalidStartIsNow();
    void stepIntoSkippedHourMovesPastIt_data();
    void stepIntoSkippedHourMovesPastIt();
    void zeroPad_data();
    void zeroPad();
    void arrowKeysStepThePicker();

    // Options menu
    void optionsEntries_data();
    void optionsEntries();
    void optionsPayloads_data();
    void optionsPayloads();
    void optionsCloseImageCancels();

    // Pop-up layer
    void layerBlocksInputBehind();
    void layerFollowsWindowAndHidesWhenEmpty();
    void centringAfterResize();
    void dialogBoundedByWindow();

    // Keyboard and screen readers
    void keysAnswerTheDialog_data();
    void keysAnswerTheDialog();
    void dialogsAnnounceThemselvesAndTakeFocus_data();
    void dialogsAnnounceThemselvesAndTakeFocus();

private:
    void resizeWindow(int width, int height);

    // Owns the top-level window for one test run; init() builds it and cleanup() destroys it
    // together with its child widgets.
    std::unique_ptr<QWidget> window;
    // A button in the window itself, behind any dialog. The window owns it, so this pointer is
    // valid only between init() and cleanup().
    QPushButton *behind = nullptr;
};

void tst_Dialogs::init()
{
    window = std::make_unique<QWidget>();
    window->resize(400, 720);
    auto *layout = new QVBoxLayout(window.get());
    behind = new QPushButton(QStringLiteral("Behind"), window.get());
    behind->setObjectName(QStringLiteral("btnBehind"));
    layout->addWidget(behind);
    // The stretch pushes the button to the top of the 720 pixel high window, away from the middle
    // where dialogs are centred.
    layout->addStretch();
    window->show();
    // Grabbing pixels, moving focus and clicking through the window handle need a window that is
    // really on screen, so no test starts before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Destroying the window takes its child widgets with it, the pop-up layer included. The flush then
// deals with objects still waiting for deletion, so that none of them reaches into the next test.
void tst_Dialogs::cleanup()
{
    window.reset();
    flushDeletes();
}

void tst_Dialogs::resizeWindow(int width, int height)
{
    window->resize(width, height);
    // The platform may apply or report a new size later, so the comparison is retried until it
    // holds instead of being made once.
    QTRY_COMPARE(window->size(), QSize(width, height));
}

// ---- Message pop-up ----

void tst_Dialogs::popupDefaults()
{
    // This pop-up is never opened, so what is checked here are the values it has straight from
    // construction.
    Popup popup;
    QCOMPARE(popup.property("Message").toString(), QString());
    // The decimal values are the same colours as the hex ones below: 16711680 is 0xFF0000 and
    // 10027008 is 0x990000. The numeric properties and the palettes of the two colour widgets have
    // to agree.
    QCOMPARE(popup.property("StartColor").toUInt(), 16711680u);
    QCOMPARE(popup.property("EndColor").toUInt(), 10027008u);
    QCOMPARE(popup.findChild<QWidget *>("colorStart")->palette().color(QPalette::Window), QColor(0xFF0000));
    QCOMPARE(popup.findChild<QWidget *>("colorEnd")->palette().color(QPalette::Window), QColor(0x990000));
    QVERIFY(!popup.isOpen());
}

void tst_Dialogs::popupColours_data()
{
    QTest::addColumn<bool>("advice");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("end");
    QTest::newRow("refused input (defaults)") << false << quint32(0xFF0000) << quint32(0x990000);
    QTest::newRow("advice") << true << quint32(0x666666) << quint32(0x333333);
}

// Checks the two colours twice, in the widget palettes and in the pixels really drawn. The first
// row sets no colour at all, so it proves the defaults on an open pop-up; the second sets them by
// property name after opening.
void tst_Dialogs::popupColours()
{
    QFETCH(bool, advice);
    QFETCH(quint32, start);
    QFETCH(quint32, end);
    auto *popup = new Popup;
    popup->setMessage(QStringLiteral("Please enter a title"));
    popup->open(window.get());
    if (advice) {
        popup->setProperty("StartColor", start);
        popup->setProperty("EndColor", end);
    }
    QCOMPARE(popup->findChild<QWidget *>("colorStart")->palette().color(QPalette::Window), QColor(start));
    QCOMPARE(popup->findChild<QWidget *>("colorEnd")->palette().color(QPalette::Window), QColor(end));

    const QImage image = window->grab().toImage();
    // The pop-up's geometry is relative to its parent layer, while the grabbed image is that of
    // the window, so the layer's position is added first.
    const QRect card = popup->geometry().translated(popup->parentWidget()->pos());
    // The samples lie three pixels inside the top and bottom edges, where the shading is still
    // close to its start and end colour.
    QVERIFY(nearColor(image.pixelColor(card.center().x(), card.top() + 3), QColor(start)));
    QVERIFY(nearColor(image.pixelColor(card.center().x(), card.bottom() - 3), QColor(end)));
    QCOMPARE(popup->findChild<QLabel *>("lblMessage")->text(), QStringLiteral("Please enter a title"));
}

// Covers changes made through the setters while the pop-up is showing: colours and text must reach
// the screen without closing and opening it again.
void tst_Dialogs::popupRecoloursWhileOpen()
{
    auto *popup = new Popup;
    popup->setMessage(QStringLiteral("No trips yet"));
    popup->open(window.get());
    // The point is worked out once and used for both grabs, which is sound because nothing in
    // between moves or resizes the card.
    const QPoint top = popup->mapTo(window.get(), QPoint(popup->width() / 2, 3));
    QVERIFY(nearColor(window->grab().toImage().pixelColor(top), QColor(0xFF0000)));

    popup->setStartColor(0x666666);
    popup->setEndColor(0x333333);
    QVERIFY(popup->isOpen());
    QVERIFY(nearColor(window->grab().toImage().pixelColor(top), QColor(0x666666)));
    // The last pixel row is height - 1, so height - 4 lies three rows above it, matching the three
    // pixels used at the top.
    const QPoint bottom = popup->mapTo(window.get(), QPoint(popup->width() / 2, popup->height() - 4));
    QVERIFY(nearColor(window->grab().toImage().pixelColor(bottom), QColor(0x333333)));

    popup->setMessage(QStringLiteral("Changed while open"));
    QCOMPARE(popup->findChild<QLabel *>("lblMessage")->text(), QStringLiteral("Changed while open"));
}

// A newline in the message must make the label taller, not be swallowed or cut off. The height of
// a one-line message serves as the measure.
void tst_Dialogs::popupMessageLineBreaks()
{
    auto *popup = new Popup;
    popup->setMessage(QStringLiteral("One line"));
    popup->open(window.get());
    auto *label = popup->findChild<QLabel *>("lblMessage");
    const int oneLine = label->height();
    popup->setMessage(QStringLiteral("Are you sure you want to delete\nthis contact?"));
    // The layout takes up the label's new size when its posted events are handled; reading the
    // height before that could still give the one-line value.
    QApplication::processEvents();
    // Two pixels of slack allow for rounding. With a line spacing of 17 and a one-line label 17
    // high, the label must now be at least 17 + 17 - 2 = 32 high.
    QVERIFY2(label->height() >= oneLine + label->fontMetrics().lineSpacing() - 2,
             qPrintable(QString("%1 vs %2").arg(label->height()).arg(oneLine)));
}

// Unlike the confirm, list, date and options dialogs, which are gone after their answer, a message
// pop-up can be opened again. Flushing in each round would carry out any deletion asked for on
// closing, and the QPointer would then read null.
void tst_Dialogs::popupIsReusable()
{
    QPointer<Popup> popup = new Popup(window.get());
    for (int round = 0; round < 3; ++round) {
        popup->setMessage(QStringLiteral("Message %1").arg(round));
        popup->open(window.get());
        QVERIFY(popup->isOpen());
        click(popup, QStringLiteral("btnClose"));
        QVERIFY(!popup->isOpen());
        flushDeletes();
        QVERIFY(popup);
    }
}

// ---- Confirm ----

void tst_Dialogs::confirmPayloads_data()
{
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("response");
    QTest::addColumn<QString>("promptValue"); // null = not set
    QTest::newRow("accept without prompt") << false << "" << "btnAccept" << "resSet" << true << "";
    QTest::newRow("accept prompt") << true << "me@example.com" << "btnAccept" << "resSet" << true
                                   << "me@example.com";
    QTest::newRow("accept empty prompt") << true << "" << "btnAccept" << "resSet" << true << "";
    QTest::newRow("cancel") << false << "" << "btnCancel" << "resCancel" << false << QString();
    QTest::newRow("cancel prompt with text") << true << "typed" << "btnCancel" << "resCancel" << false
                                             << QString();
}

// Follows one answer from click to deletion: what the dialog shows, the single event it sends, its
// state while sending, and its end. One recorder listens to both signals, so an answer that sent
// both would show up as two events.
void tst_Dialogs::confirmPayloads()
{
    QFETCH(bool, prompt);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, type);
    QFETCH(bool, response);
    QFETCH(QString, promptValue);

    QPointer<Confirm> confirm = new Confirm;
    confirm->setTitle(QStringLiteral("Delete"));
    confirm->setMessage(QStringLiteral("Are you sure you want to delete\nthis link?"));
    confirm->setPrompt(prompt);
    QList<ConfirmEvent> events;
    QList<bool> openWhenReported;
    auto record = [&](const ConfirmEvent &e) {
        events.append(e);
        // Notes whether the dialog was still open when the handler ran, which cannot be found out
        // once the click has returned.
        openWhenReported.append(confirm->isOpen());
    };
    connect(confirm, &Confirm::resSet, this, record);
    connect(confirm, &Confirm::resCancel, this, record);
    confirm->open(window.get());

    QCOMPARE(confirm->findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Delete"));
    QCOMPARE(confirm->findChild<QLabel *>("lblMessage")->text(),
             QStringLiteral("Are you sure you want to delete\nthis link?"));
    auto *field = confirm->findChild<QLineEdit *>("promptValue");
    QCOMPARE(field->isVisible(), prompt);
    // The prompt starts empty, so the text reported later can come only from the keys typed here.
    QVERIFY(field->text().isEmpty());
    if (prompt)
        QTest::keyClicks(field, typed);
    click(confirm, button);

    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].type, type);
    QCOMPARE(events[0].response, response);
    QCOMPARE(events[0].promptValue, promptValue);
    // QString treats null and empty as equal, so the comparison above would pass for either one.
    // This line tells a cancelled prompt from an accepted empty one.
    QCOMPARE(events[0].promptValue.isNull(), promptValue.isNull());
    QCOMPARE(openWhenReported, QList<bool>{true}); // reported first, removed second
    QVERIFY(!confirm->isOpen());
    flushDeletes();
    QVERIFY(!confirm); // single use
}

// The first answer wins. The second setResponse() and the late cancelResponse() reach a dialog
// that has closed but is not yet deleted, and they must send nothing; otherwise a double tap could
// run a handler twice.
void tst_Dialogs::confirmAnswersOnce()
{
    auto *confirm = new Confirm;
    QSignalSpy set(confirm, &Confirm::resSet);
    QSignalSpy cancel(confirm, &Confirm::resCancel);
    confirm->open(window.get());
    confirm->setResponse();
    confirm->setResponse();
    confirm->cancelResponse();
    QCOMPARE(set.size(), 1);
    QCOMPARE(cancel.size(), 0);
}

void tst_Dialogs::destructiveConfirmSaysWhatItDoesInRed()
{
    auto *confirm = new Confirm;
    confirm->setTitle(QStringLiteral("Delete Trip"));
    confirm->setDestructive(QStringLiteral("Delete"));
    confirm->open(window.get());
    auto *accept = confirm->findChild<QPushButton *>(QStringLiteral("btnAccept"));
    QCOMPARE(accept->text(), QStringLiteral("Delete"));
    const QImage shown = accept->grab().toImage();
    // The sample is taken near the top edge at half width, because the centre of the button is
    // where its label is drawn and a letter could be hit.
    QVERIFY(nearColor(shown.pixelColor(shown.width() / 2, 6), Theme::color(Theme::Danger)));
    // It opens on Cancel: a stray Return or Space never deletes.
    QSignalSpy set(confirm, &Confirm::resSet);
    QSignalSpy cancel(confirm, &Confirm::resCancel);
    QCOMPARE(QApplication::focusWidget(), confirm->findChild<QWidget *>(QStringLiteral("btnCancel")));
    // The key goes to whatever has the focus, which is Cancel here. For an ordinary confirm,
    // Return accepts, as keysAnswerTheDialog() shows, so setDestructive() changes the keyboard
    // answer as well as the look.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(set.size(), 0);
    QCOMPARE(cancel.size(), 1);
}

// ---- List selector ----

void tst_Dialogs::listPayloads_data()
{
    QTest::addColumn<QString>("listType");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("id"); // null = not set
    QTest::newRow("expense type") << "etype" << 1 << "Taxi" << "5";
    QTest::newRow("trip") << "trip" << 2 << "Rome" << "3";
    QTest::newRow("plan form trip") << "atrip" << 0 << "Lisbon" << "7";
    QTest::newRow("contacts: Select All") << "ctrip" << 0 << "Select All" << "0";
    QTest::newRow("contacts: a trip") << "ctrip" << 1 << "Lisbon" << "7";
    QTest::newRow("home currency: whole text") << "hcurr" << 1 << "USD - US Dollar" << "12";
    QTest::newRow("paid currency") << "pcurr" << 0 << "EUR - Euro" << "4";
    QTest::newRow("month") << "month" << 2 << "March" << QString();
    QTest::newRow("day") << "day" << 28 << "29" << QString();
    QTest::newRow("year") << "year" << 13 << "2013" << QString();
}

// Fills the selector with the kind of record that belongs to the list type, taps one row, and
// checks label and id in the event. The display field names the member that supplies the visible
// text and the reported label.
void tst_Dialogs::listPayloads()
{
    QFETCH(QString, listType);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, id);

    QPointer<ListSelector> selector = new ListSelector;
    selector->setListType(listType);
    selector->setListTitle(QStringLiteral("Select"));
    const QList<AllTripDetails> trips = {trip(7, "Lisbon"), trip(9, "Paris"), trip(3, "Rome")};
    if (listType == "etype") {
        selector->setListSource(QList<ExpenseType>{expenseType(2, "Food"), expenseType(5, "Taxi")});
        selector->setDisplayField("expDesc");
    } else if (listType.endsWith("trip")) {
        QList<AllTripDetails> source = trips;
        if (listType == "ctrip")
            source.prepend(trip(0, "Select All"));
        selector->setListSource(source);
        selector->setDisplayField("title");
    } else if (listType.endsWith("curr")) {
        selector->setListSource(QList<Currency>{currency(4, "EUR", "Euro"),
                                                currency(12, "USD", "US Dollar")});
        selector->setDisplayField("curName");
    } else {
        // February 2012 is used because it has 29 days, so row 28 exists and reads "29". The years
        // start at 2000, which puts 2013 at row 13.
        const QList<ChoiceRow> rows = listType == "month" ? ViewHelpers::getMonths()
                                      : listType == "day" ? ViewHelpers::getDays("February", "2012")
                                                          : ViewHelpers::getYears(2000);
        selector->setListSource(rows);
        selector->setDisplayField("Name");
    }
    QSignalSpy set(selector.data(), &ListSelector::listSelectorSet);
    QSignalSpy cancel(selector.data(), &ListSelector::listSelectorCancel);
    selector->open(window.get());

    clickRow(selector, row);
    QCOMPARE(set.size(), 1);
    QCOMPARE(cancel.size(), 0);
    const auto e = set.at(0).at(0).value<ListSelectorEvent>();
    QCOMPARE(e.type, QStringLiteral("listSelectorSet"));
    QCOMPARE(e.resultLabel, label);
    QCOMPARE(e.resultID, id);
    // A null and an empty QString compare equal, so whether an id was set at all needs a check of
    // its own.
    QCOMPARE(e.resultID.isNull(), id.isNull());
    QVERIFY(!selector->isOpen());
    flushDeletes();
    QVERIFY(!selector);
}

// Opening a list must not preselect a row, and the label for an empty list must stay hidden as
// long as there are rows.
void tst_Dialogs::listShowsDisplayFieldWithNoSelection()
{
    auto *selector = new ListSelector;
    selector->setListType("tcurr");
    selector->setListTitle("Select a Foreign Currency");
    selector->setListSource(QList<Currency>{currency(4, "EUR", "Euro"), currency(12, "USD", "US Dollar")});
    selector->setDisplayField("curName");
    selector->open(window.get());
    auto *list = selector->findChild<QListView *>("lstItems");
    QCOMPARE(selector->findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Select a Foreign Currency"));
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("USD - US Dollar"));
    QVERIFY(!list->selectionModel()->hasSelection());
    QVERIFY(list->isVisible());
    QVERIFY(!selector->findChild<QLabel *>("lblEmpty")->isVisible());
}

// With no rows there is nothing to choose, so neither a direct setResult(0) nor a tap in the
// middle may send a result or close the dialog. Cancel is the way out, and its event carries a
// null id and label.
void tst_Dialogs::emptyListOnlyCancels()
{
    QPointer<ListSelector> selector = new ListSelector;
    selector->setListType("trip");
    selector->setListTitle("Select a Trip");
    selector->setListSource(QList<AllTripDetails>{});
    selector->setDisplayField("title");
    QSignalSpy set(selector.data(), &ListSelector::listSelectorSet);
    QSignalSpy cancel(selector.data(), &ListSelector::listSelectorCancel);
    selector->open(window.get());
    QCOMPARE(selector->findChild<QListView *>("lstItems")->model()->rowCount(), 0);
    QVERIFY(selector->findChild<QLabel *>("lblEmpty")->isVisible());
    selector->setResult(0);
    // Clicking through the window handle lets Qt find the widget under the point, just as for a
    // real tap, rather than naming the receiver.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf(selector));
    QVERIFY(selector->isOpen());

    click(selector, "btnCancel");
    QCOMPARE(set.size(), 0);
    QCOMPARE(cancel.size(), 1);
    const auto e = cancel.at(0).at(0).value<ListSelectorEvent>();
    QCOMPARE(e.type, QStringLiteral("listSelectorCancel"));
    QVERIFY(e.resultID.isNull());
    QVERIFY(e.resultLabel.isNull());
    flushDeletes();
    QVERIFY(!selector);
}

// The result is sent while the selector is still open, so a handler can open the next dialog at
// once. For a moment the layer holds both; when the selector leaves, the pop-up keeps the layer
// visible, and removing that one hides it.
void tst_Dialogs::listReportsBeforeClosing()
{
    auto *selector = new ListSelector;
    selector->setListType("month");
    selector->setListSource(ViewHelpers::getMonths());
    selector->setDisplayField("Name");
    QPointer<Popup> next;
    bool openDuringHandler = false;
    connect(selector, &ListSelector::listSelectorSet, this, [&](const ListSelectorEvent &) {
        openDuringHandler = selector->isOpen();
        next = new Popup;
        next->setMessage("Opened by the set handler");
        next->open(window.get());
    });
    selector->open(window.get());
    clickRow(selector, 4);
    QVERIFY(openDuringHandler);
    QVERIFY(next && next->isOpen());
    auto *layer = PopupLayer::forWindow(window.get());
    QVERIFY(layer->isVisible());
    // This deletes the selector for good. The layer must not take the deletion of a dialog that
    // has already closed as a reason to hide while another is open.
    flushDeletes();
    QVERIFY(layer->isVisible()); // the pop-up it opened is still up
    next->remove();
    QVERIFY(!layer->isVisible());
}

void tst_Dialogs::listRowsAreTouchFriendly()
{
    auto *selector = new ListSelector;
    selector->setListType("year");
    selector->setListSource(ViewHelpers::getYears(2000));
    selector->setDisplayField("Name");
    selector->open(window.get());
    auto *list = selector->findChild<QListView *>("lstItems");
    QVERIFY(QScroller::hasScroller(list->viewport()));
    // At 44 pixels or more a row, 51 years need at least 2244 pixels, far more than the 720 pixel
    // window, so the list has to scroll.
    QVERIFY(list->visualRect(list->model()->index(0, 0)).height() >= 44);
    // 51 years do not fit: the list fills the window and scrolls, the last year reachable.
    QVERIFY(selector->height() <= window->height());
    QVERIFY(selector->height() > window->height() / 2);
    QSignalSpy set(selector, &ListSelector::listSelectorSet);
    clickRow(selector, 50);
    QCOMPARE(set.at(0).at(0).value<ListSelectorEvent>().resultLabel, QStringLiteral("2050"));
}

// The typed text matches anywhere in the row and regardless of case: "jpy" finds the code JPY, and
// "dollar" finds two names. An empty filter leaves the whole list in its order.
void tst_Dialogs::currencyListFiltersAsOneTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("code") << "jpy" << QStringList{"JPY - Japanese Yen"};
    QTest::newRow("part of a name") << "dollar" << QStringList{"CAD - Canadian Dollar", "USD - US Dollar"};
    QTest::newRow("nothing typed") << ""
                                   << QStringList{"CAD - Canadian Dollar", "JPY - Japanese Yen", "USD - US Dollar"};
}

// Reads the rows back from the list's own model after typing, then taps the last one left, to
// prove that the shown position is mapped back to the right record.
void tst_Dialogs::currencyListFiltersAsOneTypes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    auto *selector = new ListSelector;
    selector->setListType(QStringLiteral("pcurr"));
    selector->setListSource(QList<Currency>{currency(1, "CAD", "Canadian Dollar"), currency(2, "JPY", "Japanese Yen"),
                                            currency(3, "USD", "US Dollar")});
    selector->setDisplayField(QStringLiteral("curName"));
    QSignalSpy set(selector, &ListSelector::listSelectorSet);
    selector->open(window.get());
    auto *filter = selector->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QVERIFY(filter->isVisible());
    QTest::keyClicks(filter, typed);
    const QAbstractItemModel *shown = selector->findChild<QListView *>(QStringLiteral("lstItems"))->model();
    QStringList texts;
    for (int row = 0; row < shown->rowCount(); ++row)
        texts << shown->index(row, 0).data().toString();
    QCOMPARE(texts, rows);
    // The row tapped is the one shown, not the one at that place in the whole list.
    clickRow(selector, rows.size() - 1);
    QCOMPARE(set.size(), 1);
    const auto e = set.first().first().value<ListSelectorEvent>();
    QCOMPARE(e.resultLabel, rows.last());
}

// The clear button stands inside the field, off its rounded border, and empties it.
void tst_Dialogs::filterClearButtonSitsInsideTheField()
{
    auto *selector = new ListSelector;
    selector->setListType(QStringLiteral("pcurr"));
    selector->setListSource(QList<Currency>{currency(1, "CAD", "Canadian Dollar"), currency(2, "JPY", "Japanese Yen")});
    selector->setDisplayField(QStringLiteral("curName"));
    selector->open(window.get());
    auto *filter = selector->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QTest::keyClicks(filter, QStringLiteral("jp"));
    QToolButton *clear = nullptr;
    for (QToolButton *button : filter->findChildren<QToolButton *>()) {
        // A line edit may hold more than one tool button, so the one that is visible after typing
        // is taken as the clear button.
        if (button->isVisible())
            clear = button;
    }
    QVERIFY(clear);
    // Ten pixels of rounded corner at each end, the border above and below.
    const QRect inside = filter->rect().adjusted(10, 2, -10, -2);
    QVERIFY2(inside.contains(clear->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5 wide")
                                                                 .arg(clear->x()).arg(clear->y())
                                                                 .arg(clear->width()).arg(clear->height())
                                                                 .arg(filter->width())));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(filter->text(), QString());
    // Emptying the field must also lift the filter, so both currencies are back in the list.
    QCOMPARE(selector->findChild<QListView *>(QStringLiteral("lstItems"))->model()->rowCount(), 2);
    QVERIFY(!clear->isVisible());
}

// ---- Date picker ----

void tst_Dialogs::stepping_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDateTime>("result");
    QTest::newRow("day +1 into March") << at(2013, 2, 28) << "btnIncDay" << at(2013, 3, 1);
    QTest::newRow("day +1 leap February") << at(2012, 2, 28) << "btnIncDay" << at(2012, 2, 29);
    QTest::newRow("day -1 into last year") << at(2013, 1, 1) << "btnDecDay" << at(2012, 12, 31);
    QTest::newRow("month +1 from 31 January") << at(2013, 1, 31) << "btnIncMonth" << at(2013, 3, 3);
    QTest::newRow("month +1 from 31 January, leap") << at(2012, 1, 31) << "btnIncMonth" << at(2012, 3, 2);
    QTest::newRow("month +1 from 31 May") << at(2013, 5, 31) << "btnIncMonth" << at(2013, 7, 1);
    QTest::newRow("month -1 from 31 March") << at(2013, 3, 31) << "btnDecMonth" << at(2013, 3, 3);
    QTest::newRow("month -1 from January") << at(2013, 1, 15) << "btnDecMonth" << at(2012, 12, 15);
    QTest::newRow("year +1 from 29 February") << at(2012, 2, 29) << "btnIncYear" << at(2013, 3, 1);
    QTest::newRow("year -1 from 29 February") << at(2012, 2, 29) << "btnDecYear" << at(2011, 3, 1);
    QTest::newRow("hour -1 at midnight") << at(2013, 1, 1, 0, 0) << "btnDecHour" << at(2012, 12, 31, 23, 0);
    QTest::newRow("minute +1 at year end") << at(2013, 12, 31, 23, 59) << "btnIncMin" << at(2014, 1, 1, 0, 0);
    QTest::newRow("hour +1 at 23") << at(2013, 6, 30, 23, 10) << "btnIncHour" << at(2013, 7, 1, 0, 10);
    QTest::newRow("minute -1 at 00") << at(2013, 3, 1, 0, 0) << "btnDecMin" << at(2013, 2, 28, 23, 59);
}

// After one step the date, the public fields, the labels and the event sent on accept must tell
// the same story. A step that updated just some of them would show one date and report another.
void tst_Dialogs::stepping()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, button);
    QFETCH(QDateTime, result);
    auto *picker = new DatePicker;
    // The hour and minute buttons are visible only with the time shown, and click() refuses hidden
    // buttons, so the rows stepping those parts need this.
    picker->setShowTime(true);
    picker->setCurrentDate(start);
    QSignalSpy set(picker, &DatePicker::datePickerSet);
    picker->open(window.get());
    click(picker, button);
    QCOMPARE(picker->currentDate(), result);
    QCOMPARE(picker->day, result.date().day());
    // The month field counts from 0 while QDate counts from 1: a result in March is stored as 2.
    QCOMPARE(picker->month, result.date().month() - 1);
    QCOMPARE(picker->year, result.date().year());
    QCOMPARE(picker->hour, result.time().hour());
    QCOMPARE(picker->min, result.time().minute());
    QCOMPARE(picker->findChild<QLabel *>("lblDay")->text(), QString::number(result.date().day()));
    QCOMPARE(picker->findChild<QLabel *>("lblYear")->text(), QString::number(result.date().year()));
    QCOMPARE(picker->findChild<QLabel *>("lblMin")->text(), DatePicker::zeroPad(result.time().minute(), 2));
    click(picker, "btnAccept");
    QCOMPARE(set.size(), 1);
    const auto e = set.at(0).at(0).value<DatePickerEvent>();
    QCOMPARE(e.type, QStringLiteral("datePickerSet"));
    QCOMPARE(e.date, result);
}

// The picker works in whole minutes. A start of 09:05:37.123 must come back as 09:05:00.000 even
// if no button was pressed, so dropping the seconds cannot be left to the step code.
void tst_Dialogs::acceptWithoutStepZeroesSeconds()
{
    auto *picker = new DatePicker;
    picker->setShowTime(true);
    picker->setCurrentDate(QDateTime(QDate(2013, 3, 5), QTime(9, 5, 37, 123), Qt::LocalTime));
    QSignalSpy set(picker, &DatePicker::datePickerSet);
    picker->open(window.get());
    click(picker, "btnAccept");
    QCOMPARE(set.at(0).at(0).value<DatePickerEvent>().date, at(2013, 3, 5, 9, 5));
}

// Hiding the time folds its columns to width 0 but keeps the hour and minute in the picker.
// Stepping 31 January 14:45 by a month gives 3 March 14:45, so a date-only edit does not wipe out
// the time of day.
void tst_Dialogs::hiddenTimeKeepsHourAndMinute()
{
    auto *picker = new DatePicker;
    picker->setShowTime(false);
    picker->setCurrentDate(at(2013, 1, 31, 14, 45));
    QSignalSpy set(picker, &DatePicker::datePickerSet);
    picker->open(window.get());
    QCOMPARE(picker->wdt, 0);
    QCOMPARE(picker->gap, 0);
    QVERIFY(!picker->findChild<QWidget *>("btnIncHour")->isVisible());
    QVERIFY(!picker->findChild<QWidget *>("btnDecMin")->isVisible());
    click(picker, "btnIncMonth");
    click(picker, "btnAccept");
    QCOMPARE(set.at(0).at(0).value<DatePickerEvent>().date, at(2013, 3, 3, 14, 45));

    // This picker is never opened, so the sizes of its columns have to come from setShowTime()
    // itself and not from a layout pass on showing.
    DatePicker withTime;
    withTime.setShowTime(true);
    QCOMPARE(withTime.wdt, 60);
    QCOMPARE(withTime.gap, 10);
    QCOMPARE(withTime.findChild<QWidget *>("colHour")->width(), 60);
    QCOMPARE(withTime.findChild<QWidget *>("colMin")->maximumWidth(), 60);
}

// Going back a month from 31 March gives "31 February", which rolls forward to 3 March. The month
// label therefore still reads "Mar" although the step took effect, and the day label and the
// preview are what show the change.
void tst_Dialogs::monthStepCanLeaveMonthShown()
{
    auto *picker = new DatePicker;
    picker->setCurrentDate(at(2013, 3, 31));
    picker->open(window.get());
    QCOMPARE(picker->findChild<QLabel *>("lblMonth")->text(), QStringLiteral("Mar"));
    click(picker, "btnDecMonth");
    QCOMPARE(picker->findChild<QLabel *>("lblMonth")->text(), QStringLiteral("Mar"));
    QCOMPARE(picker->findChild<QLabel *>("lblDay")->text(), QStringLiteral("3"));
    QVERIFY(picker->findChild<QLabel *>("lblPreview")->text().contains("March 3, 2013"));
}

// Two steps take the picker from 1 June 2013 to 2 June 2014, yet the cancel event carries a null
// date, so a handler cannot take the abandoned value for a choice.
void tst_Dialogs::cancelGivesNoDate()
{
    const QDateTime fieldValue = at(2013, 6, 1, 8, 0);
    QPointer<DatePicker> picker = new DatePicker;
    picker->setCurrentDate(fieldValue);
    QSignalSpy set(picker.data(), &DatePicker::datePickerSet);
    QSignalSpy cancel(picker.data(), &DatePicker::datePickerCancel);
    picker->open(window.get());
    click(picker, "btnIncDay");
    click(picker, "btnIncYear");
    click(picker, "btnCancel");
    QCOMPARE(set.size(), 0);
    QCOMPARE(cancel.size(), 1);
    const auto e = cancel.at(0).at(0).value<DatePickerEvent>();
    QCOMPARE(e.type, QStringLiteral("datePickerCancel"));
    QVERIFY(e.date.isNull());
    QCOMPARE(fieldValue, at(2013, 6, 1, 8, 0));
    flushDeletes();
    QVERIFY(!picker);
}

// An invalid start date falls back to the current time from Clock. The comparison is exact, so it
// depends on both readings of Clock::now() giving the same value.
void tst_Dialogs::invalidStartIsNow()
{
    DatePicker picker;
    picker.setCurrentDate(QDateTime());
    QCOMPARE(picker.currentDate(), Clock::now());
}

// Both rows aim at 02:30 on 31 March 2013: one from 01:30 by an hour, the other from the day
// before by a day. That time falls in the gap, and moving past it by the same hour gives 03:30,
// the result both share.
void tst_Dialogs::stepIntoSkippedHourMovesPastIt_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("button");
    // In Berlin the clocks went from 02:00 to 03:00 on 31 March 2013.
    QTest::newRow("hour +1") << at(2013, 3, 31, 1, 30) << "btnIncHour";
    QTest::newRow("day +1") << at(2013, 3, 30, 2, 30) << "btnIncDay";
}

// A wall time the clocks skip does not exist; the step lands after the gap, not on today.
void tst_Dialogs::stepIntoSkippedHourMovesPastIt()
{
    // qgetenv() gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing, which lets the guard below restore either state.
    const QByteArray zone = qgetenv("TZ");
    // A failed check returns from the test at once, so the zone is put back by a guard and not by
    // a last line. Otherwise later tests would go on running in Berlin time.
    const auto restore = qScopeGuard([zone] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "Europe/Berlin");
    // The C library keeps its own copy of the zone rules; tzset() makes it read the changed
    // variable.
    tzset();
    QFETCH(QDateTime, start);
    QFETCH(QString, button);
    auto *picker = new DatePicker;
    picker->setShowTime(true);
    // The table was filled before the zone changed. Building the start again from its parts keeps
    // the wall time written in the table and lets its offset be worked out for Berlin.
    picker->setCurrentDate(at(start.date().year(), start.date().month(), start.date().day(),
                              start.time().hour(), start.time().minute()));
    QSignalSpy set(picker, &DatePicker::datePickerSet);
    picker->open(window.get());
    click(picker, button);
    QCOMPARE(picker->findChild<QLabel *>("lblDay")->text(), QStringLiteral("31"));
    QCOMPARE(picker->findChild<QLabel *>("lblHour")->text(), QStringLiteral("03"));
    QCOMPARE(picker->findChild<QLabel *>("lblMin")->text(), QStringLiteral("30"));
    click(picker, "btnAccept");
    const QDateTime date = set.at(0).at(0).value<DatePickerEvent>().date;
    QCOMPARE(date.date(), QDate(2013, 3, 31));
    QCOMPARE(date.time(), QTime(3, 30));
}

// The width is a minimum: 5 becomes "05", but 2013 at width 2 stays "2013" and is not cut. Zero is
// padded like any other number, to "00".
void tst_Dialogs::zeroPad_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 5 << 2 << "05";
    QTest::newRow("long enough") << 12 << 2 << "12";
    QTest::newRow("longer than width") << 2013 << 2 << "2013";
    QTest::newRow("zero") << 0 << 2 << "00";
    QTest::newRow("wider") << 7 << 4 << "0007";
}

void tst_Dialogs::zeroPad()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(DatePicker::zeroPad(value, width), text);
}

// Up and down step the selected part, left and right choose it, and the choice wraps round. From 5
// March 2013: Up gives 6 March, Left and Down give 6 February, and Left and Up give 6 February
// 2014, with 09:30 kept throughout.
void tst_Dialogs::arrowKeysStepThePicker()
{
    auto *picker = new DatePicker;
    picker->setCurrentDate(at(2013, 3, 5, 9, 30));
    picker->open(window.get());
    // The keys all go to the widget that has the focus on opening; the test fails early if that
    // lies outside the picker.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && picker->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Up); // the day first
    QCOMPARE(picker->currentDate(), at(2013, 3, 6, 9, 30));
    QTest::keyClick(focus, Qt::Key_Left); // the month
    QTest::keyClick(focus, Qt::Key_Down);
    QCOMPARE(picker->currentDate(), at(2013, 2, 6, 9, 30));
    QTest::keyClick(focus, Qt::Key_Left); // round to the year
    QTest::keyClick(focus, Qt::Key_Up);
    QCOMPARE(picker->currentDate(), at(2014, 2, 6, 9, 30));
}

// ---- Options menu ----

void tst_Dialogs::optionsEntries_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("views");
    QTest::newRow("trip row") << "trips" << true;
    QTest::newRow("trip expense row") << "texps" << false;
    QTest::newRow("expense type row") << "expty" << false;
    QTest::newRow("plan row") << "plans" << false;
}

// Hiding an entry is not enough, since its space has to go too. The size of the two view entries
// and the distance between title and edit entry are checked for that reason.
void tst_Dialogs::optionsEntries()
{
    QFETCH(QString, source);
    QFETCH(bool, views);
    auto *options = new Options;
    options->setSource(source);
    options->open(window.get());
    QCOMPARE(options->findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Options"));
    auto *edit = options->findChild<QWidget *>("optEdit");
    QVERIFY(edit->isVisible());
    QVERIFY(options->findChild<QWidget *>("optDelete")->isVisible());
    QVERIFY(options->findChild<QWidget *>("btnClose")->isVisible());
    for (const char *name : {"optViewExp", "optViewPlan"}) {
        auto *entry = options->findChild<QWidget *>(name);
        QCOMPARE(entry->isVisible(), views);
        QCOMPARE(entry->height(), views ? 50 : 0);
        if (views)
            QCOMPARE(entry->width(), edit->width());
        else
            QCOMPARE(entry->maximumWidth(), 0);
    }
    // Without the view entries, edit sits right under the title: no empty space.
    auto *title = options->findChild<QWidget *>("lblTitle");
    const int gap = edit->y() - title->geometry().bottom();
    // Two entries of 50 pixels each lie between title and edit entry, so with the spacing the gap
    // is more than 100. With both folded to height 0, less than 40 may remain.
    if (views)
        QVERIFY(gap > 100);
    else
        QVERIFY2(gap < 40, qPrintable(QString::number(gap)));
}

// A trip id of 0 in the table means that the test never calls setTripId(), and the event must then
// report 0.
void tst_Dialogs::optionsPayloads_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("tripId");
    QTest::addColumn<QString>("option");
    QTest::newRow("trip: view expenses") << "trips" << 12 << "optViewExp";
    QTest::newRow("trip: view plans") << "trips" << 12 << "optViewPlan";
    QTest::newRow("trip: edit") << "trips" << 12 << "optEdit";
    QTest::newRow("trip: delete") << "trips" << 12 << "optDelete";
    QTest::newRow("expense: edit, no trip id") << "texps" << 0 << "optEdit";
    QTest::newRow("expense type: delete") << "expty" << 0 << "optDelete";
    QTest::newRow("plan: edit") << "plans" << 31 << "optEdit";
}

// The event carries back what the caller needs to act on the choice: the object name of the entry
// pressed as the option, together with the source and trip id set before opening.
void tst_Dialogs::optionsPayloads()
{
    QFETCH(QString, source);
    QFETCH(int, tripId);
    QFETCH(QString, option);
    QPointer<Options> options = new Options;
    if (tripId != 0)
        options->setTripId(tripId);
    options->setSource(source);
    QSignalSpy set(options.data(), &Options::optionSet);
    QSignalSpy cancel(options.data(), &Options::optionCancel);
    options->open(window.get());
    click(options, option);
    QCOMPARE(set.size(), 1);
    QCOMPARE(cancel.size(), 0);
    const auto e = set.at(0).at(0).value<OptionsEvent>();
    QCOMPARE(e.type, QStringLiteral("optionSet"));
    QCOMPARE(e.tripId, tripId);
    QCOMPARE(e.option, option);
    QCOMPARE(e.source, source);
    QVERIFY(!options->isOpen());
    flushDeletes();
    QVERIFY(!options);
}

// Closing without a choice sends none of the context. Trip id 12 and source "trips" were set, but
// the cancel event has id 0 and null strings, so a cancel handler has to get those from elsewhere.
void tst_Dialogs::optionsCloseImageCancels()
{
    auto *options = new Options;
    options->setTripId(12);
    options->setSource("trips");
    QSignalSpy set(options, &Options::optionSet);
    QSignalSpy cancel(options, &Options::optionCancel);
    options->open(window.get());
    click(options, "btnClose");
    QCOMPARE(set.size(), 0);
    QCOMPARE(cancel.size(), 1);
    const auto e = cancel.at(0).at(0).value<OptionsEvent>();
    QCOMPARE(e.type, QStringLiteral("optionCancel"));
    QCOMPARE(e.tripId, 0);
    QVERIFY(e.option.isNull());
    QVERIFY(e.source.isNull());
}

// ---- Pop-up layer ----

void tst_Dialogs::layerBlocksInputBehind()
{
    QSignalSpy clicked(behind, &QPushButton::clicked);
    const QPoint onBehind = behind->mapTo(window.get(), behind->rect().center());

    auto *confirm = new Confirm;
    confirm->setMessage("Delete?");
    confirm->open(window.get());
    // The click is given to the window and not to the button. Sent straight to the button it would
    // skip the search for the topmost widget, and the layer would have no part in it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onBehind);
    QCOMPARE(clicked.size(), 0);
    // The focus is forced back to the button, as a program or the Tab key might do. Space would
    // normally press it, so the layer has to stop keys that are headed for widgets behind it.
    behind->setFocus();
    QTest::keyClick(behind, Qt::Key_Space);
    QCOMPARE(clicked.size(), 0);
    QVERIFY(confirm->isOpen());

    confirm->cancelResponse();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onBehind);
    QCOMPARE(clicked.size(), 1);
}

// A window has one layer, found from the window or from any widget inside it, and asking for it
// does not show it. The layer keeps the size of the window and stays visible until the last of its
// dialogs has left.
void tst_Dialogs::layerFollowsWindowAndHidesWhenEmpty()
{
    auto *layer = PopupLayer::forWindow(behind);
    QCOMPARE(PopupLayer::forWindow(window.get()), layer);
    QVERIFY(!layer->isVisible());

    auto *first = new Popup;
    auto *second = new Confirm;
    first->open(behind);
    second->open(behind);
    QVERIFY(layer->isVisible());
    QCOMPARE(layer->geometry(), window->rect());
    resizeWindow(720, 400);
    QCOMPARE(layer->geometry(), window->rect());

    // The confirm leaves first while the pop-up is still open, so hiding the layer at the first
    // closing would be noticed here.
    second->cancelResponse();
    QVERIFY(layer->isVisible());
    first->remove();
    QVERIFY(!layer->isVisible());
}

// A dialog centres itself on opening and then stays put when the window changes size; moving it
// again takes a call to center(). After closing, that call does nothing.
void tst_Dialogs::centringAfterResize()
{
    auto *confirm = new Confirm;
    confirm->setMessage("Are you sure you want to delete\nthis trip?");
    confirm->open(window.get());
    QCOMPARE(centreOf(confirm), window->rect().center());
    const QRect before = confirm->geometry();

    resizeWindow(720, 400);
    QCOMPARE(confirm->geometry(), before); // centred once; the screen re-centres on resize
    confirm->center();
    // Halving odd and even sizes in whole pixels can move the centre by one, so a distance of one
    // pixel is accepted.
    QVERIFY((centreOf(confirm) - window->rect().center()).manhattanLength() <= 1);
    QVERIFY(window->rect().contains(confirm->geometry()));

    confirm->cancelResponse();
    const QRect closed = confirm->geometry();
    resizeWindow(400, 720);
    confirm->center(); // closed: no effect
    QCOMPARE(confirm->geometry(), closed);
}

// Twelve months at 44 pixels or more need at least 528 pixels, but the window is 300 high. The
// list has to give way so that the dialog fits and Cancel remains within it.
void tst_Dialogs::dialogBoundedByWindow()
{
    resizeWindow(320, 300);
    auto *selector = new ListSelector;
    selector->setListType("month");
    selector->setListTitle("Select a Month");
    selector->setListSource(ViewHelpers::getMonths());
    selector->setDisplayField("Name");
    selector->open(window.get());
    QVERIFY(window->rect().contains(selector->geometry()));
    QVERIFY(selector->findChild<QWidget *>("btnCancel")->isVisible());
    // isVisible() stays true for a button laid out beyond the edge of its dialog, so its rectangle
    // is checked as well.
    const QRect cancel = selector->findChild<QWidget *>("btnCancel")->geometry();
    QVERIFY(selector->rect().contains(cancel));
}

// ---- Keyboard and screen readers ----

namespace {

// A dialog of each kind with a title, and the signals its answers give (none for the
// message pop-up, which only closes).
struct Answered {
    PopupDialog *dialog = nullptr;
    std::unique_ptr<QSignalSpy> set;
    std::unique_ptr<QSignalSpy> cancel;
};

// Builds an unopened dialog with its spies already attached, so that no answer can be missed. The
// caller opens it. An unknown kind gives the message pop-up, whose two spies stay null.
Answered makeDialog(const QString &kind)
{
    Answered a;
    if (kind == QLatin1String("confirm")) {
        auto *d = new Confirm;
        d->setTitle(QStringLiteral("Delete Trip"));
        a = {d, std::make_unique<QSignalSpy>(d, &Confirm::resSet), std::make_unique<QSignalSpy>(d, &Confirm::resCancel)};
    } else if (kind == QLatin1String("picker")) {
        auto *d = new DatePicker;
        a = {d, std::make_unique<QSignalSpy>(d, &DatePicker::datePickerSet),
             std::make_unique<QSignalSpy>(d, &DatePicker::datePickerCancel)};
    } else if (kind == QLatin1String("selector")) {
        auto *d = new ListSelector;
        d->setListType(QStringLiteral("trip"));
        d->setListTitle(QStringLiteral("Select a Trip"));
        d->setListSource(QList<AllTripDetails>{trip(1, QStringLiteral("Paris"))});
        d->setDisplayField(QStringLiteral("title"));
        a = {d, std::make_unique<QSignalSpy>(d, &ListSelector::listSelectorSet),
             std::make_unique<QSignalSpy>(d, &ListSelector::listSelectorCancel)};
    } else if (kind == QLatin1String("options")) {
        auto *d = new Options;
        a = {d, std::make_unique<QSignalSpy>(d, &Options::optionSet), std::make_unique<QSignalSpy>(d, &Options::optionCancel)};
    } else {
        auto *d = new Popup;
        d->setMessage(QStringLiteral("Report sent"));
        a.dialog = d;
    }
    return a;
}

} // namespace

// Both the main Return key and the Enter key of the number pad appear, since Qt reports them as
// different keys. For the message rows the last column has no effect, because a message pop-up has
// no answer signals to count.
void tst_Dialogs::keysAnswerTheDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("confirm, Escape cancels") << "confirm" << int(Qt::Key_Escape) << false;
    QTest::newRow("confirm, Return accepts") << "confirm" << int(Qt::Key_Return) << true;
    QTest::newRow("picker, Escape cancels") << "picker" << int(Qt::Key_Escape) << false;
    QTest::newRow("picker, Enter accepts") << "picker" << int(Qt::Key_Enter) << true;
    QTest::newRow("selector, Escape cancels") << "selector" << int(Qt::Key_Escape) << false;
    QTest::newRow("options, Escape cancels") << "options" << int(Qt::Key_Escape) << false;
    QTest::newRow("message, Escape closes") << "message" << int(Qt::Key_Escape) << false;
    QTest::newRow("message, Return closes") << "message" << int(Qt::Key_Return) << false;
}

void tst_Dialogs::keysAnswerTheDialog()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    Answered a = makeDialog(kind);
    a.dialog->open(window.get());
    // Wherever the focus is: in the dialog, or left on the window behind it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!a.dialog->isOpen());
    if (a.set) {
        // Both counts are checked: the expected signal has come once and the opposite one not at
        // all.
        QCOMPARE(a.set->size(), accepted ? 1 : 0);
        QCOMPARE(a.cancel->size(), accepted ? 0 : 1);
    }
    QVERIFY(!window->findChild<PopupLayer *>()->isVisible());
}

// The confirm and the selector are announced by the title given to them, the pop-up by its
// message. The picker and the options menu are given no title in makeDialog(), so they must supply
// their own.
void tst_Dialogs::dialogsAnnounceThemselvesAndTakeFocus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("confirm") << "confirm" << "Delete Trip";
    QTest::newRow("picker") << "picker" << "Choose a Date";
    QTest::newRow("selector") << "selector" << "Select a Trip";
    QTest::newRow("options") << "options" << "Options";
    QTest::newRow("message") << "message" << "Report sent";
}

void tst_Dialogs::dialogsAnnounceThemselvesAndTakeFocus()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    // The focus starts on the button behind, so finding it in the dialog afterwards proves that
    // opening moved it there.
    behind->setFocus();
    Answered a = makeDialog(kind);
    a.dialog->open(window.get());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus == a.dialog || a.dialog->isAncestorOf(focus));
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(a.dialog);
    QVERIFY(shown);
    QCOMPARE(shown->role(), QAccessible::Dialog);
    QCOMPARE(shown->text(QAccessible::Name), name);
    // Every control in it has a name to be read out.
    for (int i = 0; i < shown->childCount(); ++i) {
        QAccessibleInterface *child = shown->child(i);
        const auto *widget = qobject_cast<QWidget *>(child->object());
        const bool control = child->role() == QAccessible::PushButton || child->role() == QAccessible::EditableText;
        if (widget && widget->isVisible() && control)
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(child->object()->objectName()));
    }
}

// The .moc file is included after this because the class with Q_OBJECT is declared in a .cpp file.
// Without that include its meta-object code, from which the test slots are found, would not be
// built in.
VELMORA_TEST_MAIN(tst_Dialogs)
#include "tst_Dialogs.moc"
