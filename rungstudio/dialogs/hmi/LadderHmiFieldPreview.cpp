// The editor's LCD picture of operand fields and of whole screens. Timer,
// counter, clock, comparator and bit fields look as the panel draws them;
// analog and data register fields show two-letter names (AQ, AT, DR), which
// push what follows one cell right, and their inline forms show the
// placeholders of their whole extent.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "view/CQM5LADDERView.h"
#include "view/hmi/HmiCellWriter.h"
#include "view/hmi/HmiGlyphCodes.h"

#include "grid/HmiScreenFields.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"
#include "protocol/CRelayProtocol.h"

#include <algorithm>
#include <iterator>

namespace {

const int P = LcdGlyph::Placeholder;
const int kPoint = LcdGlyph::Point;
const int kBlank = LcdGlyph::Blank;
const int kGateTimeMode = 8;
const int kClockLinesAfterFirst = 2;
const int kUserGlyphByteBase = 5;
// The marks a comparator's Ax and Ay set value fields end with.
const int kAxMark = 367;
const int kAyMark = 368;
const int kNarrowCounterField = 4;
const int kWideCounterField = 6;

int LetterGlyph(char letter)
{
    return BYTE(letter) + LcdGlyph::AsciiOffset;
}

int DigitGlyph(int nibble)
{
    return LetterGlyph(CRelayProtocol::NibbleToHex(nibble & 0x0F));
}

// A value glyph that is neither a digit's nor blank starts a reference text.
bool IsNumberGlyph(int glyph)
{
    return glyph < HmiGlyph::kFirstLetter && glyph != kBlank;
}

// The two letters an analog or data register field's name shows.
const char* TwoLetterName(char letter)
{
    switch (letter) {
    case 'D': return "DR";
    case 'O': return "AQ";
    case 'W': return "AT";
    default: return nullptr;
    }
}

int FieldNumber(const BYTE* digits)
{
    return CharDigitValue(char(digits[0])) * 16 + CharDigitValue(char(digits[1]));
}

} // namespace

void CLadderHmiTextDlg::InsertOperandField(char letter, int number, int type, int cell)
{
    PreviewField(m_nScreen, letter, number, type, cell);
}

int CLadderHmiTextDlg::FormatFieldValue(char letter, int number, int type, int* glyphs)
{
    return m_pView ? m_pView->FormatHmiFieldValue(letter, number, type, glyphs) : 0;
}

void CLadderHmiTextDlg::PreviewField(int screen, char letter, int number, int type, int cell)
{
    if (!m_pView || screen < 0 || screen >= kScreens || cell < 0 || cell >= kCells)
        return;
    const BYTE marker = m_abText[screen][cell];
    if (marker == CHmiScreenReader::kInlineField) {
        PreviewInlineField(screen, letter, number, cell);
        return;
    }
    const bool setValue = marker == CHmiScreenReader::kParameterRow;
    if (!setValue && marker != CHmiScreenReader::kCurrentRow)
        return;
    if (TwoLetterName(letter) || letter == 'A') {
        PreviewAnalogField(screen, letter, number, cell, setValue);
        return;
    }
    m_pView->RenderHmiFieldInto(m_abText[screen], m_anCellGlyph[screen], letter, number, type, cell);
    if (setValue && m_pView->HmiFieldHasRecord(letter, number))
        AdjustSetValuePreview(screen, letter, number, type, cell);
}

// An inline field's cells: a placeholder, the name, and placeholders to its
// extent; all inside the field's line.
void CLadderHmiTextDlg::PreviewInlineField(int screen, char letter, int number, int cell)
{
    const HmiCellWriter out(m_anCellGlyph[screen], cell, (cell / kColumns + 1) * kColumns);
    const char* twoLetters = TwoLetterName(letter);
    int next = cell + 1;
    if (twoLetters) {
        out.PutRun(next, {LetterGlyph(twoLetters[0]), LetterGlyph(twoLetters[1])});
        next += 2;
    } else {
        out.Put(next++, LetterGlyph(letter));
    }
    out.PutRun(next, {DigitGlyph(number >> 4), DigitGlyph(number)});
    next += 2;
    int trailing = 0;
    switch (letter) {
    case 'T': case 'A': case 'D': case 'O': trailing = 1; break;
    case 'W': trailing = 2; break;
    case 'C': trailing = CounterMode(number) == kGateTimeMode ? 0 : 2; break;
    case 'I': case 'M': case 'X': case 'Z': break;
    default: return;   // a kind without a field shows only its name
    }
    out.Put(cell, P);
    out.PutRepeated(next, P, trailing);
}

