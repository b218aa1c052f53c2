#pragma once

#include "RateStore.h"
#include "RateTable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The rates files of a folder, read again whenever one is replaced (by an operator or a fetch),
// so new figures apply without a restart, and every day read kept in the folder's rates
// database. A file that no longer reads keeps its last good figures. For a currency on a day
// that both a bank's file and the per-euro file give, the bank's figure holds, whichever file
// was read last; so a day never changes figure from one start to the next.
class RateFiles {
public:
    // The bank's files: the daily one, its 90-day history and, if an operator supplies it, its
    // full history; then the operator's per-euro file for the other currencies.
    static constexpr const char *ecbFileName = "eurofxref-daily.xml";
    static constexpr const char *historyFileName = "eurofxref-hist-90d.xml";
    static constexpr const char *fullHistoryFileName = "eurofxref-hist.xml";
    static constexpr const char *perEuroFileName = "rates-per-eur.csv";

    explicit RateFiles(const std::string &folder);

    // Every figure held; first re-reads any file that changed since it was read.
    std::shared_ptr<const RateTable> current();
    std::string pathOf(const std::string &name) const;
    // The newest day of the named file's figures as last read; empty when it never read.
    std::string newestDateOf(const std::string &name);

private:
    struct Stamp {
        bool exists = false;
        long long modifiedNs = 0;
        long long size = 0;
        unsigned long long inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Source {
        std::string name;
        bool ecbFormat = true;
        // Absent until an operator supplies it: its absence is not worth a warning.
        bool optional = false;
        long long maxSize = 0;
        std::optional<Stamp> stamp;
        std::string newestDate;
        // A bank's file's figures as last read: they hold over the per-euro file's.
        std::shared_ptr<const RateTable> figures;
    };

    static Stamp stampOf(const std::string &path);
    // The source's figures when it changed and reads.
    std::optional<RateTable> refresh(Source &source) const;
    // The per-euro file's figures less those for a code and day a bank's file gives.
    RateTable withoutBankDays(const std::string &name, const RateTable &table) const;
    // Removes the partial files of fetches broken off by a kill.
    void clearLeftovers() const;

    std::string m_folder;
    std::mutex m_refreshMutex;
    std::vector<Source> m_sources;
    RateStore m_store;
    RateTable m_held;
    std::atomic<std::shared_ptr<const RateTable>> m_table;
};
