/*
 * Walks the given menus, then the toolbars, and collects a line for each fault in a command's
 * string. Menu items pass through CheckItems, which descends into popups, while toolbar buttons go
 * straight to CheckCommand. Both append to one list, so faults keep the order of the walk, and a
 * command used twice is reported twice.
 */
#include "CommandStrings.h"

#include "core/ResMenuTemplate.h"
#include "core/ResToolbar.h"

namespace {

void CheckCommand(const CResourceLibrary& library, const std::string& where, UINT id,
                  std::vector<std::string>& faults)
{
    CString text;
    const int lineBreak = library.LoadString(id, text) ? text.Find('\n') : -1;
    // A failed load and a text without a break both give -1, and 0 means an empty prompt. "Open a
    // file\n" has its break at 11 and length 12, so it passes here but has no tip.
    if (lineBreak <= 0)
        faults.push_back(where + ": command " + std::to_string(id) + " has no prompt");
    else if (lineBreak + 1 >= text.GetLength())
        faults.push_back(where + ": command " + std::to_string(id) + " has no tip");
}

void CheckItems(const CResourceLibrary& library, const std::string& where, const std::vector<ResMenuItem>& items,
                std::vector<std::string>& faults)
{
    for (const ResMenuItem& item : items) {
        if (item.IsPopup())
            CheckItems(library, where, item.children, faults);
        else if (!item.IsSeparator() && item.id != 0)
            CheckCommand(library, where, item.id, faults);
    }
}

} // namespace

std::vector<std::string> CommandsWithoutPromptAndTip(const CResourceLibrary& library, const std::vector<UINT>& menus,
                                                     const std::vector<UINT>& toolbars)
{
    std::vector<std::string> faults;
    for (UINT id : menus) {
        const std::string where = "menu " + std::to_string(id);
        ResMenuTemplate menu;
        if (!menu.Load(id, &library))
            faults.push_back(where + " is missing");
        CheckItems(library, where, menu.m_items, faults);
    }
    for (UINT id : toolbars) {
        const std::string where = "toolbar " + std::to_string(id);
        ResToolbar toolbar;
        if (!toolbar.Load(id, &library))
            faults.push_back(where + " is missing");
        for (UINT command : toolbar.m_buttons) {
            if (command != 0)
                CheckCommand(library, where, command, faults);
        }
    }
    return faults;
}
