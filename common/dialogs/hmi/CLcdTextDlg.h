#pragma once
// The user 16 x 16 glyphs of the program: cells painted in rows of 20,
// filled from typed Chinese text through the LCD font file, or cleared one
// by one. Each editor shows it from its own template with its own control,
// pointer and text ids and its own number of cells. The dialog works on its
// own copy of the glyphs; its opener takes them back after OK.
#include "dialogs/hmi/CLcdPicturePainter.h"
#include "dialogs/hmi/UserGlyphText.h"

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CDialog.h"

#include <deque>

class CFile;

// What differs between the editors' glyph dialogs.
struct LcdTextDlgIds {
    UINT nTemplate;
    int nTextEdit;
    int nConvertButton;
    int nClearButton;
    UINT nHandCursor;         // the pointer over a cell
    UINT nMessageTemplate;    // the editor's notice
    UINT nShortTableString;   // the Big5 table is not whole
    bool bReportMissingTable; // a missing table is reported like a short one
    int nCells;               // cells offered, at most kMaxCells
};

class CLcdTextDlg : public CDialog {
public:
    static constexpr int kMaxCells = 60;
    static constexpr int kMaxTextLength = 48;
    static constexpr UINT_PTR kBlinkTimer = 1;
    static constexpr UINT kBlinkMs = 400;
    static constexpr int kGlyphBufferBytes = kMaxCells * UserGlyphText::kGlyphBytes;

    CLcdTextDlg(const LcdTextDlgIds& ids, CWnd* pParent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    const LcdTextDlgIds m_ids;
    CString m_strText;
    int m_bModified = 0;
    // Set by the opener: the layout, the open LCD font file (none stores
    // nothing) and the path of the Big5 to GB2312 table.
    int m_bLarge = 0;
    CFile* m_pFontFile = nullptr;
    CString m_strTablePath;
    int m_bBlinkPhase = 0;
    BYTE m_abGlyph[kGlyphBufferBytes] = {};
    std::deque<CRect> m_SlotRects;
    int m_nSlot = 0;

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnClearSlot();
    void OnTakeText();

private:
    int SlotAt(CPoint point) const;
    void ShowHandOver(CPoint point);
    void RepaintSlots();
    void ReportShortTable();
    // The typed text (in the system's code) in GB2312, through the Big5
    // table on systems in Taiwan.
    std::string TypedGb2312Text();

    CLcdPicturePainter m_painter;

    DECLARE_MESSAGE_MAP()
};
