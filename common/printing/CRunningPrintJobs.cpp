/*
 * Counts running print jobs by kind, never letting a count fall below zero.
 */
#include "printing/CRunningPrintJobs.h"

#include <algorithm>

void CRunningPrintJobs::Begin(const CPrintInfo& info)
{
    ++CountOf(info);
}

void CRunningPrintJobs::End(const CPrintInfo& info)
{
    int& count = CountOf(info);
    count = std::max(0, count - 1);
}
