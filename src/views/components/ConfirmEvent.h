#pragma once

#include <QMetaType>
#include <QString>

// What a Confirm dialog reports: accepted (with the prompt's text) or cancelled.
struct ConfirmEvent {
    static inline const QString RESPONSE_SET = QStringLiteral("resSet");
    static inline const QString RESPONSE_CANCEL = QStringLiteral("resCancel");

    QString type;
    bool response = false;
    // The prompt field's text when accepted (empty, never null, without prompt); null when cancelled.
    QString promptValue;
};
Q_DECLARE_METATYPE(ConfirmEvent)
