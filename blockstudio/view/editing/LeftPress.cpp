// The left press on the diagram: the press point in diagram units, the page
// under it in the status bar, then the armed tool's press. The press never
// captures the mouse and never scrolls; the move and the release finish
// what it starts.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHSInput.h"
#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "document/CTamblePCDoc.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

namespace {

const int kPagePane = 5;
const UINT kSliderCursor = 565;
const UINT kClickCursor = 567;

// Blocks whose value a click changes: while simulating, and while
// monitoring a relay (which cannot take analog values from the view).
bool TakesClickWhileSimulating(int type)
{
    switch (type) {
    case BlockType::Input: case BlockType::XInput: case BlockType::Marker: case BlockType::NMarker:
    case BlockType::ZInput: case BlockType::AtInput: case BlockType::AqOutput:
        return true;
    default:
        return false;
    }
}

bool TakesClickWhileMonitoring(int type)
{
    return type != BlockType::AtInput && type != BlockType::AqOutput && TakesClickWhileSimulating(type);
}

void ShowCursor(UINT id)
{
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}

} // namespace

void CTamblePCView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The front panel takes its own presses on the panel picture.
    if (m_bKeyPadMode)
        Panel().PanelLButtonDown(nFlags, point);
    else
        DiagramLButtonDown(nFlags, point);
}

void CTamblePCView::DiagramLButtonDown(UINT, CPoint point)
{
    m_ptDownDiagram = ClientToDiagram(point);
    ShowPageUnder(point + GetScrollPosition());
    // While a program runs only its input blocks react, on the release.
    if (m_bSimulating || m_bMonitoring) {
        RunModePress(point);
        return;
    }
    if (EditPress(point))
        CollapseBand(point);
}

void CTamblePCView::RunModePress(CPoint point)
{
    const int item = m_Items.HitTest(m_ptDownDiagram.x, m_ptDownDiagram.y);
    if (item < 0) {
        if (m_bSimulating)
            CloseValueSlider();
        return;
    }
    CItemBase& block = *m_Items.m_items[size_t(item)];
    const int type = block.m_nType;
    if (m_bSimulating && type == BlockType::HighSpeedInput) {
        GetDocument()->SetModifiedFlag(TRUE);
        ShowCursor(kSliderCursor);
        const auto* fast = dynamic_cast<const CHSInput*>(&block);
        OpenValueSlider(item, CVSliderDlg::kWholeMode, fast ? float(fast->m_nFrequency) : 0.0f, point);
    } else if (m_bSimulating && type == BlockType::VInput) {
        // The slider sets the volts of the V block's analog channel.
        const int channel = int(ParseHex(block.m_strName.Right(2)));
        const bool known = channel >= 1 && channel <= kAnalogChannels;
        OpenValueSlider(item, CVSliderDlg::kDecimalMode, known ? m_fAnalogIn[channel - 1] : 0.0f, point);
    } else if (m_bSimulating ? TakesClickWhileSimulating(type) : TakesClickWhileMonitoring(type)) {
        ShowCursor(kClickCursor);
    }
}

BOOL CTamblePCView::EditPress(CPoint point)
{
    if (m_bInsertMode) {
        if (m_nCurTool == BlockType::CommentTool)
            return PlaceCommentAt(point);
        if (m_nCurTool == BlockType::ConnectTool)
            return ConnectPress(point);
        return PlacingPress(m_ptDownDiagram);
    }
    if (m_nCurTool == BlockType::CutterTool)
        CutterPress(m_ptDownDiagram);
    else
        SelectionPress(m_ptDownDiagram, point + GetScrollPosition());
    return TRUE;
}

void CTamblePCView::ShowPageUnder(CPoint logical)
{
    CRect client;
    GetClientRect(&client);
    const CPoint offset = GetSheetOffset(CSize(client.Width(), client.Height()));
    const float cellWidth = float(m_nPageCellWidth) * m_fZoom;
    const float cellHeight = float(m_nPageCellHeight) * m_fZoom;
    for (int r = 0; r < m_nPagesDown; ++r) {
        for (int c = 0; c < m_nPagesAcross; ++c) {
            const bool inRow = float(offset.y) + float(r) * cellHeight < float(logical.y)
                && float(logical.y) < float(offset.y) + float(r + 1) * cellHeight;
            const bool inColumn = float(offset.x) + float(c) * cellWidth < float(logical.x)
                && float(logical.x) < float(offset.x) + float(c + 1) * cellWidth;
            if (!inRow || !inColumn)
                continue;
            CString text;
            text.Format("%d-%c", r + 1, 'A' + c);
            if (CMainFrame* main = GetMainFrame())
                main->SetStatusText(kPagePane, text);
            return;
        }
    }
}

void CTamblePCView::CollapseBand(CPoint client)
{
    m_ptBandStart = CPoint(client.x, client.y + GetScrollPosition().y);
    m_ptBandEnd = client;
}
