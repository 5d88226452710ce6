// The checks before a write. The grid is read cell by cell: contact
// letters with their two hexadecimal digits, and the coil cell's prefix,
// kind letter and number.
#include "check/WriteChecks.h"

#include "grid/CLadderGrid.h"
#include "protocol/HexDigits.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kOldRowWidth = 16;         // 4-cell rows: three contacts and the coil
constexpr int kOldContactCells = 3;
constexpr int kOldRowCount = 300;
constexpr int kOldRowLimit = 200;
constexpr int kOldElementCount = 15;     // T, C, G, R, H of compact capacity
constexpr int kFullElementCount = 31;
constexpr int kScannedTableBytes = 200;
constexpr int kOldHmiScreens = 15;
constexpr int kDataLinkCount = 8;

// The upper four bits; for byte 1 of an element's record they are its mode, so 0x4A is mode 4.
int HighNibble(BYTE b)
{
    return b >> 4;
}

// Two hexadecimal digits make the number: "1F" gives 1 * 16 + 15 = 31. The digits follow the
// letter in a contact cell, but start at the third character of a coil cell.
int CellNumber(const char* digits)
{
    return HexCharValue(digits[0]) * 16 + HexCharValue(digits[1]);
}

// The message id is set before the text is loaded, so a refusal still fails Passed() when its
// string resource is missing; only strMessage stays empty then.
WriteCheckVerdict Refusal(UINT messageId, const CString& argument)
{
    WriteCheckVerdict verdict;
    verdict.nMessageId = messageId;
    verdict.strArgument = argument;
    CString format;
    if (format.LoadString(messageId))
        verdict.strMessage.Format(format, argument.c_str());
    return verdict;
}

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// --- Firmware features ---------------------------------------------------

struct RowShape {
    int nWidth;
    int nContacts;
};

RowShape RowShapeOf(const CLadderGrid& grid)
{
    // Both shapes leave one cell for the coil after the contacts: 16 = 3 * 4 + 4 and 24 = 5 * 4 +
    // 4.
    return grid.m_nRowFormat == 0 ? RowShape { 16, 3 } : RowShape { 24, 5 };
}

// A clock element named by a contact ('R', 'r') or by a clock coil (kind R,
// a prefix that makes it neither an AR nor a DR coil).
bool ClockInMode4(const CLadderGrid& grid, const char* digits)
{
    // The record is tested for null before its mode byte is read; a number without a record counts
    // as not being in mode 4.
    const BYTE* record = grid.m_RtcTable.Record(CellNumber(digits));
    return record && HighNibble(record[1]) == 4;
}

int GridFeatures(const CLadderGrid& grid, bool older17)
{
    const RowShape shape = RowShapeOf(grid);
    int bits = 0;
    // Only whole rows are read: the end of the row, not its start, must lie within kGridCellBytes,
    // whichever row width is in force.
    for (int row = 0; (row + 1) * shape.nWidth <= kGridCellBytes; ++row) {
        const char* text = grid.m_Text + row * shape.nWidth;
        for (int cell = 0; cell < shape.nContacts; ++cell) {
            const char* contact = text + cell * kCellWidth;
            // Contacts come in both letter cases, so the letter is folded first. The cast matters
            // because toupper is undefined for a negative char.
            const char letter = char(std::toupper(static_cast<unsigned char>(contact[0])));
            if (letter == 'R' && ClockInMode4(grid, contact + 1))
                bits |= kFeatureClockMode;
            if (letter == 'Z' && older17)
                bits |= kFeatureKeys;
        }
        const char* coil = text + shape.nContacts * kCellWidth;
        if (coil[1] == 'R' && coil[0] != 'A' && coil[0] != 'D' && ClockInMode4(grid, coil + 2))
            bits |= kFeatureClockMode;
    }
    return bits;
}

