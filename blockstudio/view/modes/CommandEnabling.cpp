// Commands handled elsewhere (the application, the frames, the transfers,
// other dialogs) that the view enables by its run modes: one rule per
// command id, looked up by the one update handler they share.
#include "view/CTamblePCView.h"

#include "fbd_app_ids.h"

#include "ui/CCmdUI.h"

namespace {

using Rule = bool (*)(const CTamblePCView& view);

bool NoRunMode(const CTamblePCView& v) { return !v.m_bMonitoring && !v.m_bSimulating; }
bool NotMonitoring(const CTamblePCView& v) { return !v.m_bMonitoring; }
bool NoTransfer(const CTamblePCView& v) { return !v.m_bMonitoring && !v.m_bReading && !v.m_bWriting; }
bool LinkedNoTransfer(const CTamblePCView& v) { return v.m_bLinked && NoTransfer(v); }
bool DiagramShown(const CTamblePCView& v) { return NoRunMode(v) && !v.m_bKeyPadMode; }
bool ParametersListed(const CTamblePCView& v)
{
    return !v.m_bMonitoring && !v.m_Items.m_items.empty() && !v.m_bKeyPadMode;
}

struct CommandRule {
    UINT id;
    Rule enabled;
};

const CommandRule kRules[] = {
    {ID_FILE_PRINT, DiagramShown},
    {ID_FILE_PRINT_PREVIEW, DiagramShown},
    {ID_EDIT_SELECT_ALL, DiagramShown},
    {ID_LINK_COM_PORT, NotMonitoring},
    {ID_TITLE_BLOCK, NoRunMode},
    {ID_FILE_CLOSE_ALL, NoRunMode},
    {ID_FILE_OPEN, NoRunMode},
    {ID_FILE_NEW_FBD, NoRunMode},
    {ID_WRITE, LinkedNoTransfer},
    {ID_READ, LinkedNoTransfer},
    {ID_PARAMETERS_LIST, ParametersListed},
    {ID_SET_ANALOG, NoRunMode},
    {ID_TABLE_EDITOR, NoTransfer},
};

} // namespace

void CTamblePCView::OnUpdateByRunMode(CCmdUI* pCmdUI)
{
    for (const CommandRule& rule : kRules) {
        if (rule.id == pCmdUI->m_nID) {
            pCmdUI->Enable(rule.enabled(*this));
            return;
        }
    }
}
