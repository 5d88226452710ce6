/*
 * Builds the operand name from either a cell's characters or an element kind. Each route first
 * finds the family letters, with null meaning no operand, and both end in the same formatting
 * step, which gives an empty name for a missing family or a number out of range.
 */
#include "operands/OperandNames.h"
#include "operands/OperandKinds.h"
#include "protocol/HexDigits.h"

#include <cctype>

namespace {

bool IsLetter(char c, char upper) { return c == upper || c == char(std::tolower(upper)); }

// The family letters of a cell by its letter and the character before it;
// nullptr when the cell names no operand.
const char* CellFamily(char before, char letter)
{
    // The character in front decides between a one-letter and a two-letter family: R0A after D is
    // DR0A, but after a blank it is R0A. D and U have no one-letter family, so they need an M
    // before them.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': return "C";
    case 'G': return "G";
    case 'H': return "H";
    case 'L': return "L";
    case 'M': return "M";
    case 'N': return "N";
    case 'P': return "P";
    case 'Q': return "Q";
    case 'T': return "T";
    case 'Y': return "Y";
    case 'Z': return "Z";
    case 'I': return IsLetter(before, 'P') ? "PI" : "I";
    case 'R': return IsLetter(before, 'A') ? "AR" : IsLetter(before, 'D') ? "DR" : "R";
    case 'S': return IsLetter(before, 'A') ? "AS" : "S";
    case 'X': return IsLetter(before, 'M') ? "MX" : "X";
    case 'D': return IsLetter(before, 'M') ? "MD" : nullptr;
    // The switch works on the upper-case form, so the original letter is tested again to keep a
    // lower-case u out.
    case 'U': return letter == 'U' && IsLetter(before, 'M') ? "MU" : nullptr;
    }
    return nullptr;
}

const char* KindFamily(int kind)
{
    switch (kind) {
    case kKindInput: return "I";
    case kKindExtInput: return "X";
    case kKindPanelKey: return "Z";
    case kKindOutput: return "Q";
    case kKindExtOutput: return "Y";
    case kKindMarker: return "M";
    case kKindTimer: return "T";
    case kKindCounter: return "C";
    case kKindClock: return "R";
    case kKindCompare: return "G";
    case kKindHmi: return "H";
    case kKindPwm: return "P";
    case kKindDataLink: return "L";
    case kKindAddSub: return "AS";
    case kKindMulDiv: return "MD";
    case kKindPid: return "PI";
    case kKindMux: return "MX";
    case kKindRamp: return "AR";
    case kKindMarker2: return "N";
    case kKindDataReg: return "DR";
    case kKindShift: return "S";
    case kKindModbus: return "MU";
    }
    // The analog kinds V, A, AT and AQ have no entry above, so they get no name.
    return nullptr;
}

CString OperandName(const char* family, int number)
{
    CString name;
    // A digit that is not hexadecimal arrives here as a negative number.
    if (family && number >= 0 && number <= 0xFF)
        name.Format("%s%.2X", family, number);
    return name;
}

} // namespace

CString OperandNameOfCell(char before, const char* letterAndDigits)
{
    const char* family = CellFamily(before, letterAndDigits[0]);
    if (!family)
        return CString();
    return OperandName(family, HexPairValue(letterAndDigits + 1));
}

CString OperandNameOfKind(int kind, int index)
{
    // The index counts from 0 and the name from 1: index 9 gives 0A and 254 gives FF. Index 255
    // would need a third digit.
    if (index < 0 || index >= 0xFF)
        return CString();
    return OperandName(KindFamily(kind), index + 1);
}
