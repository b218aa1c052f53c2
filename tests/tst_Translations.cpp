#include "TestEnvironment.h"

#include "ExpensesScreenDriver.h"
#include "views/expenses/DateField.h"
#include "views/expenses/TripForm.h"
#include "VelmoraApp.h"
#include "platform/Settings.h"
#include "views/common/CurrencyName.h"
#include "views/common/RowDelegate.h"
#include "views/components/AppLanguage.h"
#include "views/components/Theme.h"
#include "views/common/SpendingDayBars.h"
#include "views/expenses/SimpleCalculator.h"
#include "views/common/IconButton.h"
#include "views/helpers/ExpenseTypeName.h"
#include "trips/RateDate.h"
#include "trips/TypedAmount.h"
#include "views/common/NumberFormat.h"
#include "views/common/PlanWhenText.h"
#include "views/expenses/ExpensesView.h"
#include "views/planner/PlanForm.h"
#include "views/helpers/ViewHelpers.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QDir>
#include <QInputMethodEvent>
#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QListView>
#include <QToolButton>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// The app in German and French: its own texts and Qt's, numbers and dates as the language
// writes them, and the fixed texts that stored data relies on left as they are.
class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void englishNeedsNoTranslation();
    void storedTextsStayAsTheyAre_data();
    void storedTextsStayAsTheyAre();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void namesAndDatesFollowTheLanguage();
    void chosenLanguageRebuildsTheScreens();
    void arabicMirrorsTheScreens();
    void rightToLeftMirrorsArrowsAndChartsButNotTheKeypad();

private:
    void useLocale(QLocale::Language language);
    QList<QTranslator *> installed() const;
};

void tst_Translations::init()
{
    TestEnvironment::freshDatabase();
}

void tst_Translations::cleanup()
{
    for (QTranslator *translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Settings::setLanguage(QString());
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QList<QTranslator *> tst_Translations::installed() const
{
    // Finds the translators as children of the application, so installTranslations has to give
    // them that parent; otherwise cleanup would miss them.
    return qApp->findChildren<QTranslator *>();
}

void tst_Translations::useLocale(QLocale::Language language)
{
    // The default locale governs how numbers and dates are written, the translators govern the
    // texts. Setting one alone would give a mixed result.
    QLocale::setDefault(QLocale(language));
    QVERIFY(VelmoraApp::installTranslations(*qApp, QLocale(language)));
}

void tst_Translations::textsFollowTheLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("qtCancel");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    QTest::newRow("German") << QLocale::German << "Ausgaben" << "Abbrechen" << "5. März 2001" << "1.234,50";
    QTest::newRow("French") << QLocale::French << "Dépenses" << "Annuler" << "5 mars 2001"
                            << QStringLiteral("1\u202f234,50");
    QTest::newRow("Spanish") << QLocale::Spanish << "Gastos" << "Cancelar" << "5 de marzo de 2001" << "1234,50";
    QTest::newRow("Italian") << QLocale::Italian << "Spese" << "Annulla" << "5 marzo 2001" << "1.234,50";
}

void tst_Translations::textsFollowTheLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, title);
    QFETCH(QString, qtCancel);
    QFETCH(QString, date);
    QFETCH(QString, amount);
    useLocale(language);
    ExpensesView view;
    QCOMPARE(view.title(), title);
    // Qt's own texts come along (the buttons of its file dialog and message boxes).
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    // The input is the stored English form; it is parsed as such and only then written in the
    // current language.
    QCOMPARE(ViewHelpers::shownDate(QStringLiteral("March 5, 2001")), date);
    QCOMPARE(NumberFormat::amount(1234.5), amount);
}

void tst_Translations::englishNeedsNoTranslation()
{
    // For English the call returns false, and dates come out in the form they are stored in.
    QVERIFY(!VelmoraApp::installTranslations(*qApp, QLocale(QLocale::English)));
    QCOMPARE(ViewHelpers::shownDate(QStringLiteral("March 5, 2001")), QStringLiteral("March 5, 2001"));
}

void tst_Translations::storedTextsStayAsTheyAre_data()
{
    textsFollowTheLanguage_data();
}