// Scans the first 200 raw bytes of each table without asking which elements are in use. Timers and
// counters are searched for both 'Z' and bytes 0xD0 to 0xDF, the PWM table for 'Z' only and the
// comparators for the 0xD range only.
int TableFeatures(const CLadderGrid& grid)
{
    const BYTE* timers = grid.m_TimerTable.Bytes();
    const BYTE* counters = grid.m_CounterTable.Bytes();
    const BYTE* compares = grid.m_CompareTable.Bytes();
    const BYTE* pwm = grid.m_PwmTable.Bytes();
    int bits = 0;
    for (int i = 0; i < kScannedTableBytes; ++i) {
        if (timers[i] == 'Z' || counters[i] == 'Z' || pwm[i] == 'Z')
            bits |= kFeatureKeys;
        else if (HighNibble(counters[i]) == 0xD || HighNibble(compares[i]) == 0xD || HighNibble(timers[i]) == 0xD)
            bits |= kFeatureReferences;
    }
    return bits;
}

// --- Element parameters --------------------------------------------------

template <class Table, class Usage>
bool UsedInMode(const Table& table, const Usage& used, int number, int mode)
{
    // IsUsed comes first, so the record of an unused element is not read. The record is not tested
    // for null, so number must be one the table holds.
    return used.IsUsed(number) && HighNibble(table.Record(number)[1]) == mode;
}

// Numbers start at 1, which leaves 0 free to mean that none was found; callers test the result
// directly as a condition.
template <class Table, class Usage>
int FirstInMode(const Table& table, const Usage& used, int mode)
{
    for (int n = 1; n <= Table::kRecordCount; ++n)
        if (UsedInMode(table, used, n, mode))
            return n;
    return 0;
}

// Unlike Refusal, the message takes three values, while strArgument keeps the family letters
// alone.
WriteCheckVerdict ModeTooNew(const char* family, int number, int mode)
{
    WriteCheckVerdict verdict;
    verdict.nMessageId = IDS_ELEMENT_MODE_TOO_NEW;
    verdict.strArgument = family;
    CString format;
    if (format.LoadString(IDS_ELEMENT_MODE_TOO_NEW))
        verdict.strMessage.Format(format, family, number, mode);
    return verdict;
}

WriteCheckVerdict NoParameters(char letter, int number)
{
    WriteCheckVerdict verdict;
    verdict.nMessageId = IDS_ELEMENT_NO_PARAMETERS;
    verdict.strArgument = CString(letter);
    CString format;
    if (format.LoadString(IDS_ELEMENT_NO_PARAMETERS))
        verdict.strMessage.Format(format, letter, number);
    return verdict;
}

// --- Operand ranges of older firmware ------------------------------------

bool IsReference(BYTE b)
{
    // True for 0xA0 itself and for 0xE0 to 0xFF; 0xA1 is not a reference.
    return b == 0xA0 || HighNibble(b) == 0xE || HighNibble(b) == 0xF;
}

// An operand pair of a record (letter, number) that older firmware cannot
// hold: any N marker, or a numbered family past 0x0F.
bool OperandTooHigh(BYTE letter, BYTE number)
{
    if (letter == 'N' || letter == 'n')
        return true;
    static const char kNumbered[] = "MmTtCcRrGg";
    // The search stops after the ten letters, before the string's closing zero, so a zero letter
    // byte does not count as a family. M with 0x10 is too high, M with 0x0F is not, and a letter
    // outside the list passes with any number.
    return std::find(kNumbered, kNumbered + 10, char(letter)) != kNumbered + 10 && number > 0x0F;
}

CString WithLimit(const CString& family)
{
    return family + " > 0F";
}

