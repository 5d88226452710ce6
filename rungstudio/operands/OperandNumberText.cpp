/*
 * Checks the hexadecimal numbers typed into operand fields. Each check first reads the text into
 * an entry, which may shorten the caller's text to two characters, and then compares the entry
 * with the range for the list kind, contact letter or given limit. The text can therefore change
 * even when the check fails.
 */
#include "operands/OperandNumberText.h"

#include "operands/ContactLetters.h"

#include "protocol/HexDigits.h"

#include <cctype>

namespace {

const int kHighestDataRegister = 0xF0;

// A character typed into a full field takes the place of the one after it;
// the last two characters stay.
void Overwrite(CString& text, int caret)
{
    // The caret stands behind the typed character: 5 typed in front of 12 gives 512 with the caret
    // at 1, and removing the 1 leaves 52.
    text.Delete(caret > 0 ? caret : 1);
    if (text.GetLength() > 2)
        text = text.Right(2);
}

struct Range {
    int lo;
    int hi;
};

// The numbers a list kind names; {0, 0} for a kind without a range.
Range RangeOfKind(int kind, bool compact, OperandNumberRange range)
{
    // The limit drops to 15 only when the program is compact and the caller asks for the range by
    // capacity.
    const int elements = compact && range == OperandNumberRange::ByCapacity ? 15 : 31;
    switch (kind) {
    case kListScaledAnalog:
    case kListAnalogIn:
        return {1, 8};
    case kListAnalogTemp:
    case kListAnalogOut:
        return {1, 4};
    case kListDataReg:
        return {1, 255};
    case kListTimer:
    case kListCounter:
    case kListAddSub:
    case kListMulDiv:
        return {1, elements};
    case kListPid:
    case kListMux:
    case kListRamp:
        return {1, 15};
    default:
        return {0, 0};
    }
}

// The numbers of a contact letter; {0, 0} for a letter without a range.
Range RangeOfContact(char letter, bool compact)
{
    const int elements = compact ? 15 : 31;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'I':
    case 'X':
    case 'Y':
        return {1, 12};
    case 'Z':
        return {1, 4};
    case 'Q':
        return {1, 8};
    case 'M':
    case 'N':
        return {1, compact ? 15 : 63};
    case 'T':
    case 'C':
    case 'R':
    case 'G':
        return {1, elements};
    default:
        return {0, 0};
    }
}

BOOL CheckRange(const OperandNumberEntry& entry, Range allowed)
{
    // An empty text or a single 0 passes whatever the range, so this test must come before the
    // lower limit of 1.
    if (entry.kept)
        return TRUE;
    if (entry.value < 0)
        return FALSE;
    // An upper limit of 0 means that there is no range, and any number that could be read passes.
    return allowed.hi == 0 || (entry.value >= allowed.lo && entry.value <= allowed.hi);
}

} // namespace

OperandNumberEntry ReadOperandNumberText(CString& text, int caret)
{
    if (text == "0" || text.IsEmpty())
        return {true, 0};
    // Two zeros give the same entry as an unreadable digit, unlike the single 0 above.
    if (text == "00")
        return {};
    if (text.GetLength() > 2)
        Overwrite(text, caret);
    // A single digit is read as the low one: 5 becomes 05, and 1F gives 31.
    const CString digits = text.GetLength() == 1 ? '0' + text : text;
    const int high = HexDigitValue(digits[0]);
    const int low = HexDigitValue(digits[1]);
    if (high < 0 || low < 0)
        return {};
    return {false, 16 * high + low};
}

BOOL ValidateOperandNumberText(CString& text, int kind, int caret, bool compact, OperandNumberRange range)
{
    const OperandNumberEntry entry = ReadOperandNumberText(text, caret);
    if (!CheckRange(entry, RangeOfKind(kind, compact, range)))
        return FALSE;
    // Numbers F1 to FF pass the range check but are replaced in the caller's text: F8 becomes F0
    // and is still accepted.
    if (kind == kListDataReg && entry.value > kHighestDataRegister)
        text = "F0";
    return TRUE;
}

BOOL ValidateMarkerNumberText(CString& text, int selection, int caret)
{
    const bool marker = selection == 1 || selection == 2;
    return CheckRange(ReadOperandNumberText(text, caret), marker ? Range{1, 0x3F} : Range{0, 0});
}

BOOL CheckContactNumberText(CString& text, int entry, int caret, bool compact)
{
    // Entry 0 is no contact; the blank letter has no range, so its number is not limited.
    const char letter = entry > 0 ? ContactLetterFromIndex(entry, compact) : ' ';
    return CheckRange(ReadOperandNumberText(text, caret), RangeOfContact(letter, compact));
}

BOOL CheckNumberTextUpTo(CString& text, int caret, int last)
{
    return CheckRange(ReadOperandNumberText(text, caret), last > 0 ? Range{1, last} : Range{0, 0});
}
