// Value fields written into the current screen by a click on the value-field
// list: the click itself, the two frames every insertion follows (an inline
// field at the cursor, a field over the cursor's whole row) and the fields
// of the operands, AT, AQ and DR blocks.
#include "dialogs/hmi/CHmiTextDlg.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CDR.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/CRelayProtocol.h"
#include "view/CTamblePCView.h"

#include <algorithm>

namespace {

const int kColumns = HmiScreenRecord::kColumns;
const BYTE kInline = CHmiScreenReader::kInlineField;
const BYTE kPreset = CHmiScreenReader::kParameterRow;
const BYTE kCurrent = CHmiScreenReader::kCurrentRow;
const int kGlyphA = 312;
const int kGlyphD = 315;
const int kGlyphO = 328;
const int kGlyphR = 329;
const int kGlyphT = 331;
const int kGlyphVolt = 333;      // the unit of a voltage
const int kGlyphMilli = 356;     // with 'A', the unit of a current
const int kGlyphNameEnd = LcdGlyph::Equals;
const int kP = LcdGlyph::Placeholder;

int HexGlyph(int nibble)
{
    return CharToGlyph(CRelayProtocol::NibbleToHex(nibble));
}

// The channel of an AT or AQ block: the last character of its name.
int ChannelOf(const CItemBase& block)
{
    // Only one character is read, so the result is a single decimal digit; an empty name counts as
    // channel 0.
    const int length = block.m_strName.GetLength();
    return length > 0 ? block.m_strName[length - 1] - '0' : 0;
}

// InsertAqField shows the current unit for these two modes and the voltage unit for the others.
bool IsCurrentOutput(int mode)
{
    return mode == 1 || mode == 3;
}

} // namespace

void CHmiTextDlg::OnClickValueList(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The list view reports -1 when the click hits no row.
    const int kindRow = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
    if (kindRow == -1)
        return;
    // With m_bShortText set, the first screen row takes no value field: nothing is inserted and
    // the focus stays put, but the LCD area is still invalidated.
    const bool shortTextRow = m_bShortText && m_nCursor < kColumns;
    if (!shortTextRow && m_pKindList->GetItemState(kindRow, LVIS_SELECTED) == LVIS_SELECTED) {
        UpdateData(TRUE);
        m_nKindRow = kindRow;
        // A cursor below the last row is moved to the same column of the first row, so that
        // rowStart lies inside the screen.
        if (m_nCursor / kColumns >= HmiScreenRecord::kRows)
            m_nCursor %= kColumns;
        const int rowStart = m_nCursor / kColumns * kColumns;
        // With no valid block row selected the type falls back to 0.
        const int type = m_nBlockRow >= 0 && size_t(m_nBlockRow) < m_BlockEntries.size()
                             ? m_BlockEntries[size_t(m_nBlockRow)].m_nType
                             : 0;
        switch (type) {
        case BlockType::Input:
        case BlockType::XInput:
        case BlockType::Marker:
        case BlockType::NMarker:
        case BlockType::ZInput: InsertOperandField(rowStart, kindRow); break;
        case BlockType::Timer: InsertTimerField(rowStart, kindRow); break;
        case BlockType::Counter: InsertCounterField(rowStart, kindRow); break;
        case BlockType::Rtc: InsertRtcField(rowStart, kindRow); break;
        case BlockType::AnalogCompare: InsertComparatorField(rowStart, kindRow); break;
        case BlockType::AtInput: InsertAtField(rowStart, kindRow); break;
        case BlockType::AqOutput: InsertAqField(rowStart, kindRow); break;
        case BlockType::DataRegister: InsertDataRegisterField(rowStart, kindRow); break;
        default: break;
        }
        RepaintLcd();
    }
    if (!shortTextRow) {
        m_pBlockList->SetFocus();
        m_pKindList->SetFocus();
    }
    InvalidateRect(&m_rcLcd, TRUE);
    *pResult = 0;
}

// Writes a field at the cursor in two parallel forms: text goes into the record's bytes, glyphs
// into the preview cells. The two may differ in length, as for AT. At the calls here lastColumn
// plus room is 16, so the field must start far enough left to fit; otherwise the method returns
// false before changing the screen record.
bool CHmiTextDlg::InsertInlineField(const std::vector<BYTE>& text, const std::vector<int>& glyphs, int room,
                                    int lastColumn)
{
    m_bFieldRow = 0;
    const int c = m_nCursor;
    if (c % kColumns > lastColumn)
        return false;
    m_bModified = 1;
    // A row that already holds a whole-row field is only cleared; any other row goes through the
    // steps that make room among its text and inline fields.
    const BYTE marker = Current().RowMarker(c / kColumns);
    if (marker == kPreset || marker == kCurrent)
        ClearFieldRow(5, 1);
    else
        MakeRoomForInlineField(room);
    HmiScreenRecord& record = Current();
    const int rowEnd = (c / kColumns + 1) * kColumns;
    // Both copies stop at the end of the cursor's row, so a field never runs on into the next one.
    for (size_t k = 0; k < text.size() && c + int(k) < rowEnd; ++k)
        record.m_achText[c + int(k)] = text[k];
    for (size_t k = 0; k < glyphs.size() && c + int(k) < rowEnd; ++k)
        record.m_anGlyph[c + int(k)] = glyphs[k];
    return true;
}

