/*
 * Reads at most two digits after a prefix: "V123" with prefix length 1 gives 12.
 */
#include "blocks/OperandNumber.h"

#include <cctype>

int OperandNumberInName(const CString& name, int prefixLength)
{
    const int kDigits = 2;
    int number = 0;
    for (int i = prefixLength; i < prefixLength + kDigits && i < name.GetLength(); ++i) {
        // isdigit is undefined for negative char values.
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        if (!std::isdigit(ch))
            break;
        number = number * 10 + (ch - '0');
    }
    return number;
}
