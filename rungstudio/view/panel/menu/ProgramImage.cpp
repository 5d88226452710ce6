// The LCD program editor's picture of the program: each program row as a
// line of contacts, connectors with their vertical links, and the coil; the
// notice when the program's rows are too wide for it; and the link that the
// Select key adds or removes at a connector.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"
#include "view/panel/LadderPanelWords.h"

#include "grid/LadderGridLayout.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>

using LadderPanelWords::Word;

namespace {

// The LCD image and the program text share this row width, so row * kColumns + column addresses
// the same place in the glyphs, the text and the link marks.
const int kColumns = 16;
const int kImageCells = CLadderPanelState::kLcdCells;
const int kCopiedCells = kMaxProgramRows * kColumns;
const UINT kRowNoticePeriod = 1000;
const int kWideRows = 1;
const int kKeepCursor = 2;
const int kLinkMark = 3;
const int kContacts = 3;

// A connector glyph tells where its vertical link runs: both up and down, down only, or up only.
const int kLinkThrough = 772;
const int kLinkStarts = 773;
const int kLinkEnds = 774;
const int kPlainCoil = 771;
const char kPlainCoilFunction = 7;
const char kSetFunction = char(0xE2);
const char kResetFunction = char(0xE3);

// Two glyphs count as a horizontal wire. ToggleLcdLink restores a connector with Minus in one case
// and LadderWire in another, so both must pass here or the next press on that cell would do
// nothing.
bool IsWire(int glyph)
{
    return glyph == LcdGlyph::Minus || glyph == LcdGlyph::LadderWire;
}

// The coil's function cell: its function, or the letter of the kinds that
// name their own.
int CoilFunctionGlyph(char function, char kind)
{
    // The kind is tested before the function switch, so a coil that belongs to a two-letter
    // element gets its first letter whatever else the switch would give: A before R or S, D before
    // R, P before I, M before U, D or X.
    if (function == 'A' && (kind == 'R' || kind == 'S'))
        return CharToGlyph('A');
    if (function == 'D' && kind == 'R')
        return CharToGlyph('D');
    if (kind == 'I')
        return CharToGlyph('P');
    if (kind == 'U' || kind == 'D' || kind == 'X')
        return CharToGlyph('M');
    switch (function) {
    case kPlainCoilFunction: return kPlainCoil;
    case 'P': return CharToGlyph('P');
    case kSetFunction: return LcdGlyph::UpperLimit;
    case kResetFunction: return LcdGlyph::LowerLimit;
    default: return LcdGlyph::Blank;
    }
}

} // namespace

// With wide rows the notice replaces the page whatever the mode is. Otherwise the page is drawn
// first, and mode 0 adds a timed row line on top of it.
void CLadderRelayPanel::ShowLcdModeMessage(int mode)
{
    CQM5LADDERView& v = m_view;
    if (v.m_nRowFormat == kWideRows) {
        ClearCells(kImageCells);
        PutWord(0, Word::RowFormatNotice);
    } else {
        ShowProgramEditorPage();
        if (mode == 0) {
            // The program rows are copied behind the visible image before ShowEditorRowLine runs.
            // m_anLcdGlyph therefore needs room for kImageCells + kCopiedCells entries.
            std::copy(v.m_anLcdGlyph, v.m_anLcdGlyph + kCopiedCells, v.m_anLcdGlyph + kImageCells);
            v.SetTimer(kLadderPanelEditorNoticeTimer, kRowNoticePeriod, nullptr);
            ShowEditorRowLine();
        } else if (mode == kKeepCursor) {
            // Leaves before the reset below, so the edit state, the cursor and its glyph stay as
            // they were.
            return;
        }
    }
    v.m_nPanelEdit = 0;
    v.m_nLcdCursor = 0;
    // Read after the drawing, since the kept glyph must be the one the new image has in cell 0.
    v.m_nCursorGlyph = v.m_anLcdGlyph[0];
}

void CLadderRelayPanel::ShowProgramEditorPage()
{
    CQM5LADDERView& v = m_view;
    // PutProgramRow skips cells that have nothing to show, so without this clearing old glyphs
    // would remain in them.
    ClearCells(kImageCells);
    if (v.m_nRowFormat == kWideRows) {
        PutWord(0, Word::RowFormatLine);
        v.m_nPanelEdit = 0;
        v.m_nLcdCursor = 0;
        v.m_nCursorGlyph = v.m_anLcdGlyph[0];
        return;
    }
    for (int row = 0; row < kMaxProgramRows; ++row)
        PutProgramRow(row);
}

