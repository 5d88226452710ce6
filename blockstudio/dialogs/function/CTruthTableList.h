#pragma once
// The truth table of the BL dialog: an editable list that hands every left
// click to the dialog, which opens the editor over an output cell.
#include "edits/CEditableListCtrl.h"

class CTruthTableList : public CEditableListCtrl {
protected:
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
