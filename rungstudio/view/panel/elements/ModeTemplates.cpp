// What a newly chosen mode brings: the page's value cells with the mode's
// defaults (while the user steps the mode digit) and, once the mode is
// confirmed, the element record's default bytes.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/elements/BlockPageKinds.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "document/CQM5LADDERDoc.h"
#include "hmi/LcdGlyphConversions.h"

#include <cstring>

using namespace ElementPageGlyph;
using PanelCells::DigitGlyph;

namespace {

// Holds the mode defaults twice, once as LCD glyphs and once as record bytes. ShowModeTemplate
// finds where the page starts in the view's glyph buffer and picks a template function by the
// element's letter; it draws and leaves the records alone. ResetElementParams switches on the same
// letters but writes into the element's record and draws nothing. No data passes between the two,
// so a default changed in one has to be considered in the other as well. SetBytes and SetLow count
// record bytes from 1, while direct r[...] accesses count from 0.
constexpr int kGlyphA = 312;
constexpr int kGlyphI = 320;
constexpr int kVoltUnit = 333;

void Fill(BlockPageCells& cells, int row, int first, int last, int glyph)
{
    for (int column = first; column <= last; ++column)
        cells.At(row, column) = glyph;
}

// The column moves right by one for each glyph, so the list must fit in what is left of the row.
void PutGlyphs(BlockPageCells& cells, int row, int column, std::initializer_list<int> glyphs)
{
    for (int glyph : glyphs)
        cells.At(row, column++) = glyph;
}

void PutLow(BlockPageCells& cells, int row)
{
    cells.PutText(row, 0, "Low");
}

void ClearInput(BlockPageCells& cells, int row)
{
    Fill(cells, row, 0, 2, LcdGlyph::Blank);
}

void PutInputOne(BlockPageCells& cells, int row)
{
    PutGlyphs(cells, row, 0, {kGlyphI, DigitGlyph(0), DigitGlyph(1)});
}

// 00.00 from the column.
void PutZeroHundredths(BlockPageCells& cells, int row, int column)
{
    PutGlyphs(cells, row, column, {DigitGlyph(0), DigitGlyph(0), LcdGlyph::Point, DigitGlyph(0), DigitGlyph(0)});
}

// Mode 0 clears the inputs and values and returns. Mode 8 has an input on row 1 but none on row 3,
// and returns as well. The remaining modes share the tail, where both inputs are drawn and row 2
// is zeroed.
void CounterTemplate(BlockPageCells& cells, int mode)
{
    if (mode == 0) {
        cells.At(1, 3) = kBoxSide;
        cells.At(3, 3) = kBoxBottomLeft;
        for (int row = 1; row <= 3; ++row) {
            ClearInput(cells, row);
            Fill(cells, row, 5, 11, LcdGlyph::Blank);
        }
        return;
    }
    cells.At(1, 3) = kBoxInputSide;
    if (mode == 8) {
        PutInputOne(cells, 1);
        PutZeroHundredths(cells, 1, 5);
        ClearInput(cells, 3);
        cells.At(3, 3) = kBoxBottomLeft;
        Fill(cells, 2, 5, 10, DigitGlyph(0));
        Fill(cells, 3, 5, 10, DigitGlyph(0));
        return;
    }
    cells.At(3, 3) = kBoxBottomInput;
    if (mode == 7)
        PutInputOne(cells, 1);
    else
        PutLow(cells, 1);
    PutLow(cells, 3);
    // These two modes clear the values of rows 1 and 3; the other modes that get here leave what
    // those cells already show.
    if (mode == 1 || mode == 7) {
        Fill(cells, 1, 5, 10, LcdGlyph::Blank);
        Fill(cells, 3, 5, 10, LcdGlyph::Blank);
    }
    Fill(cells, 2, 5, 10, DigitGlyph(0));
}

void CompareTemplate(BlockPageCells& cells, int mode)
{
    if (mode == 0) {
        for (int row = 1; row <= 3; ++row)
            Fill(cells, row, 5, 10, LcdGlyph::Blank);
        return;
    }
    // Row 2 gets its source A02 and its unit in modes 1 to 3; a later mode compares a single
    // source, so the row is blanked to remove what an earlier mode left there.
    const bool twoValues = mode >= 1 && mode <= 3;
    PutGlyphs(cells, 1, 5, {LcdGlyph::Blank, kGlyphA, DigitGlyph(0), DigitGlyph(1), LcdGlyph::Blank, kVoltUnit});
    cells.At(2, 5) = LcdGlyph::Blank;
    if (twoValues)
        PutGlyphs(cells, 2, 6, {kGlyphA, DigitGlyph(0), DigitGlyph(2)});
    else
        Fill(cells, 2, 6, 8, LcdGlyph::Blank);
    cells.At(2, 9) = LcdGlyph::Blank;
    cells.At(2, 10) = twoValues ? kVoltUnit : LcdGlyph::Blank;
    PutZeroHundredths(cells, 3, 5);
    cells.At(3, 10) = kVoltUnit;
}

// Mode 1 has three inputs that choose a value set, so it draws Low on rows 1 to 3 and the set
// number 1 in row 0. Any other mode clears those cells.
void PwmTemplate(BlockPageCells& cells, int mode)
{
    const bool selected = mode == 1;
    for (int row = 1; row <= 3; ++row) {
        if (selected)
            PutLow(cells, row);
        else
            ClearInput(cells, row);
    }
    cells.At(1, 3) = selected ? kBoxInputSide : kBoxSide;
    cells.At(2, 3) = selected ? kBoxInputSide : kBoxSide;
    cells.At(3, 3) = selected ? kBoxBottomInput : kBoxBottomLeft;
    cells.At(0, 11) = selected ? DigitGlyph(1) : LcdGlyph::Blank;
    if (selected)
        Fill(cells, 1, 6, 9, LcdGlyph::Blank);
    // The zeros go in before the last digit is overwritten below, which leaves 00001 on row 3 in
    // mode 1 and on row 2 otherwise.
    Fill(cells, 2, 5, 9, DigitGlyph(0));
    Fill(cells, 3, 5, 9, DigitGlyph(0));
    // The first value 1 of set 1, or the period 1 of the other mode.
    cells.At(selected ? 3 : 2, 9) = DigitGlyph(1);
}

void PutZeroTimes(BlockPageCells& cells)
{
    for (int row = 2; row <= 3; ++row) {
        PutGlyphs(cells, row, 5, {DigitGlyph(0), DigitGlyph(0), LcdGlyph::Colon, DigitGlyph(0), DigitGlyph(0)});
    }
}

// Draws the common layout first and lets mode 0 take it away again, so the mode 0 block has to
// stay after the general lines.
void TimerTemplate(BlockPageCells& cells, int mode)
{
    cells.At(1, 2) = DigitGlyph(1);
    cells.At(1, 3) = kBoxInputSide;
    PutGlyphs(cells, 2, 4, {DigitGlyph(0), DigitGlyph(0), LcdGlyph::Point, DigitGlyph(0), DigitGlyph(0)});
    cells.PutText(2, 9, "Sec");
    if (mode == 0) {
        cells.At(1, 3) = kBoxSide;
        cells.At(1, 2) = LcdGlyph::Blank;
        Fill(cells, 2, 4, 11, LcdGlyph::Blank);
    }
    // Modes 0, 1 and 5 have no input on row 3; every other mode gets one, preset to Low.
    if (mode == 0 || mode == 1 || mode == 5) {
        cells.At(3, 3) = kBoxBottomLeft;
        ClearInput(cells, 3);
    } else {
        cells.At(3, 3) = kBoxBottomInput;
        PutLow(cells, 3);
    }
}

void SetBytes(BYTE* r, int firstByte, int lastByte, BYTE value)
{
    for (int k = firstByte; k <= lastByte; ++k)
        r[k - 1] = value;
}

// An input takes two neighbouring bytes, the letter and then the number, so SetLow(r, 5) fills
// r[4] and r[5].
void SetLow(BYTE* r, int letterByte)
{
    r[letterByte - 1] = 'L';
    r[letterByte] = kLowNumber;
}

} // namespace

