// Changing an element or operand in place on the LCD: the element number
// behind a name, one digit of an operand number, and a contact's letter.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/elements/ElementPageGlyphs.h"
#include "view/panel/elements/LcdOperandCells.h"

#include <cctype>
#include <cstring>
#include <iterator>

using namespace LcdOperandCells;
using PanelCells::HexGlyph;

namespace {

constexpr int kBlockListPage = 2;
constexpr int kLabelledPage = 3;
// The kind letter of the shown page's element name.
constexpr int kBlockNameLetter = 45;
// Row 0, column 13 of sixteen columns; the block's 45 is 2 * 16 + 13.
constexpr int kLabelledNameLetter = 13;
constexpr int kFullElements = 31;
constexpr int kCompactElements = 15;
constexpr int kLastDataRegister = 0xF0;

// The last element number of a kind; 0 for a kind the stepper leaves.
int LastElementNumber(int kind, bool compact)
{
    switch (kind) {
    case kKindTimer:
    case kKindCounter:
    case kKindClock:
    case kKindCompare:
    case kKindHmi:
    case kKindAddSub:
    // Only the seven kinds of this group shrink on the compact relay; the limits below hold for
    // both sizes.
    case kKindMulDiv: return compact ? kCompactElements : kFullElements;
    case kKindPid:
    case kKindMux:
    case kKindRamp:
    case kKindModbus: return kCompactElements;
    case kKindPwm: return 2;
    case kKindDataLink: return 8;
    case kKindDataReg: return kLastDataRegister;
    default: return 0;
    }
}

// The high digit comes first: 31 is written as 1 and F. The caller makes sure that first + 1 is
// still on the display.
void PutHexNumber(int* cells, int first, int number)
{
    cells[first] = HexGlyph(number >> 4 & 0x0F);
    cells[first + 1] = HexGlyph(number & 0x0F);
}

// How the first digit of an operand number steps.
enum class FirstDigitClass { None, Short, Markers, Elements, DataRegister };

FirstDigitClass FirstDigitClassOf(int kind)
{
    switch (kind) {
    case kKindNone: return FirstDigitClass::None;
    case kKindMarker:
    case kKindMarker2: return FirstDigitClass::Markers;
    case kKindTimer:
    case kKindCounter:
    case kKindClock:
    case kKindCompare:
    case kKindHmi:
    case kKindAddSub:
    case kKindMulDiv: return FirstDigitClass::Elements;
    case kKindDataReg: return FirstDigitClass::DataRegister;
    // Kinds not listed keep 0 as their first digit, so a kind with numbers past 0F has to be named
    // above.
    default: return FirstDigitClass::Short;
    }
}

// The highest second digit of a kind whose numbers end below 0x10: 12, 4,
// 8 or 2; 15 for the kinds that take the full digit, 9 for no kind.
int SecondDigitTop(int kind)
{
    switch (kind) {
    case kKindNone: return 9;
    case kKindInput:
    case kKindExtInput:
    case kKindExtOutput: return 12;
    case kKindPanelKey:
    case kKindAnalogTemp:
    case kKindAnalogOut: return 4;
    case kKindOutput:
    case kKindDataLink:
    case kKindScaledAnalog:
    case kKindAnalogIn: return 8;
    case kKindPwm: return 2;
    default: return 15;
    }
}

bool TakesFullDigit(int kind)
{
    return kind != kKindNone && kind != kKindDataReg && SecondDigitTop(kind) == 15;
}

// Both digits are held as one hexadecimal number, so a step of the first digit is 16 and the
// second normally stays: a timer goes from 05 to 15 and back to 05.
int StepFirstDigit(int value, int kind, bool up)
{
    const int second = value & 0x0F;
    const FirstDigitClass digitClass = FirstDigitClassOf(kind);
    if (digitClass == FirstDigitClass::DataRegister) {
        // From E5 up, F5 would pass the last register, so the step stops at F0. From F0 the sum
        // reaches 0x100 and wraps to 01.
        if (up)
            return value + 16 <= kLastDataRegister ? value + 16 : value + 16 < 0x100 ? kLastDataRegister : 1;
        // 05 wraps down to F0, but 10 goes to 01 first, since there is no register 00.
        return value - 16 >= 1 ? value - 16 : second != 0 ? kLastDataRegister : 1;
    }
    // These limits are for a number without a kind letter, whose first digit runs 0 to 9: 95 steps
    // up to 05, and 05 down to 95.
    int highest = 0x99;
    int wrapDown = 0x90;
    if (digitClass == FirstDigitClass::Markers) {
        highest = 0x3F;
        wrapDown = 0x30;
    } else if (digitClass == FirstDigitClass::Elements) {
        highest = 0x1F;
        wrapDown = 0x10;
    } else if (digitClass == FirstDigitClass::Short) {
        highest = -1;    // the first digit stays 0
        wrapDown = 0;
    }
    if (up) {
        const int result = value + 16 <= highest ? value + 16 : second;
        // A timer's 10 would go to 20, past 1F, and drop to 00, which is no element; it stays at
        // 10 instead.
        return result == 0 ? 0x10 : result;
    }
    const int lowest = digitClass == FirstDigitClass::None ? 0 : 1;
    return value - 16 >= lowest ? value - 16 : second + wrapDown;
}

int StepSecondDigit(int value, int kind, bool up)
{
    const int first = value & 0xF0;
    const int digit = value & 0x0F;
    const int top = SecondDigitTop(kind);
    if (kind == kKindDataReg) {
        if (up)
            return first | (digit + 1 <= 15 ? digit + 1 : 0);
        // 01 would step down to 00, which is no register, so it wraps to 0F; 11 may go to 10.
        if (digit - 1 >= 0)
            return (first | (digit - 1)) == 0 ? 0x0F : first | (digit - 1);
        // F0 is the last register, so wrapping its second digit to FF would leave the range. Other
        // rows wrap, as 10 to 1F.
        return value == kLastDataRegister ? kLastDataRegister : first | 0x0F;
    }
    if (up) {
        if (digit + 1 <= top)
            return first | (digit + 1);
        // A short kind restarts at 1, an input going from 0C to 01. A full digit restarts at 0, so
        // a timer's 1F becomes 10; its 0F becomes 00, which StepOperandDigit raises to 01.
        return first | (top == 15 || kind == kKindNone ? 0 : 1);
    }
    // The second digit may be 0 only if the number as a whole is not 00, or has no kind: a timer's
    // 11 goes down to 10, but 01 wraps to 0F.
    const int lowest = kind == kKindNone || (TakesFullDigit(kind) && first != 0) ? 0 : 1;
    return digit - 1 >= lowest ? first | (digit - 1) : first | top;
}

// The contact letters in the order Up takes them.
constexpr char kContactCycle[] = "IGRCTNMYQZX";

char NextContactLetter(char letter, bool up, bool compact)
{
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    // strchr would match the string's terminator for a zero character, so that case is kept away
    // from it.
    const char* place = upper ? std::strchr(kContactCycle, upper) : nullptr;
    if (!place)
        return letter;
    const int count = int(sizeof kContactCycle - 1);
    int index = int(place - kContactCycle);
    do {
        index = (index + (up ? 1 : count - 1)) % count;
        // The compact relay has no N markers.
    } while (compact && kContactCycle[index] == 'N');
    const char next = kContactCycle[index];
    return std::islower(static_cast<unsigned char>(letter)) ? char(std::tolower(next)) : next;
}

} // namespace

