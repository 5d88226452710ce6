#pragma once
// A view: a child window of a frame that shows a document. Commands reach
// the view first and go on to its document. Painting calls OnPrepareDC and
// OnDraw; printing calls the printing hooks page by page (RunPrintJob of the
// backend drives them through BeginPrintJob, PrintPage and EndPrintJob).
#include "ui/docview/CPrintInfo.h"
#include "ui/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
struct CCreateContext;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC) = 0;

    // Printing hooks.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Called by OnPreparePrinting overrides; the backend's job shows the
    // print dialog, so this only agrees.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Whether the machine has a default printer a job can use.
    static PrinterState GetPrinterState();

    // What a backend's print job calls.
    void BeginPrintJob(CDC* pDC, CPrintInfo* pInfo);
    // Prints page nPage; FALSE when the view ended the job.
    BOOL PrintPage(CDC* pDC, CPrintInfo* pInfo, UINT nPage);
    void EndPrintJob(CDC* pDC, CPrintInfo* pInfo);

    void OnFilePrint();
    void OnFilePrintPreview();
    // Starts the preview; FALSE when it could not start.
    BOOL DoPrintPreview();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnDestroy();

protected:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;

private:
    BOOL RunPrintJob(BOOL bPreview);

    DECLARE_MESSAGE_MAP()
};
