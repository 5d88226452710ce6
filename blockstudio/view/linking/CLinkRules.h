#pragma once
// The rules a new or moved wire must pass, read off the diagram's blocks and
// pins: directions, the one source of an input, the 1 kHz input and the
// high-speed counters, analog sources, pins a mode leaves without function,
// loops of switching signals, and the signal kinds of the blocks that mix
// switching and analog signals. Changes nothing of the diagram.
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"

#include "core/CString.h"
#include "core/Types.h"

#include <set>

class CLinkRules {
public:
    CLinkRules(const CItemList& items, const CPinList& pins) : m_Items(items), m_Pins(pins) {}

    // Whether a wire may join pin a, where the link starts, and pin b (either
    // may be the output). bMoveEnd: an end of an existing wire is being
    // moved; bTargetEnd: that end is the wire's target. Sets m_bLinkLoop to
    // 1 when the link would close a loop, else 0; changes nothing else.
    BOOL CheckLink(const CPin& a, const CPin& b, BOOL bMoveEnd, BOOL bTargetEnd);
    // The signal-kind rules of the blocks that mix switching and analog
    // pins, with the types and modes of the two pins' blocks.
    BOOL LinkKindRules(const CPin& a, const CPin& b, int typeA, int typeB, int modeA, int modeB,
                       BOOL bMoveEnd, BOOL bTargetEnd);
    // The pin, of a block of the type and mode, carries an analog value; or
    // is an analog pin that can still take a wire.
    BOOL IsAnalogPin(const CPin& pin, int type, int mode);
    BOOL IsFreeAnalogPin(const CPin& pin, int type, int mode);
    // Walking upstream from the block on the output side of the pair through
    // the switching inputs of function blocks, the block named target is
    // reached. Ends on any diagram, also one that already holds a loop.
    BOOL FindLoop(const CPin& a, const CPin& b, const CString& target);
    int m_bLinkLoop = 0;       // the last refused link would have closed a loop

private:
    BOOL FindLoopFrom(const CPin& a, const CPin& b, const CString& target,
                      std::set<CString>& entered);
    BOOL FindLoopThroughSource(const CPin& input, const CString& target,
                               std::set<CString>& entered);

    const CItemList& m_Items;
    const CPinList& m_Pins;
};
