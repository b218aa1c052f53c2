#pragma once

#include <QString>
#include <QUrl>

// The app's only settings: the two web-service addresses and the report sender.
// The only code that reads or writes them.
class Settings {
public:
    static QUrl conversionServiceUrl();
    static void setConversionServiceUrl(const QUrl &url);
    static QUrl emailServiceUrl();
    static void setEmailServiceUrl(const QUrl &url);
    static QString reportSender();
    static void setReportSender(const QString &address);
    // Milliseconds a service request may take before it counts as failed.
    static int serviceTimeoutMs();

    static QUrl defaultConversionServiceUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8787/convert")); }
    static QUrl defaultEmailServiceUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8787/email")); }
    static QString defaultReportSender() { return QStringLiteral("reports@velmora.local"); }
};
