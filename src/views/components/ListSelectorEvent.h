#pragma once

#include <QMetaType>
#include <QString>

// What a ListSelector reports: the picked row's id and label, or a cancel.
struct ListSelectorEvent {
    static inline const QString LIST_SELECTOR_SET = QStringLiteral("listSelectorSet");
    static inline const QString LIST_SELECTOR_CANCEL = QStringLiteral("listSelectorCancel");

    QString type;
    // The picked record's id as decimal text; null for month, day and year rows and on cancel.
    QString resultID;
    QString resultLabel;
};
Q_DECLARE_METATYPE(ListSelectorEvent)
