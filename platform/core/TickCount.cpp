/*
 * Computes milliseconds in 64 bits, then keeps the low 32.
 */
#include "core/TickCount.h"

#include <ctime>

DWORD GetTickCount()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return DWORD(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}
