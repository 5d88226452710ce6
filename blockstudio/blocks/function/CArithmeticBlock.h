#pragma once
// What the AS and MD blocks share: three operands, a result kept in the
// 16-bit analog range, a block number, and a summary of them below the
// symbol. The two differ in the operation, the caption of the number and
// the symbol.
#include "blocks/CItemBase.h"

#include <cstdint>
#include <optional>

class CArithmeticBlock : public CItemBase {
public:
    // Both rebuild the summary of number, result and operands into
    // m_strExtra and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // One evaluation in simulation; gives the output bit. With the enable
    // input off the bit is 0 and the result stays. Else the result is the
    // operation's value cut to -32768..32767, and the bit is 1 when it had
    // to be cut or when the operation has no value (the result then stays).
    int Evaluate(int enable);

    int m_nV1;
    int m_nV2;
    int m_nV3;
    int m_nResult;
    int m_nNumber;   // AS or MD number, from 1

protected:
    explicit CArithmeticBlock(int operandDefault);

    // The clone with this block's operands, result and number.
    template <class Block>
    Block* CloneArithmetic() const
    {
        Block* copy = NewCopy<Block>();
        copy->m_nV1 = m_nV1;
        copy->m_nV2 = m_nV2;
        copy->m_nV3 = m_nV3;
        copy->m_nResult = m_nResult;
        copy->m_nNumber = m_nNumber;
        return copy;
    }

private:
    // The operation on the operands; none when it is undefined.
    virtual std::optional<int64_t> Compute() const = 0;
    virtual UINT NumberCaptionId() const = 0;
    virtual SymbolSet Symbols() const = 0;

    BlockLook BuildLook();
};
