// One simulated evaluation of the arithmetic and control blocks (AS, MD,
// PID, AR, BL): their inputs are read as every rule reads them and handed
// to the block's own rule.
#include "blocks/function/CAR.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CPID.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"

int CBlockEvaluation::EvaluateFunctionBlock(CItemBase& block)
{
    if (!m_EvalIndex.IsBuiltFor(m_View.m_Items, m_View.m_Pins))
        BuildEvaluationIndex();
    const CEvaluationIndex::Entry* entry = m_EvalIndex.Find(block.m_strName);
    // The index finds blocks by name; if the entry belongs to another block of the same name, this
    // one gives 0 and keeps its value.
    if (!entry || entry->item != &block)
        return 0;
    CBlockInputs inputs(m_View, *entry);
    if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&block)) {
        block.m_nValue = arithmetic->Evaluate(inputs.Read(1, 0).now);
    } else if (auto* pid = dynamic_cast<CPID*>(&block)) {
        const Signal enable = inputs.Read(1, 0);
        int error = 0;
        pid->SimulateStep(enable.now, enable.previous, &error);
        // The block's value is the error code from the step, not the controller's output, which
        // GetInputPinValue takes from m_nOutput.
        block.m_nValue = error;
    } else if (auto* ramp = dynamic_cast<CAR*>(&block)) {
        // Separate statements fix the order of the reads; as call arguments their order would be
        // unspecified.
        const Signal in1 = inputs.Read(1, 0);
        const Signal in2 = inputs.Read(2, 0);
        const Signal in3 = inputs.Read(3, 0);
        // Nothing is assigned to m_nValue here, so the return below hands back whatever the block
        // holds after the step.
        ramp->SimulateStep(in1.now, in2.now, in3.now, in1.previous, in3.previous);
    } else if (auto* table = dynamic_cast<CBL*>(&block)) {
        const int in1 = inputs.Read(1, 0).now;
        const int in2 = inputs.Read(2, 0).now;
        const int in3 = inputs.Read(3, 0).now;
        const int in4 = inputs.Read(4, 0).now;
        block.m_nValue = table->Evaluate(in1, in2, in3, in4);
    } else {
        // A block of another class gives 0 with its m_nValue untouched.
        return 0;
    }
    return block.m_nValue;
}
