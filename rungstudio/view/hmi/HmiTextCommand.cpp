// The command that opens the HMI text screen editor over the program.
#include "view/CQM5LADDERView.h"

#include "dialogs/hmi/CLadderHmiTextDlg.h"

void CQM5LADDERView::OnHmiTextEditor()
{
    CLadderHmiTextDlg editor(this, this);
    editor.DoModal();
}