// The first cell rule a row breaks, as the argument of its message; empty
// when it breaks none.
CString NumberedFamilyRule(const char* row)
{
    struct Family {
        char letter;
        CString text;
    };
    const Family families[] = {
        { 'T', LoadText(IDS_OPERAND_TIMERS) }, { 'C', LoadText(IDS_OPERAND_COUNTERS) }, { 'G', "G" }, { 'M', "M" },
    };
    const char* coil = row + kOldContactCells * kCellWidth;
    // Families form the outer loop, so their order beats the cell order: with M10 in the first
    // cell and T10 in the third, the timer text is reported.
    for (const Family& family : families) {
        for (int cell = 0; cell < kOldContactCells; ++cell) {
            const char* contact = row + cell * kCellWidth;
            if (std::toupper(static_cast<unsigned char>(contact[0])) == family.letter && CellNumber(contact + 1) > 0x0F)
                return WithLimit(family.text);
        }
        // The coil's kind is its second character and is compared in upper case only, without
        // looking at the prefix.
        if (coil[1] == family.letter && CellNumber(coil + 2) > 0x0F)
            return WithLimit(family.text);
    }
    // N is refused whatever its number, but only after the four numbered families found nothing.
    for (int cell = 0; cell < kOldContactCells; ++cell)
        if (std::toupper(static_cast<unsigned char>(row[cell * kCellWidth])) == 'N')
            return "N";
    if (coil[1] == 'N')
        return "N";
    return CString();
}

// A clock coil is kind R under a prefix that makes it neither an AR nor a
// DR coil; those two are named as pairs below.
CString CoilRuleBeforeScreens(const char* coil)
{
    // Coils with prefix A, such as AR and AS, pass here and are judged in CoilRuleAfterScreens.
    if (coil[0] == 'A')
        return CString();
    if (coil[1] == 'R' && coil[0] != 'D' && CellNumber(coil + 2) > 0x0F)
        return "RTC > 0F";
    if (coil[1] == 'H' && CellNumber(coil + 2) > 0x0F)
        return "H > 0F";
    return CString();
}

CString CoilRuleAfterScreens(const char* coil)
{
    // Numbers 0 and 1 pass; a P coil numbered 02 gives "P > 01".
    if (coil[0] != 'A' && coil[1] == 'P' && CellNumber(coil + 2) > 1)
        return "P > 01";
    if (coil[0] != 'A' && coil[1] == 'S')
        return "S";
    // These pairs are refused whatever their number. AS gets here because the plain S rule above
    // leaves out prefix A.
    static const char* const kPairs[] = { "AR", "AS", "MD", "PI", "MX", "DR", "MU" };
    for (const char* pair : kPairs)
        if (coil[0] == pair[0] && coil[1] == pair[1])
            return pair;
    return CString();
}

// The first field of screens 1 to 15 that names a marker past M0F or a
// data register.
CString ScreenRule(const CLadderGrid& grid)
{
    for (int screen = 1; screen <= kOldHmiScreens; ++screen) {
        const BYTE* text = grid.m_HmiScreens[screen - 1];
        // The bound keeps the three characters after the marker byte inside the screen's text,
        // since field is read up to i + 3.
        for (int i = 0; i + 3 < CLadderGrid::kHmiScreenTextSize; ++i) {
            // A byte from 0xF0 to 0xF2 stands in front of a field's name; other bytes are skipped.
            if (text[i] < 0xF0 || text[i] > 0xF2)
                continue;
            const char* field = reinterpret_cast<const char*>(text + i + 1);
            CString argument;
            // A first digit other than '0' means a number past 0F. M12 on screen 10 gives
            // "M12(HA)"; in the branch below, D05 on screen 3 gives "DR05(H3)".
            if (field[0] == 'M' && field[1] != '0')
                argument.Format("%s(H%X)", CString(field, 3).c_str(), screen);
            else if (field[0] == 'D')
                argument.Format("DR%s(H%X)", CString(field + 1, 2).c_str(), screen);
            // Still empty when the field names something else, and the scan then goes on to the
            // next marker.
            if (!argument.IsEmpty())
                return argument;
        }
    }
    return CString();
}

bool RowInUse(const CLadderGrid& grid, int row)
{
    const char* text = grid.m_Text + row * kOldRowWidth;
    // The offsets are the letter and first digit of each contact, then the kind letter and first
    // digit of the coil. The coil's prefix at 12 is not looked at.
    for (int offset : { 0, 1, 4, 5, 8, 9, 13, 14 })
        if (text[offset] != ' ')
            return true;
    const BYTE* links = grid.m_Link + row * kOldRowWidth;
    // Link bytes 0 and 1 count as no connection; a larger value puts a row in use even when its
    // cells are blank.
    return std::any_of(links, links + kOldRowWidth, [](BYTE b) { return b > 1; });
}

