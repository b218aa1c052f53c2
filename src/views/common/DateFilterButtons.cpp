/*
 * Runs three buttons as one date filter whose state is their captions. A click names its list type
 * to showListSelector(), which picks the rows, the button and the field; the answer comes back
 * later and goes through setCaption(), as a reset does. Field and button text therefore change
 * together, and changed() follows.
 */
#include "views/common/DateFilterButtons.h"

#include "views/common/TabView.h"
#include "views/helpers/ViewHelpers.h"
#include "views/common/ChooseFrom.h"

#include <QList>
#include <QPushButton>

namespace {
// The year lists of the date filters start here.
constexpr int FIRST_YEAR = 2000;
} // namespace

DateFilterButtons::DateFilterButtons(TabView *view, QPushButton *btnMonth, QPushButton *btnDay,
                                     QPushButton *btnYear)
    : QObject(view)
    , m_view(view)
    , m_btnMonth(btnMonth)
    , m_btnDay(btnDay)
    , m_btnYear(btnYear)
{
    connect(m_btnMonth, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("month")); });
    connect(m_btnDay, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("day")); });
    connect(m_btnYear, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("year")); });
    // The placeholders are set here, before a caller can connect, so the first changed() signals
    // reach no outside listener.
    reset();
}

// Emits changed() three times, once per caption; at the first one the month and year still hold
// their former values.
void DateFilterButtons::reset()
{
    setCaption(m_btnDay, m_day, ViewHelpers::PLACEHOLDER_DAY);
    setCaption(m_btnMonth, m_month, ViewHelpers::PLACEHOLDER_MONTH);
    setCaption(m_btnYear, m_year, ViewHelpers::PLACEHOLDER_YEAR);
}

void DateFilterButtons::copyCaptions(QString &month, QString &day, QString &year) const
{
    month = m_month;
    day = m_day;
    year = m_year;
}

bool DateFilterButtons::showListSelector(const QString &listType)
{
    QString title;
    QList<ChoiceRow> rows;
    QPushButton *button = nullptr;
    // Points at the member that belongs to the button, so one handler serves all three types.
    QString *field = nullptr;
    if (listType == QLatin1String("month")) {
        title = tr("Select a Month");
        rows = ViewHelpers::getMonths();
        button = m_btnMonth;
        field = &m_month;
    } else if (listType == QLatin1String("day")) {
        title = tr("Select a Day");
        // The days of the month and year the buttons show at this moment.
        rows = ViewHelpers::getDays(m_btnMonth->text(), m_btnYear->text());
        button = m_btnDay;
        field = &m_day;
    } else if (listType == QLatin1String("year")) {
        title = tr("Select a Year");
        rows = ViewHelpers::getYears(FIRST_YEAR);
        button = m_btnYear;
        field = &m_year;
    } else {
        return false;
    }
    // The handler runs after this method has returned, so it copies the two pointers; they refer
    // to the screen's button and this object's member, not to locals.
    chooseFrom(m_view, title, rows, QStringLiteral("Name"),
               [this, button, field](const ListSelectorEvent &e) { setCaption(button, *field, e.resultLabel); },
               listType);
    return true;
}

// Emits changed() even when the new caption equals the old one.
void DateFilterButtons::setCaption(QPushButton *button, QString &field, const QString &caption)
{
    field = caption;
    button->setText(field);
    emit changed();
}

