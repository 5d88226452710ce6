#pragma once
// The three bytes of an operand field of an element parameter record, taken
// out of the record wherever it keeps them (some records spread a field over
// bytes that are not side by side).
#include "core/Types.h"

struct OperandField {
    BYTE b0 = 0;
    BYTE b1 = 0;
    BYTE b2 = 0;
};

inline bool operator==(const OperandField& a, const OperandField& b)
{
    return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2;
}