// Modes 1 to 8 are accepted, and byte 2 must not be a reference in any of them. Mode 8 then tests
// bytes 4 and 8 as references; the other modes test the operand pair at 6 and 7, and except in
// mode 7 also the pair at 4 and 5.
bool CounterBroken(const BYTE* record)
{
    const int mode = HighNibble(record[1]);
    if (mode < 1 || mode > 8 || IsReference(record[2]))
        return true;
    if (mode == 8)
        return IsReference(record[4]) || IsReference(record[8]);
    return OperandTooHigh(record[6], record[7]) || (mode != 7 && OperandTooHigh(record[4], record[5]));
}

// The record holds only if bytes 6 and 7 are both 0xF2 to 0xF5, bytes 4 and 5 are at most 0x0F,
// byte 2 is no reference and the mode is neither 6 nor 7.
bool CompareBroken(const BYTE* record)
{
    const auto isInput = [](BYTE b) { return b >= 0xF2 && b <= 0xF5; };
    const int mode = HighNibble(record[1]);
    return !(isInput(record[6]) && isInput(record[7]) && record[4] <= 0x0F && record[5] <= 0x0F) || IsReference(record[2])
        || mode == 6 || mode == 7;
}

// PWM output 1: its mode, the 'N' markers of its three sources and the
// packed step values.
bool PwmBroken(const CLadderGrid& grid)
{
    const BYTE* record = grid.m_PwmTable.Record(1);
    if (HighNibble(record[1]) > 1)
        return true;
    for (int i : { 50, 52, 54 })
        if (record[i] == 'N' || record[i] == 'n')
            return true;
    // Visits sixteen bytes, every third one from 2 to 47; 0x99 is the largest value two packed
    // decimal digits can hold.
    for (int i = 2; i <= 47; i += 3)
        if (record[i] > 0x99)
            return true;
    return false;
}

// Goes through timers, counters, comparators, PWM output 1 and links in that order and returns the
// first refusal. Elements not in use are skipped, so leftovers in their records do no harm to the
// verdict.
WriteCheckVerdict ParameterRule(const CLadderGrid& grid)
{
    for (int n = 1; n <= kOldElementCount; ++n) {
        if (!grid.m_UsedT.IsUsed(n))
            continue;
        const BYTE* record = grid.m_TimerTable.Record(n);
        // A wrong mode or a reference in byte 2 is reported as "TIMER", an operand pair too high
        // as the loaded timer text, so the two cases read differently to the user.
        if (HighNibble(record[1]) > 7 || IsReference(record[2]))
            return Refusal(IDS_PARAMETER_OUT_OF_RANGE, "TIMER");
        if (OperandTooHigh(record[4], record[5]))
            return Refusal(IDS_PARAMETER_OUT_OF_RANGE, LoadText(IDS_OPERAND_TIMERS));
    }
    for (int n = 1; n <= kOldElementCount; ++n)
        if (grid.m_UsedC.IsUsed(n) && CounterBroken(grid.m_CounterTable.Record(n)))
            return Refusal(IDS_PARAMETER_OUT_OF_RANGE, LoadText(IDS_OPERAND_COUNTERS));
    for (int n = 1; n <= kOldElementCount; ++n)
        if (grid.m_UsedG.IsUsed(n) && CompareBroken(grid.m_CompareTable.Record(n)))
            return Refusal(IDS_PARAMETER_OUT_OF_RANGE, "G");
    if (grid.m_UsedP.IsUsed(1) && PwmBroken(grid))
        return Refusal(IDS_PARAMETER_OUT_OF_RANGE, "PWM");
    for (int n = 1; n <= kDataLinkCount; ++n)
        if (grid.m_UsedL.IsUsed(n) && grid.m_LinkTable.Record(n)[2] == 'N')
            return Refusal(IDS_PARAMETER_OUT_OF_RANGE, "L");
    return WriteCheckVerdict();
}

} // namespace

