#include "views/common/StoreThreadGate.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Nice 10 weighs about a tenth of the screen's thread where both want one core.
constexpr int BACKGROUND_NICENESS = 10;
// A waiting task looks at its stop this often.
constexpr unsigned long STOP_LOOK_MS = 20;

QMutex gateMutex;
QWaitCondition placeFreed;
int readers = 0;
std::atomic<int> chosenPlaces{0};

void lowerPriority()
{
#ifdef Q_OS_LINUX
    // Qt's priorities below normal are all one under Linux's default policy; a thread's own
    // niceness is what the scheduler weighs.
    setpriority(PRIO_PROCESS, id_t(gettid()), BACKGROUND_NICENESS);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace

StoreThreadGate::StoreThreadGate(const std::atomic_bool &stop)
{
    lowerPriority();
    QMutexLocker lock(&gateMutex);
    while (readers >= places() && !stop.load())
        placeFreed.wait(&gateMutex, STOP_LOOK_MS);
    if (stop.load())
        return;
    ++readers;
    m_entered = true;
}

StoreThreadGate::~StoreThreadGate()
{
    if (!m_entered)
        return;
    QMutexLocker lock(&gateMutex);
    --readers;
    placeFreed.wakeOne();
}

int StoreThreadGate::places()
{
    const int chosen = chosenPlaces.load();
    return chosen > 0 ? chosen : std::max(1, QThread::idealThreadCount() - 1);
}

void StoreThreadGate::setPlaces(int places)
{
    QMutexLocker lock(&gateMutex);
    chosenPlaces.store(places);
    placeFreed.wakeAll();
}

int StoreThreadGate::inside()
{
    QMutexLocker lock(&gateMutex);
    return readers;
}
