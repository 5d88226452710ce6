#pragma once
// The inputs of one block as its simulation rule reads them, by pin label
// or as the block's first input. A wired input reads the value of the block
// that feeds it (cut to an integer) and its pin's value of the previous
// cycle; an unwired one reads the rule's default for both. Every read is
// kept as the pin's value of this cycle, for the next cycle's edges.
#include "view/simulation/CEvaluationIndex.h"

class CPin;
class CItemBase;
class CTamblePCView;

struct Signal {
    int now;
    int previous;
};

class CBlockInputs {
public:
    CBlockInputs(CTamblePCView& view, const CEvaluationIndex::Entry& entry);

    Signal Read(int label, int unwired);
    Signal ReadFirst(int unwired);
    // A wire feeds the input.
    bool IsConnected(int label);
    CItemBase& Block() const { return *m_entry.item; }
    CTamblePCView& View() const { return m_view; }

private:
    CPin* PinAt(int pinIndex) const;
    Signal ReadPin(CPin* pin, int unwired);

    CTamblePCView& m_view;
    const CEvaluationIndex::Entry& m_entry;
};
