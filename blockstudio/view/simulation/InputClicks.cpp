// A click on an input, a key or a marker while the diagram runs switches it
// over: in the simulation at once, on a monitored relay by forcing the
// operand, shown only once the relay took it. A block the shift register or
// a data link set in this cycle takes no click. No click is an edit: no
// undo step, the program stays unmodified.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/simulation/OperandClicks.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

#include <cstdlib>

namespace {

const UINT kSliderCursor = 565;
const UINT kClickCursor = 567;
const int kWideModelFlag = 0x10;
const int kFirstChannelInput = 9;   // I09 is analog channel 1
const int kLastChannelInput = 16;
const float kChannelOnVolts = 9.1f;
const float kChannelOffVolts = 4.99f;
const UINT kToolCommandBase = 1995; // the channels tool's command 1995 + 2n (on) or 1996 + 2n (off)

void ShowCursor(UINT id)
{
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}

int OperandNumber(const CItemBase& block)
{
    return int(std::strtol(block.m_strName.Right(2).c_str(), nullptr, 16));
}

bool IsSwitchedOperand(int type)
{
    return type == BlockType::Input || type == BlockType::XInput || type == BlockType::Marker
        || type == BlockType::NMarker || type == BlockType::ZInput;
}

// The block and its family's state take the new value.
void Switch(CTamblePCView& view, CItemBase& block, int value)
{
    block.m_nPrevValue = block.m_nValue;
    block.m_nValue = value;
    if (int* entry = StatesOfType(view, block.m_nType).Entry(OperandNumber(block)))
        *entry = value;
}

void MonitoringClick(CTamblePCView& view, CItemBase& block)
{
    if (!IsSwitchedOperand(block.m_nType))
        return;
    ShowCursor(kClickCursor);
    if (IsSetOutsideEvaluation(block))
        return;
    const int value = block.m_nValue ? 0 : 1;
    if (!view.ForceOutputCoil(block.m_strName, value))
        return;
    Switch(view, block, value);
    view.RefreshIoStatus();
}

// Inputs I09 on double as analog channels: the channels tool, when open,
// follows the click through its own command for the input.
void FollowInAnalogTool(CTamblePCView& view, int n, int value)
{
    CSimAnalogToolDlg& tool = *view.m_pSimAnalogTool;
    if (!tool.GetSafeHwnd() || n < kFirstChannelInput || n > kLastChannelInput)
        return;
    view.m_fAnalogIn[n - kFirstChannelInput] = value ? kChannelOnVolts : kChannelOffVolts;
    tool.SendMessage(WM_COMMAND, WPARAM(kToolCommandBase + 2 * UINT(n) + (value ? 0 : 1)));
}

bool IsInertInput(const CTamblePCView& view, int n)
{
    const CTamblePCDoc* document = view.GetDocument();
    const bool wide = document && (document->m_nModelFlags & kWideModelFlag);
    return !wide && (n == 7 || n == 8 || n == 11 || n == 12);
}

void SimulationClick(CTamblePCView& view, CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::HighSpeedInput:
        ShowCursor(kSliderCursor);
        return;
    case BlockType::Input:
    case BlockType::XInput:
    case BlockType::Marker:
    case BlockType::NMarker:
    case BlockType::ZInput:
    case BlockType::AqOutput:
    case BlockType::DataRegister:
        break;
    default:
        return;
    }
    ShowCursor(kClickCursor);
    if (IsSetOutsideEvaluation(block))
        return;
    const int n = OperandNumber(block);
    if (block.m_nType == BlockType::Input && IsInertInput(view, n))
        return;
    const int value = block.m_nValue ? 0 : 1;
    if (IsSwitchedOperand(block.m_nType)) {
        Switch(view, block, value);
    } else {
        block.m_nPrevValue = block.m_nValue;
        block.m_nValue = value;
    }
    view.RefreshIoStatus();
    if (block.m_nType == BlockType::Input)
        FollowInAnalogTool(view, n, value);
}

} // namespace

void CTamblePCView::ToggleInputByClick(CPoint client)
{
    const CPoint at = ClientToDiagram(client);
    const int index = m_Items.HitTest(at.x, at.y);
    if (index < 0)
        return;
    CItemBase& block = *m_Items.m_items[size_t(index)];
    if (m_bMonitoring)
        MonitoringClick(*this, block);
    else if (m_bSimulating)
        SimulationClick(*this, block);
    Invalidate(FALSE);
}
