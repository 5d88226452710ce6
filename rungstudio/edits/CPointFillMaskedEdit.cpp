/*
 * Builds a masked edit whose typing rule comes from the point-fill maker.
 */
#include "edits/CPointFillMaskedEdit.h"
#include "edits/CLadderMaskRule.h"

IMPLEMENT_DYNAMIC(CPointFillMaskedEdit, CMaskedEdit)

CPointFillMaskedEdit::CPointFillMaskedEdit(const CString& strMask)
    : CMaskedEdit(strMask, CLadderMaskRule::MakePointFill)
{
}
