/*
 * Keeps one table of all known rates in step with the files on disk. current() compares each
 * file's stamp with the one last seen, has refresh parse what changed, merges the new figures into
 * m_held, saves them to the store and publishes a fresh copy in m_table. Readers share that copy,
 * which is never altered, so they need no lock. m_held and the sources belong to whoever holds
 * m_refreshMutex.
 */
#include "RateFiles.h"

#include "Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {
// Far above any real file of its kind; keeps a wrong file from filling memory.
constexpr long long kMaxDailyFileSize = 4 * 1024 * 1024;
constexpr long long kMaxHistoryFileSize = 64 * 1024 * 1024;

std::optional<std::string> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    // An empty file yields empty text, not a read failure, and is left to the parser to judge.
    content << in.rdbuf();
    return content.str();
}

void logTable(const std::string &name, const RateTable &table)
{
    const std::string &date = table.newestDate();
    const std::string days = table.dayCount() > 1 ? std::to_string(table.dayCount()) + " days up to " : std::string();
    Log::info("rates: " + name + " read, " + std::to_string(table.size()) + " currencies of " + days + date + " ("
              + std::to_string(daysOld(date)) + " days old)");
}
} // namespace

RateFiles::RateFiles(const std::string &folder)
    : m_folder(folder.empty() || folder.back() == '/' ? folder : folder + '/'),
      m_sources{{ecbFileName, true, false, kMaxDailyFileSize, {}, {}, {}},
                {historyFileName, true, true, kMaxDailyFileSize, {}, {}, {}},
                {fullHistoryFileName, true, true, kMaxHistoryFileSize, {}, {}, {}},
                {perEuroFileName, false, false, kMaxDailyFileSize, {}, {}, {}}},
      m_store(m_folder + RateStore::fileName), m_held(m_store.load())
{
    clearLeftovers();
    if (!m_held.empty())
        Log::info("rates: " + std::to_string(m_held.dayCount()) + " days of rates held from earlier runs");
    // Published before the files are read, so current() has a table to return even when none of
    // them can be used.
    m_table.store(std::make_shared<const RateTable>(m_held));
    current();
}

std::string RateFiles::pathOf(const std::string &name) const
{
    return m_folder + name;
}

std::shared_ptr<const RateTable> RateFiles::current()
{
    // One request checks the files at a time; the others go on with the figures held.
    const std::unique_lock lock(m_refreshMutex, std::try_to_lock);
    if (!lock)
        return m_table.load();
    bool changed = false;
    for (Source &source : m_sources) {
        if (auto table = refresh(source)) {
            // Taken before any figures are dropped: this is the file's own newest day, which
            // newestDateOf reports and a fetch is measured against.
            source.newestDate = table->newestDate();
            if (source.ecbFormat)
                source.figures = std::make_shared<const RateTable>(*table);
            else
                table = withoutBankDays(source.name, *table);
            // Only what is new goes to the database: a full history re-read stores nothing.
            const RateTable fresh = table->missingFrom(m_held);
            if (!fresh.empty()) {
                m_held.merge(fresh);
                m_store.save(fresh);
                changed = true;
            }
        }
    }
    if (changed)
        m_table.store(std::make_shared<const RateTable>(m_held));
    return m_table.load();
}

RateTable RateFiles::withoutBankDays(const std::string &name, const RateTable &table) const
{
    RateTable bank;
    for (const Source &source : m_sources) {
        if (source.figures)
            bank.merge(*source.figures);
    }
    RateTable kept = table.without(bank);
    // If 3 of 40 figures clash with the bank's, 37 are kept and 3 are reported.
    const std::size_t left = table.figureCount() - kept.figureCount();
    if (left > 0)
        Log::info("rates: " + name + ": " + std::to_string(left) + (left == 1 ? " figure" : " figures")
                  + " for a currency and day the bank's files give not used; the bank's figures hold");
    return kept;
}

void RateFiles::clearLeftovers() const
{
    namespace fs = std::filesystem;
    std::error_code error;
    // With the error code, a folder that cannot be opened simply yields no entries. This runs in
    // the constructor, and RateFetcher needs a finished RateFiles, so its own partial files cannot
    // be caught here.
    for (const auto &entry : fs::directory_iterator(m_folder.empty() ? "." : m_folder, error)) {
        const std::string name = entry.path().filename().string();
        // What a fetch broken off by a kill leaves: the bank's file name, ".part-" and a tag.
        if (name.starts_with("eurofxref-") && name.find(".xml.part-") != std::string::npos
            && entry.is_regular_file(error) && fs::remove(entry.path(), error))
            Log::info("rates: removed " + name + ", left by a fetch that was broken off");
    }
}

std::string RateFiles::newestDateOf(const std::string &name)
{
    // Waits for a check in progress, unlike current(), so the day returned belongs to a finished
    // pass.
    const std::lock_guard lock(m_refreshMutex);
    for (const Source &source : m_sources) {
        if (source.name == name)
            return source.newestDate;
    }
    return {};
}

RateFiles::Stamp RateFiles::stampOf(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    // Time, size and inode together: a file renamed into place with the same size and time still
    // differs by its inode.
    return Stamp{true, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
                 static_cast<long long>(info.st_size), static_cast<unsigned long long>(info.st_ino)};
}

std::optional<RateTable> RateFiles::refresh(Source &source) const
{
    const std::string path = pathOf(source.name);
    const Stamp stamp = stampOf(path);
    // An unset stamp equals no other, so the first check always goes on. Two missing-file stamps
    // are equal, so an absence is reported once and not at every request.
    if (source.stamp == stamp)
        return std::nullopt;
    const bool seenBefore = source.stamp.has_value() && source.stamp->exists;
    // Recorded before reading: a file replaced meanwhile shows a new stamp next time and is read
    // again, while a bad one is logged once and left alone until it changes.
    source.stamp = stamp;
    const std::string keeping = source.newestDate.empty() ? "" : "; keeping its previous figures";
    if (!stamp.exists) {
        // An optional file is missed only if it was there at the last check.
        if (!source.optional || seenBefore)
            Log::warning("rates: " + source.name + " is missing" + keeping);
        return std::nullopt;
    }
    std::string error = "too large for a rates file";
    std::optional<std::string> content;
    // An oversized file is never opened and keeps the message set above; a file that was read
    // leaves error to its parser.
    if (stamp.size <= source.maxSize && !(content = readFile(path)))
        error = "cannot be read";
    std::optional<RateTable> table;
    if (content)
        table = source.ecbFormat ? parseEcbRates(*content, error) : parsePerEuroRates(*content, error);
    if (!table) {
        Log::warning("rates: " + source.name + " not used: " + error + keeping);
        return std::nullopt;
    }
    logTable(source.name, *table);
    return table;
}
