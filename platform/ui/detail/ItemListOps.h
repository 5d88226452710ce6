#pragma once
// The item operations list boxes, combo boxes and tab controls share.
#include "ui/detail/WindowState.h"

enum : int {
    LB_ERR = -1,
    CB_ERR = -1,
};

namespace ItemListOps {
// Index of the new item; `sorted` keeps the texts in case-blind order.
int Add(ItemListState& items, const CString& text, BOOL sorted);
// Index of the new item (-1 appends); LB_ERR when the index is out of range.
int Insert(ItemListState& items, int index, const CString& text);
// Items left, or LB_ERR.
int Delete(ItemListState& items, int index);
void Reset(ItemListState& items);
BOOL IsValid(const ItemListState& items, int index);
// First item after `startAfter` (wrapping round) whose text equals (or,
// with `prefixOnly`, begins with) `text`, case-blind; LB_ERR when none.
int Find(const ItemListState& items, int startAfter, const CString& text, BOOL prefixOnly);
} // namespace ItemListOps
