/*
 * Drives the calculator widget as a user would, by clicking its buttons or typing keys, and
 * compares the texts it shows. A data row holds a comma-separated key sequence; press() splits it,
 * buttonName() turns a piece into a button's object name, and display() and indicator() read the
 * two labels afterwards. init() builds a new calculator for each row, so memory and a waiting
 * operator do not carry over. The rows pin down the arithmetic: no precedence, results as shortest
 * text, and typed text kept as it is until it is read as a number.
 */
#include "views/expenses/SimpleCalculator.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Key names as a sequence is written down: digits, ".", plus, minus, times, divide,
// equals, C, neg, MC, MR, M+, M-.
QString buttonName(const QString &key)
{
    // Built once, on the first call. Digits are left out and take the default below.
    static const QHash<QString, QString> names = {
        {".", "btnDec"},     {"plus", "btnPlus"}, {"minus", "btnMinus"}, {"times", "btnMulti"},
        {"divide", "btnDiv"}, {"equals", "btnEq"}, {"C", "btnC"},        {"neg", "btnNeg"},
        {"MC", "btnMC"},     {"MR", "btnMR"},     {"M+", "btnMAdd"},     {"M-", "btnMSub"},
    };
    // "7" is not in the table and becomes "btn7". A mistyped key gives a name that no button has,
    // which press() reports.
    return names.value(key, QStringLiteral("btn") + key);
}

} // namespace

class tst_SimpleCalculator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startsAtZero();
    void keySequences_data();
    void keySequences();
    void totalIsTheLastResult();
    void memoryRowCanBeHidden();
    void keysAreLargeEnoughToTap();
    void typedKeys_data();
    void typedKeys();
    void enterAndBackspace();
    void backspaceEditsOnlyTheNumberTyped();

private:
    void press(const QString &sequence);
    QString display() const;
    QString indicator() const;

    // Replaced by init() before each test or data row, and once more halfway through
    // backspaceEditsOnlyTheNumberTyped().
    std::unique_ptr<SimpleCalculator> calc;
};

void tst_SimpleCalculator::init()
{
    calc = std::make_unique<SimpleCalculator>();
    // Shown because later checks read visibility and laid-out sizes, which a hidden window does
    // not give.
    calc->show();
}

