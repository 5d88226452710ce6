#pragma once
// A masked edit whose typing follows its digit mask but whose text set by
// the program is shown as it stands: the value slider shows its value with
// all its decimals while the user types in the mask's form.
#include "edits/CMaskedEdit.h"

class CShownValueEdit : public CMaskedEdit {
protected:
    LRESULT OnSetShownText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
