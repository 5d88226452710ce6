#pragma once
// The ladder editor's masked field whose point fills zeros: digits, the
// point and the jump from a literal to the next digit position type as in
// the plain masked field ("###.#", empty, "." gives "000."); the mask's
// literal typed at its own place follows the ladder rule (inserted into a
// short text, written over in a full one).
#include "edits/CMaskedEdit.h"

class CPointFillMaskedEdit : public CMaskedEdit {
    DECLARE_DYNAMIC(CPointFillMaskedEdit)
public:
    explicit CPointFillMaskedEdit(const CString& strMask = CString());
};
