/*
 * Drives three buttons that pick a month, a day and a year from a list. A click opens a selector
 * through the view; the chosen label then goes through setCaption() to the field and its button,
 * and changed() tells listeners. The fields hold the captions themselves, placeholders included,
 * and copyCaptions() hands them out.
 */
#include "views/common/DateFilterButtons.h"

#include "views/common/TabView.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/ListSelector.h"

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
    // Runs before a caller can connect to changed(), so the signals of this first reset reach no
    // listener from outside.
    reset();
}

// Emits changed() three times, once per caption. A listener called after the first already sees
// the day's placeholder but still the old month and year.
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

// Returns true once a selector is opened, and false for an unknown type, with nothing created or
// shown.
bool DateFilterButtons::showListSelector(const QString &listType)
{
    QString title;
    QList<ChoiceRow> rows;
    // Each branch picks the slot that takes the result, so the selector below is set up and
    // connected in one place for all three types.
    void (DateFilterButtons::*chosen)(const ListSelectorEvent &) = nullptr;
    if (listType == QLatin1String("month")) {
        title = tr("Select a Month");
        rows = ViewHelpers::getMonths();
        chosen = &DateFilterButtons::onMonthChosen;
    } else if (listType == QLatin1String("day")) {
        title = tr("Select a Day");
        // The days of the month and year the buttons show at this moment.
        rows = ViewHelpers::getDays(m_btnMonth->text(), m_btnYear->text());
        chosen = &DateFilterButtons::onDayChosen;
    } else if (listType == QLatin1String("year")) {
        title = tr("Select a Year");
        rows = ViewHelpers::getYears(FIRST_YEAR);
        chosen = &DateFilterButtons::onYearChosen;
    } else {
        return false;
    }
    auto *selector = new ListSelector;
    selector->setListType(listType);
    selector->setListTitle(title);
    selector->setListSource(rows);
    selector->setDisplayField(QStringLiteral("Name"));
    // Connected before the popup opens, so no answer from it can be missed.
    connect(selector, &ListSelector::listSelectorSet, this, chosen);
    connect(selector, &ListSelector::listSelectorCancel, this, &DateFilterButtons::onListSelectorCancel);
    m_view->openPopup(selector, TabView::KEY_LIST_SELECTOR);
    return true;
}

void DateFilterButtons::setCaption(QPushButton *button, QString &field, const QString &caption)
{
    // The field has to change before the signal goes out, because a listener that calls
    // copyCaptions() in response must get the new text.
    field = caption;
    button->setText(field);
    emit changed();
}

void DateFilterButtons::onMonthChosen(const ListSelectorEvent &e)
{
    setCaption(m_btnMonth, m_month, e.resultLabel);
    // A choice ends like a cancel: both detach this object from the selector.
    onListSelectorCancel(e);
}

void DateFilterButtons::onDayChosen(const ListSelectorEvent &e)
{
    setCaption(m_btnDay, m_day, e.resultLabel);
    onListSelectorCancel(e);
}

void DateFilterButtons::onYearChosen(const ListSelectorEvent &e)
{
    setCaption(m_btnYear, m_year, e.resultLabel);
    onListSelectorCancel(e);
}

void DateFilterButtons::onListSelectorCancel(const ListSelectorEvent &)
{
    // The view may hold no selector at this point, hence the check. disconnect(this) cuts all of
    // the selector's connections to this object, so a further signal from it changes no caption.
    if (m_view->lstSelect)
        m_view->lstSelect->disconnect(this);
}
