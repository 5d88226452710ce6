#pragma once
// The evaluation of the diagram's blocks while simulating: the signal and
// number an input receives, the data registers, each block evaluated by the
// rule of its kind at most once per cycle with the blocks feeding it first,
// and the index of the diagram that evaluation finds blocks and pins by.
// Reads and writes the program through the view it simulates.
#include "view/simulation/CEvaluationIndex.h"

#include "core/CString.h"
#include "core/Types.h"

class CItemBase;
class CTamblePCView;

class CBlockEvaluation {
public:
    explicit CBlockEvaluation(CTamblePCView& view) : m_View(view) {}
    CBlockEvaluation(const CBlockEvaluation&) = delete;
    CBlockEvaluation& operator=(const CBlockEvaluation&) = delete;

    // The block has an input with the number and something feeds it (the
    // PWM blocks P01 and P02 also when nothing does).
    BOOL GetInputPinBit(CString name, int pin);
    // The number arriving at that input (analog values in hundredths,
    // clamped to 9999 or 999999 by the digit width 4 or 6 where the source
    // can exceed it); -1 when the pin is missing, unfed or its source has no
    // number.
    int GetInputPinValue(CString name, int pin, int width);
    // Data register n: a DR block of that number, else DR201-DR240 of the
    // program's table, else 0.
    int GetDataRegisterValue(int number);
    // The block's value after this cycle's evaluation (each block once per
    // cycle; a name of no block gives 0). A block reached again while it is
    // being evaluated, through a loop of wires, answers its stored value.
    float EvaluateBlock(CString name);
    // The value an input fed by the named block reads: outputs and markers
    // give their stored value without evaluation, other blocks evaluate.
    float GetSourceValue(CString name);
    // The pre-step of the block at the item-list index, before its rule.
    void PrepareBlockInputs(int index);
    // Indexes the diagram for evaluation; the Simulator command calls it
    // when a run starts. Evaluation rebuilds a stale index by itself.
    void BuildEvaluationIndex();
    // The run has ended: the index goes, and lookups walk the lists again.
    void DropEvaluationIndex() { m_EvalIndex.Clear(); }
    // Starts a cycle: every block may be evaluated and prepared once more.
    void BeginEvaluationCycle();
    // One evaluation of an AS, MD, PID, AR or BL block: its inputs are read
    // by label as every rule reads them (0 when not connected, else the
    // source's value, evaluated first), the block's rule is applied, and
    // the result, its output bit, is stored as the block's value and
    // returned. Blocks of other types give 0 and are left alone.
    int EvaluateFunctionBlock(CItemBase& block);
    int m_nSelectorDrIndex = -1;       // the DR block the last pre-step saw
    CEvaluationIndex m_EvalIndex;

private:
    CTamblePCView& m_View;
};
