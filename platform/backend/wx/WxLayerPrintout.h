#pragma once
// A print job of a view: each page is drawn by the view's printing hooks
// through our CDC on the job's cairo context (the printer's, or the
// preview's page picture, scaled so the view always draws in printer
// pixels).
#include "ui/docview/CPrintInfo.h"
#include "ui/WinDefs.h"

#include <wx/print.h>

#include <memory>

class CDC;
class CImageDC;
class CView;

class WxLayerPrintout : public wxPrintout {
public:
    WxLayerPrintout(CView* view, const CPrintInfo& info, const wxString& title);
    ~WxLayerPrintout() override;

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

private:
    // The view, while its window lives (a preview can outlive it).
    CView* LiveView() const;
    // Gives a context the printer's page size and resolution.
    void SetPrinterCaps(CDC& dc) const;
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
    std::unique_ptr<CImageDC> m_pProbe;  // a context of the printer's caps for asking the view
};
