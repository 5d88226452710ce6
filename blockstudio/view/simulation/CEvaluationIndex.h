#pragma once
// The diagram as the simulation reads it: every block with its list index
// and the places of its input pins in the pin list, found by name without
// walking the lists. Built when a simulation starts and dropped when it
// ends; it holds the blocks and the places of pins, so the values, wires and
// sources it points at are always read as they are now, and it counts as
// built for the lists only while both still have the generations it was
// built from: any block or pin added, removed or replaced since (an undo,
// a Read, a panel edit) makes it stale, whatever the counts.
#include "core/CString.h"
#include "diagram/ListGeneration.h"

#include <string>
#include <unordered_map>
#include <vector>

class CItemBase;
class CItemList;
class CPinList;

class CEvaluationIndex {
public:
    struct Entry {
        CItemBase* item = nullptr;
        int index = 0;                 // in the item list
        int firstInput = -1;           // pin-list index of the block's first input, -1 none
        std::vector<int> inputByLabel; // [label]: pin-list index of that input, -1 none
        bool prepared = false;         // its pre-step has run in this cycle
    };

    void Build(const CItemList& items, const CPinList& pins);
    // Built for these lists as they are now.
    bool IsBuiltFor(const CItemList& items, const CPinList& pins) const;
    // Holds nothing and is built for no lists.
    void Clear();
    // The first block of the name, nullptr when none.
    Entry* Find(const CString& name);
    int Size() const { return int(m_entries.size()); }
    Entry& At(int index) { return m_entries[size_t(index)]; }
    // A new cycle: no pre-step has run in it yet.
    void ClearPrepared();
    int InputPin(const Entry& entry, int label) const;
    // The pin-list index of the last pin with the number, -1 none.
    int PinByNumber(int number) const;

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, int> m_byName;
    std::unordered_map<int, int> m_pinByNumber;
    bool m_bBuilt = false;
    ListGeneration m_nItemGeneration = 0;
    ListGeneration m_nPinGeneration = 0;
    int m_nItemCount = 0;
    int m_nPinCount = 0;
};
