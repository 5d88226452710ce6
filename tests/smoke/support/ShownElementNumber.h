#pragma once
// The number the element dialog's shown page offers, as its number list
// shows it.
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CElementPageDlg.h"
#include "rungstudio_ids.h"

#include <string>

inline std::string ShownElementNumber(CCoilParamDlg& dialog)
{
    CElementPageDlg* page = dialog.PageOfKind(dialog.m_nKind);
    CWnd* number = page ? page->GetDlgItem(IDC_ELEMENT_NUMBER) : nullptr;
    return number ? number->GetWindowText().c_str() : "";
}
