#pragma once
// The ladder editor's digit mask rule. Compared with CMaskRule:
// - a digit typed inside the text is followed by a typed point, so that a
//   digit just before the mask's point steps the caret over it;
// - a point typed at a digit position does nothing (no zeros are filled);
// - the mask's literal typed at its own place inside the text is inserted
//   while the text is shorter than the mask, else written over the one there.
// In point-fill form only the literal rule differs from CMaskRule: digits
// and the point type as there, the point filling zeros up to the mask's point.
#include "edits/CMaskRule.h"

#include <memory>

class CLadderMaskRule : public CMaskRule {
public:
    CLadderMaskRule(CValidatingEdit* pEdit, const CString& strMask, BOOL bPointFill = FALSE);

    // Makers for CMaskedEdit: the ladder's masked field and its point-fill field.
    static std::unique_ptr<CMaskRule> Make(CValidatingEdit* pEdit, const CString& strMask);
    static std::unique_ptr<CMaskRule> MakePointFill(CValidatingEdit* pEdit, const CString& strMask);

protected:
    void TypeDigit(UINT nChar, int nStart, int nEnd, int nLength) override;
    void TypePointAtDigitPosition(int nStart) override;
    void TypeOwnLiteral(UINT nChar, int nStart, int nLength) override;

private:
    BOOL m_bPointFill;
};
