#pragma once
// AS block: adds two values and subtracts a third (V1 + V2 - V3).
#include "blocks/function/CArithmeticBlock.h"

class CAS : public CArithmeticBlock {
    DECLARE_SERIAL(CAS)

public:
    CAS();
    CItemBase* Clone() const override;

private:
    std::optional<int64_t> Compute() const override;
    UINT NumberCaptionId() const override;
    SymbolSet Symbols() const override;
};
