#include "RateFiles.h"

#include "Log.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {
// Far above any real rates file; keeps a wrong file from filling memory.
constexpr long long kMaxFileSize = 4 * 1024 * 1024;

std::string fileName(const std::string &path)
{
    return path.substr(path.find_last_of('/') + 1);
}

std::optional<std::string> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void logTable(const std::string &name, const RateTable &table, const std::string &date)
{
    Log::info("rates: " + name + " read, " + std::to_string(table.size()) + " currencies of "
              + date + " (" + std::to_string(daysOld(date)) + " days old)");
}
} // namespace

RateFiles::RateFiles(const std::string &folder)
{
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    m_sources[0].path = base + ecbFileName;
    m_sources[0].ecbFormat = true;
    m_sources[1].path = base + perEuroFileName;
    current();
}

std::shared_ptr<const RateTable> RateFiles::current()
{
    const std::lock_guard lock(m_mutex);
    bool changed = false;
    for (Source &source : m_sources)
        changed = refresh(source) || changed;
    if (changed || !m_table)
        merge();
    return m_table;
}

RateFiles::Stamp RateFiles::stampOf(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return Stamp{true, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
                 static_cast<long long>(info.st_size), static_cast<unsigned long long>(info.st_ino)};
}

bool RateFiles::refresh(Source &source)
{
    const Stamp stamp = stampOf(source.path);
    if (source.stamp == stamp)
        return false;
    source.stamp = stamp;
    const std::string name = fileName(source.path);
    const std::string keeping = source.table ? "; keeping its previous figures" : "";
    if (!stamp.exists) {
        Log::warning("rates: " + name + " is missing" + keeping);
        return false;
    }
    std::string error = "too large for a rates file";
    std::optional<std::string> content;
    if (stamp.size <= kMaxFileSize && !(content = readFile(source.path)))
        error = "cannot be read";
    std::optional<RateTable> table;
    if (content)
        table = source.ecbFormat ? parseEcbRates(*content, error) : parsePerEuroRates(*content, error);
    if (!table) {
        Log::warning("rates: " + name + " not used: " + error + keeping);
        return false;
    }
    logTable(name, *table, table->newestDate());
    source.table = std::move(table);
    return true;
}

void RateFiles::merge()
{
    auto merged = std::make_shared<RateTable>();
    for (const Source &source : m_sources) {
        if (source.table)
            merged->merge(*source.table);
    }
    m_table = std::move(merged);
}
