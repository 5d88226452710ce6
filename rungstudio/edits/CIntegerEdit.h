#pragma once
// The ladder editor's whole-number field: a number field without decimals
// whose keys (Delete, the arrows) act as in a plain edit; only typed
// characters go through the numeric rule. The element pages read it with
// GetValue.
#include "edits/CNumberEdit.h"

class CIntegerEdit : public CNumberEdit {
    DECLARE_DYNAMIC(CIntegerEdit)
public:
    explicit CIntegerEdit(int wholeDigits);

    // The text read as the C library's atol reads it: leading blanks
    // skipped, up to the first character that is no digit, 0 for none.
    int GetValue() const;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
