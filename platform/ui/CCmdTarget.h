#pragma once
// Base of every object that receives commands: windows, documents, the
// application. Commands (menu items, toolbar buttons, accelerators, control
// notifications) find their handler through the object's message map; a
// frame passes a command along the route view -> document -> child frame ->
// main frame -> application by overriding OnCmdMsg.
#include "core/CObject.h"
#include "ui/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs the handler of command `nID` for `nCode` (CN_COMMAND, a control
    // notification code, or CN_UPDATE_COMMAND_UI with the CCmdUI in
    // `pExtra`). With `pHandlerInfo` set nothing runs: the answer only tells
    // whether a handler exists. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

protected:
    // The first entry of this object's maps (own class first) that takes the
    // message kind, code and id; nullptr when none does.
    const MessageMapEntry* FindMessageEntry(UINT message, int code, UINT id) const;
    // Runs an entry with the message's parameters; returns its result.
    LRESULT CallMessageEntry(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam);
};
