#pragma once
// The column header of a report list, as callers ask about it.
#include "core/Types.h"

class CListCtrl;

class CHeaderCtrl {
public:
    explicit CHeaderCtrl(const CListCtrl* list) : m_pList(list) {}
    int GetItemCount() const;

private:
    const CListCtrl* m_pList;
};
