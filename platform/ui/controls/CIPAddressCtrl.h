#pragma once
// An entry for a dotted IPv4 address: typing takes only digits and dots.
// Its window text is the address as typed; IsValidAddress says whether it
// is four numbers of 0-255.
#include "ui/controls/CEdit.h"

class CIPAddressCtrl : public CEdit {
    DECLARE_DYNAMIC(CIPAddressCtrl)
public:
    static constexpr const char* CLASS_NAME = "SYSIPADDRESS32";
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    static BOOL IsValidAddress(const CString& text);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
