// Cut, Copy, Paste and Paste Here of the diagram: the selection goes into
// the process-wide clipboard, and a paste inserts a renamed copy of it.
#include "view/CTamblePCView.h"
#include "view/editing/CPasteJob.h"
#include "view/editing/ClipboardBuffer.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

#include <cstring>

namespace {

const int kPasteStep = 50;

// The pins of a copied block come without their links: a wire comes back
// only when it was copied itself.
void CopyPinsOf(const CPinList& pins, const CString& owner)
{
    for (int i = 0; i < WalkCount(pins); ++i) {
        CPin pin = pins.m_pins[size_t(i)];
        if (pin.m_strOwner != owner)
            continue;
        pin.m_bConnected = 0;
        pin.m_strSource.Empty();
        pin.m_nSourcePin = 0;
        pin.m_nLinkCount = 0;
        g_ClipPins.push_back(pin);
    }
}

} // namespace

// Each part of the buffer is replaced, also by an empty part. The lists
// are walked rather than their counts trusted.
void CTamblePCView::CopySelection(BOOL copyCharacters)
{
    g_ClipItems.clear();
    g_ClipPins.clear();
    if (!m_SelItems.empty()) {
        if (copyCharacters)
            std::memcpy(g_ClipCharPoints, m_CharPoints, sizeof g_ClipCharPoints);
        g_bClipHasContent = 1;
    }
    for (int index : m_SelItems) {
        if (index < 0 || index >= WalkCount(m_Items))
            continue;
        const CItemBase& block = *m_Items.m_items[size_t(index)];
        g_ClipItems.emplace_back(block.Clone());
        CopyPinsOf(m_Pins, block.m_strName);
    }
    g_ClipComments.clear();
    for (int index : m_SelComments) {
        if (index >= 0 && index < m_Comments.m_nCount && size_t(index) < m_Comments.m_comments.size())
            g_ClipComments.push_back(m_Comments.m_comments[size_t(index)]);
    }
    g_ClipWires.clear();
    for (int index : m_SelWires) {
        if (index >= 0 && index < WalkCount(m_Wires))
            g_ClipWires.push_back(m_Wires.m_wires[size_t(index)]);
    }
    if (!m_SelComments.empty() || !m_SelWires.empty())
        g_bClipHasContent = 1;
    RebuildClipKeepLists();
}

void CTamblePCView::OnEditCopy()
{
    CopySelection(TRUE);
}

// Cut keeps the characters of the last Copy.
void CTamblePCView::OnEditCut()
{
    CopySelection(FALSE);
    DeleteSelection();
    SaveUndoState();
    GetDocument()->SetModifiedFlag(TRUE);
    Redraw(TRUE);
}

void CTamblePCView::OnEditPaste()
{
    OffsetClipboard(kPasteStep, kPasteStep, m_nPageCellWidth, m_nPageCellHeight);
    ClearSelection();
    CPasteJob(*this).Run(true);
}

// The clipboard's top-left corner goes to where the context menu was
// opened; the program's own user characters stay as they are.
void CTamblePCView::OnPasteHere()
{
    if (g_ClipItems.empty() && g_ClipComments.empty())
        return;
    const CPoint corner = ClipboardTopLeft();
    OffsetClipboard(m_ptContextMenu.x - corner.x, m_ptContextMenu.y - corner.y, m_nPageCellWidth,
                    m_nPageCellHeight);
    ClearSelection();
    CPasteJob(*this).Run(false);
}

void CTamblePCView::OnUpdateEditCutCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDiagramEditable() && m_bHasSelection);
}

void CTamblePCView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDiagramEditable() && g_bClipHasContent);
}

void CTamblePCView::OnUpdatePasteHere(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(g_bClipHasContent && !m_bSimulating && !m_bMonitoring);
}
