#include "TabOrderWalk.h"
#include "ModalAnswers.h"

#include "backend/wx/WxAutomation.h"
#include "ui/controls/CStringListCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Keys typed into an entry field until one changes what it holds: digits
// (a number field refuses one past its family's count, or one that leaves
// its text as it was), then Backspace, which empties the selected text.
const UINT kTypedKeys[] = {'7', '2', VK_BACK};

// The stop with that id: the dialog's own control, else a control of a page
// it shows.
CWnd* FindStop(CWnd& parent, int id)
{
    for (CWnd* child : parent.GetChildren()) {
        if (!child->IsWindowVisible())
            continue;
        if (child->GetDlgCtrlID() == id && child->m_hWnd->className != "#32770")
            return child;
        if (CWnd* inner = FindStop(*child, id))
            return inner;
    }
    return nullptr;
}

int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

CString TextAfterKey(CWnd& control, UINT key)
{
    WxPressKey(key);
    WxSettle();
    return control.GetWindowText();
}

// Typing into the control that has the focus reaches it: an entry field
// changes its text; a list moves its selection a line and back (or, with
// none, takes one). Other controls (and a field only shown) take no typing.
BOOL TypedIntoIsStored(CWnd& control)
{
    if (control.m_hWnd->className == "EDIT" && !(control.GetStyle() & ES_READONLY)) {
        const CString before = control.GetWindowText();
        for (UINT key : kTypedKeys) {
            if (TextAfterKey(control, key) != before)
                return TRUE;
        }
        return FALSE;
    }
    auto* list = dynamic_cast<CStringListCtrl*>(&control);
    if (!list || list->GetCount() < 2)
        return TRUE;
    const int before = list->GetCurSel();
    const BOOL down = before < list->GetCount() - 1;
    WxPressKey(down ? VK_DOWN : VK_UP);
    WxSettle();
    const int moved = list->GetCurSel();
    if (before < 0)
        return moved >= 0;
    WxPressKey(down ? VK_UP : VK_DOWN);
    WxSettle();
    return moved == before + (down ? 1 : -1) && list->GetCurSel() == before;
}
}  // namespace

TabWalkSight WalkTabStops(CDialog& dialog, const std::vector<int>& stops, const TabWalkEnding& ending,
                          CLaterAction& later, const TabWalkPicture& onTheWay)
{
    TabWalkSight sight;
    CWnd* first = stops.empty() ? nullptr : FindStop(dialog, stops.front());
    if (first) {
        first->SetFocus();
        WxSettle();
        for (size_t i = 0; i < stops.size(); ++i) {
            WxPressKey(VK_TAB);
            WxSettle();
            sight.forward.push_back(FocusedId());
            if (onTheWay.file && FocusedId() == onTheWay.stop && sight.pictures.empty())
                SaveScreen(onTheWay.file, sight.pictures);
            CWnd* focus = CWnd::GetFocus();
            if (focus && !TypedIntoIsStored(*focus))
                sight.untyped.push_back(focus->GetDlgCtrlID());
        }
        for (size_t i = 0; i < stops.size(); ++i) {
            WxPressKey(VK_TAB, WX_KEY_SHIFT);
            WxSettle();
            sight.backward.push_back(FocusedId());
        }
    }
    if (ending.answer)
        ending.answer(later);
    for (const WalkKey& key : ending.keys) {
        WxPressKey(key.key, key.modifiers);
        WxSettle();
    }
    // The dialog object lives on until this step returns: its modal loop
    // ends only then.
    if (!dialog.ContinueModal()) {
        sight.ended = dialog.GetModalResult();
        return sight;
    }
    std::vector<std::string> pictures;
    ClickModalDialogButton(UINT(ending.button), nullptr, pictures);
    return sight;
}

void ExpectTabWalk(const char* dialog, const std::vector<int>& stops, const std::vector<int>& refusing,
                   const TabWalkEnding& ending, const TabWalkSight& sight)
{
    std::vector<int> forward(stops);
    std::rotate(forward.begin(), forward.begin() + (forward.empty() ? 0 : 1), forward.end());
    const std::vector<int> backward(stops.rbegin(), stops.rend());
    EXPECT_EQ(sight.forward, forward) << dialog << ": Tab";
    EXPECT_EQ(sight.backward, backward) << dialog << ": Shift+Tab";
    EXPECT_EQ(sight.untyped, refusing) << dialog << ": typed into";
    EXPECT_EQ(sight.ended, ending.button) << dialog << ": the ending's keys end it as the button " << ending.button
                                          << " does";
    EXPECT_TRUE(sight.fitFaults.empty()) << FaultLines(sight.fitFaults);
}
