#pragma once
// The standard numeric entry field of the parameter dialogs: an edit that
// keeps its text in the form of a digit mask ("##.##", "####"...). Text set
// by program or pasted is cut back to that form.
#include "edits/CMaskRule.h"
#include "edits/CValidatingEdit.h"

class CMaskedEdit : public CValidatingEdit {
    DECLARE_DYNAMIC(CMaskedEdit)
public:
    explicit CMaskedEdit(const CString& strMask = CString());

    CString GetValidText() override;

    CMaskRule m_rule;

protected:
    CMaskedEdit(const CString& strMask, BOOL bHexDigits);

    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
