#pragma once
// The user 16 x 16 glyphs of the program: 40 slots painted in two rows,
// filled from typed Chinese text through the LCD font file, or cleared one
// by one. The dialog works on its own copy of the glyphs; its opener takes
// them back after OK.
#include "dialogs/hmi/CLcdPicturePainter.h"
#include "dialogs/hmi/UserGlyphText.h"

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CDialog.h"

#include <deque>

class CHmiTextDlg;

class CLcdTextDlg : public CDialog {
public:
    enum { IDD = 777 };
    static constexpr int kMaxTextLength = 48;
    static constexpr UINT_PTR kBlinkTimer = 1;
    static constexpr UINT kBlinkMs = 400;
    static constexpr int kGlyphBufferBytes = UserGlyphText::kSlots * UserGlyphText::kGlyphBytes;

    explicit CLcdTextDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strText;
    int m_bModified = 0;
    CHmiTextDlg* m_pOwner = nullptr;
    int m_bLarge = 0;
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
    // The typed text in GB2312, through the Big5 table on systems in Taiwan.
    std::string TypedGb2312Text();

    CLcdPicturePainter m_painter;

    DECLARE_MESSAGE_MAP()
};
