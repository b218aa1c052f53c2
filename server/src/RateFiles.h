#pragma once

#include "RateTable.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The two rates files of a folder, read again whenever an operator replaces one, so new
// figures apply without a restart. A file that no longer reads keeps its last good figures.
class RateFiles {
public:
    static constexpr const char *ecbFileName = "eurofxref-daily.xml";
    static constexpr const char *perEuroFileName = "rates-per-eur.csv";

    explicit RateFiles(const std::string &folder);

    // The figures of both files; first re-reads any file that changed since it was read.
    std::shared_ptr<const RateTable> current();

private:
    struct Stamp {
        bool exists = false;
        long long modifiedNs = 0;
        long long size = 0;
        unsigned long long inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Source {
        std::string path;
        bool ecbFormat = false;
        std::optional<Stamp> stamp;
        std::optional<RateTable> table;
    };

    static Stamp stampOf(const std::string &path);
    // True when the source's figures changed.
    static bool refresh(Source &source);
    void merge();

    std::mutex m_mutex;
    Source m_sources[2];
    std::shared_ptr<const RateTable> m_table;
};
