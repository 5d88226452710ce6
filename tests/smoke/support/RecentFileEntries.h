#pragma once
// The recent-file items of a frame's File menu as the menu shows them, from
// the first on: the items whose command ids lie in [firstId, lastId].
#include "ui/CMenu.h"
#include "ui/CWnd.h"

#include <string>
#include <vector>

inline std::vector<std::string> RecentFileEntries(CWnd& frame, UINT firstId, UINT lastId)
{
    std::vector<std::string> entries;
    CMenu* bar = frame.GetMenu();
    CMenu* file = bar ? bar->GetSubMenu(0) : nullptr;
    if (!file)
        return entries;
    for (const CMenu::Item& item : file->GetItems()) {
        if (!item.popup && item.id >= firstId && item.id <= lastId)
            entries.push_back(item.text.str());
    }
    return entries;
}
