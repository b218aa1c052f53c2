#pragma once

#include <QString>

class PopupDialog;
class QObject;

// What a pop-up is opened over: the screen that shows it modal, records it under its key
// (selectedMenu) and re-centres it. Helpers that only open pop-ups see no more of a screen.
class PopupHost {
public:
    // Pop-up keys a screen records in selectedMenu; centerPopup() re-centres the
    // matching reference.
    static inline const QString KEY_TRIP_OPTS = QStringLiteral("tripOpts");
    static inline const QString KEY_TRIP_DELETE = QStringLiteral("tripDelete");
    static inline const QString KEY_CONFIRM = QStringLiteral("confirmPopup");
    static inline const QString KEY_SEND_REPORT = QStringLiteral("sendReport");
    static inline const QString KEY_DATE_PICKER = QStringLiteral("datePicker");
    static inline const QString KEY_LIST_SELECTOR = QStringLiteral("listSelector");
    static inline const QString KEY_ALERT = QStringLiteral("alertPopup");

    // Opens dialog modal over the host, records it under key and centres it.
    virtual void openPopup(PopupDialog *dialog, const QString &key) = 0;
    // What helpers of the host's pop-ups live no longer than.
    virtual QObject *popupOwner() = 0;

protected:
    ~PopupHost() = default;
};
