// The Up and Down keys in the LCD program editor: browsing moves a line, or
// a screen with the second function and the row notice; editing a cell
// steps its contact letter, coil kind or function, one digit of its number,
// or the vertical link at its connector.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"
#include "view/panel/PanelCells.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LadderGridLayout.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr int kColumns = 16;
constexpr int kShownLines = 4;
constexpr int kBrowsing = 0;
constexpr int kCellEditing = 1;
constexpr int kWideRows = 1;
constexpr int kSmallCapacity = 1;
constexpr int kLastLine = kMaxProgramRows - 1;
constexpr int kLastTopLine = kMaxProgramRows - kShownLines;
constexpr UINT kRowNoticePeriod = 1000;
constexpr int kCoilFunction = 12;
constexpr int kCoilKind = 13;
constexpr int kCoilHigh = 14;
constexpr int kCoilLow = 15;
// A connector's vertical link, in the link plane just before it, and its
// character in the text plane.
constexpr BYTE kLinkMark = 3;
constexpr char kLinkCharacter = 0x0D;
// The model's option bits: data link and PWM elements.
constexpr int kDataLinkOption = 0x20;
constexpr int kPwmOption = 0x04;

// The coil functions: normal, 'P' (rising edge), set and reset.
constexpr int kPlainCoil = 771;
constexpr int kEdgeCoil = 327;
constexpr int kSetCoil = LcdGlyph::UpperLimit;
constexpr int kResetCoil = LcdGlyph::LowerLimit;
constexpr int kCoilFunctionsUp[] = {kPlainCoil, kEdgeCoil, kResetCoil, kSetCoil};

// The contact letters in the order Up takes them; D, the edge contact, has
// no number.
constexpr char kContactCycle[] = "IXZQYMNDTCRG";
// The coil kinds in the order Up takes them; L and P only on models with
// data links and PWM elements, the two-letter kinds and S not on the small
// model.
const char* const kCoilCycle[] = {"Q", "Y", "M", "N", "T", "C", "R", "G", "H", "L", "P",
                                  "AS", "MD", "PI", "MX", "AR", "DR", "S"};
const char* const kTwoLetterKinds[] = {"AS", "MD", "PI", "MX", "AR", "DR", "MU"};

// The numbers of an operand kind: the largest, and where Down below 01
// goes (that base + the low digit; 0: the low digit alone).
struct NumberRange {
    const char* kind;
    int largest;
    int downBase;
};
const NumberRange kRanges[] = {
    {"C", 0x1F, 0x10},  {"G", 0x1F, 0x10},  {"H", 0x1F, 0x10}, {"R", 0x1F, 0x10}, {"T", 0x1F, 0x10},
    {"MD", 0x1F, 0x10}, {"AS", 0x1F, 0x10}, {"S", 0x1F, 0x10}, {"M", 0x3F, 0x30}, {"N", 0x3F, 0x30},
    {"I", 0x0C, 0},     {"X", 0x0C, 0},     {"Y", 0x0C, 0},    {"L", 0x08, 0},    {"Q", 0x08, 0},
    {"Z", 0x04, 0},     {"PI", 0x0F, 0},    {"MX", 0x0F, 0},   {"AR", 0x0F, 0},   {"MU", 0x0F, 0},
    {"P", 0x02, 0},     {"DR", 0xF0, 0xF0},
};
constexpr int kLastRegister = 0xF0;

const NumberRange* RangeOf(const std::string& kind)
{
    for (const NumberRange& range : kRanges)
        if (kind == range.kind)
            return &range;
    return nullptr;
}

// A step of the high digit: 16 up or down within the range.
int StepHighDigit(int number, const NumberRange& range, bool up)
{
    const int low = number & 0x0F;
    int result = 0;
    if (up)
        result = number + 16 <= range.largest ? number + 16 : low;
    else if (number - 16 >= 1)
        result = number - 16;
    else
        result = range.largest == kLastRegister ? kLastRegister : range.downBase + low;
    // The editor shows no number 00.
    return result == 0 ? 1 : result;
}

