/*
 * Narrows an edit to IPv4 text: unwanted characters are dropped before CEdit's default processing
 * sees them, while the finished text is judged separately by IsValidAddress.
 */
#include "ui/controls/CIPAddressCtrl.h"

#include <arpa/inet.h>

IMPLEMENT_DYNAMIC(CIPAddressCtrl, CEdit)

namespace {
bool IsAddressCharacter(UINT ch)
{
    // Codes below 0x20 pass so that Backspace (0x08) and the Ctrl+letter characters still reach
    // CEdit.
    return (ch >= '0' && ch <= '9') || ch == '.' || ch < 0x20;
}
} // namespace

BOOL CIPAddressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(CLASS_NAME, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CIPAddressCtrl::IsValidAddress(const CString& text)
{
    in_addr address {};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

LRESULT CIPAddressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR && !IsAddressCharacter(UINT(wParam)))
        return 0;
    return CEdit::DefWindowProc(message, wParam, lParam);
}
