#pragma once
// The operand categories of the operand list window, in the order of its
// category choice: each with its comment type code, its operand count, its
// letters and the program cells that mark one of its operands as used.
#include "core/CString.h"

#include <vector>

enum class CoilMark {
    None,        // no coil cell marks the category
    KindLetter,  // a coil whose kind letter (second character) is the category's
    RelayCoil,   // kind letter 'R', first character neither 'A' nor 'D'
    PulseCoil,   // kind letter 'P', third character not 'I'
    SetCoil,     // kind letter 'S', first character not 'A'
    TwoLetters,  // a coil beginning with the category's two letters
};

struct OperandCategory {
    const char* letters;
    int code;
    int rows;
    bool contacts;      // contact cells of its letter mark it
    CoilMark coil;
    bool optionalP;     // listed only on models with P
    bool optionalL;     // listed only on models with L and MU
};

// Every category, in the order of the category choice.
const std::vector<OperandCategory>& OperandCategoryTable();
// The category of a comment type code, or nullptr.
const OperandCategory* FindOperandCategory(int code);
// The code of a category choice text: tested by its first two letters in a
// fixed order (two-letter categories before the one-letter ones they begin
// with); 0 for a text that names no category.
int OperandCategoryCodeFromText(const CString& text);
// The operand name of row `row` (number row + 1): the letters, then two
// upper-case hexadecimal digits.
CString OperandRowName(const OperandCategory& category, int row);

// The grid text as the used marks read it: `rows` program rows of `rowWidth`
// characters, the last cell of each the coil.
struct ProgramCells {
    const char* text;
    int rows;
    int rowWidth;
};

// Which operands of the category the program uses, by row. With
// negatedContacts false a lower-case (negated) contact does not count.
std::vector<bool> UsedOperandRows(const OperandCategory& category, const ProgramCells& cells,
                                  bool negatedContacts = true);
