/*
 * Walks the item and pin lists once and turns them into lookup tables, so that evaluation can go
 * from a block's name to its entry and from an input label to a pin. Blocks are entered first,
 * because each input pin is then attached to its owner by name. The tables hold list positions and
 * block pointers, so callers check IsBuiltFor before a lookup and build again when the lists have
 * changed.
 */
#include "view/simulation/CEvaluationIndex.h"

#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A pin label is its number in decimal; anything else is no input number.
int LabelNumber(const CString& label)
{
    char* end = nullptr;
    const long value = std::strtol(label.c_str(), &end, 10);
    // "3" gives 3, while "3a" and an empty label give -1. The limit of 64 also bounds the size of
    // inputByLabel.
    if (end == label.c_str() || *end != '\0' || value < 0 || value > 64)
        return -1;
    return int(value);
}

} // namespace

void CEvaluationIndex::Build(const CItemList& items, const CPinList& pins)
{
    Clear();
    // The list's count and its storage may differ; the smaller one keeps the loops inside both.
    const int itemCount = std::min<int>(items.m_nCount, int(items.m_items.size()));
    const int pinCount = std::min<int>(pins.m_nCount, int(pins.m_pins.size()));
    m_entries.resize(size_t(itemCount));
    for (int i = 0; i < itemCount; ++i) {
        m_entries[size_t(i)].item = items.m_items[size_t(i)];
        m_entries[size_t(i)].index = i;
        // emplace does not overwrite, so the first of several blocks with the same name is the one
        // found.
        m_byName.emplace(items.m_items[size_t(i)]->m_strName.str(), i);
    }
    for (int p = 0; p < pinCount; ++p) {
        const CPin& pin = pins.m_pins[size_t(p)];
        // Done before the direction test, so output pins can be found by number too.
        m_pinByNumber[pin.m_nNumber] = p;
        if (pin.m_nDirection != 0)
            continue;
        const auto owner = m_byName.find(pin.m_strOwner.str());
        if (owner == m_byName.end())
            continue;
        Entry& entry = m_entries[size_t(owner->second)];
        // Set before the label is parsed, so an input whose label is no number can still be the
        // first input.
        if (entry.firstInput < 0)
            entry.firstInput = p;
        const int label = LabelNumber(pin.m_strLabel);
        if (label < 0)
            continue;
        // Gaps are filled with -1: a block with only labels 1 and 3 has -1 at 0 and 2.
        if (entry.inputByLabel.size() <= size_t(label))
            entry.inputByLabel.resize(size_t(label) + 1, -1);
        entry.inputByLabel[size_t(label)] = p;   // the last pin of a label counts
    }
    m_bBuilt = true;
    m_nItemGeneration = items.Generation();
    m_nPinGeneration = pins.Generation();
    m_nItemCount = items.m_nCount;
    m_nPinCount = pins.m_nCount;
}

// The counts are compared as well, for a list whose entries were changed
// around its operations.
bool CEvaluationIndex::IsBuiltFor(const CItemList& items, const CPinList& pins) const
{
    return m_bBuilt && m_nItemGeneration == items.Generation() && m_nPinGeneration == pins.Generation()
        && m_nItemCount == items.m_nCount && m_nPinCount == pins.m_nCount;
}

void CEvaluationIndex::Clear()
{
    m_entries.clear();
    m_byName.clear();
    m_pinByNumber.clear();
    m_bBuilt = false;
}

CEvaluationIndex::Entry* CEvaluationIndex::Find(const CString& name)
{
    const auto found = m_byName.find(name.str());
    // Points into m_entries, so it is good only until the next Build or Clear.
    return found == m_byName.end() ? nullptr : &m_entries[size_t(found->second)];
}

int CEvaluationIndex::InputPin(const Entry& entry, int label) const
{
    if (label < 0 || size_t(label) >= entry.inputByLabel.size())
        return -1;
    return entry.inputByLabel[size_t(label)];
}

void CEvaluationIndex::ClearPrepared()
{
    for (Entry& entry : m_entries)
        entry.prepared = false;
}

int CEvaluationIndex::PinByNumber(int number) const
{
    const auto found = m_pinByNumber.find(number);
    return found == m_pinByNumber.end() ? -1 : found->second;
}
