#pragma once
// The print jobs of one view that have begun and not yet ended, as both
// editors count them. A preview is a job for as long as it shows; each
// print from its printer button is a job of its own on paper, begun and
// ended while the preview's job runs on. So whether a job runs, and
// whether one prints on paper, is a count of each kind, not one flag.
#include "ui/docview/CPrintInfo.h"

class CRunningPrintJobs {
public:
    void Begin(const CPrintInfo& info);
    // An end of a kind none of which runs changes nothing.
    void End(const CPrintInfo& info);
    bool Any() const { return m_nPreviews > 0 || m_nOnPaper > 0; }
    bool AnyOnPaper() const { return m_nOnPaper > 0; }

private:
    int& CountOf(const CPrintInfo& info) { return info.m_bPreview ? m_nPreviews : m_nOnPaper; }

    int m_nPreviews = 0;
    int m_nOnPaper = 0;
};
