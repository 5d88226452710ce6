// The ladder grid's screen: the power rails and the dotted grid, the line
// numbers, the header with the current cell, the address-usage legend with
// its buttons and the status strip. The header, the legend and the strip
// stay at the top of the window while the grid scrolls beneath them.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LadderCoilRows.h"
#include "view/drawing/CMemoryDC.h"
#include "view/drawing/LadderGridGeometry.h"

#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"
#include "rungstudio_view_ids.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const COLORREF kHeaderColour = RGB(50, 150, 56);
const COLORREF kFreeLabelColour = RGB(80, 150, 56);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kGridDots = RGB(200, 200, 200);
// A dotted line repeats every 6 pixels; lines reach 8 pixels past the clip.
const int kDotPeriod = 6;
const int kVerticalMargin = 8;

// One legend line: its header and its y below the top of the window.
struct LegendLineSpec {
    const char* header;
    int y;
};
const LegendLineSpec kLegendLines[kLegendSpare] = {
    {"I:123456789ABC", 71},    {"Z:1234", 105},           {"X:123456789ABC", 139},
    {"Q:12345678 P:1", 173},   {"Y:123456789ABC", 207},   {"M:123456789ABCDEF", 241},
    {"T:123456789ABCDEF", 275}, {"C:123456789ABCDEF", 309}, {"R:123456789ABCDEF", 343},
    {"G:123456789ABCDEF", 377}, {"H:123456789ABCDEF", 411}, {"L:12345678", 445},
};
const LegendLineSpec kEdgeLine = {"D:", 479};
const int kLegendLeft = 5;
const int kLegendTitleY = 53;
const int kLegendMarksBelow = 17;
// Legend characters stand 9 pixels apart: the screen font's 8 and one more.
const int kLegendCharacterExtra = 1;

// The operand list buttons beside the M, T, C, R, G and H lines.
struct ListButtonSpec {
    UINT id;
    int y;
};
const ListButtonSpec kListButtons[] = {
    {ID_GRID_LIST_M, 241}, {ID_GRID_LIST_T, 275}, {ID_GRID_LIST_C, 309},
    {ID_GRID_LIST_R, 343}, {ID_GRID_LIST_G, 377}, {ID_GRID_LIST_H, 411},
};
const int kListButtonX = 165;
const CSize kListButtonSize(15, 14);
const CPoint kTextButtonPlace(5, 511);
const CSize kTextButtonSize(60, 20);

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void CreateCourierFont(CFont& font, int height, int width, BYTE charSet, BYTE pitchAndFamily)
{
    font.CreateFont(height, width, 0, 0, 100, 0, 0, 0, charSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, pitchAndFamily, "Courier New");
}

// Moves a child window only when it is elsewhere, and shows it.
void PlaceButton(CWnd* button, int x, int y, CSize size)
{
    if (!button || !button->GetSafeHwnd())
        return;
    CRect place;
    button->GetWindowRect(&place);
    button->GetParent()->ScreenToClient(&place);
    if (place != CRect(x, y, x + size.cx, y + size.cy))
        button->MoveWindow(x, y, size.cx, size.cy, FALSE);
    if (!button->IsWindowVisible())
        button->ShowWindow(SW_SHOW);
}

} // namespace

void CQM5LADDERView::OnDraw(CDC* pDC)
{
    // A program file whose daylight-saving rule was broken asks for the rule
    // once; the flag goes first, so the dialog's own painting opens no second.
    if (CQM5LADDERDoc* doc = GetDocument(); doc && doc->m_bBadDstData) {
        doc->m_bBadDstData = FALSE;
        OnSetRtc();
    }
    if (m_bPanelMode)
        DrawPanelScreen(pDC);
    else if (m_nRowFormat == 0)
        DrawGridScreen(pDC);
    else
        DrawGridScreenWide(pDC);
    if (!m_bReading && !m_bWriting && m_pProgressDlg && m_pProgressDlg->GetSafeHwnd()
        && m_pProgressDlg->IsWindowVisible())
        m_pProgressDlg->ShowWindow(SW_HIDE);
}

