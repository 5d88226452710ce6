/*
 * A per-thread level count makes a plain mutex nestable: only the outermost Hold locks and unlocks
 * it.
 */
#include "ui/CUiDataLock.h"

#include <mutex>

namespace {

std::mutex& DataMutex()
{
    static std::mutex mutex;
    return mutex;
}

thread_local int t_nLevels = 0;   // levels of Hold this thread is inside

} // namespace

CUiDataLock::Hold::Hold()
{
    if (t_nLevels++ == 0)
        DataMutex().lock();
}

CUiDataLock::Hold::~Hold()
{
    if (--t_nLevels == 0)
        DataMutex().unlock();
}

CUiDataLock::Suspend::Suspend() : m_nLevels(t_nLevels)
{
    if (m_nLevels == 0)
        return;
    // With the count at zero, a Hold opened during the suspension really locks the mutex.
    t_nLevels = 0;
    DataMutex().unlock();
}

CUiDataLock::Suspend::~Suspend()
{
    if (m_nLevels == 0)
        return;
    DataMutex().lock();
    t_nLevels = m_nLevels;
}
