// Arming the grid tools from the menus and toolbars, and the right button
// that puts them down again. Every tool command leaves select mode; the
// tools are greyed while the program runs (a tool armed before stays armed).
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/editing/GridTools.h"

#include "rungstudio_edit_ids.h"
#include "ui/CCmdUI.h"

namespace {

// Model code bits of what a relay offers.
const int kPwmBit = 0x04;
const int kDataLinkBit = 0x20;

enum class ToolGate {
    NotRunning,           // greyed while monitoring or simulating
    PwmModel,             // and only on relays with PWM outputs
    DataLinkModel,        // and only on relays with data links
    FullCapacity,         // and not in the small capacity
    DataLinkFullCapacity, // both of the last two
};

struct ToolCommand {
    UINT id;
    int tool;
    ToolGate gate;
};

const ToolCommand kToolCommands[] = {
    {ID_TOOL_I, 1, ToolGate::NotRunning},         {ID_TOOL_X, 2, ToolGate::NotRunning},
    {ID_TOOL_Z, 3, ToolGate::NotRunning},         {ID_TOOL_Q, 4, ToolGate::NotRunning},
    {ID_TOOL_Y, 5, ToolGate::NotRunning},         {ID_TOOL_M, 6, ToolGate::NotRunning},
    {ID_TOOL_T, 7, ToolGate::NotRunning},         {ID_TOOL_C, 8, ToolGate::NotRunning},
    {ID_TOOL_R, 9, ToolGate::NotRunning},         {ID_TOOL_G, 10, ToolGate::NotRunning},
    {ID_TOOL_D, 11, ToolGate::NotRunning},        {ID_TOOL_H, 12, ToolGate::NotRunning},
    {ID_TOOL_P, 13, ToolGate::PwmModel},          {ID_TOOL_L, 14, ToolGate::DataLinkModel},
    {ID_TOOL_WIRE, 15, ToolGate::NotRunning},     {ID_TOOL_VERTICAL_LINK, 16, ToolGate::NotRunning},
    {ID_TOOL_DELETE, 17, ToolGate::NotRunning},   {ID_TOOL_INSERT_ROW, 18, ToolGate::NotRunning},
    {ID_TOOL_COMMENT_LINE, 19, ToolGate::NotRunning},
    {ID_TOOL_AS, 20, ToolGate::FullCapacity},     {ID_TOOL_MD, 21, ToolGate::FullCapacity},
    {ID_TOOL_PI, 22, ToolGate::FullCapacity},     {ID_TOOL_MX, 23, ToolGate::FullCapacity},
    {ID_TOOL_AR, 24, ToolGate::FullCapacity},     {ID_TOOL_N, 26, ToolGate::FullCapacity},
    {ID_TOOL_DR, 31, ToolGate::FullCapacity},     {ID_TOOL_S, 32, ToolGate::FullCapacity},
    {ID_TOOL_MU, 34, ToolGate::DataLinkFullCapacity},
};

const ToolCommand* FindToolCommand(UINT id)
{
    for (const ToolCommand& command : kToolCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace

void CQM5LADDERView::OnToolCommand(UINT nID)
{
    if (const ToolCommand* command = FindToolCommand(nID)) {
        m_bSelectMode = FALSE;
        m_nTool = command->tool;
    }
}

void CQM5LADDERView::OnToolVerticalLink()
{
    OnToolCommand(ID_TOOL_VERTICAL_LINK);
}

// With a block marked the command deletes it at once, never while the
// program runs.
void CQM5LADDERView::OnToolDelete()
{
    if (IsProgramRunning())
        return;
    if (m_bBlockStartSet)
        DeleteMarkedBlock();
    else
        OnToolCommand(ID_TOOL_DELETE);
}

void CQM5LADDERView::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    const ToolCommand* command = FindToolCommand(pCmdUI->m_nID);
    if (!command)
        return;
    const CQM5LADDERDoc* doc = GetDocument();
    const int modelCode = doc ? doc->m_nModelCode : 0;
    BOOL enable = !m_bMonitoring && !m_bSimulating;
    switch (command->gate) {
    case ToolGate::NotRunning:
        break;
    case ToolGate::PwmModel:
        enable = enable && (modelCode & kPwmBit);
        break;
    case ToolGate::DataLinkModel:
        enable = enable && (modelCode & kDataLinkBit);
        break;
    case ToolGate::FullCapacity:
        enable = enable && m_nCapacityMode != 1;
        break;
    case ToolGate::DataLinkFullCapacity:
        enable = enable && (modelCode & kDataLinkBit) && m_nCapacityMode != 1;
        break;
    }
    pCmdUI->Enable(enable);
}

// The right button puts any tool down; the pointer shows select mode at
// once.
void CQM5LADDERView::OnRButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_bPanelMode)
        return;
    m_nTool = GridTool::kNone;
    m_bSelectMode = TRUE;
    ChooseGridCursor(point + GetScrollPosition());
}
