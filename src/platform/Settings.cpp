/*
 * Stores plain preferences through QSettings and reads the access token by a separate,
 * asynchronous route. Each accessor opens its own short-lived QSettings, which finds its store by
 * the organization and application names set on QCoreApplication, so those must be set before the
 * first call. The token comes from the installed reader or else from a keychain job, and reaches
 * the caller through done.
 */
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QObject>
#include <QSettings>
#include <qt6keychain/keychain.h>

namespace {
// These keys are the stored format: renaming one orphans the saved value, and its getter falls
// back to the default.
const QString kConversionUrl = QStringLiteral("services/conversionUrl");
const QString kEmailUrl = QStringLiteral("services/emailUrl");
const QString kSyncRelay = QStringLiteral("sync/relayUrl");
const QString kSender = QStringLiteral("services/reportSender");
const QString kTimeout = QStringLiteral("services/timeoutMs");
const QString kAppearance = QStringLiteral("ui/appearance");
const QString kLastSaveFolder = QStringLiteral("ui/lastSaveFolder");
const QString kLanguage = QStringLiteral("ui/language");
const QString kMyName = QStringLiteral("trips/myName");
// Where the token sits in the keychain: service "Velmora", key "services-token".
const QString kKeychainService = QStringLiteral("Velmora");
const QString kTokenKey = QStringLiteral("services-token");

Settings::TokenReader &tokenReader()
{
    static Settings::TokenReader reader;
    return reader;
}

// context is both the job's parent and the receiver of the connection, so destroying it early
// drops the callback and done is never called.
void readFromKeychain(QObject *context, std::function<void(const QString &)> done)
{
    // Never the insecure fallback: without a keychain there is no token rather than one in clear.
    auto *job = new QKeychain::ReadPasswordJob(kKeychainService, context);
    job->setKey(kTokenKey);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job *finished) {
        const auto *read = static_cast<QKeychain::ReadPasswordJob *>(finished);
        // Every keychain error, a missing entry included, ends as an empty text, so callers cannot
        // tell them apart. Trimming drops a line break stored with the token, which would not
        // belong in a request header.
        done(read->error() == QKeychain::NoError ? read->textData().trimmed() : QString());
    });
    job->start();
}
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

QUrl Settings::syncRelayUrl()
{
    return QSettings().value(kSyncRelay, defaultSyncRelayUrl()).toUrl();
}

void Settings::setSyncRelayUrl(const QUrl &url)
{
    QSettings().setValue(kSyncRelay, url);
}

QString Settings::lastSaveFolder()
{
    // No default here: saveFolder() takes the empty text as a sign to use the documents folder.
    return QSettings().value(kLastSaveFolder).toString();
}

void Settings::setLastSaveFolder(const QString &folder)
{
    QSettings().setValue(kLastSaveFolder, folder);
}

QString Settings::appearance()
{
    return QSettings().value(kAppearance, QStringLiteral("system")).toString();
}

void Settings::setAppearance(const QString &appearance)
{
    QSettings().setValue(kAppearance, appearance);
}

QString Settings::language()
{
    return QSettings().value(kLanguage).toString();
}

void Settings::setLanguage(const QString &code)
{
    QSettings().setValue(kLanguage, code);
}

QString Settings::myName()
{
    // A blank name counts as none: setMyName("  ") stores an empty text, and this then gives "Me",
    // translated at each call and so never saved in one language.
    const QString name = QSettings().value(kMyName).toString().trimmed();
    return name.isEmpty() ? QCoreApplication::translate("Settings", "Me") : name;
}

void Settings::setMyName(const QString &name)
{
    QSettings().setValue(kMyName, name.trimmed());
}

QString Settings::reportSender()
{
    // The default applies only while the key is missing; an empty address that was stored comes
    // back empty.
    return QSettings().value(kSender, defaultReportSender()).toString();
}

void Settings::setReportSender(const QString &address)
{
    QSettings().setValue(kSender, address);
}

int Settings::serviceTimeoutMs()
{
    // FormService copies this value when it is constructed, so a change reaches only the services
    // made later.
    return QSettings().value(kTimeout, 10000).toInt();
}

void Settings::readServiceToken(QObject *context, std::function<void(const QString &)> done)
{
    if (tokenReader())
        tokenReader()(context, std::move(done));
    else
        readFromKeychain(context, std::move(done));
}

void Settings::setServiceTokenReader(TokenReader reader)
{
    tokenReader() = std::move(reader);
}
