/*
 * Finds a command's handler by walking the chain of message maps from the object's own class to
 * its bases, and runs it through the entry's thunk. OnCmdMsg turns an id and code into a message
 * kind, FindMessageEntry picks the first entry that matches, and CallMessageEntry runs it.
 */
#include "ui/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The null thunk ends the table: the search loop reads entries until it meets one.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

static BOOL EntryTakes(const MessageMapEntry& entry, UINT message, int code, UINT id)
{
    if (entry.message != message)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
        return entry.code == code && id >= entry.idFirst && id <= entry.idLast;
    // The code is not compared: an entry for ids 100 to 110 takes 105 with any code.
    case MM_UPDATE_COMMAND_UI:
        return id >= entry.idFirst && id <= entry.idLast;
    case MM_REFLECTED_NOTIFY:
    case MM_REFLECTED_COMMAND:
        return entry.code == code;
    default:
        return TRUE;
    }
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message, int code, UINT id) const
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->baseMap ? map->baseMap() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->thunk; ++entry) {
            if (EntryTakes(*entry, message, code, id))
                return entry;
        }
    }
    return nullptr;
}

LRESULT CCmdTarget::CallMessageEntry(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageCall call{message, wParam, lParam, 0};
    entry.thunk(this, call);
    return call.result;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    const UINT kind = nCode == CN_UPDATE_COMMAND_UI ? UINT(MM_UPDATE_COMMAND_UI) : UINT(WM_COMMAND);
    const MessageMapEntry* entry = FindMessageEntry(kind, nCode, nID);
    if (!entry)
        return FALSE;
    // A query runs nothing yet still answers TRUE, which CCmdUI::DoUpdate relies on.
    if (!pHandlerInfo)
        CallMessageEntry(*entry, kind, WPARAM(nID), reinterpret_cast<LPARAM>(pExtra));
    return TRUE;
}
