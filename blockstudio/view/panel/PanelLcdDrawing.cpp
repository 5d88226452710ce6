// The emulated relay's LCD: the 64 visible cells of the page buffer as
// glyph bitmaps, 16 x 16 glyphs over two cells, and the blinking cursor.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "app/AppGlobals.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CDR.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "hmi/MenuGlyphs.h"
#include "view/simulation/RelayRegisters.h"

#include "gdi/CDC.h"

#include <cstdio>

namespace {

// Draws the visible window of the LCD page buffer and keeps its live parts current.
// DrawPanelBitmap first writes running values and clock pages into the buffer, then draws the
// cells from the first visible line on, and last prepares the cursor. The buffer holds glyph
// codes, and the cursor bar is written into it in place of a character, so m_nCursorSavedGlyph
// must always hold the glyph to put back. A paint therefore changes panel state, and the order of
// its steps matters.
const int kGlyphWidth = 8;
const int kGlyphHeight = 18;
const int kWideGlyphSize = 20;
const int kWideGlyphInset = 2;
const int kUserGlyphs = CProgramDiagram::kCharPointBytes / kGlyphBytes;
const int kBuiltInGlyphs = kMenuGlyphBytes / kGlyphBytes;
const int kDataRegisterMenu = 4;
const int kLastRegisterLine = 239;     // DR240
const int kValueEditing = 10;
const int kRegisterValueEnd = 10;      // the value's last cell on its line
const int kStatusColonCell = 60;
const int kClockColonCell = 41;
const int kClockMarkCell = 12;
const int kClockPageMark = 333;
const int kRunClockMenu = 6;           // the clock pages of the run-mode menu
const int kClockMenu = 9;

// Both codes take two buffer cells: the code itself, then an index into the built-in or the user's
// glyphs.
bool IsWideGlyph(int glyph)
{
    return glyph == LcdGlyph::BuiltInWide || glyph == LcdGlyph::UserWide;
}

} // namespace

int CBlockRelayPanel::PanelFirstVisibleLine()
{
    // The window is four lines high, so this is the last line it can start on without reading past
    // the buffer.
    const int lastFirstLine = CPanelState::kBufferCells / CPanelState::kLineCells - 4;
    int line = 0;
    if (m_Panel.DisplayMode() != 1) {
        switch (m_Panel.MenuState()) {
        case 0: line = m_Panel.MainMenuFirstLine(); break;
        case kDataRegisterMenu: line = m_nDataRegFirstLine; break;
        // This menu scrolls by the language line in run mode only; otherwise it starts at the top.
        case 8: line = m_Panel.RunMode() ? m_Panel.LanguageFirstLine() : 0; break;
        case 12: line = m_Panel.LanguageFirstLine(); break;
        default: break;
        }
    }
    // A damaged program's value never shows a window past the page buffer.
    return line < 0 ? 0 : line > lastFirstLine ? lastFirstLine : line;
}

// The clock pages show the running clock with a blinking colon; while the
// clock is edited the colon stays.
void CBlockRelayPanel::RefreshClockPages(bool blink)
{
    const int menu = m_Panel.MenuState();
    const bool runClockMenu = menu == kRunClockMenu && m_Panel.RunMode();
    if (menu != kClockMenu && !runClockMenu)
        return;
    // The menu number alone does not tell which page is up, so the glyph in this cell is used to
    // recognise the clock page.
    const bool clockPage = m_Panel.LcdCell(kClockMarkCell) == kClockPageMark;
    if (m_nPanelEditState == kValueEditing) {
        if (clockPage || runClockMenu)
            m_Panel.LcdCell(kClockColonCell) = LcdGlyph::Colon;
        // Leaving here keeps the page from being rewritten, which would overwrite the digits being
        // edited.
        return;
    }
    if (clockPage) {
        ShowClockScreen();
        const int cursor = m_Panel.LcdCursor();
        // The page has just been written anew, so the saved glyph is taken again; otherwise the
        // blinking cursor would put back an outdated digit.
        if (cursor >= 0 && cursor < CPanelState::kBufferCells)
            m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
        m_Panel.LcdCell(kClockColonCell) = blink ? LcdGlyph::Colon : LcdGlyph::Blank;
    } else if (runClockMenu) {
        ShowSummerTimeScreen();
    }
}

