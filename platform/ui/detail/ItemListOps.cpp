/*
 * Edits and searches the item state of a list, whose texts, data and selection flags are parallel
 * vectors sharing one index. Insert and Delete change the three together and shift the current
 * item so that it stays on the same text; Add picks a position and leaves the rest to Insert.
 */
#include "ui/detail/ItemListOps.h"

#include <strings.h>

namespace ItemListOps {

BOOL IsValid(const ItemListState& items, int index)
{
    return index >= 0 && index < int(items.texts.size());
}

int Insert(ItemListState& items, int index, const CString& text)
{
    const int count = int(items.texts.size());
    if (index < 0)
        index = count;
    if (index > count)
        return LB_ERR;
    items.texts.insert(items.texts.begin() + index, text);
    items.data.insert(items.data.begin() + index, 0);
    items.selected.insert(items.selected.begin() + index, FALSE);
    // With current at 1, inserting at 0 makes it 2, the same text as before; -1 (none) is below
    // every valid index and stays.
    if (items.current >= index)
        ++items.current;
    return index;
}

int Add(ItemListState& items, const CString& text, BOOL sorted)
{
    int index = int(items.texts.size());
    if (sorted) {
        index = 0;
        // Passing over equal texts puts a new duplicate after those already there.
        while (index < int(items.texts.size()) && items.texts[size_t(index)].CompareNoCase(text) <= 0)
            ++index;
    }
    return Insert(items, index, text);
}

int Delete(ItemListState& items, int index)
{
    if (!IsValid(items, index))
        return LB_ERR;
    items.texts.erase(items.texts.begin() + index);
    items.data.erase(items.data.begin() + index);
    items.selected.erase(items.selected.begin() + index);
    if (items.current == index)
        items.current = -1;
    else if (items.current > index)
        --items.current;
    return int(items.texts.size());
}

void Reset(ItemListState& items)
{
    items = ItemListState();
}

int Find(const ItemListState& items, int startAfter, const CString& text, BOOL prefixOnly)
{
    const int count = int(items.texts.size());
    for (int step = 1; step <= count; ++step) {
        // With 3 items and startAfter 1 the steps visit 2, 0, 1, so the start item is tried last.
        const int index = ((startAfter < 0 ? -1 : startAfter) + step) % count;
        const CString& item = items.texts[size_t(index)];
        const BOOL match = prefixOnly
            ? strncasecmp(item, text, size_t(text.GetLength())) == 0
            : item.CompareNoCase(text) == 0;
        if (match)
            return index;
    }
    return LB_ERR;
}

} // namespace ItemListOps
