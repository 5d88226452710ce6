// How long one scan takes on a full program (disabled: run it by name with
// --gtest_also_run_disabled_tests and read the figures in an optimised build).
#include "LadderRunFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Cell texts are three characters each, padded with blanks. FillProgram wraps by the array's own
// size, so an entry can be added here without changing the loop.
const char* const kContacts[] = {"I01", "i02", "X03", "x04", "Z01", "z02", "Q05", "q06", "Y07", "y08", "M09",
                                 "m0A", "N0B", "n0C", "T01", "t02", "C03", "c04", "R05", "r06", "G07", "g08",
                                 "H01", "L02", "P01", "D  ", "d  ", "-  "};
const char* const kCoils[] = {"M", "N", "Q", "Y", "H"};
// The casts are needed because 0xE2 and 0xE3 do not fit a signed char, and a braced list refuses
// the narrowing. FillProgram picks from this list with a literal 4 and from kCoils with a literal
// 5, so a new length needs a new divisor.
const char kFunctions[] = {7, 'P', char(0xE2), char(0xE3)};

class ScanBenchmark : public LadderRunFixture {
protected:
    // Every row full, contacts of every family, a link below every third
    // row after a changing cell, and comment lines between the rows.
    void FillProgram(int rowFormat, int commentLines)
    {
        // The format is set first because RowWidth() and g_RowCount, read below, depend on it.
        UseFormat(rowFormat);
        const int contacts = RowWidth() / kCellWidth - 1;
        int next = 0;
        for (int row = 0; row < g_RowCount; ++row) {
            for (int cell = 0; cell < contacts; ++cell)
                PutContact(row, cell, kContacts[next++ % (sizeof kContacts / sizeof *kContacts)]);
            char coil[4];
            // Row 12 gives "Q05": 12 % 5 picks Q and 12 % 8 + 1 is 5. The letter, two hex digits
            // and the terminator fill the four bytes exactly.
            std::snprintf(coil, sizeof coil, "%s%.2X", kCoils[row % 5], row % 8 + 1);
            PutCoil(row, kFunctions[row % 4], coil);
            // The last row gets no link, since no row lies below it.
            if (row % 3 == 0 && row + 1 < g_RowCount)
                Link(row, row % contacts);
        }
        for (int line = 0; line < commentLines; ++line)
            m_grid.m_LineFlags[g_RowCount + line] = kCommentLineFlag;
        m_grid.m_nLineCount = g_RowCount + commentLines;
    }
    // Averages over all scans, the first scan included; `scans` is the divisor and must be above
    // zero.
    double MicrosecondsPerScan(int scans)
    {
        m_run.m_bFirstScan = 1;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < scans; ++i) {
            // I01 goes 0, 1, 0, 1 from scan to scan, so its contacts keep changing instead of
            // settling.
            m_run.m_IState[0] = i & 1;
            Scan();
        }
        const auto spent = std::chrono::steady_clock::now() - start;
        return std::chrono::duration<double, std::micro>(spent).count() / scans;
    }
};

// Every function element's coil, every number of each kind.
std::vector<std::string> EveryElementCoil()
{
    std::vector<std::string> coils;
    // The first character is the function cell and the rest the coil text, so 'A' with "S" and 31
    // gives "AS01" to "AS1F". The caller splits the string there again.
    const auto add = [&coils](char prefix, const char* letters, int count) {
        for (int n = 1; n <= count; ++n) {
            char text[16];
            std::snprintf(text, sizeof text, "%c%s%.2X", prefix, letters, n);
            coils.push_back(text);
        }
    };
    const char normal = 7;
    add(normal, "T", 31);
    add(normal, "C", 31);
    add(normal, "R", 31);
    add(normal, "G", 31);
    add('A', "S", 31);
    add('M', "D", 31);
    add('P', "I", 15);
    add('M', "X", 15);
    add('A', "R", 15);
    add('M', "U", 15);
    add(normal, "P", 2);
    add(normal, "L", 8);
    add(normal, "S", 1);
    add('D', "R", 240);
    return coils;
}

TEST_F(ScanBenchmark, DISABLED_OneScanWithEveryFunctionElement)
{
    const std::vector<std::string> coils = EveryElementCoil();
    size_t next = 0;
    // The list has 497 coils, so with 300 rows part 1 takes 300 and part 2 the other 197. Rows
    // past a part's coils keep the ones FillProgram gave them.
    for (int part = 1; next < coils.size(); ++part) {
        FillProgram(0, 500);
        m_grid.InitElementTables();
        const int rows = int(std::min(coils.size() - next, size_t(g_RowCount)));
        for (int row = 0; row < rows; ++row) {
            const std::string& coil = coils[next++];
            PutCoil(row, coil[0], coil.c_str() + 1);
        }
        std::printf("4-cell rows, %d element coils (part %d of every number), 500 comment lines: "
                    "%.1f us per scan (goal: well under 1000 us)\n",
                    rows, part, MicrosecondsPerScan(2000));
    }
}

TEST_F(ScanBenchmark, DISABLED_OneScanOfAFullProgram)
{
    FillProgram(0, 500);
    std::printf("4-cell rows, 300 rows and 500 comment lines: %.1f us per scan (goal: well under 1000 us)\n",
                MicrosecondsPerScan(2000));
    FillProgram(1, 600);
    std::printf("6-cell rows, 200 rows and 600 comment lines: %.1f us per scan (goal: well under 1000 us)\n",
                MicrosecondsPerScan(2000));
}

} // namespace
