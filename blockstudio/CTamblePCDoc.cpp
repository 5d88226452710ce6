/*
 * Settles unsaved changes before a program document closes, and keeps Save and Save As greyed
 * through one update handler that both commands share.
 */
#include "CTamblePCDoc.h"

#include "CQueryDlg.h"
#include "fbd_app_ids.h"

IMPLEMENT_DYNCREATE(CTamblePCDoc, CDocument)

BEGIN_MESSAGE_MAP(CTamblePCDoc, CDocument)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSave)
END_MESSAGE_MAP()

CTamblePCDoc::CTamblePCDoc() = default;

// bCancelled is written only on Cancel, so the caller must set it to FALSE beforehand, as
// OnCloseAll does anew for each document.
void CTamblePCDoc::SaveModifiedAndClose(BYTE& bCancelled)
{
    if (IsModified()) {
        CQueryDlg query(nullptr);
        query.m_strText.LoadString(IDS_FILE_MODIFIED);
        query.DoModal();
        if (query.m_nResult == CQueryDlg::RESULT_CANCEL) {
            bCancelled = TRUE;
            return;
        }
        if (query.m_nResult == CQueryDlg::RESULT_YES)
            DoFileSave();
    }
    OnCloseDocument();
}

// The program file format is not written by this document yet.
BOOL CTamblePCDoc::OnSaveDocument(LPCTSTR)
{
    return FALSE;
}

void CTamblePCDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
