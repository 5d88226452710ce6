// An HMI screen on the running relay's LCD: its text and glyph pairs as
// printing renders them, its fields with the values in force (the set
// values as the program holds them while the program does not run), and
// the phone screen's word.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/hmi/HmiGlyphCodes.h"
#include "view/panel/PanelCells.h"

#include "grid/HmiScreenFields.h"
#include "hmi/CHmiScreenReader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

using namespace PanelCells;

namespace {

const int kColumns = CHmiScreenReader::kColumns;
const int kCells = CHmiScreenReader::kCells;
// A clock's first sub-field covers three lines.
const int kClockFieldLines = 3;
const int kPhoneWord[5] = {327, 319, 326, 325, 316};
const int kGateTimeMode = kHmiGateTimeCounterMode;

int FieldNumber(const BYTE* digits)
{
    // Both digits are hexadecimal: 1A names element 26.
    return CharDigitValue(char(digits[0])) * 16 + CharDigitValue(char(digits[1]));
}

bool IsRowMarker(BYTE marker)
{
    // Such a line belongs to one field as a whole and goes to RenderLiveRowField instead of the
    // text renderer.
    return marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow;
}

// The name of a field: the letters' glyphs, then the two characters of its
// number as the screen holds them.
void PutFieldName(int* cells, int cell, const char* letters, const BYTE* digits)
{
    // One letter at column 1 puts the number in columns 2 and 3 and leaves column 4 for the equals
    // sign; two letters move all of it one column on, hence the d + 5 in some cases below.
    int k = 0;
    for (; letters[k]; ++k)
        cells[cell + k] = CharToGlyph(letters[k]);
    cells[cell + k] = HexCharToGlyph(char(digits[0]));
    cells[cell + k + 1] = HexCharToGlyph(char(digits[1]));
}

} // namespace

void CLadderRelayPanel::RenderHmiScreen(int n)
{
    CQM5LADDERView& v = m_view;
    if (n < 1 || n > CLadderGrid::kHmiScreenCount)
        return;
    int* cells = v.m_anLcdGlyph;
    const bool editing = v.m_bHmiValueEdit != 0;
    // During an edit the LCD is not cleared, because the digits being changed exist in these cells
    // and not yet in the element's record.
    if (!editing) {
        std::fill(cells, cells + kCells, LcdGlyph::Blank);
        std::fill(std::begin(v.m_anEditDigit), std::end(v.m_anEditDigit), 0);
    }
    const BYTE* text = v.m_HmiScreens[n - 1];
    const bool running = v.m_bSimulating || v.m_bMonitoring;
    const int editLine = editing ? v.m_nLcdCursor / kColumns : -1;
    // The text lines are rendered as printing renders them, in the view's
    // rendered cells of the screen, which are kept as they were.
    int (&scratch)[CQM5LADDERView::kHmiCells] = v.m_HmiGlyphs[n - 1];
    int kept[CQM5LADDERView::kHmiCells];
    // The same array holds the line that StepHmiFieldValue stores while a field is edited, and the
    // rendering below overwrites it. The copy goes back after the loop, which has no return inside
    // it, so the break passes there too.
    std::copy(std::begin(scratch), std::end(scratch), kept);
    std::fill(std::begin(scratch), std::end(scratch), LcdGlyph::Blank);
    for (int line = 0; line < CHmiScreenReader::kRows; ++line) {
        const int first = line * kColumns;
        const BYTE marker = text[first];
        if (line == editLine) {
            // The value being edited stays; past an analog input's field nothing is rendered.
            if (IsRowMarker(marker) && text[first + 1] == 'A')
                break;
            continue;
        }
        if (IsRowMarker(marker)) {
            line += RenderLiveRowField(n, line) - 1;
        } else if (line == 0 && marker == CHmiScreenReader::kShortText) {
            // While the program runs, the word takes the first five cells in place of the text.
            // Otherwise the text is shown from column 1, since column 0 holds the marker byte.
            if (running)
                std::copy(std::begin(kPhoneWord), std::end(kPhoneWord), cells);
            else
                for (int cell = 1; cell < kColumns; ++cell)
                    cells[cell] = text[cell] + LcdGlyph::AsciiOffset;
        } else {
            // The text goes to the LCD first and the live values are then drawn over it; the other
            // order would cover them with the printed form.
            v.RenderHmiTextLine(n - 1, line);
            std::copy(scratch + first, scratch + first + kColumns, cells + first);
            if (running)
                RenderLiveInlineFields(n, line);
        }
    }
    std::copy(std::begin(kept), std::end(kept), scratch);
}

