#pragma once
// Shift register S: drives a run of consecutive bit operands of one family.
#include "blocks/CItemBase.h"

class CShift : public CItemBase {
    DECLARE_SERIAL(CShift)

public:
    CShift();
    CItemBase* Clone() const override;

    int m_nFamily;   // operand family of the bits: 0 Q, 1 Y, 2 M, 3 N
    int m_nBits;     // number of bits, that is of operands driven
    int m_nFirst;    // number of the first operand; the run ends at m_nFirst + m_nBits - 1
};
