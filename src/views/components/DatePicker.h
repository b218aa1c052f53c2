#pragma once

#include "views/components/DatePickerEvent.h"
#include "views/components/PopupDialog.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QPushButton;

// Sets a date, or a date and time of day, by stepping each part up or down. Steps carry
// into the neighbouring parts and never clamp. Single use.
class DatePicker : public PopupDialog {
    Q_OBJECT
    Q_PROPERTY(QDateTime currentDate READ currentDate WRITE setCurrentDate)
    Q_PROPERTY(bool showTime READ showTime WRITE setShowTime)
public:
    explicit DatePicker(QWidget *parent = nullptr);

    QDateTime currentDate() const { return m_currentDate; }
    // Splits the value into the parts at once; an invalid value starts from the current time.
    void setCurrentDate(const QDateTime &value);
    bool showTime() const { return m_showTime; }
    void setShowTime(bool show);

    // "5" with width 2 gives "05"; a text already as long as the width is left as it is.
    static QString zeroPad(int value, int width);

    // The parts of the value being edited; month counts from 0 (January).
    int day = 1;
    int month = 0;
    int year = 2000;
    int hour = 0;
    int min = 0;
    // Width of the hour and minute columns and the spacing that goes with them (0 without time).
    int wdt = 0;
    int gap = 0;

    // Part keys: "day", "month", "year", "hour", "min".
    void incrementDate(const QString &part);
    void decrementDate(const QString &part);
    void updateDate(const QString &part, int step);
    // Accept: reports "datePickerSet" with the value, then removes the picker.
    void setDate();
    // Cancel: reports "datePickerCancel", then removes the picker.
    void cancelDate();
    void cancel() override { cancelDate(); }

protected:
    void accept() override { setDate(); }

signals:
    void datePickerSet(const DatePickerEvent &e);
    void datePickerCancel(const DatePickerEvent &e);

protected:
    void init() override;
    // Left and Right choose a part, Up and Down step it, wherever the focus is in the picker.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateDateParts();
    void rebuildFromParts();
    void showParts();
    // The parts the arrow keys walk through, as shown from left to right.
    QStringList keyParts() const;
    void markKeyPart();
    QWidget *addColumn(QBoxLayout *row, const QString &part, QLabel **value);

    QDateTime m_currentDate;
    QString m_keyPart = QStringLiteral("day");
    bool m_showTime = false;
    QLabel *m_lblTitle;
    QLabel *m_lblPreview;
    QLabel *m_lblDay;
    QLabel *m_lblMonth;
    QLabel *m_lblYear;
    QLabel *m_lblHour;
    QLabel *m_lblMin;
    QWidget *m_colHour;
    QWidget *m_colMin;
    QWidget *m_pnlTime;
    QPushButton *m_btnAccept;
    QPushButton *m_btnCancel;
};