// A step of the low digit alone: from 1 under a high digit 0, else from 0,
// to the range's end; a register's never beyond F0.
int StepLowDigit(int number, int largest, bool up)
{
    const int high = number >> 4;
    const int low = number & 0x0F;
    const int first = high == 0 ? 1 : 0;
    const int last = high == largest >> 4 ? std::min(largest & 0x0F, 15) : 15;
    const int lastOfHigh = high == 0 ? std::min(largest, 15) : last;
    int next = up ? low + 1 : low - 1;
    if (next > lastOfHigh)
        next = first;
    if (next < first)
        next = lastOfHigh;
    return high << 4 | next;
}

int HexOf(const int* cells)
{
    const int high = GlyphToHexValue(cells[0]);
    const int low = GlyphToHexValue(cells[1]);
    return high < 0 || high > 15 || low < 0 || low > 15 ? -1 : high << 4 | low;
}

void PutHex(int* cells, int number)
{
    cells[0] = PanelCells::HexGlyph(number >> 4 & 0x0F);
    cells[1] = PanelCells::HexGlyph(number & 0x0F);
}

void PutFirstNumber(int* cells)
{
    cells[0] = PanelCells::DigitGlyph(0);
    cells[1] = PanelCells::DigitGlyph(1);
}

// The coil's kind from its function and kind cells: one letter, or the two
// of a two-letter kind.
std::string CoilKindOf(const int* coil)
{
    const std::string pair{GlyphToChar(coil[0]), GlyphToChar(coil[1])};
    for (const char* kind : kTwoLetterKinds)
        if (pair == kind)
            return pair;
    return std::string(1, GlyphToChar(coil[1]));
}

} // namespace

bool CLadderRelayPanel::ProgramEditorUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelEdit == kBrowsing)
        return BrowseProgram(up);
    if (v.m_nPanelEdit == kCellEditing)
        return StepProgramCell(up);
    return true;
}

bool CLadderRelayPanel::BrowseProgram(bool up)
{
    CQM5LADDERView& v = m_view;
    if (up) {
        ShowProgramEditorPage();
    } else if (v.m_nRowFormat == kWideRows) {
        return false;
    } else if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells) {
        v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_nCursorGlyph;
    }
    const bool screen = v.m_bPanelShift != 0;
    const int step = screen ? kShownLines * kColumns : kColumns;
    int cursor = v.m_nLcdCursor + (up ? -step : step);
    if (cursor < 0)
        cursor = 0;
    if (cursor > kLastLine * kColumns + kColumns - 1)
        cursor = kLastLine * kColumns;
    const int line = cursor / kColumns;
    int& top = v.m_nLcdTopLine;
    if (screen && up) {
        top = top - line < kShownLines ? line : top - kShownLines;
    } else if (screen) {
        top = line - top < kShownLines ? line : top + kShownLines;
        if (top > kLastTopLine) {
            top = kLastTopLine;
            cursor = kLastLine * kColumns;
        }
    } else if (up && line < top) {
        top = line;
    } else if (!up && line > kShownLines - 1 && line - top > kShownLines - 1) {
        top = line - (kShownLines - 1);
    }
    top = std::max(top, 0);
    v.m_nLcdCursor = cursor;
    if (screen)
        ShowRowNotice();
    v.m_nCursorGlyph = v.m_anLcdGlyph[cursor];
    return true;
}

// The row notice over the program for a second: the program's cells wait
// in the shadow copy, which timer 18 puts back.
void CLadderRelayPanel::ShowRowNotice()
{
    CQM5LADDERView& v = m_view;
    v.m_nEditorRow = v.m_nLcdCursor / kColumns;
    if (v.m_bLcdShadow) {
        v.KillTimer(kLadderPanelRestoreTimer);
        v.RestoreLcdShadow();
    }
    std::copy(v.m_anLcdGlyph, v.m_anLcdGlyph + CQM5LADDERView::kLcdCells,
              v.m_anLcdGlyph + CQM5LADDERView::kLcdCells);
    v.KillTimer(kLadderPanelBlinkTimer);
    v.m_bBlinkPhase = 0;
    v.SetTimer(kLadderPanelRestoreTimer, kRowNoticePeriod, nullptr);
    v.m_bLcdShadow = 1;
    ShowEditorRowLine();
}

