/*
 * Reads and rewrites the choice of pages in the settings of a running GTK print operation, through
 * toolkit functions fetched by name. The constructor keeps the operation and a copy of its ranges;
 * the other steps that touch the toolkit go back to that operation, so it must still exist when
 * they are called. CountWholeJob changes only which pages are chosen, and PutBack restores both
 * the choice and the ranges from the copy.
 */
#include "backend/wx/printing/WxPrintJobPages.h"
#include "backend/wx/WxGtkFunction.h"

#include <wx/gtk/print.h>

#include <algorithm>

namespace {
// The toolkit's choices of pages to print.
const int kAllPages = 0;    // GTK_PRINT_PAGES_ALL
const int kPageRanges = 2;  // GTK_PRINT_PAGES_RANGES

GtkPrintOperation* OperationOf(const wxPrintData& job)
{
    // The cast gives null for print data whose native part is not GTK's, and the object then acts
    // as for a job of all pages.
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(job.GetNativeData());
    return native ? native->GetPrintJob() : nullptr;
}

GtkPrintSettings* SettingsOf(GtkPrintOperation* operation)
{
    static const auto settingsOf =
        GtkFunction<GtkPrintSettings* (*)(GtkPrintOperation*)>("gtk_print_operation_get_print_settings");
    return operation && settingsOf ? settingsOf(operation) : nullptr;
}

void SetPrintPages(GtkPrintSettings* settings, int pages)
{
    static const auto setPages = GtkFunction<void (*)(GtkPrintSettings*, int)>("gtk_print_settings_set_print_pages");
    if (settings && setPages)
        setPages(settings, pages);
}
} // namespace

WxPrintJobPages::WxPrintJobPages(const wxPrintData& job) : m_operation(OperationOf(job))
{
    static const auto pagesOf = GtkFunction<int (*)(GtkPrintSettings*)>("gtk_print_settings_get_print_pages");
    // The toolkit's array is read as Range itself, so Range must keep the layout of GtkPageRange:
    // two ints, the start first.
    static const auto rangesOf = GtkFunction<Range* (*)(GtkPrintSettings*, int*)>("gtk_print_settings_get_page_ranges");
    static const auto release = GtkFunction<void (*)(void*)>("g_free");
    GtkPrintSettings* settings = SettingsOf(m_operation);
    m_bRanges = settings && pagesOf && rangesOf && release && pagesOf(settings) == kPageRanges;
    if (!m_bRanges)
        return;
    int count = 0;
    Range* ranges = rangesOf(settings, &count);
    // A null array gives an empty list while m_bRanges stays true, so Fits refuses the job.
    m_ranges.assign(ranges, ranges + (ranges ? count : 0));
    release(ranges);
}

bool WxPrintJobPages::Fits(int pages) const
{
    const auto inJob = [pages](const Range& range) {
        // For a job of 5 pages, "2-3,5" is {1,2} and {4,4} and fits; page 6 is {5,5} and does not.
        // An end of -1 passes the last test.
        return range.start >= 0 && range.start < pages && range.end < pages;
    };
    return !m_bRanges || (!m_ranges.empty() && std::all_of(m_ranges.begin(), m_ranges.end(), inJob));
}

void WxPrintJobPages::CountWholeJob()
{
    if (m_bRanges)
        SetPrintPages(SettingsOf(m_operation), kAllPages);
}

void WxPrintJobPages::PutBack()
{
    static const auto setRanges =
        GtkFunction<void (*)(GtkPrintSettings*, Range*, int)>("gtk_print_settings_set_page_ranges");
    GtkPrintSettings* settings = m_bRanges ? SettingsOf(m_operation) : nullptr;
    if (!settings || !setRanges)
        return;
    SetPrintPages(settings, kPageRanges);
    setRanges(settings, m_ranges.data(), int(m_ranges.size()));
}

void WxPrintJobPages::CancelJob()
{
    static const auto cancel = GtkFunction<void (*)(GtkPrintOperation*)>("gtk_print_operation_cancel");
    if (m_operation && cancel)
        cancel(m_operation);
}
