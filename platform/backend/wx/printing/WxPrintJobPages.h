#pragma once
// The pages a print job's user asked for in the toolkit's print dialog
// ("2-3,5"). The toolkit's job keeps its own copy of the ranges, by each
// page's place in the whole job, and prints those of them that lie inside
// the page count it is told; wxWidgets tells it how many pages the ranges
// name rather than how many the job has, so that a range not starting at
// the first page lost its last pages. While the job is counted, its
// settings here say all pages, which has wxWidgets tell the whole job's
// count; the toolkit's job then prints exactly the pages asked for, in the
// order asked, each with its place in the whole job. The user's ranges go
// back into the settings when the job ends.
#include <vector>

class wxPrintData;
typedef struct _GtkPrintOperation GtkPrintOperation;

class WxPrintJobPages {
public:
    WxPrintJobPages() = default;
    // The pages asked for of the job printing from the print data, while
    // it runs (wxWidgets keeps a job's toolkit objects with the data every
    // copy of its print data shares).
    explicit WxPrintJobPages(const wxPrintData& job);

    // Whether the job can print what was asked of a job of `pages` pages:
    // all its pages, or ranges that name pages and none beyond the last.
    bool Fits(int pages) const;
    // Has the job counted whole.
    void CountWholeJob();
    // Puts the user's ranges back.
    void PutBack();
    // Stops the job before it prints a page.
    void CancelJob();

private:
    struct Range {
        int start, end;  // places from 0; an end of -1 runs to the last page
    };

    GtkPrintOperation* m_operation = nullptr;
    bool m_bRanges = false;
    std::vector<Range> m_ranges;
};
