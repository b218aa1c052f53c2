/*
 * Walks the whole app once per language and measures the texts it shows against the room they get.
 * Each data row switches the language first and then builds a Visit, which owns the app, opens
 * screen after screen and calls look() on each. look() hands the window to tooWide(), which asks
 * roomFor() for each visible widget's space and compares it with the font's width for the text.
 * Misfits pile up in Visit::problems and are judged only at the end, so one run lists them for all
 * the screens visited.
 */
#include "TestEnvironment.h"

#include "VelmoraApp.h"
#include "model/VelmoraDAO.h"
#include "views/common/ElidedLabel.h"
#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"
#include "views/components/AppLanguage.h"
#include "views/components/Theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Every language's texts on a phone, 400 px wide, in the real fonts: each one-line text fits
// its control and no screen grows the window wider than the phone.
class tst_TranslationWidths : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextFitsOnAPhone_data();
    void everyTextFitsOnAPhone();
};

namespace {

constexpr int PHONE_WIDTH = 400;

// Gives the trips screen one row, which tapFirstRow() needs to reach the trip's expenses and the
// expense form.
void seed()
{
    VelmoraDAO dao;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    trip.tripDate = QStringLiteral("July 4, 2025");
    trip.homeCurrency = QStringLiteral("CAD");
    trip.tripCurrency = QStringLiteral("EUR");
    dao.createTrip(trip);
}

// The room a one-line text has inside its control; -1 where the control wraps, elides or
// shows no text of its own.
int roomFor(QWidget *widget, QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap() || qobject_cast<ElidedLabel *>(label) || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()))
            return -1;
        text = label->text();
        const QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        // QLabel's indent is -1 unless set, so it is clamped: without that, a 100 px label would
        // count as 101.
        return room.width() - std::max(0, label->indent());
    }
    // An icon takes its own width plus a 4 px gap: a 100 px button with a 24 px icon leaves 72 px
    // for its text.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        text = button->text();
        int room = button->contentsRect().width();
        if (!button->icon().isNull() && !text.isEmpty())
            room -= button->iconSize().width() + 4;
        return room;
    }
    // Only the placeholder is measured, because typed text scrolls inside the field while a
    // placeholder that is too long is cut off.
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (!field->text().isEmpty())
            return -1;
        text = field->placeholderText();
        // The style works out the text area from this option, so it needs the field's state and
        // frame width.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        const QRect inner = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QMargins margins = field->textMargins();
        // QLineEdit keeps 2 px beside its text on each side.
        return inner.width() - margins.left() - margins.right() - 2 * 2;
    }
    return -1;
}

QString describe(QWidget *widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

// What does not fit on the screen shown now, one line each.
QStringList tooWide(QWidget *window, const QString &where)
{
    QStringList found;
    if (window->width() > PHONE_WIDTH)
        found.append(QStringLiteral("%1: the window grew to %2 px").arg(where).arg(window->width()));
    // Screens that are not showing are still children of the window, so hidden widgets are passed
    // over.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QString text;
        const int room = roomFor(widget, text);
        // A mnemonic's ampersand is not drawn and must not count towards the width.
        text.remove(QLatin1Char('&'));
        // Each line of a text with breaks has to fit by itself. A widget without a text to check
        // yields one empty line, which is skipped below.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const int needed = widget->fontMetrics().horizontalAdvance(line);
            if (room >= 0 && !line.isEmpty() && needed > room)
                found.append(QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                                 .arg(where, describe(widget), line).arg(needed).arg(room));
        }
    }
    // roomFor() answers -1 for a tab bar, so its labels are measured here, tab by tab.
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisible())
            continue;
        // The bottom tabs write their labels under the icon at 13 px, bold when current.
        QFont label = bar->font();
        label.setPixelSize(13);
        // Bold is the wider case, so a label that passes also fits once its tab is selected.
        label.setBold(true);
        const QFontMetrics metrics(label);
        for (int i = 0; i < bar->count(); ++i) {
            const int needed = metrics.horizontalAdvance(bar->tabText(i));
            const int room = bar->tabRect(i).width() - 4;
            if (needed > room)
                found.append(QStringLiteral("%1: tab \"%2\" needs %3 px, has %4").arg(where, bar->tabText(i)).arg(needed).arg(room));
        }
    }
    return found;
}

