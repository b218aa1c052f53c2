// velmora-sync-peer FOLDER: one syncing device on the store in FOLDER, driven through standard
// input (see SyncPeer.h). Its settings live in FOLDER too, so several run side by side.
#include "SyncPeer.h"

#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "platform/SyncKeychain.h"

#include <QCoreApplication>
#include <QMap>
#include <QSettings>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: velmora-sync-peer FOLDER\n";
        return 2;
    }
    const QString folder = args.at(1);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    VelmoraDAO::setDatabaseDir(folder);
    // Tokens stay in this process's memory: nothing outlives it in clear.
    static QMap<QString, QString> keychain;
    SyncKeychain::setStore({[](QObject *, const QString &key, SyncKeychain::ReadDone done) { done(keychain.value(key)); },
                            [](QObject *, const QString &key, const QString &token, SyncKeychain::WriteDone done) {
                                keychain.insert(key, token);
                                done(true);
                            }});
    Settings::setServiceTokenReader([](QObject *, std::function<void(const QString &)> done) { done(QString()); });
    SyncPeer peer;
    return app.exec();
}
