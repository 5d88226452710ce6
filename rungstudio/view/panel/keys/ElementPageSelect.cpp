// The Select key on the element pages: the element kind letter begins the
// choice of another kind, which each further Select steps; any other cell
// begins a field edit, after which Select changes the field's form: an
// input's letter (normal, negated, none), an operand field's source
// (constant or an operand kind), an error output's marker.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"

#include "document/CQM5LADDERDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using PanelCells::DigitGlyph;
using PanelCells::IsDigitGlyph;
using PanelCells::PutText;

namespace {

constexpr int kColumns = 16;
constexpr int kPageCells = 64;
constexpr int kParamListPage = 2;
// The edit states Select moves through: from 3 the cursor's cell decides between 4, a field edit,
// and 5, the kind choice. Further presses stay in the state reached.
constexpr int kElementPageShown = 3;
constexpr int kFieldEditing = 4;
constexpr int kKindChoice = 5;
// Row 2, column 13 of the block page (2 * 16 + 13). The name's first letter stands in cell 44, the
// number's two hexadecimal digits in 46 and 47.
constexpr int kKindCell = 45;
// The labelled page keeps the same order in row 0: first letter in cell 12, kind letter in 13,
// digits in 14 and 15.
constexpr int kEditKindCell = 13;
// A data register's page names it "DR" and two digits at its row's start.
constexpr int kRegisterNameCell = 2 * kColumns;
// The last of the page's 64 cells; the digit 2 here means that a two-page element shows its second
// page.
constexpr int kMarkerCell = 63;
constexpr int kSmallCapacity = 1;
constexpr int kDataLinkModels = 0x20;
constexpr int kPwmModels = 0x04;
constexpr int kLetterL = 323;

bool Running(const CQM5LADDERView& v)
{
    return v.m_bSimulating || v.m_bMonitoring;
}

// Both ends belong to the range, so In(cell, 16, 18) covers the three cells of an input such as
// I01.
bool In(int cell, int first, int last)
{
    return cell >= first && cell <= last;
}

// The element kind of a page: its name's last letter and the one before.
struct Kind {
    char prefix;
    char letter;
    bool Is(const char* name) const
    {
        // A one-letter name must not match when the prefix is 'A', or "AS" would pass for "S" and
        // "AR" for "R". The other two-letter kinds end in letters that no one-letter kind uses.
        return name[1] ? prefix == name[0] && letter == name[1] : letter == name[0] && prefix != 'A';
    }
};

// The kinds in the order the block layout's kind choice steps through them.
const char* NextBlockKind(const Kind& kind, int modelCode, bool small)
{
    const char* afterPwm = small ? "T" : "S";
    // H is followed by the first kind the model has: model code 0x24 gives H, L, P, while 0x04
    // skips L. With neither bit set, H goes straight to S, or back to T on the small capacity.
    const char* afterHmi = (modelCode & kDataLinkModels) ? "L" : (modelCode & kPwmModels) ? "P" : afterPwm;
    static const char* const kRing[][2] = {{"T", "C"}, {"C", "R"}, {"R", "G"}, {"AS", "MD"}, {"MD", "PI"},
                                           {"PI", "MX"}, {"MX", "AR"}, {"AR", "MU"}, {"MU", "T"}, {"S", "AS"}};
    if (kind.Is("G"))
        return "H";
    if (kind.Is("H"))
        return afterHmi;
    if (kind.Is("L"))
        return (modelCode & kPwmModels) ? "P" : afterPwm;
    if (kind.Is("P"))
        return afterPwm;
    for (const auto& step : kRing)
        if (kind.Is(step[0]))
            return step[1];
    // A name outside the ring, such as the blank kind cell of a data register's page, has no
    // successor, and the caller leaves the page as it is.
    return nullptr;
}

// The kinds in the order the labelled layout's kind choice steps through.
const char* NextEditKind(const Kind& kind, bool small)
{
    static const char* const kRing[][2] = {{"T", "C"}, {"C", "R"}, {"R", "G"}, {"AS", "MD"}, {"MD", "PI"},
                                           {"PI", "MX"}, {"MX", "AR"}, {"AR", "MU"}, {"MU", "T"}};
    // This layout's ring has no H, L, P or S, so G leads directly to AS. The small capacity closes
    // the ring here, after T, C, R and G.
    if (kind.Is("G"))
        return small ? "T" : "AS";
    for (const auto& step : kRing)
        if (kind.Is(step[0]))
            return step[1];
    return nullptr;
}

// Splits a kind name into the two characters the page builders take: "AS" gives 'A' and 'S', "T"
// gives a blank and 'T'.
void BuildArgs(const char* name, char& prefix, char& letter)
{
    prefix = name[1] ? name[0] : ' ';
    letter = name[1] ? name[1] : name[0];
}

} // namespace

