#pragma once
// An edit that holds one rule of each kind and picks the rule in force from
// the mask it is given: no "#" gives free text of at most the mask's length,
// "##/##/####" a date, a number mask ("###.#", "#,###", "T ####") the
// numeric rule, any other mask the digit mask rule.
#include "edits/CAlphanumericRule.h"
#include "edits/CDateTimeRule.h"
#include "edits/CMaskRule.h"
#include "edits/CNumericRule.h"
#include "edits/CValidatingEdit.h"

class CMultiMaskEdit : public CValidatingEdit {
    DECLARE_DYNAMIC(CMultiMaskEdit)
public:
    CMultiMaskEdit();

    CString GetValidText() override;
    void SetMask(const CString& strMask);

    CAlphanumericRule m_alphanumericRule;
    CNumericRule m_numericRule;
    CMaskRule m_maskRule;
    CDateTimeRule m_dateTimeRule;
    CEditRule* m_pActiveRule;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnRulePaste(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsNumberMask(const CString& strMask) const;
};