class Visit {
public:
    Visit()
    {
        // A window cannot shrink below its layout's minimum, so a text that forces a screen wider
        // shows up as a width above 400.
        app.mainWindow()->resize(PHONE_WIDTH, 720);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    }
    VelmoraApp app;
    QStringList problems;

    void look(const QString &where)
    {
        // Lets pending layout and show events run first; otherwise the old geometry would be
        // measured.
        QCoreApplication::processEvents();
        problems += tooWide(app.mainWindow(), where);
    }
    // Several screens may use the same object name, so the first visible match is taken.
    QWidget *shown(const QString &name) const
    {
        for (QWidget *w : app.mainWindow()->findChildren<QWidget *>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    // A missing control is noted as a problem and the walk goes on.
    void tap(const QString &name)
    {
        if (QWidget *w = shown(name))
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        else
            problems.append(QStringLiteral("not on screen: ") + name);
    }
    void trigger(const QString &action) { app.mainWindow()->findChild<QAction *>(action)->trigger(); }
    void tapFirstRow(const QString &list)
    {
        auto *view = qobject_cast<QListView *>(shown(list));
        if (!view)
            return;
        // On the row's title, away from the menu icon at its end.
        const QRect row = view->visualRect(view->model()->index(0, 0));
        // visualRect() is in viewport coordinates, so the click goes to the viewport. In a 390 px
        // row it lands 130 px from the left, clear of both ends, as a right-to-left language swaps
        // them.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(row.left() + row.width() / 3, row.center().y()));
    }
    void tab(int index)
    {
        app.tabs()->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    // Back out of a form or a screen above, as the Escape key does.
    void back()
    {
        // The key goes to the focused widget, as a real key press would, or to the window when
        // nothing has the focus.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : app.mainWindow(), Qt::Key_Escape);
    }
};

} // namespace

// The app's own font and styles, as it starts with them.
void tst_TranslationWidths::initTestCase()
{
    // Must come before any widths are measured, as they depend on the font and styles.
    QApplication::setFont(TabView::defaultFont());
    Theme::initialize(*qApp);
}

void tst_TranslationWidths::init()
{
    // Emptied before seeding, so that each language starts with the same single trip.
    TestEnvironment::freshDatabase();
    seed();
}

void tst_TranslationWidths::cleanup()
{
    // The language and default locale belong to the whole process, so they are reset after each
    // row, failed ones included.
    AppLanguage::apply(*qApp, QLocale(QLocale::English));
    QLocale::setDefault(QLocale::c());
}

void tst_TranslationWidths::everyTextFitsOnAPhone_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : AppLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void tst_TranslationWidths::everyTextFitsOnAPhone()
{
    QFETCH(QString, code);
    AppLanguage::apply(*qApp, QLocale(code));
    // Built after the language is applied, so that the screens are created with its texts.
    Visit v;
    v.look(QStringLiteral("trips"));
    v.trigger(QStringLiteral("mnuAdd"));
    v.look(QStringLiteral("trip form"));
    v.back();
    v.tapFirstRow(QStringLiteral("lstTrips"));
    v.look(QStringLiteral("trip expenses"));
    v.tap(QStringLiteral("btnAddTripExp"));
    v.look(QStringLiteral("expense form"));
    v.back();
    // The first step back leaves the expense form, the second the trip's expenses.
    v.back();
    v.trigger(QStringLiteral("mnuManExpTyp"));
    v.look(QStringLiteral("expense types"));

    v.tab(VelmoraApp::PlannerTab);
    v.look(QStringLiteral("plans"));
    v.tab(VelmoraApp::ReportsTab);
    v.look(QStringLiteral("reports"));
    v.tab(VelmoraApp::UtilitiesTab);
    v.look(QStringLiteral("packing list"));
    for (const char *panel : {"mnuLinks", "mnuContacts", "mnuCurrExc"}) {
        v.trigger(QString::fromLatin1(panel));
        v.look(QString::fromLatin1(panel));
    }
    QVERIFY2(v.problems.isEmpty(), qPrintable(v.problems.join(QLatin1Char('\n'))));
}

VELMORA_TEST_MAIN(tst_TranslationWidths)
#include "tst_TranslationWidths.moc"