// The cell under the cursor by its column: contact letter, high and low
// digit and connector three times, then the coil's function, kind and
// digits.
bool CLadderRelayPanel::StepProgramCell(bool up)
{
    const int column = m_view.m_nLcdCursor % kColumns;
    switch (column) {
    case kCoilFunction: StepCoilFunction(up); break;
    case kCoilKind: return StepCoilKind(up);
    case kCoilHigh:
    case kCoilLow: StepCoilNumber(up, column == kCoilHigh); break;
    default:
        switch (column % 4) {
        case 0: return StepContactLetter(up);
        case 1:
        case 2: StepContactNumber(up, column % 4 == 1); break;
        default: ToggleConnectorLink(up); break;
        }
    }
    CQM5LADDERView& v = m_view;
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    return true;
}

// The cell's edit ends through OK, and the cursor goes a line up or down.
void CLadderRelayPanel::ConfirmAndMove(bool up)
{
    CQM5LADDERView& v = m_view;
    PanelKeyOk();
    const int cursor = v.m_nLcdCursor + (up ? -kColumns : kColumns);
    if (cursor >= 0 && cursor / kColumns <= kLastLine)
        MoveCursorTo(cursor);
    else
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

bool CLadderRelayPanel::StepContactLetter(bool up)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph + v.m_nLcdCursor;
    if (cells[0] == LcdGlyph::Blank) {
        ConfirmAndMove(up);
        return true;
    }
    const char letter = GlyphToChar(cells[0]);
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    const char* place = upper ? std::strchr(kContactCycle, upper) : nullptr;
    // A wire has no letter to step.
    if (!place)
        return true;
    const int count = int(std::size(kContactCycle)) - 1;
    int index = int(place - kContactCycle);
    do {
        index = (index + (up ? 1 : count - 1)) % count;
    } while (v.m_nCapacityMode == kSmallCapacity && kContactCycle[index] == 'N');
    const char next = kContactCycle[index];
    cells[0] = CharToGlyph(std::islower(static_cast<unsigned char>(letter)) ? char(std::tolower(next)) : next);
    if (next == 'D')
        cells[1] = cells[2] = LcdGlyph::LadderWire;
    else
        PutFirstNumber(cells + 1);
    v.m_nCursorGlyph = cells[0];
    return true;
}

void CLadderRelayPanel::StepContactNumber(bool up, bool high)
{
    CQM5LADDERView& v = m_view;
    const int first = high ? v.m_nLcdCursor : v.m_nLcdCursor - 1;
    int* cells = v.m_anLcdGlyph + first;
    const int letterGlyph = cells[-1];
    if (letterGlyph == LcdGlyph::Blank) {
        ConfirmAndMove(up);
        return;
    }
    const std::string kind(1, char(std::toupper(static_cast<unsigned char>(GlyphToChar(letterGlyph)))));
    const NumberRange* range = RangeOf(kind);
    const int number = HexOf(cells);
    if (!range || number < 0)
        return;
    // The small model's elements and markers end at 0F.
    if (high && v.m_nCapacityMode == kSmallCapacity && range->downBase != 0)
        return;
    PutHex(cells, high ? StepHighDigit(number, *range, up) : StepLowDigit(number, range->largest, up));
}

