/*
 * Helpers that turn a scroll message into a channel index and a new value, and put a position on a
 * slider and its spin button. They keep no state; the caller holds the value between messages.
 */
#include "toolwindows/ToolScrolling.h"

#include "ui/CWnd.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

#include <algorithm>
#include <cstdlib>

bool MovesValue(UINT code)
{
    return code == SB_PAGELEFT || code == SB_PAGERIGHT || code == SB_THUMBTRACK;
}

float ScrolledValue(UINT code, float value, float tracked, float step, float low, float high)
{
    switch (code) {
    case SB_PAGELEFT:
        // A step is cut at the bound it moves towards: from 9.5 with step 1 and high 10, a page
        // right gives 10.
        return std::max(value - step, low);
    case SB_PAGERIGHT:
        return std::min(value + step, high);
    case SB_THUMBTRACK:
        return tracked;
    default:
        return value;
    }
}

void ShowPosition(CWnd& dialog, int sliderId, int spinId, int position)
{
    // The cast yields null for a missing control or one of another class, and that control is then
    // skipped.
    if (auto* slider = dynamic_cast<CSliderCtrl*>(dialog.GetDlgItem(sliderId)))
        slider->SetPos(position);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(spinId)))
        spin->SetPos(position);
}

int ScrollSourceId(const CWnd* control)
{
    return control ? control->GetDlgCtrlID() : 0;
}

float ControlNumber(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return float(std::atof(text.c_str()));
}

int ChannelOfControl(const int* ids, int count, int id)
{
    for (int k = 0; k < count; ++k) {
        if (ids[k] == id)
            return k;
    }
    return -1;
}
