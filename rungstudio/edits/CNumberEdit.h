#pragma once
// A decimal number field of the ladder editor: at most a given number of
// whole digits and of decimals, typed through the ladder's numeric rule.
// Text set by program or pasted is cut back to a valid number.
#include "edits/CLadderNumericRule.h"
#include "edits/CValidatingEdit.h"

class CNumberEdit : public CValidatingEdit {
    DECLARE_DYNAMIC(CNumberEdit)
public:
    CNumberEdit(int wholeDigits, int decimals);

    CString GetValidText() override;

    CLadderNumericRule m_rule;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
