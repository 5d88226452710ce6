#pragma once
// The recent-file items of a frame's File menu as the menu shows them, from
// the first on: the items whose command ids lie in [firstId, lastId], up to
// the first the open menu does not show whole on the screen (its text cut
// short at the menu's edge, say); and one of them chosen with real clicks.
#include "ShownWindowAction.h"
#include "SmokeWalkNotes.h"

#include "ui/CMenu.h"
#include "ui/CWnd.h"

#include "backend/wx/WxAutomation.h"

#include <functional>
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
        if (item.popup || item.id < firstId || item.id > lastId)
            continue;
        // Named without its mnemonic mark, as the native menu names it.
        if (!WxIsMenuItemShownWhole(&frame, "File", item.text.str().substr(1).c_str()))
            break;
        entries.push_back(item.text.str());
    }
    return entries;
}

// The File menu opened by a click on its title, its recent-file items read
// as RecentFileEntries reads them, a picture kept, and the menu closed with
// Escape.
std::vector<std::string> RecentFileEntriesOnOpeningMenu(CWnd& frame, UINT firstId, UINT lastId, SmokeWalkNotes& notes,
                                                        const char* picture);

// Chooses the recent-file item `index` (0 the newest) as a user does: the
// File menu's title clicked, the items read as the open menu shows them
// (into `shown`, with a picture, the first time) and the item clicked,
// named as shown without its mnemonic mark. `chosen` is the effect the step
// sees of it (the program opened, say). The item is clicked again while
// the menu stays open after the click (the click came before the menu took
// it), each time said on the standard error. TRUE once `chosen` holds;
// FALSE, said too, when the menu shows no such item, the menu took the
// click with no effect in time, or the tries ran out.
BOOL ChooseRecentFile(CWnd& frame, UINT firstId, UINT lastId, size_t index, std::vector<std::string>& shown,
                      SmokeWalkNotes& notes, const char* picture, const std::function<bool()>& chosen);
