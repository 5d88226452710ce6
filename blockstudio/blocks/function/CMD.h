#pragma once
// MD block: multiplies two values and divides by a third (V1 x V2 / V3, the
// quotient cut toward zero).
#include "blocks/function/CArithmeticBlock.h"

class CMD : public CArithmeticBlock {
    DECLARE_SERIAL(CMD)

public:
    CMD();
    CItemBase* Clone() const override;

private:
    // None for a divisor of 0.
    std::optional<int64_t> Compute() const override;
    UINT NumberCaptionId() const override;
    SymbolSet Symbols() const override;
};