// From 1.8 on nothing is missing. From 1.7 up to 1.8 only the clock bit can be set; below 1.7 the
// Z contacts and the parameter tables are examined as well.
int CheckFirmwareFeatures(const CLadderGrid& grid, double firmwareText)
{
    if (firmwareText >= 1.8)
        return 0;
    const bool older17 = firmwareText < 1.7;
    return GridFeatures(grid, older17) | (older17 ? TableFeatures(grid) : 0);
}

WriteCheckVerdict CheckElementParameters(const CLadderGrid& grid, BOOL linked, float firmware, double firmwareText)
{
    if (linked) {
        // The f suffix matters: 3.22 has no exact binary form, so a float holding it equals 3.22f
        // but not the double 3.22.
        if (firmware < 3.22f) {
            if (const int n = FirstInMode(grid.m_RampTable, grid.m_UsedAR, 2))
                return ModeTooNew("AR", n, 2);
        }
        if (firmware < 3.809f) {
            if (const int n = FirstInMode(grid.m_ModbusTable, grid.m_UsedMU, 6))
                return ModeTooNew("MU", n, 6);
        }
        // A linked relay above 2.0 ends the check here; exactly 2.0 still goes on to the search
        // for elements without a mode.
        if (firmwareText > 2.0)
            return WriteCheckVerdict();
    }
    // Mode 0 means that no parameters were set. The number is the outer loop, so G03 is reported
    // before T05.
    for (int n = 1; n <= kFullElementCount; ++n) {
        if (UsedInMode(grid.m_TimerTable, grid.m_UsedT, n, 0))
            return NoParameters('T', n);
        if (UsedInMode(grid.m_CompareTable, grid.m_UsedG, n, 0))
            return NoParameters('G', n);
        if (UsedInMode(grid.m_RtcTable, grid.m_UsedR, n, 0))
            return NoParameters('R', n);
    }
    return WriteCheckVerdict();
}

OperandRangeResult CheckOperandRanges(const CLadderGrid& grid)
{
    OperandRangeResult result;
    // The screens do not depend on the row, so they are read once. A non-empty result ends the
    // loop at row 0 at the latest: that row's contact and early coil rules still come first, its
    // later coil rules do not.
    const CString screenRule = ScreenRule(grid);
    for (int row = 0; row < kOldRowCount; ++row) {
        const char* text = grid.m_Text + row * kOldRowWidth;
        const char* coil = text + kOldContactCells * kCellWidth;
        CString argument = NumberedFamilyRule(text);
        if (argument.IsEmpty())
            argument = CoilRuleBeforeScreens(coil);
        if (argument.IsEmpty())
            argument = screenRule;
        if (argument.IsEmpty())
            argument = CoilRuleAfterScreens(coil);
        if (!argument.IsEmpty()) {
            result.nFits = 0;
            result.verdict = Refusal(IDS_OPERAND_OUT_OF_RANGE, argument);
            return result;
        }
        // No return here: a later row may still hold an operand out of range, and that must give
        // the verdict. Row 199 is the last one that may be in use.
        if (row >= kOldRowLimit && RowInUse(grid, row))
            result.nFits = 0;
    }
    // Reached only when no row was refused, so an operand in the grid is reported before a
    // parameter.
    result.verdict = ParameterRule(grid);
    if (!result.verdict.Passed())
        result.nFits = 0;
    return result;
}

BOOL FitsOlderRowLimit(const CLadderGrid& grid)
{
    for (int line = grid.m_nLineCount - 1; line >= kOldRowLimit; --line)
        if (!grid.IsLineEmpty(line))
            return FALSE;
    return TRUE;
}

CString OlderRowLimitText()
{
    CString text = LoadText(IDS_WRITE_TOO_MANY_ROWS);
    text.Replace("300", "200");
    const int lineEnd = text.Find("\r\n");
    // The text is cut at its first line break, and the break itself is kept at the front. Without
    // one the whole text is returned.
    return lineEnd >= 0 ? text.Mid(lineEnd) : text;
}