void CBlockRelayPanel::DrawPanelBitmap(CDC* pDC)
{
    CDC& dc = *pDC;
    // Cell numbers in the buffer and in the window differ by this offset; the cursor is kept in
    // buffer cells.
    const int first = CPanelState::kLineCells * PanelFirstVisibleLine();
    const bool blink = m_Panel.BlinkPhase() != 0;
    int& cursorCell = m_Panel.LcdCursor();
    const bool cursorInBuffer = cursorCell >= 0 && cursorCell < CPanelState::kBufferCells;
    // Live values first, so that this paint shows them.
    if (m_Panel.DisplayMode() == 1 && !m_Panel.StatusPasswordPage()) {
        if (!m_Panel.HmiDisplay() && !m_Panel.ActiveHmiCount()) {
            ShowStatusScreen();
            // Only page 0 has the blinking colon, and the password prompt must not have its cell
            // overwritten.
            if (m_Panel.StatusPage() == 0 && !m_bPanelPasswordPrompt)
                m_Panel.LcdCell(kStatusColonCell) = blink ? LcdGlyph::Colon : LcdGlyph::Blank;
        }
        // This cursor is put in the buffer before the cells are drawn, so it shows in this paint,
        // unlike the menu cursor further down.
        if (m_Panel.HmiCursorShown() && !m_Panel.HmiValueEditing() && cursorInBuffer)
            m_Panel.LcdCell(cursorCell) = blink ? LcdGlyph::CursorBar : m_Panel.m_nCursorSavedGlyph;
    }
    if (m_Panel.DisplayMode() == 2 && m_Panel.MenuState() == kDataRegisterMenu && (m_program.m_bSimulating || m_program.m_bMonitoring))
        UpdateDataRegisterLines();
    if (m_Panel.DisplayMode() == 2)
        RefreshClockPages(blink);

    const auto& cells = m_PanelLayout.m_dqLcdCellRect;
    for (int i = 0; i < CPanelState::kVisibleCells && size_t(i) < cells.size(); ++i) {
        const int glyph = m_Panel.LcdCell(first + i);
        const CRect& cell = cells[size_t(i)];
        if (IsWideGlyph(glyph)) {
            // The next buffer cell holds the index; it is no glyph of its own.
            if (first + i + 1 < CPanelState::kBufferCells)
                DrawPanelWideGlyph(dc, glyph, m_Panel.LcdCell(first + i + 1), cell);
            // Skips the index cell as well: a wide glyph at cell 4 uses cell 5, and drawing goes
            // on at cell 6.
            ++i;
            continue;
        }
        // The buffer's code serves directly as the bitmap's resource number.
        m_PanelGlyphs.DrawBitmap(dc, UINT(glyph),
                                 CRect(cell.left, cell.top, cell.left + kGlyphWidth, cell.top + kGlyphHeight));
    }

    // The cursor's cell for the next paint, and the underline of this one.
    if (!cursorInBuffer)
        return;
    const int saved = m_Panel.m_nCursorSavedGlyph;
    bool underline = false;
    // The cells are already drawn, so what is written here appears in the next paint: a blink-on
    // paint stores the bar, and the following one shows it and puts the saved glyph back. While a
    // value is edited the character stays and is underlined at once instead.
    if ((m_Panel.DisplayMode() == 2 || m_Panel.StatusPasswordPage()) && !m_bPanelNoticeShown) {
        const bool running = m_program.m_bSimulating || m_program.m_bMonitoring;
        const bool noBlock = m_Panel.MenuState() == 9 || (running && m_Panel.MenuState() == 5);
        if (!blink)
            m_Panel.LcdCell(cursorCell) = saved;
        else if (m_nPanelEditState == 0)
            m_Panel.LcdCell(cursorCell) = noBlock ? saved : LcdGlyph::CursorBar;
        else
            underline = true;
    } else if (m_Panel.DisplayMode() == 1 && m_Panel.HmiValueEditing()) {
        if (blink)
            underline = true;
        else
            m_Panel.LcdCell(cursorCell) = saved;
    } else if (m_Panel.DisplayMode() == 1 && m_bPanelPasswordPrompt) {
        if (!blink)
            m_Panel.LcdCell(cursorCell) = saved;
        else if (m_nPanelEditState == kValueEditing)
            underline = true;
        else
            m_Panel.LcdCell(cursorCell) = LcdGlyph::CursorBar;
    }
    // An underline is drawn only if the cursor's line is in the window: with first at 32, buffer
    // cell 70 is window cell 38.
    const int visible = cursorCell - first;
    if (underline && visible >= 0 && visible < CPanelState::kVisibleCells && size_t(visible) < cells.size()) {
        const CRect& cell = cells[size_t(visible)];
        m_PanelGlyphs.DrawBitmapPart(dc, LcdGlyph::Underline, CRect(0, 0, 10, 2),
                                     CRect(cell.left, cell.bottom - 3, cell.left + 10, cell.bottom - 1));
    }
}

