#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> &currentDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

void TestEnvironment::initProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
    // Each run of a program its own settings, so runs side by side (two build folders, or
    // outside ctest) never read each other's service addresses.
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    QCoreApplication::setApplicationName(qEnvironmentVariable("VELMORA_TEST_NAME", programName)
                                         + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid()));
    QStandardPaths::setTestModeEnabled(true);
    qAddPostRoutine([] { QFile::remove(QSettings().fileName()); });
    // Tests never touch the user's keychain: form clients send at once, without a token.
    Settings::setServiceTokenReader([](QObject *, std::function<void(const QString &)> done) { done(QString()); });
    freshDatabase();
}

QDateTime TestEnvironment::testNow()
{
    return QDateTime(QDate(2026, 12, 21), QTime(10, 0));
}

void TestEnvironment::freshDatabase()
{
    currentDir() = std::make_unique<QTemporaryDir>();
    VelmoraDAO::setDatabaseDir(currentDir()->path());
    QSettings().clear();
    // A case that moved the clock leaves none of it to the next.
    Clock::set(testNow());
}

QString TestEnvironment::dataDir()
{
    return currentDir()->path();
}

QString TestEnvironment::databasePath()
{
    return QDir(dataDir()).filePath(VelmoraDAO::databaseFileName());
}