void CLadderRelayPanel::SelectOnElementPage()
{
    CQM5LADDERView& v = m_view;
    const int origin = ElementPageOrigin();
    // The cell is counted from the page's first one, so the same field ranges hold wherever the
    // page starts on the display.
    const int cell = v.m_nLcdCursor - origin;
    switch (v.m_nPanelEdit) {
    case kElementPageShown:
        if (v.m_nPanelPage == kParamListPage && cell == kKindCell) {
            // The page has to be copied before the first step, because each step of the kind
            // choice draws another element over it.
            std::copy(v.m_anLcdGlyph + origin, v.m_anLcdGlyph + origin + kPageCells, v.m_anSavedPage);
            // This press just opens the choice; the kind changes from the next Select on. On a
            // page other than the parameter list, Select on the kind letter does nothing.
            v.m_nPanelEdit = kKindChoice;
        } else if (cell != kKindCell) {
            // The settings must replace the running values before the edit state begins, since the
            // field edit works on the digits then in the cells.
            if (Running(v))
                BeginRunningFieldEdit(origin);
            v.m_nPanelEdit = kFieldEditing;
            v.m_nSavedFieldCursor = v.m_nLcdCursor;
        }
        break;
    case kKindChoice:
        if (v.m_nPanelPage == kParamListPage)
            StepBlockPageKind();
        break;
    case kFieldEditing: ChangeBlockField(origin, cell); break;
    default: break;
    }
}

// The running values cannot be edited: the field's digits become those of
// the element's settings, which OK writes back and the run then takes.
// The page's own name cells say which element it is.
void CLadderRelayPanel::BeginRunningFieldEdit(int origin)
{
    CQM5LADDERView& v = m_view;
    const int* page = v.m_anLcdGlyph + origin;
    // A register's page is known by its blank kind cell together with "DR" at cells 32 and 33; its
    // digits follow in 34 and 35 instead of 46 and 47.
    const bool registerPage = page[kKindCell] == LcdGlyph::Blank && GlyphToChar(page[kRegisterNameCell]) == 'D'
                              && GlyphToChar(page[kRegisterNameCell + 1]) == 'R';
    const int digits = registerPage ? kRegisterNameCell + 2 : kKindCell + 1;
    const int high = HexDigitValue(GlyphToChar(page[digits]));
    const int low = HexDigitValue(GlyphToChar(page[digits + 1]));
    // Without a readable number the page stays as shown, but the caller still enters the field
    // edit.
    if (high < 0 || low < 0)
        return;
    // The cursor is kept across the redraw so that the edit begins on the cell where Select was
    // pressed.
    const int cursor = v.m_nLcdCursor;
    if (registerPage)
        BuildBlockSettingsPage('D', 'R', 16 * high + low);
    else
        BuildBlockSettingsPage(GlyphToChar(page[kKindCell - 1]), GlyphToChar(page[kKindCell]), 16 * high + low);
    v.m_nLcdCursor = cursor;
}

