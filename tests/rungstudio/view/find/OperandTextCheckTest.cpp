/*
 * Checks operand names against a table of texts and model codes. CheckOperandText answers 0 for a
 * usable name, 1 for a well-formed name the model does not offer and 2 for a malformed or
 * out-of-range one, and rewrites an accepted text to its cell form.
 */
#include "view/find/OperandTextCheck.h"

#include <gtest/gtest.h>

namespace {

struct CheckCase {
    const char* text;
    int modelCode;
    int answer;
    const char* normalised;   // nullptr: not checked
};

// Bit 0x20 gives the L operands: the table clears it to turn L03 from 0 into 1.
const int kFullModel = 0x24;   // has P and L operands, H screens allowed

class OperandTextCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(OperandTextCheck, NormalisesAndClassifies)
{
    const CheckCase& c = GetParam();
    // A copy, because the check rewrites its argument in place.
    CString text = c.text;
    EXPECT_EQ(CheckOperandText(text, c.modelCode), c.answer) << c.text;
    if (c.normalised) {
        EXPECT_EQ(text, c.normalised) << c.text;
    }
}

// Numbers are padded or cut to two digits, and letters keep their case: X1 and X001 become X01, x1
// becomes x01. Upper limits are tested in pairs, such as T1F and T20 or DRF0 and DRF1. Form and
// range outrank the model: without the L bit L03 answers 1, but L09 still answers 2.
INSTANTIATE_TEST_SUITE_P(Table, OperandTextCheck,
                         testing::Values(CheckCase{"x1", kFullModel, 0, "x01"}, CheckCase{"X1A", kFullModel, 2, nullptr},
                                         CheckCase{"x0a", kFullModel, 2, nullptr},
                                         CheckCase{"X001", kFullModel, 0, "X01"}, CheckCase{"X1", kFullModel, 0, "X01"},
                                         CheckCase{"X123", kFullModel, 2, nullptr},
                                         CheckCase{"MD1", kFullModel, 0, "MD01"}, CheckCase{"MX0A", kFullModel, 0, "MX0A"},
                                         CheckCase{"MX0F", kFullModel, 0, nullptr}, CheckCase{"MX10", kFullModel, 2, nullptr},
                                         CheckCase{"T1F", kFullModel, 0, nullptr}, CheckCase{"T20", kFullModel, 2, nullptr},
                                         CheckCase{"DRF0", kFullModel, 0, nullptr}, CheckCase{"DRF1", kFullModel, 2, nullptr},
                                         CheckCase{"M00", kFullModel, 2, nullptr}, CheckCase{"M3F", kFullModel, 0, nullptr},
                                         CheckCase{"L03", kFullModel & ~0x20, 1, nullptr},
                                         CheckCase{"L03", kFullModel, 0, nullptr}, CheckCase{"L09", kFullModel & ~0x20, 2, nullptr},
                                         CheckCase{"H05", 0x02, 1, nullptr}, CheckCase{"P02", 0, 1, nullptr},
                                         CheckCase{"PI3", 0, 0, "PI03"}, CheckCase{"S02", kFullModel, 2, nullptr},
                                         CheckCase{"D", kFullModel, 0, "D-- "}, CheckCase{"-", kFullModel, 0, "--- "},
                                         CheckCase{"", kFullModel, 0, "    "}, CheckCase{"    ", kFullModel, 0, "    "},
                                         CheckCase{"K01", kFullModel, 2, nullptr}, CheckCase{"DR", kFullModel, 2, nullptr}));

} // namespace