void CBlockRelayPanel::DrawPanelWideGlyph(CDC& dc, int glyph, int index, const CRect& cell)
{
    // Without the LCD font the built-in glyphs were never read.
    if (!g_pFontFile)
        return;
    // An index outside its table leaves this null and nothing is drawn, so a damaged page cannot
    // read past the glyph data.
    const BYTE* dots = nullptr;
    if (glyph == LcdGlyph::BuiltInWide && index >= 0 && index < kBuiltInGlyphs)
        dots = &g_MenuGlyphs[index * kGlyphBytes];
    else if (glyph == LcdGlyph::UserWide && index >= 0 && index < kUserGlyphs)
        dots = &m_program.m_CharPoints[index * kGlyphBytes];
    if (dots)
        CLcdPicturePainter::DrawDots(dc, dots, CRect(cell.TopLeft(), CSize(kWideGlyphSize, kWideGlyphSize)),
                                     kWideGlyphInset);
}

void CBlockRelayPanel::UpdateDataRegisterLines()
{
    for (int line = m_nDataRegFirstLine; line < m_nDataRegFirstLine + 4 && line <= kLastRegisterLine; ++line) {
        if (line < 0)
            continue;
        const int number = line + 1;
        int value = 0;
        // Registers in the relay's table are read from device data; the others take the current
        // value of the block with that number, the last one found if several share it.
        if (RelayRegisters::InTable(number)) {
            value = m_program.m_nDeviceData[RelayRegisters::Entry(number)];
        } else {
            const CDR* block = nullptr;
            for (const CItemBase* item : m_program.m_Items.m_items) {
                if (item->m_nType == BlockType::DataRegister) {
                    const auto* dr = dynamic_cast<const CDR*>(item);
                    if (dr && dr->m_nNumber == number)
                        block = dr;
                }
            }
            if (!block)
                continue;   // no such register: the line stays
            value = block->m_nCurrent;
        }
        char text[16];
        // The precision pads to five digits without counting the sign: 42 gives 00042 in cells 6
        // to 10 of its line, and -42 gives -00042 from cell 5.
        const int length = std::snprintf(text, sizeof text, "%.5d", value);
        // Right-aligned to the value's last cell: a sign lands before the five digits.
        const int start = CPanelState::kLineCells * line + kRegisterValueEnd + 1 - length;
        for (int k = 0; k < length; ++k)
            m_Panel.LcdCell(start + k) = CharToGlyph(text[k]);
    }
}