// The vertical link at the connector goes or comes in the program itself
// while a link is being edited; the cell's edit ends either way.
void CLadderRelayPanel::ToggleConnectorLink(bool up)
{
    CQM5LADDERView& v = m_view;
    const int connector = v.m_nLcdCursor;
    if (v.m_bLinkEdit) {
        BYTE& link = v.m_Link[connector - 1];
        const bool linked = link == kLinkMark;
        link = linked ? 0 : kLinkMark;
        v.m_Text[connector] = linked ? '-' : kLinkCharacter;
        if (CQM5LADDERDoc* doc = v.GetDocument())
            doc->SetModifiedFlag();
        ShowProgramEditorPage();
        v.m_nCursorGlyph = v.m_anLcdGlyph[connector];
    }
    const int cursor = std::clamp(connector + (up ? -kColumns : kColumns), connector % kColumns,
                                  kLastLine * kColumns + connector % kColumns);
    MoveCursorTo(cursor);
    v.m_nPanelEdit = kBrowsing;
}

// T coils toggle the rising edge; M and Q coils also set and reset.
void CLadderRelayPanel::StepCoilFunction(bool up)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph + v.m_nLcdCursor;
    const std::string kind = CoilKindOf(cells);
    if (kind == "T") {
        cells[0] = cells[0] == kPlainCoil ? kEdgeCoil : kPlainCoil;
        return;
    }
    if (kind != "M" && kind != "Q")
        return;
    const int count = int(std::size(kCoilFunctionsUp));
    const int* place = std::find(kCoilFunctionsUp, kCoilFunctionsUp + count, cells[0]);
    const int index = place == kCoilFunctionsUp + count ? 0 : int(place - kCoilFunctionsUp);
    cells[0] = kCoilFunctionsUp[(index + (up ? 1 : count - 1)) % count];
}

bool CLadderRelayPanel::StepCoilKind(bool up)
{
    CQM5LADDERView& v = m_view;
    int* coil = v.m_anLcdGlyph + v.m_nLcdCursor - 1;
    // No coil in the cell: the edit ends without a redraw.
    if (coil[2] == LcdGlyph::Blank) {
        ConfirmAndMove(up);
        return false;
    }
    if (coil[1] == LcdGlyph::Blank) {
        ConfirmAndMove(up);
        return true;
    }
    const std::string kind = CoilKindOf(coil);
    const CQM5LADDERDoc* doc = v.GetDocument();
    const int model = doc ? doc->m_nModelCode : 0;
    const bool small = v.m_nCapacityMode == kSmallCapacity;
    const auto offered = [&](const std::string& k) {
        if (k == "L")
            return (model & kDataLinkOption) != 0;
        if (k == "P")
            return (model & kPwmOption) != 0;
        return !small || (k.size() == 1 && k != "N" && k != "S");
    };
    const int count = int(std::size(kCoilCycle));
    const auto place = std::find(kCoilCycle, kCoilCycle + count, kind);
    if (place == kCoilCycle + count || !offered(kind))
        return true;
    int index = int(place - kCoilCycle);
    do {
        index = (index + (up ? 1 : count - 1)) % count;
    } while (!offered(kCoilCycle[index]));
    const std::string next = kCoilCycle[index];
    coil[0] = next.size() == 2 ? CharToGlyph(next[0]) : kPlainCoil;
    coil[1] = CharToGlyph(next.back());
    PutFirstNumber(coil + 2);
    v.m_nCursorGlyph = coil[1];
    return true;
}

void CLadderRelayPanel::StepCoilNumber(bool up, bool high)
{
    CQM5LADDERView& v = m_view;
    int* coil = v.m_anLcdGlyph + v.m_nLcdCursor - v.m_nLcdCursor % kColumns + kCoilFunction;
    if (coil[1] == LcdGlyph::Blank) {
        ConfirmAndMove(up);
        return;
    }
    const bool small = v.m_nCapacityMode == kSmallCapacity;
    if (high && small)
        return;
    const std::string kind = CoilKindOf(coil);
    const NumberRange* range = RangeOf(kind);
    const int number = HexOf(coil + 2);
    if (!range || number < 0)
        return;
    // The small model has one PWM element.
    const int largest = small && kind == "P" ? 1 : range->largest;
    PutHex(coil + 2, high ? StepHighDigit(number, *range, up) : StepLowDigit(number, largest, up));
}
