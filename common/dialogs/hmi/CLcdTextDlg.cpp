/*
 * Lets the user fill 16 x 16 glyph slots from typed text and clear them one by one. OnInitDialog
 * lays out m_SlotRects, which painting and hit testing both depend on. A click chooses the current
 * slot, m_nSlot; the two buttons arrive through OnCommand, change the bytes in m_abGlyph from that
 * slot, set m_bModified when something was changed and ask for a repaint. A timer blinks the
 * cursor under the current slot.
 */
#include "dialogs/hmi/CLcdTextDlg.h"

#include "dialogs/CMessageDlg.h"

#include "core/SystemLanguage.h"
#include "gdi/CDC.h"
#include "ui/Afx.h"
#include "ui/CPaintDC.h"
#include "ui/DDX.h"
#include "ui/MouseCapture.h"
#include "ui/controls/CEdit.h"

#include "common_hmi_dialog_ids.h"

#include <cstring>

namespace {

const int kSlotColumns = 20;
const int kSlotSize = 20;
const int kSlotDotInset = 2;
const CPoint kLargeOrigin(50, 30);
const CPoint kSmallOrigin(15, 20);
const int kLargeStep = 24;
const int kSmallStep = 22;
const int kCursorDrop = 18;   // the underline lies just under the slot's dots
const int kCursorHeight = 2;

} // namespace

BEGIN_MESSAGE_MAP(CLcdTextDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CLcdTextDlg::CLcdTextDlg(const LcdTextDlgIds& ids, CWnd* pParent) : CDialog(ids.nTemplate, pParent), m_ids(ids)
{
}

// The buttons' ids are the editor's, so they are told apart here rather
// than in the message map.
BOOL CLcdTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && int(LOWORD(wParam)) == m_ids.nClearButton) {
        OnClearSlot();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && int(LOWORD(wParam)) == m_ids.nConvertButton) {
        OnTakeText();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLcdTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_ids.nTextEdit, m_strText);
    DDV_MaxChars(pDX, m_strText, kMaxTextLength);
}

BOOL CLcdTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bBlinkPhase = 0;
    SetTimer(kBlinkTimer, kBlinkMs);
    const CPoint origin = m_bLarge ? kLargeOrigin : kSmallOrigin;
    const int step = m_bLarge ? kLargeStep : kSmallStep;
    m_SlotRects.clear();
    for (int slot = 0; slot < m_ids.nCells; ++slot) {
        // Slot 23 in the large layout is column 3 of row 1: left 50 + 24 * 3 = 122, top 30 + 24 =
        // 54.
        const int left = origin.x + step * (slot % kSlotColumns);
        const int top = origin.y + step * (slot / kSlotColumns);
        m_SlotRects.push_back(CRect(left, top, left + kSlotSize, top + kSlotSize));
    }
    m_nSlot = 0;
    // The user types the Chinese of the system's own language here: the
    // field holds it in the system's double-byte code, which the glyphs are
    // looked up by.
    if (auto* text = dynamic_cast<CEdit*>(GetDlgItem(m_ids.nTextEdit)))
        text->SetTextKind(TextKind::System);
    UpdateData(FALSE);
    return TRUE;
}

void CLcdTextDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!dc.GetSafeHdc())
        return;
    // The slots come before the cursor, whose bar lies 18 to 20 pixels below the slot's top,
    // inside the slot's own rectangle, and would be painted over.
    for (int slot = 0; slot < m_ids.nCells; ++slot)
        CLcdPicturePainter::DrawDots(dc, &m_abGlyph[slot * UserGlyphText::kGlyphBytes], m_SlotRects[size_t(slot)],
                                     kSlotDotInset);
    const CRect& current = m_SlotRects[size_t(m_nSlot)];
    const int top = current.top + kCursorDrop;
    m_painter.DrawBitmap(dc, m_bBlinkPhase ? IDB_GLYPH_SLOT_CURSOR_ON : IDB_GLYPH_SLOT_CURSOR_OFF,
                         CRect(current.left, top, current.left + kSlotSize, top + kCursorHeight));
}

void CLcdTextDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kBlinkTimer)
        return;
    m_bBlinkPhase = !m_bBlinkPhase;
    RepaintSlots();
}

void CLcdTextDlg::RepaintSlots()
{
    // The background is not erased, since the slots are painted over in full and erasing at each
    // blink would flicker.
    Invalidate(FALSE);
}

int CLcdTextDlg::SlotAt(CPoint point) const
{
    for (size_t slot = 0; slot < m_SlotRects.size(); ++slot) {
        if (m_SlotRects[slot].PtInRect(point))
            return int(slot);
    }
    return -1;
}

// Called from all three mouse handlers, because Windows' default handling puts the window class's
// cursor back as the mouse moves.
void CLcdTextDlg::ShowHandOver(CPoint point)
{
    ::SetCursor(SlotAt(point) >= 0 ? ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(m_ids.nHandCursor))
                                   : ::LoadCursor(nullptr, IDC_ARROW));
}

void CLcdTextDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // A click outside the slots leaves the current one as it is.
    const int slot = SlotAt(point);
    if (slot >= 0)
        m_nSlot = slot;
    ShowHandOver(point);
    RepaintSlots();
}

void CLcdTextDlg::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
}

void CLcdTextDlg::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
}

void CLcdTextDlg::OnClearSlot()
{
    m_bModified = 1;
    std::memset(&m_abGlyph[m_nSlot * UserGlyphText::kGlyphBytes], 0, UserGlyphText::kGlyphBytes);
    // Moves on so that repeated clicks clear slot after slot, going back to slot 0 after the last.
    m_nSlot = (m_nSlot + 1) % m_ids.nCells;
    RepaintSlots();
}

void CLcdTextDlg::ReportShortTable()
{
    CMessageDlg message(this, m_ids.nMessageTemplate);
    message.m_strText.LoadString(m_ids.nShortTableString);
    message.DoModal();
}

// On a system set to Taiwan Chinese the typed bytes are taken as Big5 and converted through the
// table; otherwise they are returned unchanged. A short table is always reported, a missing one
// only when m_ids asks for it, and the conversion then runs with whatever was read.
std::string CLcdTextDlg::TypedGb2312Text()
{
    const std::string typed(m_strText.c_str(), size_t(m_strText.GetLength()));
    if (GetSystemDefaultLangID() != LANG_ID_CHINESE_TAIWAN)
        return typed;
    std::vector<BYTE> table;
    const UserGlyphText::TableState state = UserGlyphText::ReadBig5Table(m_strTablePath, table);
    if (state == UserGlyphText::TableState::Short
        || (state == UserGlyphText::TableState::Missing && m_ids.bReportMissingTable))
        ReportShortTable();
    // What the table cannot convert stores nothing.
    return UserGlyphText::Big5ToGb2312(typed, table);
}

void CLcdTextDlg::OnTakeText()
{
    // Text over the length limit fails DDV_MaxChars, and then the field and the slots stay as they
    // are.
    if (!UpdateData(TRUE))
        return;
    const std::string text = TypedGb2312Text();
    // With no font file nothing is stored, but the field is still emptied below.
    if (m_pFontFile && UserGlyphText::StoreGlyphs(text, *m_pFontFile, m_abGlyph, m_ids.nCells, m_nSlot) > 0)
        m_bModified = 1;
    m_strText.Empty();
    UpdateData(FALSE);
    RepaintSlots();
}
