// The application object: documents, templates and the command line.
#include "ui/docview/CCommandLineInfo.h"
#include "ui/docview/CDocTemplate.h"
#include "ui/docview/CDocument.h"
#include "ui/CCmdUI.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CView.h"
#include "ui/docview/CWinApp.h"
#include "ui/detail/UiBackend.h"

#include "core/CFile.h"
#include "core/FullPath.h"

// Holds the list of document templates and routes the file commands, recent-file picks and
// command-line requests to it. A named file goes through OpenDocumentFile, which looks for a
// document already open on the full path before handing that path to the template at the head of
// the list. New documents go straight to that same head template. ParseCommandLine has to fill the
// CCommandLineInfo before ProcessShellCommand acts on it.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.Add(pTemplate);
}

int CWinApp::GetOpenDocumentCount() const
{
    int count = 0;
    for (CDocTemplate* docTemplate : m_templates.Items())
        count += docTemplate->GetDocumentCount();
    return count;
}

CDocument* CWinApp::FindOpenDocument(const CString& path) const
{
    // Paths are compared for plain equality, so a relative name is made full first or it would
    // miss its open document.
    const CString whole = AfxFullPath(path);
    for (CDocTemplate* docTemplate : m_templates.Items()) {
        POSITION pos = docTemplate->GetFirstDocPosition();
        while (pos) {
            CDocument* document = docTemplate->GetNextDoc(pos);
            if (document->GetPathName() == whole)
                return document;
        }
    }
    return nullptr;
}

// A document open on the path is shown again while its file is there; a
// file that is gone is refused by the opening as any missing file is.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    const CString path = AfxFullPath(lpszFileName ? lpszFileName : "");
    CFileStatus status;
    if (CDocument* document = CFile::GetStatus(path, status) ? FindOpenDocument(path) : nullptr) {
        // A document without a view, or whose view has no frame, is still returned; only the
        // activation is skipped.
        POSITION viewPos = document->GetFirstViewPosition();
        CView* view = viewPos ? document->GetNextView(viewPos) : nullptr;
        if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr)
            frame->ActivateFrame();
        return document;
    }
    CDocTemplate* docTemplate = m_templates.GetHead();
    return docTemplate ? docTemplate->OpenDocumentFile(path) : nullptr;
}

BOOL CWinApp::SaveAllModified()
{
    // The first template that reports FALSE ends the loop, so the templates after it are not
    // asked.
    for (CDocTemplate* docTemplate : m_templates.Items()) {
        if (!docTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* docTemplate : m_templates.Items())
        docTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* docTemplate = m_templates.GetHead())
        docTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString filter;
    for (CDocTemplate* docTemplate : m_templates.Items()) {
        CString name, extension;
        // A template lacking either string adds no entry; "FBD Files" with ".tbk" adds "FBD
        // Files|*.tbk|".
        if (docTemplate->GetDocString(name, CDocTemplate::filterName)
            && docTemplate->GetDocString(extension, CDocTemplate::filterExt))
            filter += name + "|*" + extension + "|";
    }
    filter += "All Files (*.*)|*.*||";
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter);
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnFilePrintSetup()
{
    if (CUiBackend* backend = AfxGetBackend())
        backend->RunPrintSetup(AfxGetMainWnd());
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return;
    // An id below ID_FILE_MRU_FILE1 wraps in the unsigned subtraction and turns negative as an
    // int, which the next test rejects.
    const int index = int(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetCount())
        return;
    const CString path = (*m_pRecentFileList)[index];
    // An entry that fails to open is dropped and the shortened list written out at once.
    if (!OpenDocumentFile(path)) {
        m_pRecentFileList->Remove(index);
        m_pRecentFileList->WriteList();
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        const CString& argument = m_arguments[i];
        // A second slash marks a path: "/p" is a flag, while "/home/a.tbk" has another slash at
        // index 5 and is passed as a file name. A lone "-" is too short to be a flag.
        const BOOL flag = argument.GetLength() > 1 && (argument[0] == '-' || argument[0] == '/')
            && argument.Find('/', 1) < 0;
        // Only one leading character is cut, so "--x" arrives as "-x"; the last argument is marked
        // TRUE.
        rCmdInfo.ParseParam(flag ? argument.Mid(1).c_str() : argument.c_str(), flag, i + 1 == m_arguments.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        return TRUE;
    }
}
