// The palette's tool commands: arming a block, the comment, Connect and
// Cuter tools, and going back to plain selection.
#include "view/CTamblePCView.h"
#include "view/editing/PaletteTools.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include "ui/CCmdUI.h"

namespace {

// Without a document or resource table no number counts as free, so a tool that needs one is
// greyed.
bool HasFreeNumber(const CTamblePCDoc* document, int family)
{
    return document && document->m_pResourceTable
        && document->m_pResourceTable->GetFamily(family).m_nFree > 0;
}

} // namespace

void CTamblePCView::HidePaletteBars()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    // The flags are lowered along with the windows so that both agree, and the layout is
    // recalculated last, when all three bars are already hidden.
    frame->m_bShowBar135 = FALSE;
    frame->m_bShowBar137 = FALSE;
    frame->m_bShowBar139 = FALSE;
    frame->m_wndToolBar135.ShowWindow(SW_HIDE);
    frame->m_wndToolBar137.ShowWindow(SW_HIDE);
    frame->m_wndToolBar139.ShowWindow(SW_HIDE);
    RecalcFrameLayout(*frame);
}

void CTamblePCView::OnBlockTool(UINT nID)
{
    // An ID that is not in the palette leaves the current tool armed.
    if (const PaletteTool* tool = FindPaletteTool(nID)) {
        m_bInsertMode = 1;
        m_nCurTool = tool->type;
    }
}

void CTamblePCView::OnUpdateBlockTool(CCmdUI* pCmdUI)
{
    const PaletteTool* tool = FindPaletteTool(pCmdUI->m_nID);
    if (!tool)
        return;
    const CTamblePCDoc* document = GetDocument();
    // A negative family means the block needs no number. The tests after this one can only take
    // the permission away: with a limit of 10, a limited tool is still offered at 9 function
    // blocks and greyed at 10.
    bool enabled = tool->family < 0 || HasFreeNumber(document, tool->family);
    if (tool->limited)
        enabled = enabled && m_Resources.CountFunctionBlocks() < g_nBlockLimit;
    if (tool->largeModelsOnly)
        enabled = enabled && document && document->m_nModelFamily <= 0;
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(m_nCurTool == tool->type);
}

// Besides disarming the tool, this drops a connection in progress: the next one waits for its
// first pin again, and -1 means that no pin is hovered.
void CTamblePCView::OnSelectTool()
{
    if (m_bSimulating)
        OnSimulator();
    HidePaletteBars();
    m_bAllPaletteBars = 0;
    m_bInsertMode = 0;
    m_bConnecting = 0;
    m_bWaitFirstPin = 1;
    m_nCurTool = BlockType::None;
    m_nHoverPin = -1;
    Redraw(FALSE);
}

void CTamblePCView::OnUpdateSelectTool(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nCurTool == BlockType::None);
}

// Insert mode goes with the tool, so the next press places something rather than selecting.
void CTamblePCView::OnCommentTool()
{
    if (m_bSimulating)
        OnSimulator();
    HidePaletteBars();
    m_nCurTool = BlockType::CommentTool;
    m_bInsertMode = 1;
}

void CTamblePCView::OnUpdateCommentTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring);
    pCmdUI->SetCheck(m_nCurTool == BlockType::CommentTool);
}

void CTamblePCView::OnConnectTool()
{
    if (m_bSimulating)
        OnSimulator();
    HidePaletteBars();
    // Set after any running simulation has been handed to OnSimulator and the palette bars are
    // hidden.
    m_nCurTool = BlockType::ConnectTool;
    m_bInsertMode = 1;
    Redraw(TRUE);
}

void CTamblePCView::OnUpdateConnectTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring);
    pCmdUI->SetCheck(m_nCurTool == BlockType::ConnectTool);
}

// The cutter works on a still diagram: a running simulation stays running
// and the button stays grey while it does.
void CTamblePCView::OnCutterTool()
{
    HidePaletteBars();
    // Unlike the comment and Connect tools, the cutter works with insert mode off, so m_nCurTool
    // alone tells it from plain selection.
    m_bInsertMode = 0;
    m_nCurTool = BlockType::CutterTool;
    Redraw(TRUE);
}

void CTamblePCView::OnUpdateCutterTool(CCmdUI* pCmdUI)
{
    // OnCutterTool does not deal with a running simulation itself, so the button has to be grey
    // during one; with no wires there is nothing to cut.
    pCmdUI->Enable(m_Wires.m_nCount > 0 && !m_bSimulating && !m_bMonitoring);
    pCmdUI->SetCheck(m_nCurTool == BlockType::CutterTool);
}