// A comma separates keys, so it cannot be a key itself here; typedKeys() covers the decimal comma.
// An unknown key marks the test as failed and leaves press(), but the caller still runs on.
void tst_SimpleCalculator::press(const QString &sequence)
{
    for (const QString &key : sequence.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto *button = calc->findChild<QPushButton *>(buttonName(key.trimmed()));
        QVERIFY2(button, qPrintable(key));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

QString tst_SimpleCalculator::display() const
{
    return calc->findChild<QLabel *>(QStringLiteral("lblTotal"))->text();
}

QString tst_SimpleCalculator::indicator() const
{
    return calc->findChild<QLabel *>(QStringLiteral("lblMem"))->text();
}

void tst_SimpleCalculator::startsAtZero()
{
    QCOMPARE(display(), QStringLiteral("0"));
    QCOMPARE(indicator(), QString());
    QCOMPARE(calc->Total(), 0.0);
    QVERIFY(calc->showMem());
}

void tst_SimpleCalculator::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("memory");

    QTest::newRow("sum") << "2,plus,3,equals" << "5" << "";
    // The result stays on display as text that digits are appended to: "5" and 7 give "57". With
    // something in memory, as in the next row, the 7 replaces it.
    QTest::newRow("digit after a result extends it, memory empty") << "2,plus,3,equals,7" << "57" << "";
    QTest::newRow("digit after a result starts anew, memory held")
        << "1,M+,C,2,plus,3,equals,7" << "7" << "M";
    QTest::newRow("second operator takes the display as left operand")
        << "2,plus,3,plus,4,equals" << "7" << "";
    // An operator does not work out the one before it: times takes the displayed 3 as its left
    // operand, so 3 * 4 = 12.
    QTest::newRow("no precedence: the 2 is dropped") << "2,plus,3,times,4,equals" << "12" << "";
    QTest::newRow("last operator pressed counts") << "6,plus,times,2,equals" << "12" << "";
    QTest::newRow("result is the next left operand") << "2,plus,3,equals,times,4,equals" << "20" << "";
    // No second number was typed after plus, so the result is 0 and not 5 or 10. The next row
    // shows that plus is still waiting: 0 + 3 = 3.
    QTest::newRow("equals without operation") << "5,plus,equals" << "0" << "";
    QTest::newRow("waiting operator takes the 0") << "5,plus,equals,3,equals" << "3" << "";
    QTest::newRow("division by zero") << "5,divide,0,equals" << "Infinity" << "";
    QTest::newRow("zero by zero") << "0,divide,0,equals" << "NaN" << "";
    QTest::newRow("digit appended to Infinity") << "5,divide,0,equals,5" << "Infinity5" << "";
    // "Infinity5" is read up to the last character that still makes a number, so this is Infinity
    // - 1.
    QTest::newRow("Infinity with a digit still reads as Infinity")
        << "5,divide,0,equals,5,minus,1,equals" << "Infinity" << "";
    QTest::newRow("point on zero replaces it") << "." << "." << "";
    QTest::newRow("point then digit") << ".,5" << ".5" << "";
    QTest::newRow("point alone in an operation") << "5,plus,.,equals" << "NaN" << "";
    QTest::newRow("equals on a point alone, nothing in progress") << ".,equals" << "0" << "";
    QTest::newRow("sign change on a point alone") << ".,neg" << "NaN" << "";
    QTest::newRow("zero on zero") << "0" << "0" << "";
    QTest::newRow("leading zeros dropped") << "0,0,7" << "7" << "";
    // The sign of zero is not shown: the text stays "0", never "-0".
    QTest::newRow("sign change on zero") << "neg" << "0" << "";
    QTest::newRow("sign change") << "1,2,.,5,neg" << "-12.5" << "";
    QTest::newRow("sign change twice") << "4,neg,neg" << "4" << "";
    QTest::newRow("second point kept, read up to it") << "1,.,2,.,3" << "1.2.3" << "";
    QTest::newRow("second point ignored when read") << "1,.,2,.,3,neg" << "-1.2" << "";
    QTest::newRow("memory add shows the indicator") << "5,M+" << "5" << "M";
    QTest::newRow("next digit starts a new number") << "5,M+,3" << "3" << "M";
    // 5 + 12 = 17: the new-number rule of held memory applies to the first digit only, so the 2
    // joins the 1.
    QTest::newRow("memory held: a number after an operator keeps its digits") << "5,M+,plus,1,2,equals" << "17" << "M";
    QTest::newRow("memory held: a number typed on zero keeps its digits") << "5,M+,C,1,2" << "12" << "M";
    QTest::newRow("memory sum recalled") << "5,M+,3,M+,MR" << "8" << "M";
    // 5 - 5 leaves 0 in memory, and the indicator shows a memory other than 0. NaN counts as held,
    // as a row below expects.
    QTest::newRow("memory subtract to zero empties the indicator") << "5,M+,M-" << "5" << "";
    QTest::newRow("memory subtract") << "9,M+,4,M-,MR" << "5" << "M";
    QTest::newRow("not-a-number memory") << ".,M+,MR" << "NaN" << "M";
    QTest::newRow("memory clear") << ".,M+,MC" << "0" << "";
    QTest::newRow("recall after memory clear") << "5,M+,MC,MR" << "0" << "";
    QTest::newRow("clear keeps the memory") << "5,M+,C" << "0" << "M";
    QTest::newRow("memory survives clear") << "5,M+,C,MR" << "5" << "M";
    // C dropped the plus along with the 2, so equals has no operation and gives 0, losing the
    // typed 4.
    QTest::newRow("clear drops the operation") << "2,plus,3,C,4,equals" << "0" << "";
    QTest::newRow("shortest text of 0.1 + 0.2") << ".,1,plus,.,2,equals" << "0.30000000000000004" << "";
    QTest::newRow("one third") << "1,divide,3,equals" << "0.3333333333333333" << "";
    QTest::newRow("ten quarters") << "1,0,divide,4,equals" << "2.5" << "";
    // Multiplying by 1 turns the typed digits into a result; typed text alone would be shown digit
    // for digit. The exponent carries a plus sign here and, in the next row, no padding zero:
    // "1e-8".
    QTest::newRow("1e21 gets an exponent")
        << "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,times,1,equals" << "1e+21" << "";
    QTest::newRow("small results get an exponent") << "1,divide,1,0,0,0,0,0,0,0,0,equals"
                                                   << "1e-8" << "";
    QTest::newRow("subtraction below zero") << "3,minus,8,equals" << "-5" << "";
}

void tst_SimpleCalculator::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, memory);
    press(keys);
    QCOMPARE(display(), shown);
    QCOMPARE(indicator(), memory);
}

