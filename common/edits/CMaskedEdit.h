#pragma once
// The standard numeric entry field of the parameter dialogs: an edit that
// keeps its text in the form of a digit mask ("##.##", "####"...). Text set
// by program or pasted is cut back to that form.
//
// What a typed character does is the rule's: a field is made with the
// plain CMaskRule unless its maker names a rule derived from it (the ladder
// editor's fields type differently).
#include "edits/CMaskRule.h"
#include "edits/CValidatingEdit.h"

#include <memory>

class CMaskedEdit : public CValidatingEdit {
    DECLARE_DYNAMIC(CMaskedEdit)
public:
    using RuleMaker = std::unique_ptr<CMaskRule> (*)(CValidatingEdit* pEdit, const CString& strMask);

    // A null maker gives the plain CMaskRule.
    explicit CMaskedEdit(const CString& strMask = CString(), RuleMaker makeRule = nullptr);

    CString GetValidText() override;

private:
    std::unique_ptr<CMaskRule> m_pRule;

public:
    CMaskRule& m_rule;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
