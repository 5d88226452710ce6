// What the LCD program editor and the data register list show beside their
// pages: the register list's live values, the PI and AR elements' values
// in two halves, the row notice and the two questions with their answers.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/LadderPanelWords.h"
#include "view/panel/PanelCells.h"

#include "grid/PidRecord.h"
#include "operands/OperandCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace PanelCells;
using LadderPanelWords::Word;

namespace {

const int kColumns = 16;
const int kLines = 4;
const int kCellEditing = 1;
const int kRegisterValueColumn = 5;
const int kPidKind = 22;
const int kRampKind = 24;
const int kElements = 15;
const int kHalfMark = 63;
const int kFirstHalf = 296;
const int kSecondHalf = 297;
const int kMinus = 523;
const int kElementNumberCell = 2 * kColumns + 14;
const int kAnswerMark = 310;
// The first glyph that is no digit or letter of a value: ':' and beyond.
const int kFirstFixedGlyph = 305;

// One line of the element's values: nothing, a plain value of sign and
// five digits, or a value with its point (ddd.dd, dddd.d) or the ramp's
// rate.
enum class Form { Blank, Plain, Hundredths, Tenths, Rate2, Rate4 };
struct ValueLine {
    int live;     // index of the live field; -1 none
    int value;    // the parameter record's value 1 to 7 shown idle; 0 none
    Form form;
};
// PI by half, AR's first half, AR's second half in mode 1 and in the other
// modes.
const ValueLine kPidHalves[2][kLines] = {
    {{0, 0, Form::Plain}, {3, 1, Form::Plain}, {4, 2, Form::Plain}, {5, 3, Form::Hundredths}},
    {{-1, 0, Form::Blank}, {6, 4, Form::Plain}, {7, 6, Form::Tenths}, {8, 5, Form::Hundredths}},
};
const ValueLine kRampFirstHalf[kLines] = {
    {0, 0, Form::Plain}, {1, 1, Form::Plain}, {2, 2, Form::Plain}, {3, 3, Form::Plain}};
const ValueLine kRampModeOneHalf[kLines] = {
    {4, 4, Form::Plain}, {5, 5, Form::Plain}, {6, 6, Form::Rate2}, {7, 7, Form::Plain}};
const ValueLine kRampOtherHalf[kLines] = {
    {-1, 0, Form::Blank}, {4, 4, Form::Plain}, {5, 5, Form::Plain}, {6, 6, Form::Rate4}};

void PutTextAt(int* cells, int first, const char* text)
{
    for (int i = 0; text[i]; ++i)
        cells[first + i] = CharToGlyph(text[i]);
}

// The sign at the line's column 4 and "%.5d" of the magnitude, or the
// point form in columns 5 to 10.
void PutLiveValue(int* line, int value, Form form)
{
    line[4] = value < 0 ? kMinus : LcdGlyph::Blank;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.5d", std::abs(value) % 100000);
    if (form == Form::Plain) {
        PutTextAt(line, 5, digits);
        return;
    }
    const int point = form == Form::Hundredths ? 3 : 4;
    char text[8] = {};
    std::copy(digits, digits + point, text);
    text[point] = '.';
    std::copy(digits + point, digits + 5, text + point + 1);
    PutTextAt(line, 5, text);
}

// The ramp's rate, a float, as "%.2d.%.2d" or "%.4d.%.d".
void PutRate(int* line, float rate, Form form)
{
    const int whole = int(rate);
    const double fraction = rate - std::floor(rate);
    char text[32];
    if (form == Form::Rate2)
        std::snprintf(text, sizeof text, "%.2d.%.2d", whole % 100, int(std::floor(fraction * 100)));
    else
        std::snprintf(text, sizeof text, "%.4d.%.d", whole % 10000, int(std::floor(fraction * 10)));
    PutTextAt(line, 5, text);
}

int PidLive(const SPidState& s, int field)
{
    switch (field) {
    case 0: return s.nResult;
    case 3: return s.nSetValue;
    case 4: return s.nProcessValue;
    case 5: return s.nSampleTime;
    case 6: return s.nGain;
    case 7: return s.nIntegralTime;
    default: return s.nDerivativeTime;
    }
}

int RampLive(const SRampState& s, int field)
{
    const int fields[8] = {s.nResult, s.nP1, s.nP2, s.nP3, s.nP4, s.nP5, 0, s.nP7};
    return fields[field];
}

// The record's value as the program operand formatter gives it; a text of
// six characters carries its sign in column 4.
void PutSetValue(int* line, const BYTE* field)
{
    CString text = FormatProgramOperand(field, 5, kRegisterForm);
    if (text.GetLength() == 6) {
        line[4] = text[0] == '-' ? kMinus : LcdGlyph::Blank;
        text = text.Mid(1);
    }
    PutTextAt(line, 5, text.Left(5));
}

} // namespace

