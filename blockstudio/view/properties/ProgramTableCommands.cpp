// Commands that open a dialog over the whole program: the Parameters List of
// every block, the analog channels' gain and offset, and the simulation's
// response table.
#include "view/CTamblePCView.h"

#include "dialogs/analog/CSetAnalogDlg.h"
#include "dialogs/paramlist/CParamListDlg.h"
#include "dialogs/tables/CTableTabDlg.h"
#include "document/CTamblePCDoc.h"

void CTamblePCView::OnParametersList()
{
    CParamListDlg dialog;
    dialog.m_pModel = GetDocument()->m_pModel.get();
    dialog.m_pView = this;
    dialog.m_editBlock = [this](int item) { EditBlockProperties(item); };
    dialog.DoModal();
}

// The dialog stores the values in the program and marks it modified itself.
void CTamblePCView::OnSetAnalog()
{
    CSetAnalogDlg dialog(this);
    dialog.DoModal();
}

// The editor works on a copy; rules it replaced are a change to save.
void CTamblePCView::OnTableEditor()
{
    CTableTabDlg dialog(m_TableRecords);
    if (dialog.DoModal() == IDOK && dialog.RulesChanged())
        GetDocument()->SetModifiedFlag();
}
