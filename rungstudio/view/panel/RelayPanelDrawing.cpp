// The relay's LCD on the picture: the window of 64 cells the page shows,
// its blinking cells and cursor, the key held down, and the power flow of
// the LCD program editor. The cursor is written into the glyph buffer
// itself; the routine that moves it next puts the saved glyph back.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

#include "ladder_panel_pictures.h"

#include "hmi/LcdGlyphCodes.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

#include <algorithm>
#include <iterator>

namespace {

const int kRunDisplay = 1;
const int kMenus = 2;
const int kWindowCells = 64;
const int kLcdColumns = 16;

const int kStatusColonCell = 60;
const int kClockColonCell = 41;
const int kClockPageMark = 329;
const int kEditDigits = 10;

// Menu pages by what they show.
const int kMainMenuPage = 0;
const int kEditorPage = 1;
const int kParamPage = 5;
const int kClockPage = 7;
const int kRunClockPage = 10;
const int kSecondListPage = 9;
const int kSecondMenuPage = 13;
const int kSettingPage = 8;

const UINT kUnderline = LadderPanelPicture::Underline;
const CSize kUnderlineSize(10, 2);

// The size of each key's pressed image.
const CSize kPressedKeySizes[CPanelLayout::kKeys] = {{32, 30}, {32, 30}, {32, 31}, {32, 31},
                                                     {42, 34}, {42, 34}, {42, 34}, {42, 34}};

// The LCD program editor's wire and vertical links, idle and conducting.
struct PowerGlyph {
    int idle;
    int conducting;
};
const PowerGlyph kPowerGlyphs[] = {{942, 292}, {772, 943}, {773, 944}, {774, 945}};
const int kEditorRows = 300;
const int kContactCells = 3;
const int kCellGlyphs = 4;

bool IsWideGlyph(int glyph)
{
    return glyph == LcdGlyph::BuiltInWide || glyph == LcdGlyph::UserWide;
}

int PowerForm(int glyph, bool conducting)
{
    for (const PowerGlyph& pair : kPowerGlyphs) {
        if (glyph == pair.idle || glyph == pair.conducting)
            return conducting ? pair.conducting : pair.idle;
    }
    return glyph;
}

void CopyBitmap(CDC* dc, CBitmap& bitmap, CPoint at, CSize size)
{
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&bitmap);
    dc->BitBlt(at.x, at.y, size.cx, size.cy, &source, 0, 0, SRCCOPY);
    source.SelectObject(old);
}

} // namespace

void CLadderRelayPanel::DrawPanel(CDC* dc)
{
    const int start = PrepareLcdWindow();
    const bool underline = PrepareCursorCell(start);
    DrawLcdCells(dc, start);
    if (underline)
        UnderlineCell(dc, m_view.m_nLcdCursor - start);
}

int CLadderRelayPanel::PrepareLcdWindow()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelMode == kRunDisplay) {
        if (!v.m_bPasswordFromStatus)
            PrepareRunDisplay();
        return 0;
    }
    if (v.m_nPanelMode != kMenus)
        return 0;
    switch (v.m_nPanelPage) {
    case kMainMenuPage:
    case kEditorPage:
        return v.m_nLcdTopLine * kLcdColumns;
    case kParamPage:
        PanelShowParamPage();
        return v.m_nParamTopLine * kLcdColumns;
    case kSecondMenuPage:
        return v.m_nLcdTopLine2 * kLcdColumns;
    case kSecondListPage:
        return v.m_bRunMenu ? v.m_nLcdTopLine2 * kLcdColumns : 0;
    case kClockPage:
        if (v.m_bRunMenu)
            PrepareClockPage();
        return 0;
    case kRunClockPage:
        PrepareClockPage();
        return 0;
    default:
        return 0;
    }
}

// The status page is written again for every repaint, its clock's colon
// blinking; an HMI screen's cursor blinks while no value is edited.
void CLadderRelayPanel::PrepareRunDisplay()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    if (!v.m_bHmiShown && v.m_nActiveHmiCount == 0) {
        ShowStatusScreen();
        if (v.m_nStatusPage == 0 && !v.m_bPasswordPrompt)
            cells[kStatusColonCell] = v.m_bBlinkPhase ? LcdGlyph::Colon : LcdGlyph::Blank;
    }
    const bool cursorInWindow = v.m_nLcdCursor >= 0 && v.m_nLcdCursor < kWindowCells;
    if (v.m_bHmiCursor && !v.m_bHmiValueEdit && cursorInWindow)
        cells[v.m_nLcdCursor] = v.m_bBlinkPhase ? LcdGlyph::CursorBar : v.m_nCursorGlyph;
}