// The width counts preview cells, not record bytes: AT passes 7 for a field of six bytes.
void CHmiTextDlg::MakeRoomForInlineField(int width)
{
    ScreenEdit().RemoveGlyphsSplitByField(m_nCursor, width);
    ClearFieldRow(5, 1);
    ScreenEdit().RemoveInlineFieldsOfLine(m_nCursor / kColumns);
}

// Must come before anything is written for the new field, because it blanks the whole row. The
// callers follow it with the row's record and then the preview glyphs.
void CHmiTextDlg::BeginRowField(int rowStart)
{
    m_bFieldRow = 1;
    m_bModified = 1;
    ClearFieldRow(5, 1);
    Current().BlankRow(rowStart / kColumns);
}

// Takes the index of the row's first cell and turns it into a row number. The letter stored may
// differ from the name previewed: AT is stored as 'W' and AQ as 'O'.
void CHmiTextDlg::WriteRowRecord(int rowStart, BYTE marker, char letter, int number, char sub)
{
    ScreenEdit().WriteLineField(rowStart / kColumns, marker, letter, number, sub);
}

// Changes only the preview, not the record's text bytes. The row end is fixed from the first cell
// before the loop moves on, so surplus glyphs are dropped rather than wrapped.
void CHmiTextDlg::PutGlyphs(int cell, const std::vector<int>& glyphs)
{
    const int rowEnd = (cell / kColumns + 1) * kColumns;
    for (int glyph : glyphs) {
        if (cell >= rowEnd)
            break;
        Current().m_anGlyph[cell++] = glyph;
    }
}

// The operand that feeds the pin, one glyph a character, kept inside the
// row; false when nothing feeds it.
bool CHmiTextDlg::PutSourceText(int cell, int lastCell, const CItemBase& block, int pin)
{
    const CString source = m_pView->GetInputSourceText(block, pin);
    // A single blank is the answer that means the pin is not fed; the callers then show the
    // block's own preset instead.
    if (source == " ")
        return false;
    // The last cell is inclusive here, and a longer operand text is cut off.
    const int end = std::min(lastCell, (cell / kColumns + 1) * kColumns - 1);
    for (int k = 0; k < source.GetLength() && cell + k <= end; ++k)
        Current().m_anGlyph[cell + k] = CharToGlyph(source[k]);
    return true;
}

// The digit routine's glyphs in the given order from `cell`; -1 in the
// order stands for the decimal point.
void CHmiTextDlg::PutDigitGlyphs(int cell, int type, int mode, float value, std::initializer_list<int> order)
{
    int digits[6] = {};
    ValueToDigitGlyphs(digits, type, mode, value);
    const int rowEnd = (cell / kColumns + 1) * kColumns;
    for (int k : order) {
        if (cell >= rowEnd)
            break;
        Current().m_anGlyph[cell++] = k < 0 ? LcdGlyph::Point : digits[k];
    }
}

void CHmiTextDlg::InsertOperandField(int rowStart, int kindRow)
{
    const CItemBase* block = SelectedBlock();
    // Exactly the first three characters of the name go into the field, so a shorter name is
    // refused.
    if (!block || block->m_strName.GetLength() < 3)
        return;
    const CString& name = block->m_strName;
    if (kindRow == 0) {
        InsertInlineField({kInline, BYTE(name[0]), BYTE(name[1]), BYTE(name[2])},
                          {kP, CharToGlyph(name[0]), CharToGlyph(name[1]),
                           CharToGlyph(name[2])},
                          4, 12);
        return;
    }
    BeginRowField(rowStart);
    // The operand's name is stored as it stands, marker first and then three characters, without
    // the letter and number form that WriteRowRecord takes.
    BYTE* text = Current().m_achText + rowStart;
    text[0] = kCurrent;
    for (int k = 0; k < 3; ++k)
        text[1 + k] = BYTE(name[k]);
    PutGlyphs(rowStart + 1, {CharToGlyph(name[0]), CharToGlyph(name[1]),
                             CharToGlyph(name[2]), kGlyphNameEnd, kP, kP, kP});
}