// Analog inputs, analog outputs, temperature inputs and data registers.
void CLadderHmiTextDlg::PreviewAnalogField(int screen, char letter, int number, int cell, bool setValue)
{
    const HmiCellWriter out(m_anCellGlyph[screen], cell, kCells);
    const char* twoLetters = TwoLetterName(letter);
    int d = cell;
    if (twoLetters) {
        out.PutRun(d + 1, {LetterGlyph(twoLetters[0]), LetterGlyph(twoLetters[1])});
        ++d;   // everything after the name lies one cell further right
    } else {
        out.Put(d + 1, LetterGlyph(letter));
    }
    out.PutRun(d + 2, {DigitGlyph(number >> 4), DigitGlyph(number)});
    out.Put(d + 4, LcdGlyph::Equals);
    if (!m_pView->HmiFieldHasRecord(letter, number))
        return;
    const int mode = letter == 'O' ? m_pView->AnalogOutputMode(number) : 0;
    const int* outputUnit = mode == 2 || mode == 4 ? HmiGlyph::kMilliampUnit : HmiGlyph::kVoltUnit;
    int val[CQM5LADDERView::kHmiValueGlyphs];
    std::fill(std::begin(val), std::end(val), kBlank);
    if (setValue)
        FormatFieldValue(letter, number, 1, val);
    switch (letter) {
    case 'A':
        out.PutRun(d + 5, {P, P, kPoint, P, P, HmiGlyph::kVoltUnit[0]});
        break;
    case 'W':
        out.PutRun(d + 5, {P, P, P, P, P, kPoint, P});
        out.PutRun(d + 12, HmiGlyph::kTemperatureUnit);
        break;
    case 'D':
        if (setValue)
            out.PutRun(d + 5, val, 6);
        else
            out.PutRepeated(d + 5, P, 6);
        break;
    case 'O':
        if (!setValue) {
            out.PutRun(d + 5, {P, P, kPoint, P, P});
            out.PutRun(d + 10, outputUnit, 2);
        } else if (IsNumberGlyph(val[0])) {
            out.PutRun(d + 5, {val[0], val[1], kPoint, val[2], val[3], val[4], val[5]});
        } else {
            out.PutRun(d + 5, {val[0], val[1], val[2], val[3], val[4], val[5]});
        }
        break;
    default:
        break;
    }
}

// Where the editor's set value picture differs from the panel's.
void CLadderHmiTextDlg::AdjustSetValuePreview(int screen, char letter, int number, int type, int cell)
{
    const HmiCellWriter out(m_anCellGlyph[screen], cell, kCells);
    int val[CQM5LADDERView::kHmiValueGlyphs];
    std::fill(std::begin(val), std::end(val), kBlank);
    FormatFieldValue(letter, number, type, val);
    const int d = cell;
    switch (letter) {
    case 'G':
        if (type == 1 || type == 2)
            out.Put(d + 12, type == 1 ? kAxMark : kAyMark);
        break;
    case 'T':
        // A blank first value glyph of the tenth-second base shows no point.
        if ((m_pView->m_TimerTable.Record(number)[1] & 0x0F) == 2 && val[0] == kBlank)
            out.PutRepeated(d + 7, kBlank, 3);
        break;
    case 'C':
        if (CounterMode(number) == kGateTimeMode && type == 1 && !IsNumberGlyph(val[0]))
            out.PutRun(d + 7, {val[2], val[3], kBlank});
        break;
    default:
        break;
    }
}

// Every screen as the panel would show it, drawn with the editor's own
// field pictures and character glyphs.
void CLadderHmiTextDlg::RenderAllScreens()
{
    for (int screen = 0; screen < kScreens; ++screen) {
        std::fill(std::begin(m_anCellGlyph[screen]), std::end(m_anCellGlyph[screen]), kBlank);
        RenderScreen(screen);
    }
}

void CLadderHmiTextDlg::RenderScreen(int screen)
{
    const BYTE* text = m_abText[screen];
    int* glyphs = m_anCellGlyph[screen];
    const CHmiScreenReader reader(reinterpret_cast<const char*>(text), [this](int number) {
        if (!m_pView || !m_pView->m_CounterTable.IsRecordNumber(number))
            return -1;
        return CounterMode(number) == kGateTimeMode ? kNarrowCounterField : kWideCounterField;
    });
    for (int line = 0; line < CHmiScreenReader::kRows; ++line) {
        const int first = line * kColumns;
        const BYTE marker = text[first];
        if (marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow) {
            const char letter = char(text[first + 1]);
            const int type = CharDigitValue(char(text[first + 5]));
            PreviewField(screen, letter, FieldNumber(text + first + 2), type, first);
            if (letter == 'R' && type == 1 && marker == CHmiScreenReader::kParameterRow)
                line += kClockLinesAfterFirst;
            continue;
        }
        if (marker == CHmiScreenReader::kShortText) {
            for (int cell = first + 1; cell < first + kColumns; ++cell)
                glyphs[cell] = GlyphForCode(text[cell]);
            continue;
        }
        for (const HmiElement& element : reader.ReadRow(line)) {
            const int cell = element.cell;
            switch (element.kind) {
            case HmiElement::InlineField: {
                const int typeCell = cell + 5;
                const int type = typeCell < kCells ? CharDigitValue(char(text[typeCell])) : 0;
                PreviewField(screen, element.letter, FieldNumber(text + cell + 2), type, cell);
                break;
            }
            case HmiElement::BuiltInWide:
                glyphs[cell] = LcdGlyph::BuiltInWide;
                glyphs[cell + 1] = element.byte;
                break;
            case HmiElement::UserWide:
                glyphs[cell] = LcdGlyph::UserWide;
                glyphs[cell + 1] = element.byte - kUserGlyphByteBase;
                break;
            default:
                glyphs[cell] = GlyphForCode(element.byte);
                break;
            }
        }
    }
}
