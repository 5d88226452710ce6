/*
 * Varies CMaskRule by a flag: without point fill, a digit typed inside the text is followed by a
 * point, and a point typed at a digit position is ignored; with it, both act as in the base.
 */
#include "edits/CLadderMaskRule.h"
#include "edits/CValidatingEdit.h"

CLadderMaskRule::CLadderMaskRule(CValidatingEdit* pEdit, const CString& strMask, BOOL bPointFill)
    : CMaskRule(pEdit, strMask), m_bPointFill(bPointFill)
{
}

std::unique_ptr<CMaskRule> CLadderMaskRule::Make(CValidatingEdit* pEdit, const CString& strMask)
{
    return std::make_unique<CLadderMaskRule>(pEdit, strMask);
}

std::unique_ptr<CMaskRule> CLadderMaskRule::MakePointFill(CValidatingEdit* pEdit, const CString& strMask)
{
    return std::make_unique<CLadderMaskRule>(pEdit, strMask, TRUE);
}

void CLadderMaskRule::TypeDigit(UINT nChar, int nStart, int nEnd, int nLength)
{
    CMaskRule::TypeDigit(nChar, nStart, nEnd, nLength);
    // Both values are from before the digit: at 1 of 3 the point follows, at 3 of 3 it does not.
    if (!m_bPointFill && nStart < nLength)
        SendChar('.');
}

void CLadderMaskRule::TypePointAtDigitPosition(int nStart)
{
    if (m_bPointFill)
        CMaskRule::TypePointAtDigitPosition(nStart);
}

void CLadderMaskRule::TypeOwnLiteral(UINT nChar, int nStart, int nLength)
{
    if (!EditAcceptsChar(nChar))
        return;
    if (nStart >= nLength) {
        CallDefault();
    } else if (nLength < m_strMask.GetLength()) {
        // The collapsed selection makes this an insertion. With a 5-character mask, a text of 3
        // grows to 4, while a full text of 5 is overwritten and stays 5.
        SetEditSel(nStart, nStart);
        ReplaceEditSel(CString(char(nChar)));
    } else {
        OverwriteAt(nStart, nChar);
    }
}
