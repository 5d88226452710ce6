// The steppers Up and Down share on the panel's pages: an operand shown at
// the cursor (family letters and two hex digits, or a block reference "B"
// and three digits), a digit of a signed five-digit field, and the weekday
// word of a clock field.
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/blockpages/BlockPageTexts.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/ValueSteps.h"

#include <cctype>
#include <algorithm>

namespace {

const int kSignGlyph = 931;
const int kPageOneMark = 296;
const int kPageMarkCell = 63;
const int kLine = 16;
const int kWeekdays = 7;

// How a family's number steps.
enum class NumberRule {
    WholeRing,   // the whole number wraps within 01..top
    Markers,     // low digit wraps within the high digit, high 0-3
    Toggled,     // low digit wraps within the high digit, high 0-1
    LowOnly,     // low digit wraps, high stays
    Registers,   // low digit wraps, high 0-F up to F0
};

struct OperandFamily {
    const char* letters;
    NumberRule rule;
    int top;
};

const OperandFamily kTwoLetterFamilies[] = {
    {"AT", NumberRule::WholeRing, 0x04}, {"AQ", NumberRule::WholeRing, 0x04},
    {"AS", NumberRule::Toggled, 0x1F},   {"MD", NumberRule::Toggled, 0x1F},
    {"PI", NumberRule::LowOnly, 0x0F},   {"MX", NumberRule::LowOnly, 0x0F},
    {"AR", NumberRule::LowOnly, 0x0F},   {"DR", NumberRule::Registers, 0xF0},
};

const OperandFamily* SingleLetterFamily(char letter)
{
    static const OperandFamily kFamilies[] = {
        {"I", NumberRule::WholeRing, 0x0C}, {"X", NumberRule::WholeRing, 0x0C}, {"Y", NumberRule::WholeRing, 0x0C},
        {"A", NumberRule::WholeRing, 0x08}, {"Q", NumberRule::WholeRing, 0x08}, {"L", NumberRule::WholeRing, 0x08},
        {"V", NumberRule::WholeRing, 0x08}, {"P", NumberRule::WholeRing, 0x02}, {"Z", NumberRule::WholeRing, 0x04},
        {"M", NumberRule::Markers, 0x3F},   {"N", NumberRule::Markers, 0x3F},   {"H", NumberRule::Toggled, 0x1F},
        {"T", NumberRule::Toggled, 0x1F},   {"C", NumberRule::Toggled, 0x1F},   {"R", NumberRule::Toggled, 0x1F},
        {"G", NumberRule::Toggled, 0x1F},
    };
    for (const OperandFamily& family : kFamilies)
        if (family.letters[0] == letter)
            return &family;
    return nullptr;
}

char UpperAt(const CPanelState& panel, int cell)
{
    if (cell < 0 || cell >= CPanelState::kBufferCells)
        return ' ';
    return char(std::toupper(static_cast<unsigned char>(GlyphToChar(panel.LcdCell(cell)))));
}

bool IsHexChar(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
}

int HexValue(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10;
}

// The family whose letters end at the cell, two letters before one.
const OperandFamily* FamilyEndingAt(const CPanelState& panel, int cell)
{
    const char letter = UpperAt(panel, cell);
    const char before = UpperAt(panel, cell - 1);
    for (const OperandFamily& family : kTwoLetterFamilies)
        if (family.letters[0] == before && family.letters[1] == letter)
            return &family;
    return SingleLetterFamily(letter);
}

int StepLowDigit(int number, const OperandFamily& family, int up)
{
    if (family.rule == NumberRule::WholeRing) {
        if (up)
            return number >= family.top ? 1 : number + 1;
        return number <= 1 ? family.top : number - 1;
    }
    const int high = number & 0xF0;
    int low = ((number & 0x0F) + (up ? 1 : 15)) % 16;
    if (high == 0 && low == 0)
        low = up ? 1 : 15;
    number = high | low;
    return family.rule == NumberRule::Registers && number > family.top ? family.top : number;
}

int StepHighDigit(int number, const OperandFamily& family, int up)
{
    const int low = number & 0x0F;
    int high = number >> 4;
    switch (family.rule) {
    case NumberRule::Markers: high = (high + (up ? 1 : 3)) % 4; break;
    case NumberRule::Toggled: high = high ? 0 : 1; break;
    case NumberRule::Registers:
        if (up) {
            if (number >= family.top)
                return 1;
            return std::min(number + 16, family.top);
        }
        return high == 0 ? family.top : number - 16;
    default: return number;
    }
    number = high << 4 | low;
    return number == 0 ? 1 : number;
}

} // namespace

