#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// What a DatePicker reports: the chosen local date-time, or a cancel (null date).
struct DatePickerEvent {
    static inline const QString DATE_PICKER_SET = QStringLiteral("datePickerSet");
    static inline const QString DATE_PICKER_CANCEL = QStringLiteral("datePickerCancel");

    QString type;
    QDateTime date;
};
Q_DECLARE_METATYPE(DatePickerEvent)
