/*
 * Lets the user step the parts of a date, and optionally a time, and reports the result once. The
 * value is held twice: as m_currentDate and as the public parts, with month counted from 0. A step
 * from a button or an arrow key goes through updateDate(), which changes one part, and
 * rebuildFromParts(), which makes a date of the parts and reads them back in range. showParts()
 * then refreshes the labels and the preview. setDate() or cancelDate() emits the answer and
 * removes the picker.
 */
#include "views/components/DatePicker.h"
#include "platform/Clock.h"

#include "views/helpers/LocalDateTime.h"
#include "views/helpers/ViewHelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int TIME_COLUMN_WIDTH = 60;
constexpr int TIME_GAP = 10;
constexpr int STEP_BUTTON_HEIGHT = 48;

// "day" -> "Day", for the names of a part's controls.
QString capitalised(const QString &part)
{
    return part.left(1).toUpper() + part.mid(1);
}

} // namespace

DatePicker::DatePicker(QWidget *parent)
    : PopupDialog(parent)
    , m_lblTitle(new QLabel(tr("Choose a Date"), this))
    , m_lblPreview(new QLabel(this))
    , m_btnAccept(new QPushButton(tr("OK"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("datePicker"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setProperty("dialogTitle", true);
    m_lblPreview->setObjectName(QStringLiteral("lblPreview"));
    m_lblPreview->setProperty("dialogNote", true);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(8);
    addColumn(columns, QStringLiteral("month"), &m_lblMonth);
    addColumn(columns, QStringLiteral("day"), &m_lblDay);
    addColumn(columns, QStringLiteral("year"), &m_lblYear);

    m_pnlTime = new QWidget(this);
    m_pnlTime->setObjectName(QStringLiteral("pnlTime"));
    auto *timeRow = new QHBoxLayout(m_pnlTime);
    timeRow->setContentsMargins(0, 0, 0, 0);
    m_colHour = addColumn(timeRow, QStringLiteral("hour"), &m_lblHour);
    m_colMin = addColumn(timeRow, QStringLiteral("min"), &m_lblMin);
    columns->addWidget(m_pnlTime);

    body()->addWidget(m_lblTitle);
    body()->addWidget(m_lblPreview);
    body()->addLayout(columns);
    addAnswerButtons(m_btnAccept, m_btnCancel);

    connect(m_btnAccept, &QPushButton::clicked, this, &DatePicker::setDate);
    connect(m_btnCancel, &QPushButton::clicked, this, &DatePicker::cancelDate);

    // Comes after the addColumn() calls, because setting the value writes to the part labels they
    // create.
    setCurrentDate(Clock::now());
    setShowTime(false);
}

// A column of one part: increase button, value, decrease button.
QWidget *DatePicker::addColumn(QBoxLayout *row, const QString &part, QLabel **value)
{
    // Adding the column to a row that belongs to another widget moves it there, so the hour and
    // minute columns become children of m_pnlTime and hide with it.
    auto *column = new QWidget(this);
    // The part key builds the names: "month" gives colMonth, btnIncMonth, btnDecMonth and
    // lblMonth. markKeyPart() finds the marked label by that name, so the two must agree.
    column->setObjectName(QStringLiteral("col") + capitalised(part));
    column->setMinimumWidth(52);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto *increase = new QToolButton(column);
    increase->setObjectName(QStringLiteral("btnInc") + capitalised(part));
    increase->setText(QStringLiteral("+"));
    auto *decrease = new QToolButton(column);
    decrease->setObjectName(QStringLiteral("btnDec") + capitalised(part));
    decrease->setText(QStringLiteral("\u2212"));
    for (QToolButton *button : {increase, decrease}) {
        button->setProperty("stepButton", true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(STEP_BUTTON_HEIGHT);
        // A button held down keeps emitting clicked, so a long press steps the part repeatedly.
        button->setAutoRepeat(true);
    }
    *value = new QLabel(column);
    (*value)->setObjectName(QStringLiteral("lbl") + capitalised(part));
    (*value)->setProperty("dateValue", true);
    (*value)->setAlignment(Qt::AlignCenter);

    layout->addWidget(increase);
    layout->addWidget(*value);
    layout->addWidget(decrease);
    row->addWidget(column, 1);

    // The part is captured by value, since the reference passed in may be gone by the time of a
    // click.
    connect(increase, &QToolButton::clicked, this, [this, part] { incrementDate(part); });
    connect(decrease, &QToolButton::clicked, this, [this, part] { decrementDate(part); });
    return column;
}

void DatePicker::setCurrentDate(const QDateTime &value)
{
    // The parts are read in local time, so a value given in UTC is converted before it is split.
    m_currentDate = value.isValid() ? value.toLocalTime() : Clock::now();
    updateDateParts();
}

void DatePicker::setShowTime(bool show)
{
    m_showTime = show;
    wdt = show ? TIME_COLUMN_WIDTH : 0;
    gap = show ? TIME_GAP : 0;
    // A fixed width replaces the minimum set in addColumn(), which would otherwise keep the column
    // open at width 0.
    m_colHour->setFixedWidth(wdt);
    m_colMin->setFixedWidth(wdt);
    m_pnlTime->layout()->setSpacing(gap);
    m_pnlTime->setContentsMargins(gap, 0, 0, 0);
    m_pnlTime->setVisible(show);
    m_lblTitle->setText(show ? tr("Choose a Date and Time") : tr("Choose a Date"));
    // The preview includes the time only while m_showTime is set, so it is written again here.
    showParts();
}

QString DatePicker::zeroPad(int value, int width)
{
    QString text = QString::number(value);
    if (text.size() < width)
        text.prepend(QString(width - text.size(), QLatin1Char('0')));
    return text;
}

void DatePicker::updateDateParts()
{
    const QDate date = m_currentDate.date();
    const QTime time = m_currentDate.time();
    day = date.day();
    // QDate counts months from 1, the part from 0: December is 12 there and 11 here.
    month = date.month() - 1;
    year = date.year();
    hour = time.hour();
    min = time.minute();
    showParts();
}

// The parts may be out of range on entry: a month step from December leaves month at 12, passed on
// as 13. setCurrentDate() then splits the resulting date, which overwrites the parts. Only year to
// minute are passed on, so the seconds of an earlier value are not kept, and an invalid result
// falls back to the current time.
void DatePicker::rebuildFromParts()
{
    setCurrentDate(LocalDateTime(year, month + 1, day, hour, min).toQDateTime());
}

void DatePicker::showParts()
{
    m_lblDay->setText(QString::number(day));
    m_lblMonth->setText(QLocale().monthName(month + 1, QLocale::ShortFormat));
    m_lblYear->setText(QString::number(year));
    m_lblHour->setText(zeroPad(hour, 2));
    m_lblMin->setText(zeroPad(min, 2));
    // The weekday and date come from m_currentDate but the labels and time from the parts, so both
    // must agree before this runs.
    const QDate date = m_currentDate.date();
    QString preview = QLocale().dayName(date.dayOfWeek()) + QStringLiteral(", ")
                      + ViewHelpers::shownDate(ViewHelpers::formatDateText(date));
    if (m_showTime)
        preview += QLatin1Char(' ') + zeroPad(hour, 2) + QLatin1Char(':') + zeroPad(min, 2);
    m_lblPreview->setText(preview);
}

void DatePicker::init()
{
    // Takes in parts that were set directly on the public fields before the picker opened.
    rebuildFromParts();
    // Key presses go to the focused widget, so each child present now gets the filter; a widget
    // added later would not pass its arrow keys on.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    installEventFilter(this);
    markKeyPart();
}

// Hour and minute are left out while the time is hidden, so the arrow keys cannot change a part
// nobody sees.
QStringList DatePicker::keyParts() const
{
    QStringList parts{QStringLiteral("month"), QStringLiteral("day"), QStringLiteral("year")};
    if (m_showTime)
        parts << QStringLiteral("hour") << QStringLiteral("min");
    return parts;
}

void DatePicker::markKeyPart()
{
    for (QLabel *value : {m_lblMonth, m_lblDay, m_lblYear, m_lblHour, m_lblMin}) {
        value->setProperty("keyPart", value->objectName() == QStringLiteral("lbl") + capitalised(m_keyPart));
        // Changing a dynamic property does not restyle a widget by itself; unpolish and polish
        // make the style sheet look at keyPart again.
        value->style()->unpolish(value);
        value->style()->polish(value);
    }
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return PopupDialog::eventFilter(watched, event);
    const QStringList parts = keyParts();
    // indexOf gives -1 when the marked part is no longer offered, such as "hour" after the time
    // was hidden; the first part, month, is used then.
    const qsizetype at = std::max<qsizetype>(parts.indexOf(m_keyPart), 0);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
        updateDate(parts.at(at), 1);
        // Returning true consumes the key, so the focused button does not also act on it, for
        // instance by moving the focus.
        return true;
    case Qt::Key_Down:
        updateDate(parts.at(at), -1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Wraps at both ends. With three parts, Left from month is (0 + 2) % 3 = 2, year, and
        // Right from year is (2 + 1) % 3 = 0, month.
        m_keyPart = parts.at((at + (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Left ? parts.size() - 1 : 1))
                             % parts.size());
        markKeyPart();
        return true;
    default:
        return PopupDialog::eventFilter(watched, event);
    }
}

void DatePicker::incrementDate(const QString &part)
{
    updateDate(part, 1);
}

void DatePicker::decrementDate(const QString &part)
{
    updateDate(part, -1);
}

void DatePicker::updateDate(const QString &part, int step)
{
    // Brings the date in line with the parts first, so the step starts from values in range even
    // if a part was written directly. An unknown part key changes nothing beyond this.
    rebuildFromParts();
    if (part == QLatin1String("day"))
        day += step;
    else if (part == QLatin1String("month"))
        month += step;
    else if (part == QLatin1String("year"))
        year += step;
    else if (part == QLatin1String("hour"))
        hour += step;
    else if (part == QLatin1String("min"))
        min += step;
    rebuildFromParts();
}

void DatePicker::setDate()
{
    // Both answers pass through beginAnswer(); when it refuses, nothing is emitted or removed
    // here.
    if (!beginAnswer())
        return;
    // Reports m_currentDate, not the parts: a part written directly counts only after a rebuild,
    // as in init() or updateDate(). The signal goes out before remove(), while the picker is still
    // there for its listeners.
    emit datePickerSet(DatePickerEvent{DatePickerEvent::DATE_PICKER_SET, m_currentDate});
    remove();
}

void DatePicker::cancelDate()
{
    if (!beginAnswer())
        return;
    emit datePickerCancel(DatePickerEvent{DatePickerEvent::DATE_PICKER_CANCEL, QDateTime()});
    remove();
}
