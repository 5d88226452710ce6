#pragma once
// The ladder editor's numeric rule: a digit typed inside a whole part that
// already holds all its digits takes the place of the character at the
// caret (or of the selection): that character goes as with the Delete key
// and the digit is inserted there.
#include "edits/CNumericRule.h"

class CLadderNumericRule : public CNumericRule {
public:
    using CNumericRule::CNumericRule;

protected:
    void TypeDigitInFullWholePart(UINT nChar, int nStart, const CString& strText) override;
};