// Contact k takes columns 4k to 4k+2 and its connector column 4k+3; the coil takes columns 12 to
// 15. For k = 2 that is 8 to 10 and 11.
void CLadderRelayPanel::PutProgramRow(int row)
{
    CQM5LADDERView& v = m_view;
    const char* text = v.m_Text + row * kColumns;
    const BYTE* links = v.m_Link + row * kColumns;
    // Read only after the check that a next row exists.
    const BYTE* linksBelow = links + kColumns;
    int* cells = v.m_anLcdGlyph + row * kColumns;
    for (int k = 0; k < kContacts; ++k) {
        const int at = 4 * k;
        const char letter = text[at];
        if (letter == 'D' || letter == 'd') {
            cells[at] = CharToGlyph(letter);
            cells[at + 1] = cells[at + 2] = LcdGlyph::LadderWire;
        } else if (letter == '-') {
            // Fills the connector cell as well; a link found below overwrites it there.
            std::fill(cells + at, cells + at + 4, int(LcdGlyph::LadderWire));
        } else if (letter >= 'A') {
            cells[at] = CharToGlyph(letter);
            cells[at + 1] = CharToGlyph(text[at + 1]);
            cells[at + 2] = CharToGlyph(text[at + 2]);
        }
        // A mark belongs to the lower of the two rows it joins and sits one column left of the
        // connector: a mark in row 2, column 2 draws a link between column 3 of rows 1 and 2.
        const bool linkDown = row + 1 < kMaxProgramRows && linksBelow[at + 2] == kLinkMark;
        const bool linkAbove = links[at + 2] == kLinkMark;
        if (linkDown)
            cells[at + 3] = linkAbove && row > 0 ? kLinkThrough : kLinkStarts;
        else if (linkAbove)
            cells[at + 3] = kLinkEnds;
        else if (text[at + 3] == '-')
            cells[at + 3] = LcdGlyph::LadderWire;
    }
    // A kind outside 'B' to 'z' means the row has no coil, and cells 12 to 15 keep what the
    // clearing left.
    const char kind = text[13];
    if (kind < 'B' || kind > 'z')
        return;
    for (int c = 13; c < 16; ++c)
        cells[c] = CharToGlyph(text[c]);
    // Column 12 may hold a function code such as 7 instead of a printable character, so it is not
    // converted like the other three.
    cells[12] = CoilFunctionGlyph(text[12], kind);
}

// Changes glyphs in pairs, the cursor's cell and the one above it, so that both ends of a link
// agree. The link marks themselves are not touched here; m_bLinkEdit records that links were
// edited.
void CLadderRelayPanel::ToggleLcdLink()
{
    CQM5LADDERView& v = m_view;
    const int c = v.m_nLcdCursor;
    // A link needs a row above, and the cell up and to the left is read too: at 17 that is cell 0,
    // at 16 it would be -1.
    if (c < kColumns + 1 || c >= kImageCells)
        return;
    int* cells = v.m_anLcdGlyph;
    int& here = cells[c];
    int& above = cells[c - kColumns];
    const bool aboveLeftBlank = cells[c - kColumns - 1] == LcdGlyph::Blank;
    const bool leftBlank = cells[c - 1] == LcdGlyph::Blank;
    const int before = here;
    if (IsWire(before) || before == LcdGlyph::Blank) {
        // No link upward yet, so one is added. A connector above that already ends a link now
        // carries it through; with a plain wire above, the pair becomes 773 over 774.
        above = above == kLinkEnds ? kLinkThrough : kLinkStarts;
        here = kLinkEnds;
    } else if (before == kLinkThrough) {
        // The upward half is removed while the link down stays, so this cell becomes a start. The
        // cell above keeps its own upward link if it had one, else it falls back to blank or wire
        // after its left neighbour.
        above = above == kLinkThrough ? kLinkEnds : aboveLeftBlank ? int(LcdGlyph::Blank) : int(LcdGlyph::Minus);
        here = kLinkStarts;
    } else if (before == kLinkEnds) {
        above = above == kLinkThrough ? kLinkEnds : aboveLeftBlank ? int(LcdGlyph::Blank) : int(LcdGlyph::LadderWire);
        here = leftBlank ? int(LcdGlyph::Blank) : int(LcdGlyph::LadderWire);
    } else if (before == kLinkStarts) {
        // The link down stays and one upward is added, which makes this cell a through connector.
        above = above != kLinkEnds ? kLinkStarts : kLinkThrough;
        here = kLinkThrough;
    } else {
        // Any other glyph is no connector, and returning here keeps the edit flags unset.
        return;
    }
    v.m_nPanelEdit = 1;
    v.m_bLinkEdit = 1;
    v.m_nCursorGlyph = here;
}
