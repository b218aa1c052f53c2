/*
 * Reads and writes one keychain entry per log and device, answering through callbacks. Callers
 * build the key with keyOf() and pass it to read() or write(), which use the replacement store if
 * it has that function and otherwise start a keychain job tied to context.
 */
#include "platform/SyncKeychain.h"

#include <QObject>
#include <qt6keychain/keychain.h>

namespace {
const QString kKeychainService = QStringLiteral("Velmora");

SyncKeychain::Store &replacement()
{
    static SyncKeychain::Store store;
    return store;
}
} // namespace

QString SyncKeychain::keyOf(const QString &log, const QString &device)
{
    // Log "a1" on device "b2" gives "sync-a1-b2". Changing this pattern would leave tokens already
    // saved out of reach.
    return QStringLiteral("sync-%1-%2").arg(log, device);
}

void SyncKeychain::read(QObject *context, const QString &key, ReadDone done)
{
    // Each half is checked on its own: a Store with only read set still writes to the real
    // keychain.
    if (replacement().read) {
        replacement().read(context, key, std::move(done));
        return;
    }
    // Never the insecure fallback: without a keychain there is no token rather than one in clear.
    auto *job = new QKeychain::ReadPasswordJob(kKeychainService, context);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job *finished) {
        const auto *read = static_cast<QKeychain::ReadPasswordJob *>(finished);
        done(read->error() == QKeychain::NoError ? read->textData().trimmed() : QString());
    });
    job->start();
}

void SyncKeychain::write(QObject *context, const QString &key, const QString &token, WriteDone done)
{
    if (replacement().write) {
        replacement().write(context, key, token, std::move(done));
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(kKeychainService, context);
    // With no keychain the job fails and done gets false, instead of the token being saved in
    // plain text.
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(token);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job *finished) {
        done(finished->error() == QKeychain::NoError);
    });
    job->start();
}

void SyncKeychain::setStore(Store store)
{
    replacement() = std::move(store);
}
