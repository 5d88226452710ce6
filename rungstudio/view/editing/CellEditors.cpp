// The contact and element editors a placing tool opens on a cell. They
// come with the cell editors; until then a click with a contact or element
// tool leaves the cell as it is.
#include "view/CQM5LADDERView.h"

void CQM5LADDERView::EditContact(int pos)
{
    (void)pos;
}

void CQM5LADDERView::OnEditElement(int pos)
{
    (void)pos;
}