void CLadderRelayPanel::RenderLiveInlineFields(int n, int line)
{
    CQM5LADDERView& v = m_view;
    const CHmiScreenReader reader(reinterpret_cast<const char*>(v.m_HmiScreens[n - 1]), [&v](int number) {
        // Gives the reader the digits of a counter's value: 4 in gate time mode, 6 in the others,
        // -1 when the counter has no record.
        const BYTE* record = v.m_CounterTable.Record(number);
        if (!record)
            return -1;
        // The shift binds tighter than the comparison, so it is the mode in the high half that is
        // compared.
        return record[1] >> 4 == kGateTimeMode ? 4 : 6;
    });
    // Other elements of the row are passed over because their text is already on the LCD.
    for (const HmiElement& element : reader.ReadRow(line))
        if (element.kind == HmiElement::InlineField)
            RenderLiveInlineField(element);
}

// A whole-line field. Set values of a program that does not run, and a
// clock's set values always, are the print renderer's.
int CLadderRelayPanel::RenderLiveRowField(int n, int line)
{
    CQM5LADDERView& v = m_view;
    const BYTE* text = v.m_HmiScreens[n - 1] + line * kColumns;
    const int d = line * kColumns;
    const char letter = char(text[1]);
    const int number = FieldNumber(text + 2);
    const int type = CharDigitValue(char(text[5]));
    // A parameter row shows a setting, a current row the value in force. The renderers below are
    // told which one to draw.
    const bool setting = text[0] == CHmiScreenReader::kParameterRow;
    const bool running = v.m_bSimulating || v.m_bMonitoring;
    int* cells = v.m_anLcdGlyph;
    // The test of letter itself is needed because strchr finds the terminating zero for a zero
    // byte. AQ is not in the list, so its rows take the switch below whether the program runs or
    // not.
    const bool formatted = setting && (letter == 'R' || (!running && letter && std::strchr("TCGD", letter)));
    if (formatted) {
        int(&scratch)[CQM5LADDERView::kHmiCells] = v.m_HmiGlyphs[n - 1];
        v.RenderHmiField(letter, number, type, d, n - 1);
        // Limited to the rows left on the screen: a clock field on the last row copies one line,
        // not three.
        const int lines = letter == 'R' && type == 1 ? std::min(kClockFieldLines, CHmiScreenReader::kRows - line) : 1;
        const int editLine = v.m_bHmiValueEdit ? v.m_nLcdCursor / kColumns : -1;
        // The caller skips the edited line only when it is the field's first; here the clock's
        // second or third line is kept from being overwritten.
        for (int k = 0; k < lines; ++k)
            if (line + k != editLine)
                std::copy(scratch + d + k * kColumns, scratch + d + (k + 1) * kColumns, cells + d + k * kColumns);
        return lines;
    }
    int glyphs[6];
    switch (letter) {
    case 'A': {
        PutFieldName(cells, d + 1, "A", text + 2);
        cells[d + 4] = LcdGlyph::Equals;
        // An input number outside 1 to 8 reads as zero instead of indexing past the table.
        const float volts = number >= 1 && number <= 8 ? v.m_fAnalogIn[number - 1] : 0.0f;
        FormatHmiDigits(28, 4, 1, glyphs, volts);
        // The four digits are split around the point: 0, 5, 2, 5 appear as 05.25 in columns 5 to
        // 9, with the unit's glyph in column 10.
        const int placed[6] = {glyphs[0], glyphs[1], LcdGlyph::Point, glyphs[2], glyphs[3], 333};
        std::copy(placed, placed + 6, cells + d + 5);
        break;
    }
    case 'I':
    case 'Z':
    case 'X':
    case 'M':
    case 'N':
        // The temporary string lives until the call returns, so the pointer is valid for as long
        // as PutFieldName reads it.
        PutFieldName(cells, d + 1, std::string(1, letter).c_str(), text + 2);
        cells[d + 4] = LcdGlyph::Equals;
        RenderBitValue(d, letter, number);
        break;
    case 'T':
        PutFieldName(cells, d + 1, "T", text + 2);
        cells[d + 4] = LcdGlyph::Equals;
        // A timer's parameter row gets here only while the program runs; a stopped program's
        // settings were drawn above.
        RenderTimerValue(d, number, setting);
        break;
    case 'C':
        PutFieldName(cells, d + 1, "C", text + 2);
        cells[d + 4] = LcdGlyph::Equals;
        RenderCounterValue(d, number, type, setting);
        break;
    case 'R':
        PutFieldName(cells, d + 1, "R", text + 2);
        cells[d + 4] = LcdGlyph::Equals;
        // No setting flag is passed, because a clock's parameter row has already returned above.
        RenderClockValue(d, number);
        break;
    case 'G':
        PutFieldName(cells, d + 1, "G", text + 2);
        cells[d + 4] = LcdGlyph::Equals;
        RenderCompareValue(d, number, type, setting);
        break;
    case 'W': {
        PutFieldName(cells, d + 1, "AT", text + 2);
        cells[d + 5] = LcdGlyph::Equals;
        std::copy(std::begin(HmiGlyph::kTemperatureUnit), std::end(HmiGlyph::kTemperatureUnit), cells + d + 13);
        // The reading is in tenths: 234 fills the last three of six digit cells, and the point
        // placed before the sixth makes it 23.4.
        const int tenths = number >= 1 && number <= 4 ? v.m_anTempRaw[number - 1] : 0;
        FormatHmiDigits(29, 6, 1, glyphs, float(tenths));
        std::copy(glyphs, glyphs + 5, cells + d + 6);
        cells[d + 11] = LcdGlyph::Point;
        cells[d + 12] = glyphs[5];
        break;
    }
    case 'O': {
        PutFieldName(cells, d + 1, "AQ", text + 2);
        cells[d + 5] = LcdGlyph::Equals;
        // The value is in hundredths, so 1000 shows as 10.00 in columns 6 to 10, and the unit
        // follows in columns 11 and 12.
        FormatHmiDigits(30, 4, 1, glyphs, AnalogOutputHundredths(number));
        const int placed[5] = {glyphs[0], glyphs[1], LcdGlyph::Point, glyphs[2], glyphs[3]};
        std::copy(placed, placed + 5, cells + d + 6);
        const int mode = number >= 1 && number <= 4 ? v.AnalogOutputMode(number) : 1;
        // An output number outside 1 to 4 is given mode 1 and so shows volts; modes 2 and 4 show
        // milliamps.
        const bool volts = mode == 1 || mode == 3 || mode > 4;
        const int* unit = volts ? HmiGlyph::kVoltUnit : HmiGlyph::kMilliampUnit;
        std::copy(unit, unit + 2, cells + d + 11);
        break;
    }
    case 'D': {
        PutFieldName(cells, d + 1, "DR", text + 2);
        cells[d + 5] = LcdGlyph::Equals;
        // The name and equals sign are already placed, so a number outside the registers shows
        // them without a value.
        if (number < 1 || number > LadderRegisterValues::kRegisterCount)
            break;
        FormatHmiDigits(31, 6, setting ? 0 : 1, glyphs, float(v.m_DRValues[number - 1][0]));
        std::copy(glyphs, glyphs + 6, cells + d + 6);
        break;
    }
    default:
        // An unknown letter draws nothing but still uses up its line.
        break;
    }
    return 1;
}