void CLadderRelayPanel::ShowModeTemplate(char kind, int mode)
{
    CQM5LADDERView& v = m_view;
    // A list page starts at the buffer's first cell, a block page at the top visible line. The
    // check after it drops a page that would not fit whole in the buffer, before any cell is
    // written.
    const int origin = v.m_bListPage ? 0 : BlockPageCells::kColumns * v.m_nLcdTopLine;
    if (origin < 0 || origin + BlockPageCells::kCells > CQM5LADDERView::kLcdCells)
        return;
    BlockPageCells cells(v.m_anLcdGlyph + origin);
    switch (kind) {
    case 'C': CounterTemplate(cells, mode); break;
    case 'G': CompareTemplate(cells, mode); break;
    case 'P': PwmTemplate(cells, mode); break;
    case 'T': TimerTemplate(cells, mode); break;
    case 'L': {
        // The word count comes from the cell on the page, not from the record. With 4 words, mode
        // 1 and station 2 the first word is 17 and the range shown is 17 to 20; without a document
        // the station counts as 0.
        const int words = GlyphToHexValue(cells.At(1, 2));
        int first = 1;
        if (mode == 1) {
            const CQM5LADDERDoc* doc = v.GetDocument();
            first = BlockPageKinds::SendingLinkFirstWord(doc ? doc->m_nStationNo : 0);
        }
        BlockPageKinds::PutRemoteRange(cells, first, first + words - 1);
        // Odd and even modes show two neighbouring direction glyphs.
        cells.At(2, 5) = kFirstDirection + mode % 2;
        cells.At(2, 8) = kFirstDirection + mode % 2;
        break;
    }
    case 'R':
        if (mode == 0) {
            for (int row : {0, 2, 3})
                Fill(cells, row, 5, 10, LcdGlyph::Blank);
        } else if (mode == 1 || mode == 2) {
            // WriteLangGlyphPair takes cells of the whole buffer, so the page origin is added
            // here, unlike in the calls on `cells`.
            WriteLangGlyphPair(0, origin + 5, origin + 6);
            cells.At(0, 7) = LcdGlyph::Minus;
            WriteLangGlyphPair(0, origin + 8, origin + 9);
            PutZeroTimes(cells);
        } else if (mode == 3) {
            PutGlyphs(cells, 0, 5, {DigitGlyph(0), DigitGlyph(0), LcdGlyph::Minus, DigitGlyph(0), DigitGlyph(0)});
            for (int row = 2; row <= 3; ++row)
                PutGlyphs(cells, row, 5,
                          {DigitGlyph(0), DigitGlyph(1), LcdGlyph::Point, DigitGlyph(0), DigitGlyph(1)});
        } else if (mode == 4) {
            Fill(cells, 0, 5, 7, LcdGlyph::Blank);
            WriteLangGlyphPair(0, origin + 8, origin + 9);
            PutZeroTimes(cells);
            // PutZeroTimes has just written 00:00 on rows 2 and 3; clearing the first two digits
            // of row 3 leaves :00, the seconds.
            Fill(cells, 3, 5, 6, LcdGlyph::Blank);
        }
        break;
    case 'A':
        for (int row = 1; row <= 3; ++row)
            Fill(cells, row, 5, 9, DigitGlyph(0));
        PutLow(cells, 1);
        PutLow(cells, 2);
        cells.At(3, 15) = kFirstPageMark;
        break;
    default: break;
    }
}

