// The model index a relay's code gives in each edition's model list.
#include "document/EditionModelCodes.h"

#include <gtest/gtest.h>

TEST(EditionModelCodes, EachEditionReadsTheCodeInItsOwnList)
{
    constexpr int kCurrent = 4;
    struct Case {
        const char* edition;
        int code;
        int index;
    } const cases[] = {
        {"Dwent", 0x34, 20},
        {"Quav", 0x40, 2},
        {"Pravo", 0x58, 7},
        {"VarnexSP", 0x10, 1},
        {"Varnex", 0x70, 30},
        {"Hultor", 0x5A, 29},
        {"Zemko", 0x34, 7},
        {"QEV", 0x30, 9},
        {"Brelund", 0x48, 6},
        {"Pallumo", 0x50, 21},
        {"Pallumo", 0x70, 21},
        {"Pallumo", 0x48, 22},
        {"Ostrel", 0x12, 10},
        // The suite's own edition reads the suite's model table.
        {"Tamble", 0x14, 5},
        {"Tamble", 0x34, 7},
        // A code the list lacks: the first model, or the model kept.
        {"Quav", 0x77, 0},
        {"Zemko", 0x77, 0},
        {"QEV", 0x77, 0},
        {"Brelund", 0x77, 0},
        {"Tamble", 0x0A, 0},
        {"Dwent", 0x77, kCurrent},
        {"Pravo", 0x77, kCurrent},
        {"Varnex", 0x77, kCurrent},
        {"Hultor", 0x77, kCurrent},
        {"Pallumo", 0x77, kCurrent},
        {"Ostrel", 0x77, kCurrent},
        // An edition word without a list, compared exactly.
        {"quav", 0x08, kCurrent},
        {"Other", 0x08, kCurrent},
        // The edition that knows two codes only.
        {"VarnexSP", 0x14, NO_MODEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.code));
        EXPECT_EQ(EditionModelIndex(c.edition, c.code, kCurrent), c.index);
    }
}
