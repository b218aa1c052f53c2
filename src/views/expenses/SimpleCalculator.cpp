/*
 * Turns key presses into arithmetic on the number shown in the display. An operator key only notes
 * itself in tmpOpr; the first digit after it moves the shown value to lastAmt and the operator to
 * lastOpr, and equals then combines lastAmt with what the display holds by that time. Typed
 * characters become clicks on the same buttons, found by object name, while Backspace edits the
 * display directly. Memory lives apart in calMem. After construction the shown text changes only
 * through setDisplay, which refits the font each time.
 */
#include "views/expenses/SimpleCalculator.h"

#include "views/common/NumberFormat.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int KEY_HEIGHT = 52;
constexpr int DISPLAY_FONT_PX = 34;
constexpr int SMALLEST_DISPLAY_FONT_PX = 14;

// A dark keypad with light digits: readable in sunlight, keys big enough for a thumb.
const char *const KEYPAD_STYLE = R"(
SimpleCalculator { background: #263238; border-radius: 16px; }
QFrame#pnlDisplay { background: #37474f; border-radius: 10px; }
QLabel#lblTotal { color: #ffffff; min-height: 56px; }
QLabel#lblMem { color: #80cbc4; font-size: 16px; font-weight: bold; }
QPushButton { border: none; border-radius: 12px; font-size: 22px; color: #ffffff; background: #455a64; }
QPushButton:pressed { background: #546e7a; }
QPushButton[calcKey="digit"] { background: #eceff1; color: #263238; }
QPushButton[calcKey="digit"]:pressed { background: #cfd8dc; }
QPushButton[calcKey="operator"] { background: #00897b; }
QPushButton[calcKey="operator"]:pressed { background: #00695c; }
QPushButton[calcKey="equals"] { background: #ef6c00; }
QPushButton[calcKey="equals"]:pressed { background: #e65100; }
QPushButton[calcKey="memory"] { background: #37474f; color: #80cbc4; font-size: 17px; }
)";

} // namespace

SimpleCalculator::SimpleCalculator(QWidget *parent)
    : QWidget(parent)
    , m_lblTotal(new QLabel(QStringLiteral("0"), this))
    , m_lblMem(new QLabel(this))
    , m_memRow(new QWidget(this))
{
    setObjectName(QStringLiteral("simpleCalculator"));
    // The calculator takes the keyboard focus and its keys refuse it (see key()), so typed
    // characters still reach keyPressEvent after a button was tapped.
    setFocusPolicy(Qt::StrongFocus);
    // A QWidget subclass does not paint its style sheet background by itself; without this the
    // dark panel behind the keys would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(KEYPAD_STYLE));
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblTotal->setTextFormat(Qt::PlainText);
    // Long results keep the keypad's width; the label shows their right-hand end.
    m_lblTotal->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblMem->setObjectName(QStringLiteral("lblMem"));
    m_lblMem->setFixedWidth(24);
    m_memRow->setObjectName(QStringLiteral("memRow"));
    // Calculators keep their keypad as it is under right-to-left languages too (7 8 9 from
    // left to right, the operators on the right), as Arabic phone calculators do.
    setLayoutDirection(Qt::LeftToRight);
    buildKeys();
}

void SimpleCalculator::buildKeys()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlDisplay"));
    auto *display = new QHBoxLayout(panel);
    display->setContentsMargins(10, 4, 12, 4);
    display->addWidget(m_lblMem);
    display->addWidget(m_lblTotal, 1);
    layout->addWidget(panel);

    auto *memKeys = new QHBoxLayout(m_memRow);
    memKeys->setContentsMargins(0, 0, 0, 0);
    memKeys->setSpacing(8);
    const QString mem = QStringLiteral("memory");
    memKeys->addWidget(actionKey(QStringLiteral("btnMC"), QStringLiteral("MC"), mem, &SimpleCalculator::clearMem));
    memKeys->addWidget(actionKey(QStringLiteral("btnMR"), QStringLiteral("MR"), mem, &SimpleCalculator::recallMem));
    memKeys->addWidget(actionKey(QStringLiteral("btnMAdd"), QStringLiteral("M+"), mem, &SimpleCalculator::addToMem));
    memKeys->addWidget(actionKey(QStringLiteral("btnMSub"), QStringLiteral("M\u2212"), mem, &SimpleCalculator::subFromMem));
    layout->addWidget(m_memRow);

    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    const QString fn = QStringLiteral("function");
    grid->addWidget(actionKey(QStringLiteral("btnC"), QStringLiteral("C"), fn, &SimpleCalculator::clear), 0, 0);
    grid->addWidget(actionKey(QStringLiteral("btnNeg"), QStringLiteral("\u00B1"), fn, &SimpleCalculator::changeSign), 0, 1);
    grid->addWidget(operatorKey(QStringLiteral("btnDiv"), QStringLiteral("\u00F7"), QStringLiteral("Divide")), 0, 2);
    grid->addWidget(operatorKey(QStringLiteral("btnMulti"), QStringLiteral("\u00D7"), QStringLiteral("Multiply")), 0, 3);
    grid->addWidget(operatorKey(QStringLiteral("btnMinus"), QStringLiteral("\u2212"), QStringLiteral("Minus")), 1, 3);
    grid->addWidget(operatorKey(QStringLiteral("btnPlus"), QStringLiteral("+"), QStringLiteral("Plus")), 2, 3);
    // Digits fill rows 3 up to 1, counted from the top: 1 goes to row 3, column 0; 7 to row 1,
    // column 0, as 3 - 6 / 3 is 1; 9 to row 1, column 2.
    for (int n = 1; n <= 9; ++n)
        grid->addWidget(digitKey(QString::number(n)), 3 - (n - 1) / 3, (n - 1) % 3);
    grid->addWidget(digitKey(QStringLiteral("0")), 4, 0, 1, 2);
    grid->addWidget(digitKey(QStringLiteral(".")), 4, 2);
    QPushButton *equals = actionKey(QStringLiteral("btnEq"), QStringLiteral("="), QStringLiteral("equals"),
                                    &SimpleCalculator::calTotal);
    // Equals spans two rows and the gap between them: 2 * 52 + 8 makes 112 pixels. The policy
    // below replaces the fixed height set by key().
    equals->setMinimumHeight(2 * KEY_HEIGHT + grid->spacing());
    equals->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(equals, 3, 3, 2, 1);
    layout->addLayout(grid);
}

QPushButton *SimpleCalculator::actionKey(const QString &name, const QString &caption,
                                         const QString &role, void (SimpleCalculator::*action)())
{
    QPushButton *button = key(name, caption, role);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

// opr is the word calTotal compares with lastOpr, not the caption; a word it does not know would
// leave the total at 0.
QPushButton *SimpleCalculator::operatorKey(const QString &name, const QString &caption, const QString &opr)
{
    QPushButton *button = key(name, caption, QStringLiteral("operator"));
    connect(button, &QPushButton::clicked, this, [this, opr] { setOperator(opr); });
    return button;
}

QPushButton *SimpleCalculator::digitKey(const QString &text)
{
    // keyPressEvent finds the digit keys by these names, btn0 to btn9 and btnDec, so a renamed key
    // stops answering the keyboard.
    const QString name = text == QLatin1String(".") ? QStringLiteral("btnDec") : QStringLiteral("btn") + text;
    QPushButton *button = key(name, text, QStringLiteral("digit"));
    connect(button, &QPushButton::clicked, this, [this, text] { addNumber(text); });
    return button;
}

QPushButton *SimpleCalculator::key(const QString &name, const QString &caption, const QString &role)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setProperty("calcKey", role);
    button->setMinimumSize(52, KEY_HEIGHT);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Finds the button a typed character stands for and clicks it, so keyboard and touch take one
// path. Return and Enter are told by key code, because the text they carry is a control character
// and not in the table.
void SimpleCalculator::keyPressEvent(QKeyEvent *event)
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("."), QStringLiteral("btnDec")}, {QStringLiteral(","), QStringLiteral("btnDec")},
        {QStringLiteral("+"), QStringLiteral("btnPlus")}, {QStringLiteral("-"), QStringLiteral("btnMinus")},
        {QStringLiteral("*"), QStringLiteral("btnMulti")}, {QStringLiteral("/"), QStringLiteral("btnDiv")},
        {QStringLiteral("="), QStringLiteral("btnEq")},
    };
    const QString text = event->text();
    QString name = keys.value(text);
    if (text.size() == 1 && text.at(0).isDigit())
        name = QStringLiteral("btn") + text;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        name = QStringLiteral("btnEq");
    if (event->key() == Qt::Key_Backspace) {
        backspace();
    } else if (auto *key = name.isEmpty() ? nullptr : findChild<QPushButton *>(name)) {
        key->click();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SimpleCalculator::backspace()
{
    // After an operator the display still holds the first operand, which is not being typed.
    if (!tmpOpr.isEmpty())
        return;
    // 12 becomes 1. When what is left reads as not-a-number the display falls back to 0, which
    // addNumber replaces with the next digit instead of extending it.
    const QString shorter = displayText().chopped(1);
    setDisplay(std::isnan(NumberFormat::readPrefix(shorter)) ? QStringLiteral("0") : shorter);
}

QString SimpleCalculator::displayText() const
{
    return m_lblTotal->text();
}

double SimpleCalculator::displayValue() const
{
    return NumberFormat::readPrefix(m_lblTotal->text());
}

void SimpleCalculator::setDisplay(const QString &text)
{
    m_lblTotal->setText(text);
    fitDisplay();
}

// Long results such as 0.30000000000000004 shrink to stay readable in full.
void SimpleCalculator::fitDisplay()
{
    QFont font = m_lblTotal->font();
    int size = DISPLAY_FONT_PX;
    const int room = m_lblTotal->contentsRect().width();
    // The loop ends at the smallest size without measuring it, so a text too wide even at 14
    // pixels is cut off, not shrunk further.
    for (; size > SMALLEST_DISPLAY_FONT_PX; size -= 2) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(m_lblTotal->text()) <= room)
            break;
    }
    font.setPixelSize(size);
    // This works because the style sheet gives lblTotal no font size; one set there would override
    // setFont.
    m_lblTotal->setFont(font);
}

void SimpleCalculator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitDisplay();
}

// Decides whether a digit starts a number or extends one. For 7, divide, 2, equals: 7 replaces the
// 0; 2 finds tmpOpr set, moves 7 to lastAmt and Divide to lastOpr, and is shown alone; calTotal
// then gives 3.5.
void SimpleCalculator::addNumber(const QString &key)
{
    if (displayText() == QLatin1String("0") || !tmpOpr.isEmpty()) {
        if (!tmpOpr.isEmpty()) {
            lastAmt = displayValue();
            lastOpr = tmpOpr;
            tmpOpr.clear();
        }
        setDisplay(key);
        // This digit began the new number: with a value in memory the next one must extend
        // it, or 5, M+, plus, 1, 2 would add 2, not 12.
        init = false;
    } else if (calMem != 0 && init) {
        // With a value in memory, the number shown after M+ or equals is finished: 5, M+, 7 shows
        // 7, not 57, and a following 2 makes 72.
        setDisplay(key);
        init = false;
    } else {
        setDisplay(displayText() + key);
    }
}

void SimpleCalculator::setOperator(const QString &opr)
{
    // No value is taken yet, so a second operator replaces the first: 5, plus, multiply, 3, equals
    // gives 15. A sign change made now still counts, as addNumber reads the display later.
    tmpOpr = opr;
}

void SimpleCalculator::calTotal()
{
    // Read first, since setDisplay below replaces the operand with the result. Division by zero
    // has no branch of its own: doubles yield infinity or not-a-number, which is shown like other
    // results.
    const double operand = displayValue();
    total = 0;
    if (lastOpr == QLatin1String("Divide"))
        total = lastAmt / operand;
    else if (lastOpr == QLatin1String("Minus"))
        total = lastAmt - operand;
    else if (lastOpr == QLatin1String("Plus"))
        total = lastAmt + operand;
    else if (lastOpr == QLatin1String("Multiply"))
        total = lastAmt * operand;
    setDisplay(NumberFormat::shortest(total));
    lastOpr.clear();
    lastAmt = 0;
    init = true;
}

void SimpleCalculator::clear()
{
    tmpOpr.clear();
    lastOpr.clear();
    lastAmt = 0;
    setDisplay(QStringLiteral("0"));
}

void SimpleCalculator::changeSign()
{
    setDisplay(NumberFormat::shortest(displayValue() * -1));
}

void SimpleCalculator::clearMem()
{
    // The display goes to 0 too, but a calculation in hand stays: 5, plus, 3, MC, 4, equals gives
    // 9, as lastAmt is still 5.
    calMem = 0;
    m_lblMem->clear();
    setDisplay(QStringLiteral("0"));
    init = true;
}

void SimpleCalculator::recallMem()
{
    setDisplay(NumberFormat::shortest(calMem));
}

void SimpleCalculator::addToMem()
{
    updateMem(calMem + displayValue());
}

void SimpleCalculator::subFromMem()
{
    updateMem(calMem - displayValue());
}

// Not-a-number counts as "not zero", so a failed memory add still shows the indicator.
void SimpleCalculator::updateMem(double value)
{
    // The display keeps its number; init marks it as finished, so the next digit begins a new one.
    // 5, M+, 3, M- leaves 2 in memory.
    calMem = value;
    if (calMem != 0) {
        m_lblMem->setText(QStringLiteral("M"));
        init = true;
    } else {
        m_lblMem->clear();
    }
}

void SimpleCalculator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The memory row is settled at the first show, not in the constructor, so setShowMem can be
    // called in between. Calling it after that changes nothing on screen.
    if (!m_customized) {
        m_customized = true;
        customize();
    }
}

void SimpleCalculator::customize()
{
    m_memRow->setVisible(m_showMem);
    if (!m_showMem)
        m_memRow->setFixedHeight(0);
}