// Reads and writes cells without an origin, so it relies on the parameter list's page starting at
// the display's first cell.
void CLadderRelayPanel::StepBlockPageKind()
{
    CQM5LADDERView& v = m_view;
    const Kind kind{GlyphToChar(v.m_anLcdGlyph[kKindCell - 1]), GlyphToChar(v.m_anLcdGlyph[kKindCell])};
    const CQM5LADDERDoc* doc = v.GetDocument();
    // Without a document the model code counts as 0, which leaves L and P out of the choice.
    const char* next = NextBlockKind(kind, doc ? doc->m_nModelCode : 0, v.m_nCapacityMode == kSmallCapacity);
    if (!next)
        return;
    // The kinds that follow these four are PI, MX, AR and MU, which have two pages. The marker and
    // the flag are cleared before the drawing so that the next element starts on its first page.
    if (kind.Is("PI") || kind.Is("MD") || kind.Is("MX") || kind.Is("AR")) {
        v.m_anLcdGlyph[kMarkerCell] = LcdGlyph::Blank;
        v.m_bAltField = 0;
    }
    char prefix;
    char letter;
    BuildArgs(next, prefix, letter);
    // The newly chosen kind starts at element 1, whatever number was shown before.
    BuildBlockParamPage(prefix, letter, 1);
    // Back on the kind letter, so that the next Select steps on from the kind just drawn.
    v.m_nLcdCursor = kKindCell;
}

// The same three states as on the block page, but the labelled page starts at cell 0, so the
// cursor is itself the page's cell. Running values are not exchanged for settings here.
void CLadderRelayPanel::SelectOnEditPage()
{
    CQM5LADDERView& v = m_view;
    switch (v.m_nPanelEdit) {
    case kElementPageShown:
        if (v.m_nLcdCursor == kEditKindCell) {
            std::copy(v.m_anLcdGlyph, v.m_anLcdGlyph + kPageCells, v.m_anSavedPage);
            v.m_nPanelEdit = kKindChoice;
        } else {
            v.m_nPanelEdit = kFieldEditing;
            v.m_nSavedFieldCursor = v.m_nLcdCursor;
        }
        break;
    case kKindChoice: StepEditPageKind(); break;
    case kFieldEditing: ChangeEditPageField(v.m_nLcdCursor); break;
    default: break;
    }
}

void CLadderRelayPanel::StepEditPageKind()
{
    CQM5LADDERView& v = m_view;
    const Kind kind{GlyphToChar(v.m_anLcdGlyph[kEditKindCell - 1]), GlyphToChar(v.m_anLcdGlyph[kEditKindCell])};
    const char* next = NextEditKind(kind, v.m_nCapacityMode == kSmallCapacity);
    // H, L, P and S are not in this layout's ring; on such a name the page, marker and flag stay
    // untouched.
    if (!next)
        return;
    if (kind.Is("MD") || kind.Is("MX"))
        v.m_bAltField = 1;
    else if (kind.Is("AR"))
        v.m_bAltField = 0;
    // The next element starts on its first page.
    v.m_anLcdGlyph[kMarkerCell] = LcdGlyph::Blank;
    char prefix;
    char letter;
    BuildArgs(next, prefix, letter);
    BuildBlockEditPage(prefix, letter, 1);
    v.m_nLcdCursor = kEditKindCell;
}

// An input's letter: normal, negated, none (Low), then I01 again.
void CLadderRelayPanel::CycleInputLetter(int cell)
{
    int* cells = m_view.m_anLcdGlyph + cell;
    const char shown = GlyphToChar(cells[0]);
    // This test must come before the upper-case one, since the L of "Low" is upper case too. A
    // full round from I03 is i03, Low, I01, so the input's number is lost on the way through Low.
    if (cells[0] == kLetterL)
        PutText(cells, 0, "I01");
    else if (std::isupper(static_cast<unsigned char>(shown)))
        cells[0] = CharToGlyph(char(std::tolower(static_cast<unsigned char>(shown))));
    else
        PutText(cells, 0, "Low");
}

