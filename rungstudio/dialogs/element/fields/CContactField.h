#pragma once
// A contact field (CInputContactField) whose number is checked by the range
// of the chosen contact kind: I, X and Y 1-0C, Z 1-4, Q 1-8 and so on.
#include "dialogs/element/fields/CInputContactField.h"

class CContactField : public CInputContactField {
public:
    using CInputContactField::CInputContactField;

protected:
    BOOL CheckNumber(CString& text, int caret) override;
};
