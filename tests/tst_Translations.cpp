/*
 * Runs the app's texts, dates and amounts in German and French and checks that the texts used for
 * storing and matching stay English. useLocale sets the default locale and installs the
 * translators; views and helpers are called only after that. Both settings hold for the whole
 * process, so cleanup removes the translators and returns to the C locale.
 */
#include "TestEnvironment.h"

#include "VelmoraApp.h"
#include "views/common/NumberFormat.h"
#include "views/common/PlanWhenText.h"
#include "views/expenses/ExpensesView.h"
#include "views/helpers/ViewHelpers.h"

#include <QApplication>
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
    // installed() returns its own list, so deleting translators does not disturb the loop. Each
    // one is taken out of the application before it is deleted.
    for (QTranslator *translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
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
    // French separates thousands with a narrow no-break space, written as an escape because it
    // looks like an ordinary space in the source.
    QTest::newRow("French") << QLocale::French << "Dépenses" << "Annuler" << "5 mars 2001"
                            << QStringLiteral("1\u202f234,50");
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

VELMORA_TEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
