#pragma once

#include <functional>
#include <string>

// The server's log: one line per event on stderr, or wherever a test points it.
// Never given a report's content, an address's mailbox or a secret.
class Log {
public:
    using Sink = std::function<void(const std::string &line)>;

    static void info(const std::string &message);
    static void warning(const std::string &message);
    // Replaces the stderr sink; an empty sink restores it. A sink may be called from many
    // threads at once.
    static void setSink(Sink sink);

private:
    static void write(const char *level, const std::string &message);
};
