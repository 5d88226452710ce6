/*
 * Answers questions from one fixed table of operand categories: which category a code or choice
 * text means, how an operand is named, and which operands a program uses. The used marks come from
 * a scan of the grid text in four-character cells. Contact cells are matched by their first
 * letter, the coil cell that ends the row by the category's CoilMark rule. The two hexadecimal
 * digits of a matching cell become a zero-based row, and a number outside the category's row count
 * is dropped.
 */
#include "dialogs/operands/OperandCategories.h"

#include "protocol/HexDigits.h"

#include <cctype>
#include <cstring>

namespace {

const char kTimerPulsePrefix = 'P';
const int kCellChars = 4;

} // namespace

const std::vector<OperandCategory>& OperandCategoryTable()
{
    // Built once and never changed, so the pointers FindOperandCategory returns stay valid while
    // the program runs.
    static const std::vector<OperandCategory> table = {
        {"I", 1, 12, true, CoilMark::None, false, false},
        {"X", 2, 12, true, CoilMark::None, false, false},
        {"Z", 3, 4, true, CoilMark::None, false, false},
        {"Q", 4, 8, true, CoilMark::KindLetter, false, false},
        {"Y", 5, 12, true, CoilMark::KindLetter, false, false},
        {"M", 6, 63, true, CoilMark::KindLetter, false, false},
        {"N", 7, 63, true, CoilMark::KindLetter, false, false},
        {"T", 8, 31, true, CoilMark::KindLetter, false, false},
        {"C", 9, 31, true, CoilMark::KindLetter, false, false},
        {"R", 10, 31, true, CoilMark::RelayCoil, false, false},
        {"G", 11, 31, true, CoilMark::KindLetter, false, false},
        {"H", 12, 31, false, CoilMark::KindLetter, false, false},
        {"P", 13, 2, false, CoilMark::PulseCoil, true, false},
        {"L", 14, 8, false, CoilMark::KindLetter, false, true},
        {"AS", 20, 31, false, CoilMark::TwoLetters, false, false},
        {"MD", 21, 31, false, CoilMark::TwoLetters, false, false},
        {"PI", 22, 15, false, CoilMark::TwoLetters, false, false},
        {"MX", 23, 15, false, CoilMark::TwoLetters, false, false},
        {"AR", 24, 15, false, CoilMark::TwoLetters, false, false},
        {"DR", 26, 240, false, CoilMark::TwoLetters, false, false},
        {"S", 25, 1, false, CoilMark::SetCoil, false, false},
        {"MU", 27, 15, false, CoilMark::TwoLetters, false, true},
        {"AT", 28, 4, false, CoilMark::None, false, false},
        {"AQ", 29, 4, false, CoilMark::None, false, false},
        {"A", 30, 8, false, CoilMark::None, false, false},
        {"V", 31, 8, false, CoilMark::None, false, false},
    };
    return table;
}

const OperandCategory* FindOperandCategory(int code)
{
    for (const OperandCategory& category : OperandCategoryTable())
        if (category.code == code)
            return &category;
    return nullptr;
}

int OperandCategoryCodeFromText(const CString& text)
{
    // Two-letter names first, then any other A, then the one-letter names
    // that begin a two-letter one.
    static const struct {
        const char* prefix;
        int code;
    } kByText[] = {
        {"AS", 20}, {"MD", 21}, {"PI", 22}, {"MX", 23}, {"AR", 24}, {"DR", 26}, {"AT", 28}, {"AQ", 29},
        {"A", 30},  {"V", 31},  {"H", 12},  {"P", 13},  {"L", 14},  {"S", 25},  {"MU", 27},
    };
    const std::string name = std::string(text).substr(0, 2);
    // The first match wins, so "A" must stay behind the longer A names: "AT" gives 28, "A" with
    // some other letter 30. A lone "M" does not match "MD", because both letters are compared.
    for (const auto& entry : kByText)
        if (name.compare(0, std::strlen(entry.prefix), entry.prefix) == 0)
            return entry.code;
    // The remaining names must be equal as a whole, so "M" gives 6 here; an empty text equals none
    // and gives 0.
    for (const OperandCategory& category : OperandCategoryTable())
        if (name == category.letters)
            return category.code;
    return 0;
}

CString OperandRowName(const OperandCategory& category, int row)
{
    CString name;
    // Row 9 of M becomes "M0A", row 239 of DR "DRF0".
    name.Format("%s%.2X", category.letters, row + 1);
    return name;
}

namespace {

// The row of an operand number written as two hexadecimal digits, or -1.
int RowOfDigits(const char* digits, int rows)
{
    const int high = HexDigitValue(digits[0]);
    const int low = HexDigitValue(digits[1]);
    if (high < 0 || low < 0)
        return -1;
    // "1F" gives 1 * 16 + 15 - 1 = 30, the last of 31 rows; "00" gives -1, which the range test
    // refuses.
    const int row = high * 16 + low - 1;
    return row >= 0 && row < rows ? row : -1;
}

bool CoilMarks(const OperandCategory& category, const char* coil)
{
    const char letter = category.letters[0];
    switch (category.coil) {
    case CoilMark::None:
        return false;
    case CoilMark::KindLetter:
        return coil[1] == letter;
    case CoilMark::RelayCoil:
        // AR and DR coils also have R as their second character; without the exclusions they would
        // mark R operands.
        return coil[1] == 'R' && coil[0] != 'A' && coil[0] != 'D';
    case CoilMark::PulseCoil:
        return coil[1] == 'P' && coil[2] != 'I';
    case CoilMark::SetCoil:
        return coil[1] == 'S' && coil[0] != 'A';
    case CoilMark::TwoLetters:
        return coil[0] == category.letters[0] && coil[1] == category.letters[1];
    }
    return false;
}

void Mark(std::vector<bool>& used, int row)
{
    // Covers both the -1 of RowOfDigits and the row after the last timer.
    if (row >= 0 && row < int(used.size()))
        used[row] = true;
}

} // namespace

std::vector<bool> UsedOperandRows(const OperandCategory& category, const ProgramCells& cells,
                                  bool negatedContacts)
{
    std::vector<bool> used(category.rows, false);
    // A row width of 32 gives 32 / 4 - 1 = 7 contact cells, with the coil at character 28.
    const int contactCells = cells.rowWidth / kCellChars - 1;
    const char upper = category.letters[0];
    const char lower = char(std::tolower(static_cast<unsigned char>(upper)));
    for (int r = 0; r < cells.rows; ++r) {
        const char* row = cells.text + r * cells.rowWidth;
        if (category.contacts)
            for (int k = 0; k < contactCells; ++k) {
                const char* contact = row + k * kCellChars;
                if (contact[0] == upper || (negatedContacts && contact[0] == lower))
                    Mark(used, RowOfDigits(contact + 1, category.rows));
            }
        const char* coil = row + contactCells * kCellChars;
        // The row's contacts are already marked by now; only its coil is passed over.
        if (!CoilMarks(category, coil))
            continue;
        // The coil "PT05" gives row 4, and the pulse rule below adds row 5; for "PT1F" it asks for
        // row 31, which Mark drops.
        const int marked = RowOfDigits(coil + 2, category.rows);
        Mark(used, marked);
        // A pulse timer takes the next timer as well.
        if (marked >= 0 && category.code == 8 && coil[0] == kTimerPulsePrefix)
            Mark(used, marked + 1);
    }
    return used;
}
