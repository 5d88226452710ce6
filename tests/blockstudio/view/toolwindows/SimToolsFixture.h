#pragma once
// A new program being simulated in the started application, and the
// gestures a user makes on a tool window: typing a value into an edit,
// moving a slider or a spin button.
#include "blockstudio/support/SimulatedProgramFixture.h"

#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"
#include "ui/CDialog.h"

class SimToolsFixture : public SimulatedProgramFixture {
protected:
    void SetFlags(int flags) { m_view->GetDocument()->m_nModelFlags = flags; }

    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // What typing a value into the edit gives its owner: the new text and
    // the change notification.
    static void Type(CWnd& dialog, int id, const char* text) { dialog.SetDlgItemText(id, text); }
    static void Slide(CWnd& dialog, int id, UINT code, int position = 0)
    {
        dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(code, position),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }
    static void Spin(CWnd& dialog, int id, int position)
    {
        dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }
    static int Position(CWnd& dialog, int id);

    CCmdUI Update(UINT id)
    {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_view, FALSE);
        return state;
    }
    int Register(int n) const { return m_view->m_nDeviceData[n - 201]; }
};
