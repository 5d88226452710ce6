#pragma once
// The diagram as the simulation reads it: every block with its list index
// and the places of its input pins in the pin list, found by name without
// walking the lists. Built when a simulation starts (the diagram cannot be
// edited while it runs); it holds positions only, so the values, wires and
// sources it points at are always read as they are now.
#include "core/CString.h"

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
    // Built for lists of these sizes: a block or pin added or removed since
    // makes it stale.
    bool IsBuiltFor(const CItemList& items, const CPinList& pins) const;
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
    int m_nItemCount = 0;
    int m_nPinCount = 0;
};