int CBlockRelayPanel::StepOperandAtCursor(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    // A block reference: 'B' and three decimal digits, the cursor on one.
    for (int back = 1; back <= 3; ++back) {
        if (UpperAt(panel, cursor - back) != 'B')
            continue;
        const int first = cursor - back + 1;
        CString name = "B";
        for (int d = 0; d < 3; ++d)
            name += UpperAt(panel, first + d);
        if (!std::isdigit(static_cast<unsigned char>(name[1])) || !std::isdigit(static_cast<unsigned char>(name[2]))
            || !std::isdigit(static_cast<unsigned char>(name[3])))
            continue;
        const int count = int(m_astrPanelSourceBlocks.size());
        for (int k = 0; k < count; ++k) {
            if (m_astrPanelSourceBlocks[k] != name)
                continue;
            const CString& next = m_astrPanelSourceBlocks[(k + (up ? 1 : count - 1)) % count];
            for (int d = 0; d < 3 && d + 1 < next.GetLength(); ++d)
                panel.LcdCell(first + d) = CharToGlyph(next[d + 1]);
            return 0;
        }
        return 0;
    }
    // The cursor on the low digit: a hex digit before it and the family's
    // letters before that; else on the high digit.
    int highCell = cursor - 1;
    const OperandFamily* family = nullptr;
    if (IsHexChar(UpperAt(panel, cursor - 1)) && IsHexChar(UpperAt(panel, cursor)))
        family = FamilyEndingAt(panel, cursor - 2);
    const bool onLow = family != nullptr;
    if (!onLow) {
        highCell = cursor;
        if (IsHexChar(UpperAt(panel, cursor)) && IsHexChar(UpperAt(panel, cursor + 1)))
            family = FamilyEndingAt(panel, cursor - 1);
    }
    if (!family)
        return 0;
    const int number = HexValue(UpperAt(panel, highCell)) * 16 + HexValue(UpperAt(panel, highCell + 1));
    const int stepped = onLow ? StepLowDigit(number, *family, up) : StepHighDigit(number, *family, up);
    panel.LcdCell(highCell) = HexDigitToGlyph(stepped >> 4);
    panel.LcdCell(highCell + 1) = HexDigitToGlyph(stepped & 0x0F);
    return 0;
}

void CBlockRelayPanel::StepFieldDigit(int* field, int index, int up, int isSigned)
{
    const int* cells = &m_Panel.LcdCell(0);
    const int firstCell = field >= cells && field < cells + CPanelState::kBufferCells ? int(field - cells) : -1;
    int low = 0;
    int high = 0;
    FieldDigitRange(firstCell, isSigned, low, high);
    if (index == 0) {
        if (low < 0)
            field[0] = field[0] == LcdGlyph::Blank ? kSignGlyph : LcdGlyph::Blank;
        return;
    }
    if (index < 1 || index > 5)
        return;
    StepDigitInRange(field + 1, index - 1, up, field[0] != LcdGlyph::Blank, low, high);
}

// The range of a six-cell field: the register range by the setting, or on
// an AR page the range of the field by the block's mode and page.
void CBlockRelayPanel::FieldDigitRange(int firstCell, int isSigned, int& low, int& high)
{
    low = isSigned ? -32768 : 0;
    high = isSigned ? 32767 : 65535;
    const int menu = m_Panel.MenuState();
    if (!m_pPanelItem || m_pPanelItem->m_nType != BlockType::Ramp || (menu != 1 && menu != 2))
        return;
    const int mode = ProgramPageMode(*m_pPanelItem);
    const bool pageOne = m_Panel.LcdCell(kPageMarkCell) == kPageOneMark;
    low = 0;
    high = 32767;
    if (mode == 1 && pageOne) {
        low = -10000;
        high = 20000;
    } else if (mode == 1) {
        switch (firstCell) {
        case 4: high = 20000; break;
        case 20: low = 1; high = 10000; break;
        case 36: high = 1000; break;
        default: low = -10000; high = 10000; break;
        }
    } else if (mode == 2 && !pageOne && firstCell / kLine == 3) {
        low = 1;
    }
}

// The words are those PutStateGlyphs writes, so both stay one list; the
// block pages' own two-letter words read too.
int CBlockRelayPanel::WeekdayFromGlyphs(int cell, int cell2)
{
    const int first = m_Panel.LcdCell(cell);
    const int second = m_Panel.LcdCell(cell2);
    int found = -1;
    for (int weekday = kWeekdays - 1; weekday >= 0; --weekday) {
        PutStateGlyphs(weekday, cell, cell2);
        if (m_Panel.LcdCell(cell) == first && m_Panel.LcdCell(cell2) == second)
            found = weekday;
    }
    m_Panel.LcdCell(cell) = first;
    m_Panel.LcdCell(cell2) = second;
    for (int weekday = kWeekdays - 1; weekday >= 0 && found < 0; --weekday) {
        const CString word = DayOfWeekText(weekday);
        if (CharToGlyph(word[0]) == first && CharToGlyph(word[1]) == second)
            found = weekday;
    }
    return found < 0 ? 0 : found;
}
