/*
 * Checks how the text of a two-digit hexadecimal number field is judged while it is being typed.
 * The check may rewrite the text as well as accept or refuse it, so the operand cases compare both
 * results. Unfinished input, empty or a single 0, has to pass, or the user could not type on; a
 * complete 00 is refused.
 */
#include "operands/OperandNumberText.h"

#include <gtest/gtest.h>

namespace {

// Matches no list kind, so only the general rules apply: 99 passes, ZZ is not hexadecimal.
const int kNoKind = -1;

struct NumberCase {
    const char* typed;
    int kind;
    int caret;
    bool compact;
    OperandNumberRange range;
    BOOL taken;
    const char* after;   // the text as the check leaves it
};

// ByCapacity lowers the timer limit from 1F to 0F on compact models; Full keeps 1F on both, though
// a PID number still ends at 0F.
const OperandNumberRange kPage = OperandNumberRange::ByCapacity;
const OperandNumberRange kField = OperandNumberRange::Full;

TEST(OperandNumberText, TwoDigitOverwriteAndRangesByKind)
{
    // A data register above F0 is set to F0 and taken, while other kinds refuse a number beyond
    // their limit. With three characters the one at the caret is dropped: 1F5 with caret 1 becomes
    // 15. A caret at the end drops the first instead, so 123 becomes 23, and caret 0 works like 1.
    const NumberCase cases[] = {
        {"F5", kListDataReg, 2, false, kPage, TRUE, "F0"},
        {"F0", kListDataReg, 2, false, kPage, TRUE, "F0"},
        {"FF", kListDataReg, 2, false, kField, TRUE, "F0"},
        {"05", kListAnalogTemp, 2, false, kPage, FALSE, "05"},
        {"04", kListAnalogOut, 2, false, kPage, TRUE, "04"},
        {"09", kListAnalogIn, 2, false, kPage, FALSE, "09"},
        {"8", kListScaledAnalog, 1, false, kPage, TRUE, "8"},
        {"10", kListTimer, 2, true, kPage, FALSE, "10"},
        {"0F", kListTimer, 2, true, kPage, TRUE, "0F"},
        {"1F", kListTimer, 2, false, kPage, TRUE, "1F"},
        {"20", kListCounter, 2, false, kPage, FALSE, "20"},
        {"1F", kListTimer, 2, true, kField, TRUE, "1F"},
        {"1F", kListMulDiv, 2, true, kField, TRUE, "1F"},
        {"10", kListAddSub, 2, true, kPage, FALSE, "10"},
        {"10", kListPid, 2, false, kField, FALSE, "10"},
        {"0f", kListRamp, 2, false, kPage, TRUE, "0f"},
        {"00", kListDataReg, 2, false, kPage, FALSE, "00"},
        {"00", kListConstant, 2, false, kPage, FALSE, "00"},
        {"0", kListDataReg, 1, false, kPage, TRUE, "0"},
        {"", kListTimer, 0, false, kPage, TRUE, ""},
        {"G1", kListConstant, 2, false, kPage, FALSE, "G1"},
        {"ZZ", kNoKind, 2, false, kPage, FALSE, "ZZ"},
        {"FF", kListConstant, 2, false, kPage, TRUE, "FF"},
        {"99", kNoKind, 2, false, kPage, TRUE, "99"},
        // a character typed into a full field takes the place of the next one
        {"172", kListTimer, 2, false, kPage, TRUE, "17"},
        {"101", kListTimer, 0, false, kPage, TRUE, "11"},
        {"123", kListConstant, 3, false, kPage, TRUE, "23"},
        {"1F5", kListDataReg, 1, false, kPage, TRUE, "15"},
        {"F05", kListDataReg, 2, false, kPage, TRUE, "F0"},
        {"0A0", kListTimer, 3, false, kPage, FALSE, "A0"},
    };
    for (const NumberCase& c : cases) {
        CString text = c.typed;
        EXPECT_EQ(ValidateOperandNumberText(text, c.kind, c.caret, c.compact, c.range), c.taken)
            << c.typed << " kind " << c.kind;
        // The shortened text stays even on a refusal: 0A0 becomes A0, which is beyond the timer
        // range.
        EXPECT_STREQ(text, c.after) << c.typed << " kind " << c.kind;
    }
}

struct MarkerCase {
    const char* typed;
    int selection;
    BOOL taken;
};

TEST(OperandNumberText, MarkerNumbersAreCheckedForMAndNOnly)
{
    // Selections 1 and 2 end at 3F; the others take 40 and above but still refuse 00 and
    // characters that are not hexadecimal.
    const MarkerCase cases[] = {
        {"40", 1, FALSE}, {"40", 2, FALSE}, {"3F", 1, TRUE}, {"3F", 2, TRUE}, {"40", 0, TRUE},
        {"40", 3, TRUE},  {"FF", 5, TRUE},  {"00", 1, FALSE}, {"00", 0, FALSE}, {"0", 1, TRUE},
        {"", 2, TRUE},    {"1", 1, TRUE},   {"X1", 0, FALSE},
    };
    for (const MarkerCase& c : cases) {
        CString text = c.typed;
        EXPECT_EQ(ValidateMarkerNumberText(text, c.selection, 2), c.taken) << c.typed << " on " << c.selection;
    }
}

} // namespace
