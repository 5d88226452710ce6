#pragma once
// The diagram is held as blocks, as pins that name their feeding block, and
// as wires between pin numbers. Keypad editing changes only the pins, and
// loading, deleting and pin edits can leave wires that no longer match;
// these passes bring the three back into agreement, or test them. They work
// on the diagram of the view they serve.
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"

#include "core/CString.h"
#include "core/Types.h"

#include <set>

class CItemBase;
class CTamblePCView;

class CDiagramPasses {
public:
    explicit CDiagramPasses(CTamblePCView& view);
    CDiagramPasses(const CDiagramPasses&) = delete;
    CDiagramPasses& operator=(const CDiagramPasses&) = delete;

    // Notes the blocks that feed nothing now (outputs, analog outputs,
    // whatever the completeness check let through): the tidy-up after a
    // keypad edit leaves them. Called as Key Pad is entered.
    void KeepIdleBlocksOfNow();
    // After keypad editing: gives high-speed counters and analog comparators
    // their implied sources, makes every block a pin names as its source,
    // removes the blocks that feed nothing (unless they fed nothing when Key
    // Pad was entered), and rebuilds the operand allocation.
    void AddMissingSourceItems();
    // Leaving Key Pad: the pairs of split points that feed nothing go, and
    // with them the blocks the same rule removes, again until none is left,
    // since a pair or block may have been all that another fed. TRUE when
    // anything went.
    BOOL RemoveItemsLeftIdle();
    // Drops wires that contradict the pins' sources and makes the wires the
    // sources ask for.
    void RepairLinks();
    // The diagram is complete enough for the relay or the keypad.
    BOOL CheckInputsConnected();
    bool IsFirstHighSpeedInputFree() const;

private:
    void AddImpliedSource(int pinIndex);
    void AddSourceItem(const CString& name);
    void PruneUnusedItems();
    bool IsItemInUse(const CItemBase& block) const;
    // Some input names the block as its source, fed from any of its outputs.
    bool FeedsSomething(const CString& name) const;
    // Any of the block's outputs takes part in a wire.
    bool HasConnectedOutput(const CString& name) const;
    void RemoveStaleWires();
    void AddMissingWires();
    bool HasWireInto(const CPin& input) const;

    CTamblePCView& m_View;
    CItemList& m_Items;
    CPinList& m_Pins;
    CWireList& m_Wires;
    std::set<CString> m_idleNames;   // the blocks that fed nothing as Key Pad was entered
};