// Steps the number behind the name the cursor stands on and rewrites just its two digit cells; no
// element record is read or stored here. On the two element pages the cursor has to be on the
// name's kind letter, otherwise nothing happens.
void CLadderRelayPanel::StepElementNumber(int up)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    if (v.m_nPanelPage == kBlockListPage && cursor != kBlockNameLetter)
        return;
    if (v.m_nPanelPage == kLabelledPage && cursor != kLabelledNameLetter)
        return;
    const int* cells = v.m_anLcdGlyph;
    const int kind =
        ElementNameKind(CellChar(cells, cursor - 1), CellChar(cells, cursor), CellChar(cells, cursor + 1));
    const bool compact = v.m_nCapacityMode == 1;
    const int last = kind == kKindPwm && !up && compact ? 1 : LastElementNumber(kind, compact);
    const int number = HexNumber(cells, cursor + 1);
    // A kind without a numbered page, or cells without a number, stay.
    if (last == 0 || number < 0 || cursor + 2 >= CQM5LADDERView::kLcdCells)
        return;
    // The number wraps at both ends: a timer goes from 1F up to 01 and from 01 down to 1F, or to
    // 0F on the compact relay.
    int next = up ? number + 1 : number - 1;
    if (next > last)
        next = 1;
    if (next < 1)
        next = last;
    PutHexNumber(v.m_anLcdGlyph, cursor + 1, next);
}

