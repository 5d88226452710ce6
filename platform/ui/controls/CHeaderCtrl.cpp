/*
 * Reads the column count from the report data in the list's window, 0 without a window.
 */
#include "ui/controls/CHeaderCtrl.h"
#include "ui/controls/CListCtrl.h"

int CHeaderCtrl::GetItemCount() const
{
    return m_pList->m_hWnd ? int(m_pList->m_hWnd->report.columns.size()) : 0;
}
