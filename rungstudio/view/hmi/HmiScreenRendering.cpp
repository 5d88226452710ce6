// HMI text screens to LCD glyph codes, screen by screen and line by line:
// whole-line fields, phone lines, and text lines with their inline fields
// and 16 x 16 glyph pairs as the shared screen reader finds them.
#include "view/CQM5LADDERView.h"

#include "view/hmi/HmiCellWriter.h"

#include "grid/HmiScreenFields.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

const int kColumns = CHmiScreenReader::kColumns;
const BYTE kPhoneLine = CHmiScreenReader::kShortText;
const int kNarrowCounterField = 4;
const int kWideCounterField = 6;
// The phone line while the run menu shows it: the word, then blanks to here.
const char kPhoneWord[] = "phone";
const int kPhoneBlanksEnd = 12;
const int kClockLinesAfterFirst = 2;
// A user glyph k is stored as the byte k + 5.
const int kUserGlyphByteBase = 5;

// The two characters form one number in base 16: digit values 1 and 2 give 18, not 12.
int FieldNumber(const BYTE* digits)
{
    return CharDigitValue(char(digits[0])) * 16 + CharDigitValue(char(digits[1]));
}

} // namespace

void CQM5LADDERView::RenderHmiScreensForPrint()
{
    // At rest every screen is rendered. While simulating or monitoring only the current one is:
    // m_nHmiScreen counts from 1, so 1 renders index 0, and a value out of range renders nothing.
    if (!m_bSimulating && !m_bMonitoring) {
        for (int screen = 0; screen < kHmiScreenCount; ++screen)
            RenderHmiScreen(screen);
        return;
    }
    if (m_nHmiScreen >= 1 && m_nHmiScreen <= kHmiScreenCount)
        RenderHmiScreen(m_nHmiScreen - 1);
}

void CQM5LADDERView::RenderHmiScreen(int screen)
{
    const BYTE* text = m_HmiScreens[screen];
    const bool running = m_bSimulating || m_bMonitoring;
    for (int line = 0; line < CHmiScreenReader::kRows; ++line) {
        const int first = line * kColumns;
        // The first byte decides how the whole line is read; without a known marker it is a text
        // line.
        const BYTE marker = text[first];
        if (marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow) {
            const char letter = char(text[first + 1]);
            // Counted from the marker, a whole-line field has its letter at 1, its number at 2 and
            // 3 and its type at 5.
            const int type = CharDigitValue(char(text[first + 5]));
            RenderHmiField(letter, FieldNumber(text + first + 2), type, first, screen);
            if (letter == 'R' && type == 1 && marker == CHmiScreenReader::kParameterRow)
                line += kClockLinesAfterFirst;
        } else if (marker == kPhoneLine && running && m_bRunMenu) {
            // The run menu names the phone screen instead of showing it.
            RenderPhoneLine(screen, line);
            // Leaves the screen, not just the line: cells below keep the glyphs they had.
            return;
        } else if (marker == kPhoneLine) {
            const HmiCellWriter out(m_HmiGlyphs[screen], first, first + kColumns);
            // Starts one cell in, because the first byte is the marker and not a character.
            for (int cell = first + 1; cell < first + kColumns; ++cell)
                out.Put(cell, LookupGlyph(text[cell]));
        } else {
            RenderHmiTextLine(screen, line);
        }
    }
}

void CQM5LADDERView::RenderPhoneLine(int screen, int line)
{
    const int first = line * kColumns;
    const HmiCellWriter out(m_HmiGlyphs[screen], first, first + kColumns);
    for (int i = 0; kPhoneWord[i]; ++i)
        out.Put(first + i, CharToGlyph(kPhoneWord[i]));
    // sizeof counts the closing zero, hence the - 1: the word fills cells 0 to 4 and the blanks
    // cells 5 to 11. Later cells are not touched.
    for (int cell = first + int(sizeof kPhoneWord) - 1; cell < first + kPhoneBlanksEnd; ++cell)
        out.Put(cell, LcdGlyph::Blank);
}

void CQM5LADDERView::RenderHmiTextLine(int screen, int line)
{
    const BYTE* text = m_HmiScreens[screen];
    // The reader asks here for a counter field's width in cells. The mode is in the high four bits
    // of record byte 1; -1 stands for a counter without a record.
    const CHmiScreenReader reader(reinterpret_cast<const char*>(text), [this](int number) {
        const BYTE* record = m_CounterTable.Record(number);
        if (!record)
            return -1;
        return record[1] >> 4 == kHmiGateTimeCounterMode ? kNarrowCounterField : kWideCounterField;
    });
    const int first = line * kColumns;
    const HmiCellWriter out(m_HmiGlyphs[screen], first, first + kColumns);
    for (const HmiElement& element : reader.ReadRow(line)) {
        const int cell = element.cell;
        switch (element.kind) {
        case HmiElement::InlineField: {
            // A field close to the end of the screen can have its type cell past the last cell;
            // the type is then 0 and the text is not read there.
            const int typeCell = cell + 5;
            const int type = typeCell < kHmiCells ? CharDigitValue(char(text[typeCell])) : 0;
            RenderHmiField(element.letter, FieldNumber(text + cell + 2), type, cell, screen);
            break;
        }
        case HmiElement::BuiltInWide:
            // A wide glyph takes two cells: first the code of its set, then its index in that set.
            out.Put(cell, LcdGlyph::BuiltInWide);
            out.Put(cell + 1, element.byte);
            break;
        case HmiElement::UserWide:
            out.Put(cell, LcdGlyph::UserWide);
            out.Put(cell + 1, element.byte - kUserGlyphByteBase);
            break;
        default:
            out.Put(cell, LookupGlyph(element.byte));
            break;
        }
    }
}