void CLadderRelayPanel::PanelShowParamPage()
{
    CQM5LADDERView& v = m_view;
    if (!v.m_bSimulating && !v.m_bMonitoring)
        return;
    const int top = v.m_nParamTopLine;
    const int cursorLine = v.m_nLcdCursor / kColumns;
    const int cursorColumn = v.m_nLcdCursor % kColumns;
    const bool typedNumber = v.m_nPanelEdit == kCellEditing && (cursorColumn == 2 || cursorColumn == 3);
    for (int k = 0; k < kLines; ++k) {
        const int line = top + k;
        if (line < 0 || (line + 1) * kColumns > CQM5LADDERView::kLcdCells)
            continue;
        int* cells = v.m_anLcdGlyph + line * kColumns;
        int record = line;
        if (typedNumber && line == cursorLine) {
            // The typed register number, 01 to F0.
            const int high = GlyphToHexValue(cells[2]);
            const int low = GlyphToHexValue(cells[3]);
            const bool hex = high >= 0 && high < 16 && low >= 0 && low < 16;
            record = hex ? 16 * high + low - 1 : -1;
        }
        if (record < 0 || record >= LadderRegisterValues::kRegisterCount) {
            std::fill(cells + kRegisterValueColumn, cells + kRegisterValueColumn + 6, LcdGlyph::Blank);
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%6.5d", v.m_DRValues[record][0]);
        PutTextAt(cells, kRegisterValueColumn, text);
    }
}

void CLadderRelayPanel::PanelRenderScreen(int kind)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    for (int line = 0; line < kLines; ++line)
        std::fill(cells + line * kColumns + 4, cells + line * kColumns + 11, LcdGlyph::Blank);
    cells[kHalfMark] = cells[kHalfMark] == kFirstHalf ? kSecondHalf : kFirstHalf;
    const bool secondHalf = cells[kHalfMark] == kSecondHalf;
    const int high = GlyphToHexValue(cells[kElementNumberCell]);
    const int low = GlyphToHexValue(cells[kElementNumberCell + 1]);
    const int index = high >= 0 && high < 16 && low >= 0 && low < 16 ? 16 * high + low - 1 : -1;
    const bool pid = kind == kPidKind;
    if ((kind == kPidKind || kind == kRampKind) && index >= 0 && index < kElements) {
        const BYTE* record = pid ? v.m_PidTable.Record(index + 1) : v.m_RampTable.Record(index + 1);
        const int mode = record[1] >> 4;
        if (!pid)
            cells[2] = DigitGlyph(mode % 10);
        const ValueLine* lines = pid ? kPidHalves[secondHalf ? 1 : 0]
                                     : !secondHalf ? kRampFirstHalf : mode == 1 ? kRampModeOneHalf : kRampOtherHalf;
        for (int line = 0; line < kLines; ++line)
            PutElementValue(cells + line * kColumns, lines[line].live, lines[line].value, int(lines[line].form),
                            pid, index, record);
    }
    // The cursor on the first value of the fourth line onward.
    for (int cell = 3 * kColumns + 4; cell < CQM5LADDERView::kLcdCells; ++cell) {
        if (cells[cell] != LcdGlyph::Blank && cells[cell] < kFirstFixedGlyph) {
            v.m_nLcdCursor = cell;
            v.m_nCursorGlyph = cells[cell];
            break;
        }
    }
}

void CLadderRelayPanel::PutElementValue(int* line, int live, int value, int form, bool pid, int index,
                                        const BYTE* record)
{
    const Form shown = Form(form);
    if (shown == Form::Blank)
        return;
    CQM5LADDERView& v = m_view;
    if (v.m_bSimulating || v.m_bMonitoring) {
        if (shown == Form::Rate2 || shown == Form::Rate4)
            PutRate(line, v.m_RampState[index].fScale, shown);
        else
            PutLiveValue(line, pid ? PidLive(v.m_PidState[index], live) : RampLive(v.m_RampState[index], live), shown);
        return;
    }
    if (value == 0)
        return;
    PutSetValue(line, record + (pid ? PidValueByte(value) : 2 + 3 * (value - 1)));
}

void CLadderRelayPanel::ShowEditorRowLine()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    std::fill(cells + 48, cells + 60, LcdGlyph::Blank);
    const int language = v.m_nPanelLanguage;
    const bool running = v.m_bRunMenu != 0;
    LadderPanelWords::Put(cells, 48, running ? Word::RunWord : Word::StopWord, language);
    LadderPanelWords::Put(cells, 52, Word::RowWord, language);
    PutDigits(cells, running ? 56 : 57, v.m_nEditorRow + 1, 3);
}

void CLadderRelayPanel::ShowRowQuestion()
{
    int* cells = m_view.m_anLcdGlyph;
    LadderPanelWords::Put(cells, 32, Word::RowQuestion, m_view.m_nPanelLanguage);
    PutDigits(cells, 41, m_view.m_nLcdCursor / kColumns + 1, 3);
    ShowAnswerLine();
}

void CLadderRelayPanel::ShowClearQuestion()
{
    LadderPanelWords::Put(m_view.m_anLcdGlyph, 32, Word::ClearQuestion, m_view.m_nPanelLanguage);
    ShowAnswerLine();
}

// OK answers with the first word, Escape with the second.
void CLadderRelayPanel::ShowAnswerLine()
{
    int* cells = m_view.m_anLcdGlyph;
    std::fill(cells + 48, cells + 64, LcdGlyph::Blank);
    LadderPanelWords::Put(cells, 48, Word::AnswerFirst, m_view.m_nPanelLanguage);
    cells[52] = kAnswerMark;
    LadderPanelWords::Put(cells, 56, Word::AnswerSecond, m_view.m_nPanelLanguage);
    cells[59] = kAnswerMark;
}
