/*
 * Runs the station search in a modal dialog, so the caller waits until it closes.
 */
#include "view/CTamblePCView.h"

#include "dialogs/link/CCommProgressDlg.h"
#include "document/CTamblePCDoc.h"

BOOL CTamblePCView::RunStationSearch(int from, int to, BOOL quiet, int& station)
{
    CCommProgressDlg search(nullptr);
    search.m_nFirst = from;
    search.m_nLast = to;
    search.m_nDocumentStation = GetDocument()->m_nStationId;
    search.m_bQuiet = quiet;
    search.DoModal();
    if (!search.m_bFound)
        return FALSE;
    // Written only on success; after a failed search the caller's value is unchanged.
    station = search.m_nFoundStation;
    return TRUE;
}