// An error output's marker: none, M01, N01.
void CLadderRelayPanel::CycleErrorMarker(int cell)
{
    int* cells = m_view.m_anLcdGlyph + cell;
    const char shown[4] = {GlyphToChar(cells[0]), GlyphToChar(cells[1]), GlyphToChar(cells[2]), '\0'};
    if (std::strcmp(shown, "Nop") == 0)
        PutText(cells, 0, "M01");
    else if (std::strcmp(shown, "M01") == 0)
        PutText(cells, 0, "N01");
    else
        PutText(cells, 0, "Nop");
}

// The operand field's next source; TRUE when it became a constant.
bool CLadderRelayPanel::CycleFieldSource(int cell, int width)
{
    CycleOperandPrefix(cell, width);
    // The field's first cell tells the source: a digit there means a constant. Callers use the
    // answer to put the decimal point back, so they must pass the cell where the value begins, not
    // the one before it.
    return IsDigitGlyph(m_view.m_anLcdGlyph[cell]);
}

// Finds the field by kind and cell range and changes it as a whole, wherever in it the cursor
// stands. Ranges and page[] count from the page's first cell, while the helpers take display
// cells, hence the origin added in the lambdas.
void CLadderRelayPanel::ChangeBlockField(int origin, int cell)
{
    CQM5LADDERView& v = m_view;
    int* page = v.m_anLcdGlyph + origin;
    const Kind kind{GlyphToChar(page[kKindCell - 1]), GlyphToChar(page[kKindCell])};
    const bool small = v.m_nCapacityMode == kSmallCapacity;
    const int row = cell / kColumns;
    const int rowStart = row * kColumns;
    auto letter = [&](int first) { CycleInputLetter(origin + first); };
    auto source = [&](int first, int width) { return CycleFieldSource(origin + first, width); };
    auto blankThenSource = [&](int first, int width) {
        // These ranges begin one cell before the value, and that cell is blanked so that nothing
        // is left in front of the new source. Cell 36 gives row start 32: cell 36 is cleared and
        // the source changes from 37.
        page[first - 1] = LcdGlyph::Blank;
        return source(first, width);
    };
    if (kind.Is("C")) {
        // The digit in cell 4 decides which inputs can change: 7 locks the one at 16, 8 locks
        // both.
        if (In(cell, 16, 18) && page[4] != DigitGlyph(7) && page[4] != DigitGlyph(8))
            letter(16);
        else if (In(cell, 48, 50) && page[4] != DigitGlyph(8))
            letter(48);
        else if (In(cell, 21, 25) && source(21, 5))
            page[23] = LcdGlyph::Point;
        else if (In(cell, 37, 43) || In(cell, 53, 58))
            source(rowStart + 5, 6);
    } else if (kind.Is("G")) {
        if (In(cell, 21, 25) || In(cell, 37, 41) || In(cell, 53, 57)) {
            bool constant = source(rowStart + 5, 5);
            // On the small capacity rows 1 and 2 take no constant: when the step lands on one, a
            // second step passes over it. Row 3 keeps its constant.
            if (constant && small && row != 3)
                constant = source(rowStart + 5, 5);
            if (constant)
                page[rowStart + 7] = LcdGlyph::Point;
        }
    } else if (kind.Is("T")) {
        // The digit in cell 18 is the time base that places the point: '2' lays the constant out
        // as 000.0.
        if (In(cell, 36, 40) && source(36, 5))
            PutTimerConstant(origin + 36, GlyphToChar(page[18]) - '0');
        else if (In(cell, 48, 50))
            letter(48);
    } else if (kind.Is("P")) {
        if (In(cell, 16, 18) || In(cell, 32, 34) || In(cell, 48, 50))
            letter(rowStart);
        else if ((In(cell, 37, 41) || In(cell, 53, 57)) && !small)
            source(rowStart + 5, 5);
    } else if (kind.Is("AS") || kind.Is("MD")) {
        if (In(cell, 20, 25) || In(cell, 36, 41) || In(cell, 52, 57))
            blankThenSource(rowStart + 5, 5);
        else if (In(cell, 28, 30))
            CycleErrorMarker(origin + 28);
    } else if (kind.Is("PI")) {
        ChangePidField(origin, cell);
    } else if (kind.Is("AR")) {
        ChangeRampField(origin, cell);
    } else if (kind.Is("MX")) {
        if (In(cell, 16, 18) || In(cell, 32, 34))
            letter(rowStart);
        else if (In(cell % kColumns, 4, row >= 2 ? 10 : 9))
            blankThenSource(rowStart + 5, 5);
    } else if (kind.Is("MU")) {
        if (In(cell, 37, 40))
            SwitchModbusRegister(origin + 37);
    } else if (kind.Is("S")) {
        // A data register's page has a blank kind letter, so it falls through the kinds above and
        // is recognised by its own name cells.
        if (In(cell, 32, 34))
            letter(32);
    } else if (kind.letter == ' ' && GlyphToChar(page[32]) == 'D' && GlyphToChar(page[33]) == 'R') {
        if (In(cell, 37, 42))
            blankThenSource(38, 5);
    }
}

