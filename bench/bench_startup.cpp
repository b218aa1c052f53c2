// Start to first frame as whole processes: this program started as the app starts until the
// splash's first frame is flushed, beside the same program started as an
// empty QMainWindow app until its first frame; and, in one process, building the main window
// on the stores of bench_million and bench_tenmillion (run each once first to make it); and the
// app's whole start as a process, to its main window usable, on the ten-million store beside
// an empty one (run bench_tenmillion once first).
//
//   bench_startup                    the benchmarks (each iteration starts a process)
//   bench_startup --first-frame app  one start of the app up to the splash's first frame
//   bench_startup --first-frame empty  one start of an empty QMainWindow app
//   bench_startup --usable-window DATA  one whole start of the app with DATA as its data home
//                                    (its file in DATA/Velmora/Velmora), up to its main window
//                                    usable, the splash's minimum time set aside
#include "BenchSupport.h"
#include "SplashScreen.h"
#include "VelmoraApp.h"
#include "model/SqliteTuning.h"
#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Process start to the first frame the user sees, flushed to the screen: for the app, its start
// up to that frame exactly as VelmoraApp::run makes it (main's SQLite settings, the splash
// before the styles); for the empty app, a QMainWindow shown the same way. Either process then
// ends, so any whole-process timer measures the same span.
int firstFrame(int argc, char **argv, bool app)
{
    if (app)
        SqliteTuning::configureLibrary();
    QApplication application(argc, argv);
    if (app) {
        SplashScreen splash(VelmoraApp::splashPixmap());
        SplashScreen::showFirstFrame(splash);
        return 0;
    }
    QMainWindow window;
    SplashScreen::showFirstFrame(window);
    return 0;
}

// Ends the process once the main window is usable: shown, its first frame painted (and
// flushed in the same pass of the event loop), and the event loop back to waiting for input.
// The process ends there, as a user's start is over there: nothing of the quit is timed.
class UsableWindowWatch : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("mainWindow")) {
            m_painted = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// The app's whole start as main() makes it, on the data in dataHome, its settings beside them.
int usableWindow(int argc, char **argv, const QByteArray &dataHome)
{
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_CONFIG_HOME", dataHome + "/config");
    SqliteTuning::configureLibrary();
    QApplication application(argc, argv);
    UsableWindowWatch watch;
    application.installEventFilter(&watch);
    return VelmoraApp::run(application, 0);
}

void startProcess(benchmark::State &state, const char *mode)
{
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        if (QProcess::execute(self, {QStringLiteral("--first-frame"), QString::fromLatin1(mode)}) != 0)
            state.SkipWithError("the process failed");
    }
}

void BM_FirstFrame_App(benchmark::State &state)
{
    startProcess(state, "app");
}

void BM_FirstFrame_EmptyQtApp(benchmark::State &state)
{
    startProcess(state, "empty");
}

// The four screens built on the store of bench_million or bench_tenmillion (`store`: "million"
// or "tenmillion"), as the app builds them behind the splash.
void BM_MainWindow(benchmark::State &state, const char *store)
{
    const QString dir = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                            .filePath(QStringLiteral("velmora-bench-%1-level%2")
                                          .arg(QLatin1String(store))
                                          .arg(SchemaMigration::currentVersion()));
    if (!QFile::exists(QDir(dir).filePath(QStringLiteral("complete")))) {
        state.SkipWithError(qPrintable(QStringLiteral("run bench_%1 once first: it makes the store").arg(QLatin1String(store))));
        return;
    }
    VelmoraDAO::setDatabaseDir(dir);
    {
        // The first start of a day also backs the data up (first_of_day_ms); the benchmark
        // times the others.
        QElapsedTimer started;
        started.start();
        VelmoraApp firstOfTheDay;
        firstOfTheDay.show();
        QCoreApplication::processEvents();
        state.counters["first_of_day_ms"] = double(started.nsecsElapsed()) / 1e6;
    }
    for (auto _ : state) {
        auto velmora = std::make_unique<VelmoraApp>();
        velmora->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        state.counters["resident_MiB"] = residentMiB();
        velmora.reset();
        state.ResumeTiming();
    }
}

// A data home for the app holding the store of bench_tenmillion (a hard link to its file, or a
// copy where no link can be made), or none to begin empty; removed with the object.
struct DataHome {
    QString path;
    explicit DataHome(const QString &name, const QString &storeFile = QString())
        : path(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                   .filePath(QStringLiteral("velmora-bench-usable-%1-%2").arg(name).arg(QCoreApplication::applicationPid())))
    {
        const QString appData = QDir(path).filePath(QStringLiteral("Velmora/Velmora"));
        QDir().mkpath(appData);
        if (storeFile.isEmpty())
            return;
        const QString file = QDir(appData).filePath(VelmoraDAO::databaseFileName());
        if (::link(QFile::encodeName(storeFile).constData(), QFile::encodeName(file).constData()) != 0)
            QFile::copy(storeFile, file);
    }
    ~DataHome() { QDir(path).removeRecursively(); }
};

// One whole start on home, timed from outside; -1 when the process failed.
double startedToUsableMs(const DataHome &home)
{
    QElapsedTimer timer;
    timer.start();
    const int status = QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--usable-window"), home.path});
    return status == 0 ? double(timer.nsecsElapsed()) / 1e6 : -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The whole start, process start to the main window usable with the splash's minimum set
// aside, on the ten-million store and on an empty one, paired run by run (empty first). The
// time is the ten-million start's; empty_ms and ratio are medians, ratio pair by pair. The
// empty store is made by an untimed first start, as is the ten-million one's first of the day.
void BM_UsableWindow(benchmark::State &state)
{
    const QString store = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                              .filePath(QStringLiteral("velmora-bench-tenmillion-level%1").arg(SchemaMigration::currentVersion()));
    if (!QFile::exists(QDir(store).filePath(QStringLiteral("complete")))) {
        state.SkipWithError("run bench_tenmillion once first: it makes the store");
        return;
    }
    const DataHome empty(QStringLiteral("empty"));
    const DataHome full(QStringLiteral("tenmillion"), QDir(store).filePath(VelmoraDAO::databaseFileName()));
    startedToUsableMs(empty);
    startedToUsableMs(full);
    QList<double> emptyMs, ratios;
    for (auto _ : state) {
        const double before = startedToUsableMs(empty);
        const double ms = startedToUsableMs(full);
        if (before < 0 || ms < 0) {
            state.SkipWithError("the process failed");
            return;
        }
        state.SetIterationTime(ms / 1000);
        emptyMs.append(before);
        ratios.append(ms / before);
    }
    state.counters["empty_ms"] = median(emptyMs);
    state.counters["ratio"] = median(ratios);
}

} // namespace

BENCHMARK(BM_FirstFrame_App)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrame_EmptyQtApp)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_MainWindow, million, "million")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainWindow, tenmillion, "tenmillion")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UsableWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--first-frame") == 0)
        return firstFrame(argc, argv, std::strcmp(argv[2], "app") == 0);
    if (argc == 3 && std::strcmp(argv[1], "--usable-window") == 0)
        return usableWindow(argc, argv, argv[2]);
    return runScreenBenchmarks(argc, argv);
}
