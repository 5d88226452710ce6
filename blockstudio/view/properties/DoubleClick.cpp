// The user's ways into what lies on the diagram: a double click opens a
// block's parameters or a comment's text, and Properties the parameter
// list of the selected blocks.
#include "view/CTamblePCView.h"
#include "view/properties/CPopupEntryDlg.h"
#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/paramlist/CParamListDlg.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

namespace {

// Input blocks take their values from the simulation's own clicks while
// it runs; their dialogs stay closed.
bool IsSimulatedInput(int type)
{
    switch (type) {
    case BlockType::Input:
    case BlockType::AnalogInput:
    case BlockType::HighSpeedInput:
    case BlockType::XInput:
    case BlockType::ZInput:
    case BlockType::VInput:
    case BlockType::AtInput: return true;
    default: return false;
    }
}

} // namespace

void CTamblePCView::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_bKeyPadMode || m_bMonitoring || m_nCurTool == BlockType::CutterTool)
        return;
    const CPoint diagram = ClientToDiagram(point);
    ClearSelection();
    m_nHoverItem = -1;
    const int item = m_Items.HitTest(diagram.x, diagram.y);
    if (item >= 0)
        SelectBlockAt(item);
    const int comment = m_Comments.HitTest(diagram.x, diagram.y);
    if (comment >= 0)
        SelectCommentAt(comment);
    Redraw(FALSE);
    m_ptEntryDialog = point;
    ClientToScreen(&m_ptEntryDialog);
    if (comment >= 0)
        EditCommentText();
    else if (item >= 0 && !(m_bSimulating && IsSimulatedInput(m_Items.m_items[size_t(item)]->m_nType)))
        EditBlockProperties(item);
}

void CTamblePCView::EditCommentText()
{
    if (m_SelComments.empty())
        return;
    CComment& comment = m_Comments.m_comments[size_t(m_SelComments.front())];
    CPopupEntryDlg dialog;
    dialog.SetPosition(m_ptEntryDialog);
    dialog.m_strText = comment.m_strText;
    if (dialog.DoModal() != IDOK || dialog.m_strText == comment.m_strText)
        return;
    comment.m_strText = dialog.m_strText;
    BlockProperties::RecordEdit(*this);
}

void CTamblePCView::OnProperties()
{
    CParamListDlg dialog;
    dialog.m_bSelectionOnly = 1;
    dialog.m_pModel = GetDocument()->m_pModel.get();
    dialog.m_pView = this;
    dialog.m_editBlock = [this](int item) { EditBlockProperties(item); };
    dialog.DoModal();
}

void CTamblePCView::OnUpdateProperties(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_SelItems.empty() && !m_bMonitoring);
}
