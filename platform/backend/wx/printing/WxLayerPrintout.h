#pragma once
// A print job of a view: each page is drawn by the view's printing hooks
// through our CDC on the job's cairo context (the printer's, or the
// preview's page picture, scaled so the view always draws in printer
// pixels). The view's page is the part of the sheet inside the margins of
// the print setup, its origin at that part's corner.
#include "backend/wx/printing/WxPrintJobPages.h"
#include "ui/docview/CPrintInfo.h"
#include "ui/WinDefs.h"

#include <wx/print.h>

#include <memory>

class CDC;
class CImageDC;
class CView;

class WxLayerPrintout : public wxPrintout {
public:
    // `printData` is the data the jobs start from: a preview shows its
    // pages on its paper, a print on the sheet its print dialog settles on.
    WxLayerPrintout(CView* view, const CPrintInfo& info, const wxString& title, const wxPrintData& printData);
    ~WxLayerPrintout() override;

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

private:
    // The printable part of the sheet in printer pixels: its corner from
    // the paper's corner, and its size.
    struct PrintableArea {
        double left = 0, top = 0;
        int width = 0, height = 0;
    };

    // The view, while its window lives (a preview can outlive it).
    CView* LiveView() const;
    // Whether the job prints on paper (else into a preview's picture).
    bool OnPaper() const;
    // The printable part of the sheet the job prints on.
    PrintableArea AreaOfSheet();
    // Gives a context the printable area's size and the printer's
    // resolution.
    void SetPrinterCaps(CDC& dc) const;
    // Has the job print the pages its user asked for, or refuses it with a
    // message when they are not all in it.
    void TakeAskedPages();
    // Starts the view's job once, on the page the job prints on (it may set
    // its page count there).
    void BeginJob(CDC& dc);
    // Ends the view's job once, if its window still lives.
    void EndJob();
    // The last page of a view that did not say, found by asking its
    // OnPrepareDC page by page.
    UINT LastPage();

    BOOL m_bBegun = FALSE;
    BOOL m_bEnded = FALSE;
    CView* m_pView;
    HWND m_hView;
    CPrintInfo m_info;                   // its own copy: a preview outlives the caller's
    wxPrintData m_printData;             // shares the running job's toolkit objects
    PrintableArea m_area;                // of the job's sheet, once the job's paper is settled
    WxPrintJobPages m_askedPages;        // while a job on paper runs
    std::unique_ptr<CImageDC> m_pProbe;  // a context of the printer's caps for asking the view
};
