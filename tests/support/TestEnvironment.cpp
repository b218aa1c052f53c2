#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QDir>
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
    QCoreApplication::setApplicationName(qEnvironmentVariable("VELMORA_TEST_NAME", QStringLiteral("velmora-test")));
    QStandardPaths::setTestModeEnabled(true);
    freshDatabase();
}

void TestEnvironment::freshDatabase()
{
    currentDir() = std::make_unique<QTemporaryDir>();
    VelmoraDAO::setDatabaseDir(currentDir()->path());
    QSettings().clear();
}

QString TestEnvironment::dataDir()
{
    return currentDir()->path();
}

QString TestEnvironment::databasePath()
{
    return QDir(dataDir()).filePath(VelmoraDAO::databaseFileName());
}