void tst_SimpleCalculator::totalIsTheLastResult()
{
    press("6,times,7,equals");
    QCOMPARE(calc->Total(), 42.0);
    // Neither C nor a typed digit changes the total; it moves only with the next equals, which
    // here lacks a second number and gives 0.
    press("C,1");
    QCOMPARE(calc->Total(), 42.0);
    press("plus,equals");
    QCOMPARE(calc->Total(), 0.0);
}

void tst_SimpleCalculator::memoryRowCanBeHidden()
{
    QWidget *memRow = calc->findChild<QWidget *>(QStringLiteral("memRow"));
    QVERIFY(memRow->isVisible());

    SimpleCalculator hidden;
    hidden.setShowMem(false);
    hidden.show();
    QWidget *hiddenRow = hidden.findChild<QWidget *>(QStringLiteral("memRow"));
    QVERIFY(!hiddenRow->isVisible());
    // The hidden row must give up its space too, hence the checks on height and size hint as well
    // as visibility.
    QCOMPARE(hiddenRow->height(), 0);
    QVERIFY(hidden.sizeHint().height() < calc->sizeHint().height());
    // Hiding and showing its holder does not reset it.
    press("4,2");
    calc->hide();
    calc->show();
    QCOMPARE(display(), QStringLiteral("42"));
}

void tst_SimpleCalculator::keysAreLargeEnoughToTap()
{
    for (QPushButton *key : calc->findChildren<QPushButton *>()) {
        QVERIFY2(key->height() >= 44, qPrintable(key->objectName()));
        QVERIFY2(key->width() >= 44, qPrintable(key->objectName()));
    }
    // Ten digits and the twelve names in buttonName() make 22; a key added to the widget needs
    // this count raised.
    QCOMPARE(calc->findChildren<QPushButton *>().size(), 22);
}

void tst_SimpleCalculator::typedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits and the point") << "12.5" << "12.5";
    QTest::newRow("a decimal comma is the point") << "3,25" << "3.25";
    QTest::newRow("operators and =") << "12+30=" << "42";
    QTest::newRow("times") << "6*7=" << "42";
    QTest::newRow("divide") << "84/2=" << "42";
    QTest::newRow("minus") << "50-8=" << "42";
}

void tst_SimpleCalculator::typedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Sent to the calculator itself and not to a button, so the widget must handle the keys
    // whichever button was used last.
    QTest::keyClicks(calc.get(), typed);
    QCOMPARE(display(), shown);
}

void tst_SimpleCalculator::enterAndBackspace()
{
    QTest::keyClicks(calc.get(), "123");
    QTest::keyClick(calc.get(), Qt::Key_Backspace);
    QCOMPARE(display(), QStringLiteral("12"));
    QTest::keyClick(calc.get(), Qt::Key_Backspace);
    QTest::keyClick(calc.get(), Qt::Key_Backspace);
    // Deleting the last digit leaves "0", not an empty display, so the 7 typed next replaces it.
    QCOMPARE(display(), QStringLiteral("0"));
    QTest::keyClicks(calc.get(), "7*6");
    QTest::keyClick(calc.get(), Qt::Key_Enter);
    QCOMPARE(display(), QStringLiteral("42"));
}

void tst_SimpleCalculator::backspaceEditsOnlyTheNumberTyped()
{
    // The first operand is not edited once an operator follows it.
    QTest::keyClicks(calc.get(), "12+");
    // Must do nothing: were the 12 cut to 1, the sum below would be 1 + 3 = 4 instead of 15.
    QTest::keyClick(calc.get(), Qt::Key_Backspace);
    QTest::keyClicks(calc.get(), "3=");
    QCOMPARE(display(), QStringLiteral("15"));
    // What is left is always a number.
    calc = std::make_unique<SimpleCalculator>();
    QTest::keyClicks(calc.get(), "0-5=");
    // Cutting the last character of "-5" would leave a lone minus sign, so the display falls back
    // to "0".
    QTest::keyClick(calc.get(), Qt::Key_Backspace);
    QCOMPARE(display(), QStringLiteral("0"));
}

VELMORA_TEST_MAIN(tst_SimpleCalculator)
#include "tst_SimpleCalculator.moc"