void CLadderRelayPanel::ResetElementParams(char kind, int mode, int index)
{
    CQM5LADDERView& v = m_view;
    // The tables number their records from 1. A record that is not found is skipped in each case
    // below.
    const int number = index + 1;
    switch (kind) {
    case 'A':
        if (BYTE* r = v.m_RampTable.Record(number)) {
            // Outside mode 1 the bytes 21 to 23 keep their contents.
            SetBytes(r, 3, mode == 1 ? 23 : 20, 0);
            SetLow(r, 24);
            SetLow(r, 26);
        }
        break;
    case 'C':
        if (BYTE* r = v.m_CounterTable.Record(number)) {
            SetBytes(r, 3, 4, 0);
            SetBytes(r, 9, 10, 0);
            // Bytes 5 and 6 hold one input, 7 and 8 the other. Mode 7 blanks the first, mode 8
            // zeroes both, and the other modes set both to Low.
            if (mode == 7) {
                SetBytes(r, 5, 6, ' ');
                SetLow(r, 7);
            } else if (mode == 8) {
                SetBytes(r, 5, 8, 0);
            } else {
                SetLow(r, 5);
                SetLow(r, 7);
            }
        }
        break;
    case 'G':
        if (BYTE* r = v.m_CompareTable.Record(number)) {
            // First source A01, second A02, reference 00.00.
            SetBytes(r, 3, 4, 0);
            // The number of the first source in r[4] goes with r[6], that of the second in r[5]
            // with r[7]; the comparator page reads them in these pairs.
            r[4] = 1;
            r[5] = 2;
            SetBytes(r, 7, 8, 0xF3);
        }
        break;
    case 'L':
        if (BYTE* r = v.m_LinkTable.Record(number))
            r[1] = BYTE((r[1] & 0xF0) | (mode & 0x0F));
        break;
    case 'P':
        if (BYTE* r = v.m_PwmTable.Record(number)) {
            // The high half is the mode and the low half the set, so 0x11 is mode 1 with set 1.
            r[1] = mode == 1 ? 0x11 : 0x20;
            for (int set = 1; set <= 8; ++set) {
                // Each set takes six bytes, two values of three. Set 1 clears r[2] to r[7] and
                // puts 1 in r[4], the last byte of its first value; set 8 ends at r[49], short of
                // the bytes for the inputs and the output.
                SetBytes(r, 6 * set - 3, 6 * set + 2, 0);
                r[6 * set - 2] = 1;
            }
            r[56] = 1;
        }
        break;
    case 'R':
        if (BYTE* r = v.m_RtcTable.Record(number)) {
            if (mode >= 0 && mode <= 2) {
                // The pages take the weekday modulo 7, so 7 shows as day 0, the same day the
                // template draws.
                SetBytes(r, 3, 4, 7);
                SetBytes(r, 5, 8, 0);
            } else if (mode == 3) {
                SetBytes(r, 3, 8, 1);
            } else if (mode == 4) {
                SetBytes(r, 3, 8, 0);
                r[3] = 7;
            }
        }
        break;
    case 'T':
        if (BYTE* r = v.m_TimerTable.Record(number)) {
            SetBytes(r, 3, 4, 0);
            SetLow(r, 5);
        }
        break;
    default: break;
    }
}
