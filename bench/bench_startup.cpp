// Start to first frame as whole processes: this program started as the app starts until the
// splash's first frame is flushed, beside the same program started as an
// empty QMainWindow app until its first frame; and, in one process, building the main window
// on the stores of bench_million and bench_tenmillion (run each once first to make it).
//
//   bench_startup                    the benchmarks (each iteration starts a process)
//   bench_startup --first-frame app  one start of the app up to the splash's first frame
//   bench_startup --first-frame empty  one start of an empty QMainWindow app
#include "BenchSupport.h"
#include "SplashScreen.h"
#include "VelmoraApp.h"
#include "model/SqliteTuning.h"
#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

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

} // namespace

BENCHMARK(BM_FirstFrame_App)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrame_EmptyQtApp)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_MainWindow, million, "million")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainWindow, tenmillion, "tenmillion")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--first-frame") == 0)
        return firstFrame(argc, argv, std::strcmp(argv[2], "app") == 0);
    return runScreenBenchmarks(argc, argv);
}
