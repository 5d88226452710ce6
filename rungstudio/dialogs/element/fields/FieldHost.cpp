#include "dialogs/element/fields/CFieldHost.h"

#include "ui/CDialog.h"
#include "ui/controls/CEdit.h"

// Writing a control's text puts its caret at the start; the edit the user
// types in keeps its caret.
void CFieldHost::ShowData()
{
    const Showing showing(*this);
    CDialog& dialog = FieldDialog();
    CEdit* typing = dynamic_cast<CEdit*>(CWnd::GetFocus());
    if (typing && typing->GetParent() != &dialog)
        typing = nullptr;
    int start = 0, end = 0;
    if (typing)
        typing->GetSel(start, end);
    dialog.UpdateData(FALSE);
    if (typing)
        typing->SetSel(start, end, TRUE);
}
