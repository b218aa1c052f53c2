#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;

// The app's only settings: the two web-service addresses, the sync relay's, the report sender, the look, the
// language and the traveller's own name, and
// the services' access token, which is kept in the keychain. The only code that reads or writes them.
class Settings {
public:
    static QUrl conversionServiceUrl();
    static void setConversionServiceUrl(const QUrl &url);
    static QUrl emailServiceUrl();
    static void setEmailServiceUrl(const QUrl &url);
    // The sync relay (the services' address, without a path).
    static QUrl syncRelayUrl();
    static void setSyncRelayUrl(const QUrl &url);
    static QString reportSender();
    static void setReportSender(const QString &address);
    // Milliseconds a service request may take before it counts as failed.
    static int serviceTimeoutMs();
    // The look: "light", "dark" or "system" (the platform's palette decides).
    static QString appearance();
    static void setAppearance(const QString &appearance);
    // The folder a file was last saved to from the app; empty before the first save.
    static QString lastSaveFolder();
    static void setLastSaveFolder(const QString &folder);
    // The language of the texts: a code such as "de" or "pt_BR", or empty for the system's.
    static QString language();
    static void setLanguage(const QString &code);
    // The traveller's own name among a trip's companions; "Me" until they give one.
    static QString myName();
    static void setMyName(const QString &name);

    // The services' access token lives in the platform keychain, never in the settings file,
    // and is never logged. done() follows later, while context lives, with the token, or an
    // empty text when there is none or no keychain can be reached.
    using TokenReader = std::function<void(QObject *context, std::function<void(const QString &)> done)>;
    static void readServiceToken(QObject *context, std::function<void(const QString &)> done);
    // Replaces the keychain, for tests; an empty function restores it.
    static void setServiceTokenReader(TokenReader reader);

    static QUrl defaultConversionServiceUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8787/convert")); }
    static QUrl defaultEmailServiceUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8787/email")); }
    static QUrl defaultSyncRelayUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8787")); }
    static QString defaultReportSender() { return QStringLiteral("reports@velmora.local"); }
};
