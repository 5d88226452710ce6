// One simulated evaluation of the arithmetic and control blocks (AS, MD,
// PID, AR, BL): their inputs are read off the pin list and handed to the
// block's own rule.
#include "blocks/function/CAR.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CPID.h"
#include "view/CTamblePCView.h"

namespace {

struct InputValue {
    int now;
    int previous;   // at the previous evaluation
};

// The value on input k of the block. An input without a wire reads 0; a
// wired one reads the value of the block that feeds it, which the
// simulation has evaluated before this one, and keeps it as its current
// value. The previous value is the one the pin kept from the last cycle.
InputValue ReadInput(CTamblePCView& view, const CItemBase& block, int k)
{
    CString label;
    label.Format("%d", k);
    CPin* pin = view.m_Pins.FindInputPin(block.m_strName, label);
    if (!pin || !pin->m_bConnected)
        return {0, 0};
    const CItemBase* source = view.m_Items.FindByName(pin->m_strSource);
    pin->m_nValue = source ? source->m_nValue : 0;
    return {pin->m_nValue, pin->m_nPrevValue};
}

} // namespace

int CTamblePCView::EvaluateFunctionBlock(CItemBase& block)
{
    if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&block)) {
        block.m_nValue = arithmetic->Evaluate(ReadInput(*this, block, 1).now);
    } else if (auto* pid = dynamic_cast<CPID*>(&block)) {
        const InputValue enable = ReadInput(*this, block, 1);
        int error = 0;
        pid->SimulateStep(enable.now, enable.previous, &error);
        block.m_nValue = error;
    } else if (auto* ramp = dynamic_cast<CAR*>(&block)) {
        const InputValue in1 = ReadInput(*this, block, 1);
        const InputValue in2 = ReadInput(*this, block, 2);
        const InputValue in3 = ReadInput(*this, block, 3);
        ramp->SimulateStep(in1.now, in2.now, in3.now, in1.previous, in3.previous);
    } else if (auto* table = dynamic_cast<CBL*>(&block)) {
        block.m_nValue = table->Evaluate(ReadInput(*this, block, 1).now,
                                         ReadInput(*this, block, 2).now,
                                         ReadInput(*this, block, 3).now,
                                         ReadInput(*this, block, 4).now);
    } else {
        return 0;
    }
    return block.m_nValue;
}
