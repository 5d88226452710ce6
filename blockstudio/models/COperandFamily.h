#pragma once
// One numbered family of the operand allocation table: which numbers (1 to
// the family's size) are taken, how many are still free, and the operand
// names in number order (empty for the timer, counter, clock and
// comparator families, which have no names).
#include "core/CString.h"
#include "core/Types.h"

#include <vector>

class COperandFamily {
public:
    COperandFamily() = default;
    // A family of `size` free numbers; with a prefix its names are the
    // prefix and the number as two upper-case hexadecimal digits.
    COperandFamily(int size, const char* prefix);

    int GetSize() const { return int(m_used.size()); }
    // Whether number n (from 1) is taken; FALSE outside 1 to the size.
    BOOL IsUsed(int number) const;
    // Sets the flag of number n when it lies in 1 to the size.
    void SetUsed(int number, BOOL used);
    // Position of the name in the names list, -1 when it is not there.
    int FindName(const CString& name) const;
    // The lowest free number, 0 when every number is taken.
    int FindLowestFree() const;

    std::vector<BYTE> m_used;      // 1 = the number is taken
    std::vector<CString> m_names;  // operand names in number order
    int m_nFree = 0;               // numbers not yet taken; may go below 0
};