void tst_Translations::storedTextsStayAsTheyAre()
{
    QFETCH(QLocale::Language, language);
    useLocale(language);
    // What the store and the filters match against is always English.
    QCOMPARE(ViewHelpers::formatDateText(QDate(2001, 3, 5)), QStringLiteral("March 5, 2001"));
    QCOMPARE(ViewHelpers::monthNames().first(), QStringLiteral("January"));
    QCOMPARE(PlanWhenText::format(QDateTime(QDate(2012, 3, 5), QTime(14, 30))), QStringLiteral("March 5, 2012 14:30"));
    QCOMPARE(ViewHelpers::PLACEHOLDER_MONTH, QStringLiteral("Month"));
}

namespace {

// How many plural forms each language has in Qt's rules.
int pluralForms(const QString &code)
{
    static const QHash<QString, int> forms = {{QStringLiteral("ja"), 1}, {QStringLiteral("zh_CN"), 1},
                                              {QStringLiteral("tr"), 1}, {QStringLiteral("pl"), 3},
                                              {QStringLiteral("ar"), 6}};
    return forms.value(code, 2);
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression mark(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : mark.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// Each message of a translation file as "context / source".
QSet<QString> messagesOf(const QString &path)
{
    QFile file(path);
    QSet<QString> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            found.insert(context + QStringLiteral(" / ") + xml.readElementText());
    }
    return found;
}

} // namespace

// Data-driven over the translation files in the source tree, so each language is checked
// as soon as its file is there.
void tst_Translations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(VELMORA_SOURCE_DIR "/translations"));
    for (const QString &file : folder.entryList({QStringLiteral("velmora_*.ts")}, QDir::Files))
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void tst_Translations::everyTextIsTranslated()
{
    QFETCH(QString, path);
    const QString code = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    // The file as lupdate makes it from today's sources, so a text added to the code but never
    // brought into the file counts as unfinished, and one gone from the code as vanished.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString updated = work.filePath(QFileInfo(path).fileName());
    QVERIFY(QFile::copy(path, updated));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VELMORA_LUPDATE_BIN),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(VELMORA_SOURCE_DIR "/src"), QStringLiteral("-ts"), updated});
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    const QStringList vanished = messagesOf(path).subtract(messagesOf(updated)).values();
    QVERIFY2(vanished.isEmpty(), qPrintable(QStringLiteral("No longer in the code (run scripts/update-translations.sh):\n")
                                            + vanished.join(QLatin1Char('\n'))));
    QFile file(updated);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context, source;
    QStringList forms;
    bool numerus = false;
    int messages = 0;
    int finished = 0;
    QStringList notDone;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            forms.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type.isEmpty())
                ++finished;
            else
                notDone.append(QStringLiteral("%1 / %2: %3").arg(context, source, type));
            if (!numerus)
                forms.append(xml.readElementText());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms.append(xml.readElementText());
        else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ++messages;
            if (!notDone.isEmpty() && notDone.last().startsWith(context + QStringLiteral(" / ") + source + QLatin1Char(':')))
                continue;
            const QString where = context + QStringLiteral(" / ") + source;
            QCOMPARE_GE(forms.size(), 1);
            if (numerus)
                QVERIFY2(forms.size() == pluralForms(code), qPrintable(where));
            for (const QString &form : std::as_const(forms)) {
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(placeholders(form) == placeholders(source), qPrintable(where + QStringLiteral(" → ") + form));
            }
        }
    }
    QVERIFY(!xml.hasError());
    QCOMPARE_GT(messages, 300);
    // A file the lupdate run set up, whose translation has not come in yet.
    if (finished == 0)
        QSKIP("Not translated yet");
    QVERIFY2(notDone.isEmpty(), qPrintable(QStringLiteral("Not translated in %1:\n").arg(code) + notDone.join(QLatin1Char('\n'))));
    // The compiled texts are in the app and load for the language.
    QVERIFY(VelmoraApp::installTranslations(*qApp, QLocale(code)));
}

