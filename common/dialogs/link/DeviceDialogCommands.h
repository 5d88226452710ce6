#pragma once
// The commands that open the view's modeless device dialogs: the relay's
// clock and its password. Each command makes the dialog's window anew (the
// last one closed first) and shows it over the middle of the view, a third
// of its height above the middle.
#include "core/Types.h"

class CDocument;
class CLinkedView;
class CNewPasswordDlg;
class CPasswordChangeDlg;
class CSetRTCDlg;
class CWnd;

// What the password dialogs change, and what their new password fields
// show first.
struct PasswordDialogTarget {
    CDocument* pDocument;
    int* pProgramPassword;
    const char* szFirstNewText;
};

// Opens the clock dialog on the view's link side.
void OpenClockDialog(CSetRTCDlg& dialog, CLinkedView& linkedView, CWnd& view);

// Asks the relay whether it has a password ("MR") and opens the change
// dialog when it has one, the new password dialog when not; the document is
// marked modified. FALSE when the exchange failed (already reported): no
// dialog opens.
BOOL OpenPasswordDialog(CPasswordChangeDlg& change, CNewPasswordDlg& created, const PasswordDialogTarget& target,
                        CWnd& view);
