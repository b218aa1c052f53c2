#include "platform/Settings.h"

#include <QSettings>

namespace {
const QString kConversionUrl = QStringLiteral("services/conversionUrl");
const QString kEmailUrl = QStringLiteral("services/emailUrl");
const QString kSender = QStringLiteral("services/reportSender");
const QString kTimeout = QStringLiteral("services/timeoutMs");
} // namespace

QUrl Settings::conversionServiceUrl()
{
    return QSettings().value(kConversionUrl, defaultConversionServiceUrl()).toUrl();
}

void Settings::setConversionServiceUrl(const QUrl &url)
{
    QSettings().setValue(kConversionUrl, url);
}

QUrl Settings::emailServiceUrl()
{
    return QSettings().value(kEmailUrl, defaultEmailServiceUrl()).toUrl();
}

void Settings::setEmailServiceUrl(const QUrl &url)
{
    QSettings().setValue(kEmailUrl, url);
}

QString Settings::reportSender()
{
    return QSettings().value(kSender, defaultReportSender()).toString();
}

void Settings::setReportSender(const QString &address)
{
    QSettings().setValue(kSender, address);
}

int Settings::serviceTimeoutMs()
{
    return QSettings().value(kTimeout, 10000).toInt();
}