// The labelled page shows no inputs and no error outputs: only its value
// fields change their source, each in the columns this layout gives it.
void CLadderRelayPanel::ChangeEditPageField(int cell)
{
    CQM5LADDERView& v = m_view;
    int* page = v.m_anLcdGlyph;
    const Kind kind{GlyphToChar(page[kEditKindCell - 1]), GlyphToChar(page[kEditKindCell])};
    const int row = cell / kColumns;
    const int column = cell % kColumns;
    const int rowStart = row * kColumns;
    const bool valueRow = row >= 1 && row <= 3;
    if (kind.Is("C")) {
        // C, T and G have their values one column further left than on the block page, so the
        // point moves along: column 6 here, column 7 there.
        if (row == 1 && In(column, 4, 8) && CycleFieldSource(rowStart + 4, 5))
            page[rowStart + 6] = LcdGlyph::Point;
        else if (row >= 2 && In(column, 4, 9))
            CycleFieldSource(rowStart + 4, 6);
    } else if (kind.Is("T")) {
        if (row == 2 && In(column, 4, 8) && CycleFieldSource(rowStart + 4, 5)) {
            // This branch takes the time base from the timer's record, the low four bits of byte
            // 1. The number is hexadecimal, 1A being 26, and must lie within the table before a
            // record is read.
            const int number = 16 * GlyphToHexValue(page[14]) + GlyphToHexValue(page[15]);
            if (number >= 1 && number <= decltype(CLadderGrid::m_TimerTable)::kRecordCount)
                PutTimerConstant(rowStart + 4, v.m_TimerTable.Record(number)[1] & 0x0F);
        }
    } else if (kind.Is("G")) {
        if (valueRow && In(column, 4, 8)) {
            bool constant = CycleFieldSource(rowStart + 4, 5);
            if (constant && v.m_nCapacityMode == kSmallCapacity && row != 3)
                constant = CycleFieldSource(rowStart + 4, 5);
            if (constant)
                page[rowStart + 6] = LcdGlyph::Point;
        }
    } else if (kind.Is("AS") || kind.Is("MD")) {
        if (valueRow && In(column, 4, 9)) {
            page[rowStart + 4] = LcdGlyph::Blank;
            CycleFieldSource(rowStart + 5, 5);
        }
    } else if (kind.Is("PI")) {
        if (valueRow && In(column, 4, 10))
            ChangePidField(0, cell);
    } else if (kind.Is("AR") || kind.Is("MX")) {
        if ((kind.Is("AR") || row == 1 || row == 2) && In(column, 4, 10)) {
            page[rowStart + 4] = LcdGlyph::Blank;
            CycleFieldSource(rowStart + 5, 5);
        }
    } else if (kind.Is("MU")) {
        if (row == 2 && In(column, 4, 7))
            SwitchModbusRegister(rowStart + 4);
    }
}