void CLadderRelayPanel::PrepareClockPage()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    if (cells[0] != kClockPageMark)
        return;
    if (v.m_nPanelEdit == kEditDigits) {
        cells[kClockColonCell] = LcdGlyph::Colon;
        return;
    }
    // The page shows the time of this repaint; its colon blinks wherever
    // the cursor is, the page opening with the cursor out of sight.
    ShowClockScreen();
    cells[kClockColonCell] = v.m_bBlinkPhase ? LcdGlyph::Colon : LcdGlyph::Blank;
    if (v.m_nLcdCursor < 0 || v.m_nLcdCursor >= kWindowCells)
        return;
    v.m_nCursorGlyph = cells[v.m_nLcdCursor];
    cells[v.m_nLcdCursor] = v.m_bBlinkPhase ? LcdGlyph::CursorBar : v.m_nCursorGlyph;
}

// A 16 x 16 glyph takes its number from the next cell, which it covers; a
// number outside its table, or one past the window, draws it blank.
void CLadderRelayPanel::DrawLcdCells(CDC* dc, int start)
{
    CQM5LADDERView& v = m_view;
    const int cells = std::min<int>(kWindowCells, int(v.m_LcdCellRects.size()));
    if (start < 0 || start + kWindowCells > CQM5LADDERView::kLcdCells)
        return;
    for (int i = 0; i < cells; ++i) {
        const int glyph = v.m_anLcdGlyph[start + i];
        const RECT& place = v.m_LcdCellRects[size_t(i)];
        if (IsWideGlyph(glyph)) {
            const int number = i + 1 < kWindowCells ? v.m_anLcdGlyph[start + i + 1] : -1;
            v.DrawLcdGlyph(dc, place.left, place.top, glyph, number, 1.0f);
            ++i;
        } else {
            v.DrawLcdGlyph(dc, place.left, place.top, glyph & 0xFFFF, 0, 1.0f);
        }
    }
}

// The cursor's form for the edit state and the blink phase, written into
// its cell before the cells are drawn; true when it is the underline,
// drawn over them.
bool CLadderRelayPanel::PrepareCursorCell(int start)
{
    CQM5LADDERView& v = m_view;
    const int cell = v.m_nLcdCursor - start;
    if (cell < 0 || cell >= kWindowCells || v.m_nLcdCursor >= CQM5LADDERView::kLcdCells)
        return false;
    int& glyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    const bool menuCursor = v.m_nPanelMode == kMenus || (v.m_nPanelMode == kRunDisplay && v.m_bPasswordFromStatus);
    if (menuCursor) {
        if (v.m_bNoticeShown)
            return false;
        if (!v.m_bBlinkPhase) {
            glyph = v.m_nCursorGlyph;
            return false;
        }
        switch (v.m_nPanelEdit) {
        case 0:
        case 3: {
            const bool running = v.m_bSimulating || v.m_bMonitoring;
            const bool keepsGlyph = v.m_nPanelPage == kSettingPage || (running && v.m_nPanelPage == kParamPage);
            glyph = keepsGlyph ? v.m_nCursorGlyph : LcdGlyph::CursorBar;
            return false;
        }
        case 88:
        case 89:
            return false;
        default:
            return true;
        }
    }
    if (v.m_bHmiValueEdit) {
        if (!v.m_bBlinkPhase)
            glyph = v.m_nCursorGlyph;
        return v.m_bBlinkPhase != 0;
    }
    if (v.m_bPasswordPrompt) {
        if (!v.m_bBlinkPhase)
            glyph = v.m_nCursorGlyph;
        else if (v.m_nPanelEdit == kEditDigits)
            return true;
        else
            glyph = LcdGlyph::CursorBar;
    }
    return false;
}

// The underline lies in the rows under the glyph of the cell.
void CLadderRelayPanel::UnderlineCell(CDC* dc, int cell)
{
    if (cell >= int(m_view.m_LcdCellRects.size()))
        return;
    CBitmap underline;
    if (!m_view.LoadViewBitmap(underline, kUnderline))
        return;
    const RECT& place = m_view.m_LcdCellRects[size_t(cell)];
    CopyBitmap(dc, underline, CPoint(place.left, place.bottom - 3), kUnderlineSize);
}

void CLadderRelayPanel::DrawStateBitmap(CDC* dc)
{
    const int key = m_view.m_nHotKey;
    if (key < 0 || key >= CPanelLayout::kKeys)
        return;
    CBitmap image;
    if (m_view.LoadViewBitmap(image, UINT(LadderPanelPicture::kPressedKey[key])))
        CopyBitmap(dc, image, CPoint(m_view.m_aptKeyImage[key]), kPressedKeySizes[key]);
}

// While the program runs, a contact cell that conducts shows its wire and
// links bold; idle, every cell shows them plain.
void CLadderRelayPanel::BlinkLcdGlyphs()
{
    CQM5LADDERView& v = m_view;
    const bool running = v.m_bSimulating || v.m_bMonitoring;
    for (int row = 0; row < kEditorRows; ++row) {
        for (int contact = 0; contact < kContactCells; ++contact) {
            const bool conducting = running && v.m_CellState[row][contact] == 1;
            int* glyphs = v.m_anLcdGlyph + kLcdColumns * row + kCellGlyphs * contact;
            for (int k = 0; k < kCellGlyphs; ++k)
                glyphs[k] = PowerForm(glyphs[k], conducting);
        }
    }
}
