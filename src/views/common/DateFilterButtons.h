#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class TabView;

// The month, day and year buttons of a date filter. Each opens a list selector over its
// screen; a choice becomes the button's caption, and a caption equal to its placeholder
// ("Month", "Day", "Year") means that part is not chosen. The filter panel lays the buttons
// out; this runs them.
class DateFilterButtons : public QObject {
    Q_OBJECT
public:
    DateFilterButtons(TabView *view, QPushButton *btnMonth, QPushButton *btnDay, QPushButton *btnYear);

    // The texts the buttons show.
    QString month() const { return m_month; }
    QString day() const { return m_day; }
    QString year() const { return m_year; }
    // Into the fields a screen keeps them in.
    void copyCaptions(QString &month, QString &day, QString &year) const;

    // Every button back to its placeholder.
    void reset();
    // Opens the selector of listType "month", "day" or "year"; false for any other type.
    bool showListSelector(const QString &listType);

signals:
    // A caption changed: a choice, or a reset.
    void changed();

private:
    void setCaption(QPushButton *button, QString &field, const QString &caption);

    TabView *m_view;
    QPushButton *m_btnMonth;
    QPushButton *m_btnDay;
    QPushButton *m_btnYear;
    QString m_month;
    QString m_day;
    QString m_year;
};
