/*
 * Creates single diagram parts and puts pins and comments straight into the view's lists,
 * bypassing the editor. Each append raises the list's m_nCount with the vector, since the two are
 * separate.
 */
#include "DiagramParts.h"

#include "blocks/BlockTypes.h"
#include "blocks/CSplitBlock.h"
#include "diagram/CCommentList.h"
#include "diagram/CPinList.h"
#include "view/CTamblePCView.h"

CItemBase* NewDiagramBlock(CTamblePCView& view, int type)
{
    CItemBase* block = type == BlockType::SplitPoint ? new CSplitBlock : view.CreateBlock(type);
    view.m_pPendingItem = nullptr;   // the caller places it
    return block;
}

int AppendPin(CPinList& pins, int number, const char* owner, int label, int direction)
{
    CPin pin;
    pin.m_nNumber = number;
    pin.m_strOwner = owner;
    pin.m_strLabel.Format("%d", label);
    pin.m_nDirection = direction;
    pins.m_pins.push_back(pin);
    ++pins.m_nCount;
    return number;
}

CComment& AppendComment(CCommentList& comments, int x, int y, const char* text)
{
    CComment comment;
    comment.m_nX = x;
    comment.m_nY = y;
    comment.m_strText = text;
    comment.m_rcText = CRect(0, 0, 80, 30);
    comments.m_comments.push_back(comment);
    ++comments.m_nCount;
    // The reference points into the vector, so a later append can invalidate it.
    return comments.m_comments.back();
}
