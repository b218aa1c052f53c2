#include "RawConnection.h"
#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

namespace {

// A start of the app in its own home: data and settings folders below a temporary one.
class Home {
public:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    QString databasePath() const
    {
        return m_dir.filePath(QStringLiteral("data/Velmora/Velmora/") + VelmoraDAO::databaseFileName());
    }

private:
    QTemporaryDir m_dir;
};

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Once the app has seeded its file it listens for signals.
bool waitUntilSeeded(const Home &home)
{
    return waitFor([&] {
        return QFile::exists(home.databasePath())
               && RawConnection(home.databasePath()).count(QStringLiteral("expensetype")) > 0;
    });
}

// Every live process below pid, by process id, with its command name.
QHash<int, QString> descendants(qint64 pid)
{
    QHash<int, int> parentOf;
    QHash<int, QString> nameOf;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const int id = entry.toInt(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so split after its ')'.
        const QString line = QString::fromUtf8(stat.readAll());
        const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
        const QStringList rest = line.mid(close + 2).split(QLatin1Char(' '));
        if (rest.value(0) == QLatin1String("Z"))
            continue;
        parentOf.insert(id, rest.value(1).toInt());
        nameOf.insert(id, line.mid(line.indexOf(QLatin1Char('(')) + 1, close - line.indexOf(QLatin1Char('(')) - 1));
    }
    QHash<int, QString> found;
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
            if (!found.contains(it.key()) && (it.value() == pid || found.contains(it.value()))) {
                found.insert(it.key(), nameOf.value(it.key()));
                grew = true;
            }
        }
    }
    return found;
}

// Still running under its name (a number taken again by another program does not count).
bool alive(int pid, const QString &name)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QString line = QString::fromUtf8(stat.readAll());
    return line.contains(QLatin1Char('(') + name + QLatin1Char(')'))
           && line.mid(line.lastIndexOf(QLatin1Char(')')) + 2, 1) != QLatin1String("Z");
}

// Trips in the database file alone, copied without its journal files.
int tripsInFileAlone(const QString &file)
{
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("alone.db"));
    QFile::copy(file, copy);
    return RawConnection(copy).count(QStringLiteral("trips"));
}

void addSignalRows()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("TERM") << int(SIGTERM);
    QTest::newRow("HUP") << int(SIGHUP);
}

} // namespace

class tst_Shutdown : public QObject {
    Q_OBJECT

private slots:
    void appClosesItsDataOnSignal_data() { addSignalRows(); }
    void appClosesItsDataOnSignal();
    void runCommandEndsAppAndServicesTogether_data();
    void runCommandEndsAppAndServicesTogether();
};

void tst_Shutdown::appClosesItsDataOnSignal()
{
    QFETCH(int, signalNumber);
    Home home;
    QProcess app;
    app.setProcessEnvironment(home.environment());
    app.start(QStringLiteral(VELMORA_APP_BIN));
    QVERIFY(app.waitForStarted());
    QVERIFY(waitUntilSeeded(home));
    // A row written while the app runs waits in the journal until someone checkpoints it.
    QVERIFY(RawConnection(home.databasePath()).exec(QStringLiteral("INSERT INTO trips (title) VALUES ('Lima')")));
    QCOMPARE(RawConnection(home.databasePath()).count(QStringLiteral("trips")), 1);

    ::kill(pid_t(app.processId()), signalNumber);
    QVERIFY(app.waitForFinished(30000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 128 + signalNumber);
    QCOMPARE(tripsInFileAlone(home.databasePath()), 1);
}

void tst_Shutdown::runCommandEndsAppAndServicesTogether_data()
{
    addSignalRows();
    QTest::newRow("INT") << int(SIGINT);
}

void tst_Shutdown::runCommandEndsAppAndServicesTogether()
{
    QFETCH(int, signalNumber);
    Home home;
    QProcessEnvironment env = home.environment();
    // The programs already built, no setup or build; a free port beside any running services.
    env.insert(QStringLiteral("VELMORA_BIN_DIR"), QStringLiteral(VELMORA_BIN_DIR));
    env.insert(QStringLiteral("VELMORA_SERVICES_ARGS"), QStringLiteral("--port 0"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("bash"), {QStringLiteral(VELMORA_SOURCE_DIR "/scripts/run.sh")});
    QVERIFY(run.waitForStarted());
    QHash<int, QString> started;
    // A failing run leaves nothing behind for the next.
    const auto leftovers = qScopeGuard([&] {
        for (auto it = started.cbegin(); it != started.cend(); ++it) {
            if (alive(it.key(), it.value()))
                ::kill(pid_t(it.key()), SIGKILL);
        }
    });
    QVERIFY(waitFor([&] {
        started = descendants(run.processId());
        const QStringList names = started.values();
        return names.contains(QStringLiteral("velmora")) && names.contains(QStringLiteral("velmora-service"));
    }));
    QVERIFY(waitUntilSeeded(home));

    ::kill(pid_t(run.processId()), signalNumber);
    QVERIFY(run.waitForFinished(30000));
    // The app ends on the TERM the run command passes on; the command's status names the
    // signal it got (130 for Ctrl-C), as a shell's does.
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 128 + signalNumber);
    for (auto it = started.cbegin(); it != started.cend(); ++it)
        QVERIFY2(waitFor([&] { return !alive(it.key(), it.value()); }, 5000), qPrintable(it.value() + QStringLiteral(" is left running")));
}

VELMORA_TEST_MAIN(tst_Shutdown)
#include "tst_Shutdown.moc"
