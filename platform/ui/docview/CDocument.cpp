/*
 * Keeps one file's state together with the views showing it and the template it came from. The
 * file commands end in DoSave or OnCloseDocument; loading and saving run Serialize over an archive
 * and clear the modified flag after the file has closed without an error. With m_bAutoDelete set,
 * OnCloseDocument deletes the object, whether it was called directly or by RemoveView for the last
 * view, so a caller must not use the document afterwards.
 */
#include "ui/docview/CDocument.h"
#include "ui/Afx.h"
#include "ui/docview/CDocTemplate.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CView.h"
#include "ui/docview/CWinApp.h"

#include "core/CArchive.h"
#include "core/CFile.h"
#include "core/CFileException.h"
#include "core/FullPath.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Takes the document off the template's list, which would otherwise keep a pointer to a
    // deleted object.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

// Kept whole and tidy, so that one file is one document and one recent
// entry however it was named.
void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = AfxFullPath(lpszPathName ? lpszPathName : "");
    // For /home/a/b.txt the last slash is at 7, so the title is the text from 8, b.txt; without a
    // slash ReverseFind gives -1 and the whole string is taken.
    SetTitle(m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1));
    if (bAddToMRU && AfxGetApp())
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::UpdateFrameCounts()
{
    for (CView* view : m_viewList.Items()) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::AddView(CView* pView)
{
    if (m_viewList.Contains(pView))
        return;
    m_viewList.Add(pView);
    pView->m_pDocument = this;
}

// The document may be deleted on return if this was its last view. m_bClosing stops that while
// OnCloseDocument is emptying the list itself, which would otherwise start a second close inside
// the first.
void CDocument::RemoveView(CView* pView)
{
    m_viewList.Remove(pView);
    if (pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
    // A document nobody shows any more goes with its last view.
    if (m_bAutoDelete && m_viewList.IsEmpty() && !m_bClosing)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* view : std::vector<CView*>(m_viewList.Items())) {
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(lpszPathName, &error, FALSE);
        return FALSE;
    }
    // Done after the file has opened, so a file that can't be opened leaves the present contents
    // alone; a read that fails later calls DeleteContents again to drop what was partly loaded.
    DeleteContents();
    SetModifiedFlag(TRUE);
    try {
        CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(archive);
        archive.Close();
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, &e, FALSE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
        ReportSaveLoadException(lpszPathName, &error, TRUE);
        return FALSE;
    }
    try {
        // With bNoFlushOnDelete the archive's destructor writes nothing out, so the explicit Close
        // does it inside the try, where a write error is still caught. The file is closed after
        // the archive that writes to it.
        CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(archive);
        archive.Close();
        file.Close();
    } catch (const CException& e) {
        // The old file stays as it was: the temporary copy is dropped.
        file.Abort();
        ReportSaveLoadException(lpszPathName, &e, TRUE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, const CException* e, BOOL bSaving)
{
    CString message = e ? e->GetErrorMessage() : CString();
    // The exception's own text is preferred; the general sentence serves when there is no
    // exception or it has no text.
    if (message.IsEmpty()) {
        message = bSaving ? "Failed to save document " : "Failed to open document ";
        message += lpszPathName ? lpszPathName : "";
        message += '.';
    }
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // Destroying a frame destroys its views, which leave the list.
    m_bClosing = TRUE;
    // One frame may take several views with it, so the head is read afresh on each turn instead of
    // stepping through the list.
    while (!m_viewList.IsEmpty()) {
        CView* view = m_viewList.GetHead();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        }
        // A view without a frame, or one still listed after its frame went, is removed by hand;
        // otherwise the loop would not end.
        if (m_viewList.Contains(view))
            RemoveView(view);
    }
    m_bClosing = FALSE;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents()
{
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString prompt;
    prompt.Format("Save changes to %s?", name.c_str());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    // Answering No goes on with the changes unsaved and the modified flag still set.
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // While another frame shows the document, pFrame may close without a question; the user is
    // asked when no other frame is left.
    for (CView* view : m_viewList.Items()) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && frame != pFrame)
            return TRUE;
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*)
{
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty()) {
        CString filter, extension;
        if (m_pDocTemplate) {
            m_pDocTemplate->GetDocString(filter, CDocTemplate::filterName);
            m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
        }
        // An extension of .txt gives the pattern *.txt, the default extension txt without its dot
        // and, with the filter name Text, the filter Text|*.txt||.
        CString pattern = extension.IsEmpty() ? CString("*.*") : "*" + extension;
        CFileDialog dialog(FALSE, extension.IsEmpty() ? nullptr : extension.Mid(1).c_str(), m_strTitle,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           filter.IsEmpty() ? nullptr : (filter + "|" + pattern + "||").c_str());
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
    }
    if (!OnSaveDocument(path))
        return FALSE;
    // Reached after a successful save, so a failed one keeps the old path and title. With bReplace
    // FALSE the file is written but the document keeps its path.
    if (bReplace)
        SetPathName(path);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.c_str());
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::OnFileClose()
{
    // FALSE also covers a save that failed, so the document stays open with its changes.
    if (!SaveModified())
        return;
    OnCloseDocument();
}
