#pragma once

#include <atomic>

// The store threads of the process that read at once. However many tasks start, the screen's
// own thread keeps a core: no more of them read at a time than the cores less one (at least
// one), and each runs below the screen's thread in the scheduler, so a list the screen reads
// meanwhile costs about what it costs alone. A task past the limit waits, not reading.
class StoreThreadGate {
public:
    // Waits on the calling thread for a place, looking at stop meanwhile; entered() tells
    // whether it got one (false when stopped first). Lowers the calling thread's priority.
    explicit StoreThreadGate(const std::atomic_bool &stop);
    ~StoreThreadGate();
    StoreThreadGate(const StoreThreadGate &) = delete;
    StoreThreadGate &operator=(const StoreThreadGate &) = delete;

    bool entered() const { return m_entered; }

    // How many may read at once: the cores less one, at least one, unless set.
    static int places();
    // For a test or a benchmark: 0 restores the count from the cores.
    static void setPlaces(int places);
    // How many read now.
    static int inside();

private:
    bool m_entered = false;
};
