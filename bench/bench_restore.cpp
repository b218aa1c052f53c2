// Peak memory of the heavy cases a backup may bring: a database entry of 2 GiB of zeros
// (a "zip bomb", refused once past what a backup holds) and picking a 1.2 GB file as a photo.
// Each reports the process's peak resident memory (VmHWM), which must stay under 100 MB.
#include "BenchSupport.h"

#include "backup/DataBackup.h"
#include "backup/PhotoStore.h"
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

namespace {

// Builds an input far larger than the memory allowed, hands it to the backup or photo code, and
// expects a DatabaseError. VmHWM is the high-water mark of the whole process and does not fall by
// itself, so a reading also covers the set-up and every benchmark run earlier in the process. That
// is why the inputs themselves are made without holding them in memory.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel gives the value in kB: "VmHWM:   51200 kB" leaves "51200" after the cut and
        // split, which returns 50.0.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The size has to be set before the header is written, and the header before `data` runs, since
// libarchive writes an entry's content after its header. `data` should supply `size` bytes.
void addEntry(archive *zip, const char *name, qint64 size, const std::function<void(archive *)> &data)
{
    archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, name);
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0600);
    archive_entry_set_size(entry, size);
    archive_write_header(zip, entry);
    data(zip);
    archive_entry_free(entry);
}

// A backup whose database entry is `size` zero bytes, deflated fast.
QString bomb(const QString &path, qint64 size)
{
    archive *zip = archive_write_new();
    archive_write_set_format_zip(zip);
    archive_write_set_options(zip, "zip:compression-level=1");
    archive_write_open_filename(zip, QFile::encodeName(path).constData());
    const QByteArray manifest = QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("velmora-backup")},
                                                          {QStringLiteral("version"), 1}})
                                    .toJson();
    addEntry(zip, "manifest.json", manifest.size(), [&](archive *a) { archive_write_data(a, manifest.constData(), size_t(manifest.size())); });
    const QByteArray zeros(1 << 20, '\0');
    addEntry(zip, "VelmoraSS.db", size, [&](archive *a) {
        // One 1 MiB block is written over and over, so building the bomb does not raise the peak
        // being measured; 2 GiB takes 2048 passes.
        for (qint64 written = 0; written < size; written += zeros.size())
            archive_write_data(a, zeros.constData(), size_t(zeros.size()));
    });
    archive_write_close(zip);
    archive_write_free(zip);
    return path;
}

void BM_RestoreZipBomb(benchmark::State &state)
{
    QTemporaryDir dir;
    VelmoraDAO::setDatabaseDir(dir.filePath(QStringLiteral("data")));
    // The cast comes before the shift because 2 << 30 does not fit a 32-bit int.
    const QString archive = bomb(dir.filePath(QStringLiteral("bomb.zip")), qint64(2) << 30);
    for (auto _ : state) {
        try {
            DataBackup::restore(archive);
            // Reached only when restore returns normally; a DatabaseError is the expected outcome
            // and leaves the run valid.
            state.SkipWithError("the bomb was restored");
        } catch (const DatabaseError &) {
        }
    }
    state.counters["peak_MiB"] = peakMiB();
    if (peakMiB() >= 100)
        state.SkipWithError("peak memory reached 100 MB");
}
BENCHMARK(BM_RestoreZipBomb)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PickHugeFile(benchmark::State &state)
{
    QTemporaryDir dir;
    VelmoraDAO::setDatabaseDir(dir.filePath(QStringLiteral("data")));
    QFile huge(dir.filePath(QStringLiteral("huge.jpg")));
    huge.open(QIODevice::WriteOnly);
    // Growing the file by resize writes no content through this process; the added range reads
    // back as zeros.
    huge.resize(qint64(1200) * 1000 * 1000);
    huge.close();
    for (auto _ : state) {
        try {
            PhotoStore::keep(huge.fileName());
            state.SkipWithError("the huge file was taken");
        } catch (const DatabaseError &) {
        }
    }
    state.counters["peak_MiB"] = peakMiB();
    if (peakMiB() >= 100)
        state.SkipWithError("peak memory reached 100 MB");
}
BENCHMARK(BM_PickHugeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
