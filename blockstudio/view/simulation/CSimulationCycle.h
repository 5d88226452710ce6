#pragma once
// One cycle of the simulation and what it runs besides the blocks' own
// evaluation: the order the blocks are evaluated in, the shift registers'
// outputs, the data links' copies, the split points' values and the input
// stimulus rules. Works on the program of the view it simulates.
#include <deque>

class CTamblePCView;

class CSimulationCycle {
public:
    explicit CSimulationCycle(CTamblePCView& view) : m_View(view) {}
    CSimulationCycle(const CSimulationCycle&) = delete;
    CSimulationCycle& operator=(const CSimulationCycle&) = delete;

    // One cycle, the tick of timer 1: pre-pass, evaluation in the order of
    // m_EvalOrder, wire states, the clock registers, the marker selector,
    // the output tables and the stimulus rules.
    void RunSimulationCycle();
    // The blocks a cycle evaluates, in order: markers M and N, outputs Q
    // and Y by number, then the other blocks (once per output that drives
    // no wire; HMI, PWM, shift and data-link blocks once).
    void BuildEvaluationOrder();
    // Starts the delay of every stimulus rule whose trigger outputs have
    // just reached their levels, against the output states before the cycle.
    void CheckStimulusRules(const int previousQ[8], const int previousY[12]);
    // The tick of rule n's delay: sets the rule's target input.
    void ApplyStimulusRule(int n);
    // While the first shift register block is on, the output at the ring
    // position is on and the rest of its run off; the evaluation leaves
    // those blocks in this cycle.
    void ApplyShiftOutputs();
    // The enabled data-link blocks in list order: senders copy their
    // operands into the link table, receivers (not while monitoring) take
    // theirs from it.
    void CopyDataLinks();
    void SendLinkBits(int tableStart, int family, int first, int count);
    void ReceiveLinkBits(int tableStart, int family, int first, int count);
    // Split points take the value of the block feeding them: a monitored
    // relay reports no split points.
    void CopyConnectorValues();
    std::deque<int> m_EvalOrder;       // item-list indexes, in evaluation order

private:
    CTamblePCView& m_View;
};
