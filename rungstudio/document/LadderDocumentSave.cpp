// Saving a ladder program: Save, Save As, the save question before the
// document closes, and the program check before every write.
#include "document/CQM5LADDERDoc.h"
#include "document/CLadderStatusPanes.h"
#include "document/CLadderViewServices.h"

#include "rungstudio_ids.h"
#include "ui/Afx.h"
#include "ui/CFileDialog.h"

CString LadderDefaultExtension()
{
    CString filter;
    filter.LoadString(IDS_LADDER_FILTER);
    return filter.Right(4).Left(3);
}

BOOL CQM5LADDERDoc::WriteProgramFile(const CString& path)
{
    CLadderViewServices* view = GetFirstLadderView();
    if (view && !view->CheckProgram())
        return FALSE;
    return CDocument::OnSaveDocument(path);
}

CString CQM5LADDERDoc::AskSavePath()
{
    CString filter;
    filter.LoadString(IDS_LADDER_FILTER);
    const CString extension = LadderDefaultExtension();
    CFileDialog dialog(FALSE, extension, GetTitle(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    if (dialog.DoModal() != IDOK)
        return CString();
    // The extension is compared with its letter case: "x.RNG" becomes
    // "x.RNG.rng", as the file type is known by its lower-case name.
    CString path = dialog.GetPathName();
    if (path.Right(4) != "." + extension)
        path += "." + extension;
    return path;
}

void CQM5LADDERDoc::TakeSavedPath(const CString& path)
{
    m_bNoFileName = FALSE;
    SetPathName(path, TRUE);
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetPaneTextDirect(CLadderStatusPanes::kPaneFile, path.Mid(path.ReverseFind('/') + 1));
}

BOOL CQM5LADDERDoc::SaveProgram()
{
    if (!m_bNoFileName)
        return WriteProgramFile(GetPathName());
    const CString path = AskSavePath();
    if (path.IsEmpty() || !WriteProgramFile(path))
        return FALSE;
    TakeSavedPath(path);
    return TRUE;
}

BOOL CQM5LADDERDoc::SaveProgramAs()
{
    CLadderViewServices* view = GetFirstLadderView();
    if (view && !view->CheckProgram())
        return FALSE;
    const CString path = AskSavePath();
    if (path.IsEmpty() || !WriteProgramFile(path))
        return FALSE;
    TakeSavedPath(path);
    return TRUE;
}

BOOL CQM5LADDERDoc::SaveModified()
{
    if (!IsModified())
        return TRUE;
    // A new program's path is only its placeholder name.
    CString name = m_bNoFileName ? GetTitle() : GetPathName();
    if (name.IsEmpty())
        name = GetTitle();
    if (name.IsEmpty())
        name.LoadString(IDS_UNTITLED_DOC);
    CString format, prompt;
    format.LoadString(IDS_LADDER_SAVE_MODIFIED);
    const int at = format.Find("%1");
    prompt = at < 0 ? format : format.Left(at) + name + format.Mid(at + 2);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, IDS_LADDER_SAVE_MODIFIED)) {
    case IDCANCEL:
        return FALSE;
    case IDNO:
        return TRUE;
    default:
        return SaveProgram();
    }
}
