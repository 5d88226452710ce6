#pragma once
// The state of one print job or print preview, shared by the backend that
// runs the job and the view's printing hooks.
#include "core/CRect.h"
#include "core/CString.h"

// What the machine's default printer offers a job.
enum class PrinterState {
    None,       // no default printer
    NoDevice,   // a default printer whose device cannot be opened
    Ready,
};

// Paper and orientation a view asks of the job (the printer's own when 0).
enum : int { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
enum : int { DMPAPER_LETTER = 1, DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_A5 = 11 };

class CPrintInfo {
public:
    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The pages the user chose to print (all pages by default).
    UINT GetFromPage() const { return m_nFromPage ? m_nFromPage : m_nMinPage; }
    UINT GetToPage() const { return m_nToPage ? m_nToPage : m_nMaxPage; }
    void SetPageRange(UINT nFrom, UINT nTo)
    {
        m_nFromPage = nFrom;
        m_nToPage = nTo;
    }

    BOOL m_bPreview = FALSE;          // a preview rather than paper
    BOOL m_bDirect = FALSE;           // printed without the print dialog
    BOOL m_bContinuePrinting = TRUE;  // a view clears it to end the job early
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    void* m_lpUserData = nullptr;
    CRect m_rectDraw;                 // the printable area of the page, device units
    CString m_strPageDesc;
    int m_nOrientation = 0;           // DMORIENT_...
    int m_nPaperSize = 0;             // DMPAPER_...

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
    UINT m_nFromPage = 0;
    UINT m_nToPage = 0;
};
