/*
 * Counts up one atomic number, so the first generation given is 1.
 */
#include "diagram/ListGeneration.h"

#include <atomic>

ListGeneration NewListGeneration()
{
    static std::atomic<ListGeneration> s_last{0};
    return ++s_last;
}
