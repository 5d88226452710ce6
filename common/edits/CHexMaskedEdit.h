#pragma once
// A masked edit whose digit positions take hexadecimal digits (0-9, A-F,
// a-f, in the case typed). Redisplay and paste keep the hexadecimal digits.
// A text set with SetWindowText stays as it is set: its owner sets the mask
// first and then the text ("%.2X" or "%.4X").
#include "edits/CMaskedEdit.h"

class CHexMaskedEdit : public CMaskedEdit {
    DECLARE_DYNAMIC(CHexMaskedEdit)
public:
    explicit CHexMaskedEdit(const CString& strMask = CString());

protected:
    LRESULT OnSetTextAsIs(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// The value of a hexadecimal text, case ignored; a character that is no
// hexadecimal digit counts as -1 at its place. The empty text gives 0.
int HexTextValue(CString strText);
