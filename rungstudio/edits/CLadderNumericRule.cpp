/*
 * Overwrites instead of inserting once the whole part is full.
 */
#include "edits/CLadderNumericRule.h"

void CLadderNumericRule::TypeDigitInFullWholePart(UINT nChar, int, const CString&)
{
    SendKey(VK_DELETE);
    ReplaceEditSel(CString(char(nChar)));
}
