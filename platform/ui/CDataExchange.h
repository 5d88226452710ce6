#pragma once
// The direction and bookkeeping of one dialog data exchange (UpdateData):
// loading members into controls, or saving and validating the controls into
// members. A failed check shows its message, puts the focus on the control
// and ends the exchange through Fail().
#include "ui/WinDefs.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control with that id (remembered for the checks that follow);
    // nullptr when the dialog has none.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed: focuses the last control and throws.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

// What Fail() throws; UpdateData catches it and answers FALSE.
struct DataExchangeFailure {};