// A timer's constant laid out by its time base: 1 hundredths, 2 tenths,
// else whole units.
void CLadderRelayPanel::PutTimerConstant(int cell, int base)
{
    int* cells = m_view.m_anLcdGlyph + cell;
    // All five cells are filled first, then one is overwritten: base 1 gives 00.00, base 2 gives
    // 000.0, and any other base four digits and a blank.
    std::fill(cells, cells + 5, DigitGlyph(0));
    if (base == 1)
        cells[2] = LcdGlyph::Point;
    else if (base == 2)
        cells[3] = LcdGlyph::Point;
    else
        cells[4] = LcdGlyph::Blank;
}

// The marker in the last cell tells which page is shown, and with it the form of row 2. Rows 1 and
// 3 take the same form on both pages.
void CLadderRelayPanel::ChangePidField(int origin, int cell)
{
    int* page = m_view.m_anLcdGlyph + origin;
    const bool secondPage = page[kMarkerCell] == DigitGlyph(2);
    if (In(cell, 20, 25)) {
        CycleFieldSource(origin + 21, 6);
        // The source step is given six cells, 21 to 26, but this row's field ends at 25, so the
        // sixth is cleared.
        page[26] = LcdGlyph::Blank;
    } else if (In(cell, 36, 42)) {
        page[36] = LcdGlyph::Blank;
        const bool constant = CycleFieldSource(origin + 37, 6);
        // On the first page row 2 is five cells wide and cell 42 is cleared. On the second page a
        // constant keeps all six with the point in 41, as in 0000.0.
        if (!secondPage)
            page[42] = LcdGlyph::Blank;
        else if (constant)
            page[41] = LcdGlyph::Point;
    } else if (In(cell, 52, 58)) {
        page[52] = LcdGlyph::Blank;
        if (CycleFieldSource(origin + 53, 6))
            page[56] = LcdGlyph::Point;
    } else if (In(cell, 28, 30)) {
        CycleErrorMarker(origin + 28);
    }
}

// The digit in cell 2 and the page marker together decide the width of the value and the place of
// its point, so the same row can take different forms.
void CLadderRelayPanel::ChangeRampField(int origin, int cell)
{
    int* page = m_view.m_anLcdGlyph + origin;
    const int row = cell / kColumns;
    const int column = cell % kColumns;
    const bool secondPage = page[kMarkerCell] == DigitGlyph(2);
    if (In(cell, 16, 18) || In(cell, 32, 34)) {
        CycleInputLetter(origin + row * kColumns);
    } else if (In(cell, 28, 30)) {
        CycleErrorMarker(origin + 28);
    } else if (In(column, 4, row >= 2 ? 10 : 9)) {
        const int first = row * kColumns + 5;
        page[first - 1] = LcdGlyph::Blank;
        // Row 3 of the second page with 2 in cell 2 is the one value of six cells, 53 to 58; its
        // point in 57 gives 0000.0.
        const bool wide = row == 3 && secondPage && page[2] == DigitGlyph(2);
        const bool constant = CycleFieldSource(origin + first, wide ? 6 : 5);
        if (constant && wide)
            page[57] = LcdGlyph::Point;
        else if (constant && row == 2 && secondPage && page[2] == DigitGlyph(1))
            page[38] = LcdGlyph::Point;
    }
}

// The register a MODBUS element exchanges: the constant 0001 or DR01.
void CLadderRelayPanel::SwitchModbusRegister(int cell)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph + cell;
    PutText(cells, 0, IsDigitGlyph(cells[0]) ? "DR01" : "0001");
    // A cursor on the first two cells would stand on the letters once DR01 is shown, so it moves
    // to the number's first digit: with the field at 37, from 37 or 38 to 39. It moves the same
    // way when 0001 returns.
    if (v.m_nLcdCursor == cell || v.m_nLcdCursor == cell + 1)
        v.m_nLcdCursor = cell + 2;
}