void CHmiTextDlg::InsertAtField(int rowStart, int kindRow)
{
    const CItemBase* block = SelectedBlock();
    if (!block)
        return;
    const int n = ChannelOf(*block);
    // The channel is written as two hex digits, so channel 3 appears as 03.
    const int high = HexGlyph(n / 16), low = HexGlyph(n % 16);
    if (kindRow == 0) {
        // Six bytes, but the preview takes a seventh cell.
        InsertInlineField({kInline, 'W', BYTE(CRelayProtocol::NibbleToHex(n / 16)),
                           BYTE(CRelayProtocol::NibbleToHex(n % 16)), '#', '#'},
                          {kP, kGlyphA, kGlyphT, high, low, kP, kP}, 7, 9);
        return;
    }
    BeginRowField(rowStart);
    WriteRowRecord(rowStart, kCurrent, 'W', n, '1');
    // Preview for channel 3: AT03=, five placeholders, the point, one more placeholder and the
    // degree sign with C.
    PutGlyphs(rowStart + 1, {kGlyphA, kGlyphT, high, low, kGlyphNameEnd, kP, kP, kP, kP, kP, LcdGlyph::Point, kP,
                             LcdGlyph::Degree, CharToGlyph('C')});
}

void CHmiTextDlg::InsertAqField(int rowStart, int kindRow)
{
    const CItemBase* block = SelectedBlock();
    // The cast gives null for a null block as well as for one of another class, so one test covers
    // both.
    const auto* output = dynamic_cast<const CAQ*>(block);
    if (!output)
        return;
    const int n = ChannelOf(*block);
    const int high = HexGlyph(n / 16), low = HexGlyph(n % 16);
    if (kindRow == 0) {
        InsertInlineField({kInline, 'O', BYTE(CRelayProtocol::NibbleToHex(n / 16)),
                           BYTE(CRelayProtocol::NibbleToHex(n % 16)), '#', '#'},
                          {kP, kGlyphA, kGlyphO, high, low, kP}, 6, 10);
        return;
    }
    const bool preset = kindRow == 1;
    BeginRowField(rowStart);
    WriteRowRecord(rowStart, preset ? kPreset : kCurrent, 'O', n, '1');
    PutGlyphs(rowStart + 1, {kGlyphA, kGlyphO, high, low, kGlyphNameEnd});
    // The unit follows the panel's mode for this channel, not a setting of the block. It is
    // written before the value, so an operand text of more than five characters, starting at
    // column 6, runs over it.
    if (IsCurrentOutput(m_pView->Panel().AqOutputMode(n)))
        PutGlyphs(rowStart + 11, {kGlyphMilli, kGlyphA});
    else
        PutGlyphs(rowStart + 11, {kGlyphVolt});
    if (!preset)
        PutGlyphs(rowStart + 6, {kP, kP, LcdGlyph::Point, kP, kP});
    else if (!PutSourceText(rowStart + 6, rowStart + 15, *block, 1))
        PutDigitGlyphs(rowStart + 6, BlockType::AqOutput, 7, float(output->m_nOutput), {0, 1, -1, 2, 3});
}

void CHmiTextDlg::InsertDataRegisterField(int rowStart, int kindRow)
{
    const auto* reg = dynamic_cast<const CDR*>(SelectedBlock());
    if (!reg)
        return;
    const int n = reg->m_nNumber;
    // Registers are numbered in hex on the screen: register 26 is shown as 1A.
    const int high = HexGlyph(n / 16), low = HexGlyph(n % 16);
    if (kindRow == 0) {
        InsertInlineField({kInline, 'D', BYTE(CRelayProtocol::NibbleToHex(n / 16)),
                           BYTE(CRelayProtocol::NibbleToHex(n % 16)), '#', '#'},
                          {kP, kGlyphD, kGlyphR, high, low, kP}, 6, 10);
        return;
    }
    const bool preset = kindRow == 1;
    BeginRowField(rowStart);
    WriteRowRecord(rowStart, preset ? kPreset : kCurrent, 'D', n, '1');
    PutGlyphs(rowStart + 1, {kGlyphD, kGlyphR, high, low, kGlyphNameEnd});
    if (!preset)
        PutGlyphs(rowStart + 6, {kP, kP, kP, kP, kP, kP});
    else if (!PutSourceText(rowStart + 6, rowStart + 15, *reg, 2))
        PutDigitGlyphs(rowStart + 6, BlockType::DataRegister, 7, float(reg->m_nPreset), {0, 1, 2, 3, 4, 5});
}