BOOL CQM5LADDERView::OnEraseBkgnd(CDC*)
{
    // Every paint covers its whole clip box.
    return TRUE;
}

int CQM5LADDERView::GridOriginX() const
{
    return GridOriginOf(m_nRowFormat, m_rcWidestClient.Width());
}

void CQM5LADDERView::DrawGridScreen(CDC* pDC)
{
    DrawScreen(pDC, GridGeometryOf(0, m_rcWidestClient.Width()));
}

void CQM5LADDERView::DrawGridScreenWide(CDC* pDC)
{
    DrawScreen(pDC, GridGeometryOf(1, m_rcWidestClient.Width()));
}

void CQM5LADDERView::DrawScreen(CDC* pDC, const LadderGridGeometry& g)
{
    auto memory = std::make_unique<CMemoryDC>(pDC);
    CDC* dc = memory.get();
    const int scrollY = -pDC->GetViewportOrg().y;
    CRect clip;
    dc->GetClipBox(&clip);

    CBrush white(kWhite);
    CBrush* oldBrush = dc->SelectObject(&white);
    CPen whitePen(PS_SOLID, 1, kWhite);
    CPen* oldPen = dc->SelectObject(&whitePen);
    dc->Rectangle(clip.left - 1, clip.top - 1, clip.right + 1, clip.bottom + 1);
    dc->SelectStockObject(HOLLOW_BRUSH);

    CFont headerFont;
    CreateCourierFont(headerFont, 14, 7, DEFAULT_CHARSET, FIXED_PITCH | FF_SWISS);
    CFont screenFont;
    CreateCourierFont(screenFont, 16, 8, DEFAULT_CHARSET, DEFAULT_PITCH | FF_SWISS);
    CFont* oldFont = dc->SelectObject(&headerFont);
    dc->SetBkMode(TRANSPARENT);

    // A wider window moves the grid, in a second paint: this one keeps x0.
    CRect client;
    GetClientRect(&client);
    const bool widened = client.Width() > m_rcWidestClient.Width();
    if (widened)
        m_rcWidestClient = client;

    // The vertical lines run the grid's whole height; only the part in the
    // clip box is drawn (the dots keep their phase from the grid's top).
    const int gridBottom = LineTop(m_nLineCount);
    const int railTop = std::max(kGridTop, clip.top - kVerticalMargin);
    const int dotTop = kGridTop + std::max(0, (railTop - kGridTop) / kDotPeriod * kDotPeriod);
    const int lineBottom = std::min(gridBottom, clip.bottom + kVerticalMargin);
    CPen railPen(PS_SOLID, 3, kBlack);
    dc->SelectObject(&railPen);
    if (railTop < lineBottom) {
        dc->MoveTo(g.x0 - 20, railTop);
        dc->LineTo(g.x0 - 20, lineBottom);
        dc->MoveTo(g.rightRail, railTop);
        dc->LineTo(g.rightRail, lineBottom);
    }

    CPen dotPen(PS_DOT, 1, kGridDots);
    dc->SelectObject(&dotPen);
    for (int k = 0; dotTop < lineBottom && k < g.columns - 1; ++k) {
        dc->MoveTo(g.x0 + 42 + kGridPitch * k, dotTop);
        dc->LineTo(g.x0 + 42 + kGridPitch * k, lineBottom);
    }
    const VisibleLines lines = LinesBetween(clip.top, clip.bottom, m_nLineCount);
    for (int i = lines.first; i < std::min(lines.last, m_nLineCount - 1); ++i) {
        dc->MoveTo(g.x0 - 18, LineTop(i + 1));
        dc->LineTo(g.separatorRight, LineTop(i + 1));
    }

    DrawHeader(dc, scrollY);
    dc->SelectObject(&screenFont);
    dc->SetTextColor(kBlack);
    if (m_bShowLegend)
        DrawLegend(dc, scrollY);
    else
        HideLegendButtons();

    dc->SetTextColor(kBlack);
    char number[16];
    for (int line = lines.first; line < lines.last; ++line) {
        std::snprintf(number, sizeof number, "%.3d", line + 1);
        dc->TextOut(g.x0 - 60, LineTop(line) + 30, number);
    }

    CPen symbolPen(PS_SOLID, 1, kBlue);
    dc->SelectObject(&symbolPen);
    DrawRows(dc, g);
    if (m_bShowLabels)
        DrawElementLabels(dc);
    dc->SelectObject(&symbolPen);
    dc->SelectObject(&screenFont);

    DrawStatusStrip(dc, g, scrollY);

    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    memory.reset();
    if (widened) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

// The header: its two captions, the operand of the current cell and that
// operand's comment.
void CQM5LADDERView::DrawHeader(CDC* dc, int scrollY)
{
    dc->SetTextColor(kHeaderColour);
    dc->TextOut(5, scrollY + 1, LoadText(IDS_GRID_CURRENT_CELL));
    dc->TextOut(5, scrollY + 18, LoadText(IDS_GRID_CURRENT_COMMENT));

    // The cursor is the last marked entry, column by column; with none, the
    // first cell of the first line.
    int cursorColumn = 0;
    int cursorLine = 0;
    for (int column = 0; column < kGridColumns; ++column)
        for (int line = 0; line < m_nLineCount; ++line)
            if (m_CursorMap[column][line]) {
                cursorColumn = column;
                cursorLine = line;
            }
    if (m_LineFlags[cursorLine] == 1)
        return;
    int textIndex = -1;
    const CString text = CurrentOperandText(cursorColumn, cursorLine, &textIndex);
    dc->SetTextColor(kBlue);
    dc->TextOut(120, scrollY + 1, text);
    if (textIndex >= 0)
        dc->TextOut(60, scrollY + 18, GetCellOperandComment(textIndex));
}

// The current cell's operand as the header shows it; textIndex receives the
// letter's place in the text plane for a cell, -1 for a gap.
CString CQM5LADDERView::CurrentOperandText(int column, int line, int* textIndex) const
{
    const int width = m_nRowFormat == 0 ? 16 : 24;
    const int coilColumn = m_nRowFormat == 0 ? 6 : 10;
    const int row = ProgramRowOfLine(line);
    CString text;
    if (row < 0 || row >= g_RowCount) {
        *textIndex = -1;
        return text;
    }
    if (column == coilColumn) {
        const int p = row * width + width - 3;
        *textIndex = p;
        const BYTE f = BYTE(m_Text[p - 1]);
        const char letter = m_Text[p];
        if (f == 7 || f == 0xE2 || f == 0xE3)
            text.Format("%c%c%c", letter, m_Text[p + 1], m_Text[p + 2]);
        else if (f == 'P' && letter == 'I')
            text.Format("PI%c%c", m_Text[p + 1], m_Text[p + 2]);
        else if (f == 'P')
            text.Format("%c%c%c", letter, m_Text[p + 1], m_Text[p + 2]);
        else
            text.Format("%c%c%c%c", f, letter, m_Text[p + 1], m_Text[p + 2]);
        return text;
    }
    if (column % 2 == 1) {
        *textIndex = -1;
        return text;
    }
    const int p = row * width + (column / 2) * kCellWidth;
    *textIndex = p;
    if (m_Text[p] == 'D')
        text.Format("%c", 'D');
    else
        text.Format("%c%c%c", m_Text[p], m_Text[p + 1], m_Text[p + 2]);
    return text;
}

void CQM5LADDERView::DrawLegend(CDC* dc, int scrollY)
{
    const int scrollX = GetScrollPosition().x;
    const int oldExtra = dc->SetTextCharacterExtra(kLegendCharacterExtra);
    dc->SetTextColor(kBlack);
    for (const LegendLineSpec& line : kLegendLines)
        dc->TextOut(kLegendLeft, scrollY + line.y, line.header);
    dc->TextOut(kLegendLeft, scrollY + kEdgeLine.y, kEdgeLine.header);

    for (const ListButtonSpec& button : kListButtons)
        PlaceButton(GetDlgItem(button.id), kListButtonX - scrollX, button.y, kListButtonSize);
    PlaceButton(m_pTextButton.get(), kTextButtonPlace.x - scrollX, kTextButtonPlace.y, kTextButtonSize);

    const bool running = m_bMonitoring || m_bSimulating;
    dc->SetTextColor(running ? kMagenta : kBlue);
    dc->TextOut(kLegendLeft, scrollY + kLegendTitleY,
                LoadText(running ? IDS_GRID_LEGEND_RUNNING : IDS_GRID_LEGEND_EDITING));
    const int set = running ? kLegendRunningSet : kLegendEditingSet;
    for (int i = 0; i < kLegendSpare; ++i) {
        const int count = int(std::strlen(kLegendLines[i].header));
        dc->TextOut(kLegendLeft, scrollY + kLegendLines[i].y + kLegendMarksBelow, m_LegendText[set + i].Left(count));
    }
    if (!running) {
        char edges[16];
        std::snprintf(edges, sizeof edges, "%2d", m_nEdgeContactCount);
        dc->TextOut(25, scrollY + kEdgeLine.y, CString(edges).Left(2));
    }
    dc->SetTextCharacterExtra(oldExtra);
}

void CQM5LADDERView::HideLegendButtons()
{
    for (auto& button : m_pListButtons)
        if (button && button->GetSafeHwnd() && button->IsWindowVisible())
            button->ShowWindow(SW_HIDE);
    if (m_pTextButton && m_pTextButton->GetSafeHwnd() && m_pTextButton->IsWindowVisible())
        m_pTextButton->ShowWindow(SW_HIDE);
}

void CQM5LADDERView::DrawStatusStrip(CDC* dc, const LadderGridGeometry& g, int scrollY)
{
    CPen whitePen(PS_SOLID, 1, kWhite);
    CBrush white(kWhite);
    CPen* oldPen = dc->SelectObject(&whitePen);
    CBrush* oldBrush = dc->SelectObject(&white);
    dc->Rectangle(g.x0 - 30, scrollY, g.stripRight, scrollY + 20);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);

    DrawCapacityAndMode(dc, g.x0, scrollY, 450, 545);
}

// The free cells when they are shown, and the mode: the grid and the panel
// place the mode at their own offsets from x0.
void CQM5LADDERView::DrawCapacityAndMode(CDC* dc, int x0, int y, int modeLabelX, int modeX)
{
    if (m_bShowCapacity) {
        dc->SetTextColor(kFreeLabelColour);
        dc->TextOut(x0 + 70, y, LoadText(IDS_GRID_FREE_CELLS));
        CString count;
        count.Format("%d", m_nCellCount);
        dc->SetTextColor(kBlue);
        dc->TextOut(x0 + 140, y, count);
        dc->SetTextColor(kHeaderColour);
        dc->TextOut(x0 + 175, y, LoadText(IDS_GRID_FREE_CELLS_AFTER));
    }
    dc->SetTextColor(kBlue);
    dc->TextOut(x0 + modeLabelX, y, LoadText(IDS_GRID_MODE_LABEL));
    const UINT mode = m_bSimulating ? IDS_GRID_MODE_SIMULATING
                      : m_bMonitoring ? IDS_GRID_MODE_MONITORING
                                      : IDS_GRID_MODE_EDITING;
    dc->TextOut(x0 + modeX, y, LoadText(mode));
    dc->SetTextColor(kBlack);
}
