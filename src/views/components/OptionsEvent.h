#pragma once

#include <QMetaType>
#include <QString>

// What an Options menu reports: the entry tapped for a row, or a close without action.
struct OptionsEvent {
    static inline const QString OPTION_SET = QStringLiteral("optionSet");
    static inline const QString OPTION_CANCEL = QStringLiteral("optionCancel");

    QString type;
    int tripId = 0;
    // "optViewExp", "optViewPlan", "optEdit" or "optDelete"; null on cancel.
    QString option;
    QString source;
};
Q_DECLARE_METATYPE(OptionsEvent)