void tst_Translations::namesAndDatesFollowTheLanguage()
{
    useLocale(QLocale::German);
    // A seeded expense type while unchanged; a name of the traveller's own stays as typed.
    QCOMPARE(ExpenseTypeName::shown(QStringLiteral("Food and Drink")), QStringLiteral("Essen und Trinken"));
    QCOMPARE(ExpenseTypeName::shown(QStringLiteral("Museums")), QStringLiteral("Museums"));
    QCOMPARE(CurrencyName::shown(QStringLiteral("JPY - Japan Yen")), QStringLiteral("JPY - Japanischer Yen"));
    QCOMPARE(CurrencyName::shown(QStringLiteral("XQQ - Nowhere")), QStringLiteral("XQQ - Nowhere"));
    QCOMPARE(RateDate::caption(QStringLiteral("2026-05-28")), QStringLiteral("Kurs vom 28. Mai 2026"));
    // The overview of a trip's spending and its list of expenses are told apart.
    QVERIFY(QCoreApplication::translate("SpendingView", "Spending") != QCoreApplication::translate("ExpensesView", "Expenses"));
    // A date in a form shows as German writes it and is kept as the store writes it.
    ExpensesScreenDriver screen;
    QVERIFY(screen.tap(QStringLiteral("btnFirstTrip")) || (screen.menu(QStringLiteral("mnuAdd")), true));
    auto *date = screen.find<QLineEdit>(QStringLiteral("txtTripDate"));
    QVERIFY(date);
    date->setText(QStringLiteral("January 1, 2027"));
    QCOMPARE(date->text(), QStringLiteral("1. Januar 2027"));
    QCOMPARE(static_cast<DateField *>(date)->text(), QStringLiteral("January 1, 2027"));
    // A currency set in a form, as a trip being edited has it, shows its name in German too.
    auto *home = screen.find<QLineEdit>(QStringLiteral("txtHomeCurr"));
    QVERIFY(home);
    screen.find<TripForm>(QStringLiteral("pnlAddTrip"))->setHomeCurrency(QStringLiteral("JPY - Japan Yen"), QStringLiteral("1"));
    QCOMPARE(home->text(), QStringLiteral("JPY - Japanischer Yen"));
    // So does a plan's date and time.
    PlanForm plan;
    plan.txtWhen->setText(QStringLiteral("March 5, 2012 14:30"));
    QCOMPARE(static_cast<QLineEdit *>(plan.txtWhen)->text(), QStringLiteral("5. März 2012 14:30"));
    QCOMPARE(plan.txtWhen->text(), QStringLiteral("March 5, 2012 14:30"));
}

