#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// Gives a test program its own data folder and settings, so no test touches the user's
// files and every test case can start from a fresh database.
class TestEnvironment {
public:
    // Call once, before the first VelmoraDAO is used (the QTEST_* main does it through
    // VELMORA_TEST_MAIN below).
    static void initProgram();

    // The instant every test program's clock stands at, whatever day the suite runs on: a
    // Monday a day after the fixtures' remembered rates, in the week before a year's end.
    static QDateTime testNow();

    // Points the store at a new empty folder and wipes the settings.
    static void freshDatabase();
    static QString databasePath();
    static QString dataDir();
};

// QTEST_MAIN with the test environment set up first.
#define VELMORA_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char **argv)                                                         \
    {                                                                                       \
        QApplication app(argc, argv);                                                       \
        TestEnvironment::initProgram();                                                     \
        TestClass tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                          \
        return QTest::qExec(&tc, argc, argv);                                               \
    }
