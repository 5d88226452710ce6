// Set Analog (32815): the gain and offset of the analog inputs, in a dialog
// that stores them in the program and writes them to a linked relay.
#include "view/CQM5LADDERView.h"

#include "dialogs/analog/CLadderSetAnalogDlg.h"

void CQM5LADDERView::OnSetAnalog()
{
    CLadderSetAnalogDlg dialog(this);
    dialog.DoModal();
}
