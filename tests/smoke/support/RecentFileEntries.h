#pragma once
// The recent-file items of a frame's File menu as the menu shows them, from
// the first on: the items whose command ids lie in [firstId, lastId], each
// as long as the open menu shows it on the screen; and one of them chosen
// with real clicks.
#include "ShownWindowAction.h"
#include "SmokeWalkNotes.h"

#include "ui/CMenu.h"
#include "ui/CWnd.h"

#include "backend/wx/WxAutomation.h"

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
        if (!WxIsMenuItemOnScreen(&frame, "File", item.text.str().substr(1).c_str()))
            break;
        entries.push_back(item.text.str());
    }
    return entries;
}

// One step of choosing the recent-file item `index` (0 the newest) as a
// user does, two steps a try: an even `tryStep` clicks the File menu's
// title, the odd one after it reads the items as the menu shows them once
// it is open (into `shown`, with a picture, the first time) and clicks the
// item, named as shown without its mnemonic mark. The caller tries again while the choice
// took no effect (the click came before the menu was on the screen).
inline void ChooseRecentFileStep(CWnd& frame, int tryStep, UINT firstId, UINT lastId, size_t index,
                                 std::vector<std::string>& shown, SmokeWalkNotes& notes, const char* picture)
{
    if (tryStep % 2 == 0) {
        notes.Note(WxClickMenuTitle(&frame, "File"));
        return;
    }
    WaitForProgram([&frame] { return WxIsMenuShown(&frame, "File") != FALSE; });
    if (shown.empty()) {
        shown = RecentFileEntries(frame, firstId, lastId);
        notes.Stage(picture);
    }
    const std::string entry = shown.size() > index ? shown[index] : std::string();
    notes.Note(!entry.empty() && WxClickMenuItem(&frame, "File", entry.substr(1).c_str()));
}
