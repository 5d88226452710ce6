#pragma once
// What the page tests do with a page's controls: choose a list entry as
// the user does (the selection, then its notice), type over an edit's
// text, read texts and states.
#include "backend/headless/CHeadlessBackend.h"
#include "ui/CWnd.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <string>

namespace page_input {

inline CComboBox& Combo(CWnd& page, int id)
{
    return static_cast<CComboBox&>(*page.GetDlgItem(id));
}

inline void Choose(CWnd& page, int listId, int entry)
{
    CComboBox& list = Combo(page, listId);
    list.SetCurSel(entry);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
}

inline void TypeOver(CWnd& page, int editId, const char* text)
{
    CEdit& edit = static_cast<CEdit&>(*page.GetDlgItem(editId));
    edit.SetFocus();
    edit.SetSel(0, -1);
    CHeadlessBackend::TypeText(&edit, text);
}

inline CString Text(CWnd& page, int id)
{
    return page.GetDlgItem(id)->GetWindowText();
}

inline bool Enabled(CWnd& page, int id)
{
    return page.GetDlgItem(id)->IsWindowEnabled();
}

// The entries of a list, separated by blanks.
inline std::string Items(CWnd& page, int listId)
{
    CComboBox& list = Combo(page, listId);
    std::string items;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString item;
        list.GetLBText(i, item);
        items += std::string(i ? " " : "") + item.c_str();
    }
    return items;
}

// A key pressed while the control has the focus, as the event loop
// delivers it.
inline void PressKey(CWnd& page, int id, UINT key)
{
    CWnd* control = page.GetDlgItem(id);
    control->SetFocus();
    CHeadlessBackend::PressKey(control, key);
}

} // namespace page_input
