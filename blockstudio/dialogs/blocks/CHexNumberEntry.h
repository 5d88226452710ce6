#pragma once
// The family number edit of the numbered block dialogs: one or two
// hexadecimal digits, shown in upper case, at most the dialog's bound (the
// model's count of that family). Anything else puts the previous text back
// with the whole text selected. At OK a "0" or "00" becomes "01".
#include "dialogs/blocks/CCheckedEntry.h"
#include "protocol/HexDigits.h"

class CDialog;

class CHexNumberEntry : public CCheckedEntry {
public:
    explicit CHexNumberEntry(int nIDC) : CCheckedEntry(nIDC) {}

    void SetBound(int nBound) { m_nBound = nBound; }
    // Whether the text is a number this entry takes while typing (0
    // included).
    static bool IsNumberText(const CString& text, int nBound);
    // At OK: shows "01" for a zero number and answers the number.
    int Confirm(CWnd* pDialog);
    // Puts the focus on the edit with its whole text selected.
    void FocusAll(CDialog* pDialog) const;

protected:
    CString Normalise(const CString& text) const override;
    bool IsAcceptable(const CString& text) const override { return IsNumberText(text, m_nBound); }
    // Two of the widest hexadecimal digit.
    CString WidestText() const override { return CString(kWidestHexDigit, 2); }
    bool SelectAllOnRefusal() const override { return true; }

private:
    int m_nBound = 0xFF;
};
