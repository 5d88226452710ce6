/*
 * Setters record a value and raise its changed flag; DoUpdate clears the flags, asks the target
 * for an update handler, and otherwise goes by whether a command handler exists.
 */
#include "ui/CCmdUI.h"
#include "ui/CCmdTarget.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    m_bRadio = FALSE;
    m_bCheckChanged = TRUE;
}

void CCmdUI::SetRadio(BOOL bOn)
{
    m_nCheck = bOn ? 1 : 0;
    m_bRadio = TRUE;
    m_bCheckChanged = TRUE;
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText;
    m_bTextChanged = TRUE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    m_bCheckChanged = FALSE;
    m_bTextChanged = FALSE;
    if (target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr))
        return TRUE;
    // Its address is passed as pHandlerInfo, so CCmdTarget::OnCmdMsg looks without running the
    // command.
    BOOL handlerQuery = TRUE;
    const BOOL hasHandler = target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &handlerQuery);
    if (hasHandler || bDisableIfNoHandler)
        Enable(hasHandler);
    return FALSE;
}