void CLadderRelayPanel::StepOperandDigit(int up)
{
    CQM5LADDERView& v = m_view;
    const int* cells = v.m_anLcdGlyph;
    const int cursor = v.m_nLcdCursor;
    if (cursor < 0 || cursor >= CQM5LADDERView::kLcdCells)
        return;
    const int before = cursor >= 1 ? cells[cursor - 1] : LcdGlyph::Blank;
    const bool afterRegisterName = cursor >= 3 && cells[cursor - 3] == ElementPageGlyph::kLetterD
                                   && cells[cursor - 2] == ElementPageGlyph::kLetterR;
    // Decides which of the two digits the cursor is on. A letter A to F before the cursor counts
    // as a first digit only behind DR, as in DRA5; in C05 the C before the 0 is the kind letter,
    // and the cursor is on the first digit.
    const bool onSecond = PanelCells::IsDigitGlyph(before)
                          || (before >= PanelCells::kLetterA && before <= PanelCells::kLetterA + 5 && afterRegisterName);
    const int firstDigit = onSecond ? cursor - 1 : cursor;
    if (firstDigit < 0 || firstDigit + 1 >= CQM5LADDERView::kLcdCells)
        return;
    const int value = HexNumber(cells, firstDigit);
    if (value < 0)
        return;
    const int kind = OperandLettersKind(CellChar(cells, firstDigit - 2), CellChar(cells, firstDigit - 1),
                                        firstDigit - 2, CellChar(cells, firstDigit));
    int result = onSecond ? StepSecondDigit(value, kind, up != 0) : StepFirstDigit(value, kind, up != 0);
    // The digit steppers can return 00, as for a timer's 0F stepped up. Only a number without a
    // kind may keep it.
    if (result == 0 && kind != kKindNone)
        result = 1;
    PutHexNumber(v.m_anLcdGlyph, firstDigit, result);
}

void CLadderRelayPanel::CycleContactLetter(int up)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    if (cursor < 0 || cursor + 2 >= CQM5LADDERView::kLcdCells)
        return;
    int* cells = v.m_anLcdGlyph;
    // "Lo" keeps its number: Low has none to renumber.
    if (cells[cursor] != ElementPageGlyph::kGlyphL) {
        // The old number may lie outside the new letter's range, as a marker's 3F does for an
        // input, which ends at 0C. 01 fits them all.
        cells[cursor + 1] = PanelCells::DigitGlyph(0);
        cells[cursor + 2] = PanelCells::DigitGlyph(1);
    }
    const char letter = GlyphToChar(cells[cursor]);
    const char next = NextContactLetter(letter, up != 0, v.m_nCapacityMode == 1);
    if (next != letter)
        cells[cursor] = CharToGlyph(next);
}

// Packs the operand at a cell into a code with its main part in the upper bytes. Six cells from
// first have to be on the display, even for shorter operands. 0 stands for anything not
// recognised, and digits that are all zero give it too.
int CLadderRelayPanel::ParseLcdOperand(int first, int count)
{
    CQM5LADDERView& v = m_view;
    const int* cells = v.m_anLcdGlyph;
    if (first < 0 || first + 5 >= CQM5LADDERView::kLcdCells)
        return 0;
    const auto digit = [cells](int cell) { return cells[cell] - LcdGlyph::FirstDigit; };
    if (PanelCells::IsDigitGlyph(cells[first])) {
        // Four digits stand in pairs around a separator, so cell first + 2 is skipped: 12,
        // separator, 34 gives 0x123400. Six digits are read without a gap, and a cell that is no
        // digit counts as 0.
        if (count == 4)
            return (digit(first) << 20) | (digit(first + 1) << 16) | (digit(first + 3) << 12)
                   | (digit(first + 4) << 8);
        if (count != 6)
            return 0;
        int code = 0;
        for (int i = 0; i < 6; ++i)
            code = code << 4 | (PanelCells::IsDigitGlyph(cells[first + i]) ? digit(first + i) : 0);
        return code;
    }
    const char c0 = CellChar(cells, first);
    const char c1 = CellChar(cells, first + 1);
    const int number = HexNumber(cells, first + 2);
    if (number < 0)
        return 0;
    const int low = number & 0x0F;
    if (c1 == 'V')
        return (0xD0 + low) << 16;
    if (c1 == 'A')
        return (0xA0 + low) << 16;
    // The blank before T keeps AT out of this branch; it is matched in the name table below.
    if ((c0 == ' ' && c1 == 'T') || c1 == 'C') {
        v.m_nParsedNumber = number;
        const int wide = c1 == 'T' ? 0xE0 : 0xF0;
        const int narrow = c1 == 'T' ? 0xB0 : 0xC0;
        // Numbers to 0F and those above use separate ranges: T05 gives 0xB50000 and T1F gives
        // 0xEF0000. The wide code keeps only the low digit, while m_nParsedNumber holds the whole
        // number.
        return (number > 15 ? wide + low : narrow + number) << 16;
    }
    // The position in this table is part of the code, so the order must stay: DR is third, and
    // DR1F gives 0xA0031F.
    static const char kTwoLetterNames[][3] = {"AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
    for (int i = 0; i < int(std::size(kTwoLetterNames)); ++i) {
        if (c0 == kTwoLetterNames[i][0] && c1 == kTwoLetterNames[i][1]) {
            v.m_nParsedNumber = number;
            return 0xA00000 + ((i + 1) << 8) + number;
        }
    }
    return 0;
}
