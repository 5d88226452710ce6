#pragma once
// BL block: a truth table of four inputs. It draws as the plain blocks do.
#include "blocks/CItemBase.h"

class CBL : public CItemBase {
public:
    CBL();
    CItemBase* Clone() const override;

    // The output bit for the input values: bit n of the table, n = in1 +
    // 2 x in2 + 4 x in3 + 8 x in4. Inputs other than 0 and 1 can give an n
    // outside the table's 16 bits, which selects nothing: 0.
    int Evaluate(int in1, int in2, int in3, int in4) const;

    int m_nTable;   // bit n is the output for input combination n
};