void tst_Translations::chosenLanguageRebuildsTheScreens()
{
    VelmoraApp app;
    QCOMPARE(app.tabs()->tabText(0), QStringLiteral("Expenses"));
    AppLanguage::choose(QStringLiteral("de"));
    QCOMPARE(Settings::language(), QStringLiteral("de"));
    QTRY_COMPARE(app.tabs()->tabText(0), QStringLiteral("Ausgaben"));
    QCOMPARE(app.navigator(VelmoraApp::UtilitiesTab)->topView()->title(), QStringLiteral("Werkzeuge"));
    AppLanguage::choose(QStringLiteral("ar"));
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    AppLanguage::choose(QStringLiteral("en"));
    QTRY_COMPARE(app.tabs()->tabText(0), QStringLiteral("Expenses"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void tst_Translations::arabicMirrorsTheScreens()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Cairo"));
    AppLanguage::apply(*qApp, QLocale(QLocale::Arabic));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // Arabic-Indic digits and Arabic separators, or Latin digits between Arabic separators.
    QCOMPARE(TypedAmount::read(QStringLiteral("1٬250٫50")), std::optional<double>(1250.5));
    QCOMPARE(TypedAmount::read(QStringLiteral("١٬٢٥٠٫٥٠")), std::optional<double>(1250.5));
    QCOMPARE(TypedAmount::read(NumberFormat::amount(1250.5)), std::optional<double>(1250.5));
    // A code and its amount keep their order inside Arabic text.
    QVERIFY(NumberFormat::money(12, QStringLiteral("EUR")).startsWith(QChar(0x2068)));

    ExpensesScreenDriver screen;
    const QRect window = screen.window()->rect();
    // A trip row: its menu icon (on the right in English) sits on the left.
    auto *trips = screen.find<QListView>(QStringLiteral("lstTrips"));
    QVERIFY(trips);
    const QRect row = trips->visualRect(trips->model()->index(0, 0));
    auto *rows = qobject_cast<RowDelegate *>(trips->itemDelegate());
    QVERIFY(rows);
    QCOMPARE(rows->hitTest(row, QPoint(row.left() + 10, row.center().y())), RowDelegate::Part::Icon);
    QCOMPARE(rows->hitTest(row, QPoint(row.right() - 10, row.center().y())), RowDelegate::Part::Row);
    // The back button of the trip's expenses sits on the right.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QWidget *back = screen.find(QStringLiteral("btnBack2"));
    QVERIFY(back && back->isVisible());
    QCOMPARE_GT(back->mapTo(screen.window(), back->rect().center()).x(), window.center().x());
    // A typed amount in the expense form is read as the number meant.
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    // Typed through the input method, as an Arabic keyboard sends it.
    auto *amount = screen.find<QLineEdit>(QStringLiteral("txtAmount"));
    amount->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("1٬250٫50"));
    QCoreApplication::sendEvent(amount, &typed);
    screen.leave(QStringLiteral("txtAmount"));
    QCOMPARE(TypedAmount::read(screen.text(QStringLiteral("txtAmount"))), std::optional<double>(1250.5));
}

void tst_Translations::rightToLeftMirrorsArrowsAndChartsButNotTheKeypad()
{
    const QImage back = Theme::icon(QStringLiteral("back")).pixmap(24, 24).toImage();
    const QImage calendar = Theme::icon(QStringLiteral("calendar")).pixmap(24, 24).toImage();
    // A header's back button as drawn, not only its icon.
    const auto backButton = [] {
        std::unique_ptr<QToolButton> button(makeIconButton(QStringLiteral("btnBack"), QStringLiteral("back"), QStringLiteral("Back"), nullptr));
        button->resize(48, 48);
        return button->grab().toImage();
    };
    const QImage drawn = backButton();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Its middle, where the arrow is (the button's shading is lit from one side).
    const QRect arrow(12, 12, 24, 24);
    QCOMPARE(backButton().copy(arrow), drawn.mirrored(true, false).copy(arrow));
    // The back arrow points the way back, to the right; a picture of a thing stays as it is.
    QCOMPARE(Theme::icon(QStringLiteral("back")).pixmap(24, 24).toImage(), back.mirrored(true, false));
    QCOMPARE(Theme::icon(QStringLiteral("calendar")).pixmap(24, 24).toImage(), calendar);

    // The days run from the right, their amounts stand at the right.
    SpendingDayBars bars;
    bars.showDays({{QDate(2026, 7, 4), 1850}, {QDate(2026, 7, 5), 4280}}, QStringLiteral("EUR"));
    QCOMPARE(bars.bars()->at(0), 42.8);
    auto *dayNames = qobject_cast<QCategoryAxis *>(bars.chart()->axes(Qt::Horizontal).last());
    QVERIFY(dayNames);
    QCOMPARE(dayNames->categoriesLabels(), QStringList({QStringLiteral("5"), QStringLiteral("4")}));
    QCOMPARE(bars.chart()->axes(Qt::Vertical).first()->alignment(), Qt::AlignRight);

    // The keypad reads as calculators do everywhere: 7 8 9 from left to right, + on the right.
    SimpleCalculator calculator;
    calculator.resize(320, 480);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    const auto x = [&calculator](const char *name) {
        return calculator.findChild<QWidget *>(QString::fromLatin1(name))->geometry().center().x();
    };
    QCOMPARE_LT(x("btn7"), x("btn8"));
    QCOMPARE_LT(x("btn8"), x("btn9"));
    QCOMPARE_LT(x("btn9"), x("btnPlus"));
}

VELMORA_TEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
