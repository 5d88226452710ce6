// The ladder document's model table, a new program and opening a file.
#include "document/CQM5LADDERDoc.h"
#include "document/CLadderAppState.h"
#include "document/CLadderStatusPanes.h"
#include "document/CLadderViewServices.h"
#include "document/LadderModelFiles.h"

#include "grid/CLadderGrid.h"
#include "ui/docview/CView.h"
#include "models/BrandModelCodes.h"
#include "rungstudio_ids.h"

IMPLEMENT_DYNCREATE(CQM5LADDERDoc, CDocument)

BEGIN_MESSAGE_MAP(CQM5LADDERDoc, CDocument)
    ON_COMMAND(57603, OnFileSaveCommand)
    ON_COMMAND(57604, OnFileSaveAsCommand)
END_MESSAGE_MAP()

namespace {

// Without status panes the text is dropped, so the document can work with no status bar.
void SetPane(int pane, const CString& value)
{
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(pane, value);
}

void SetPaneDirect(int pane, const CString& value)
{
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetPaneTextDirect(pane, value);
}

// ReverseFind gives -1 when there is no '/', so Mid then starts at 0 and keeps the whole name;
// "a/b.rng" gives "b.rng".
CString FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('/') + 1);
}

} // namespace

CQM5LADDERDoc::CQM5LADDERDoc()
{
    ReadModelTable();
}

CQM5LADDERDoc::~CQM5LADDERDoc() = default;

void CQM5LADDERDoc::ReadModelTable()
{
    // The names go into a local list first, so a failed read leaves the document's table
    // untouched.
    std::vector<CString> names;
    if (!ReadLadderModelNames(LadderModelTypePath(0), names)) {
        ShowFileMissing();
        return;
    }
    m_pModels.resize(names.size());
    for (size_t index = 0; index < names.size(); ++index)
        m_pModels[index].m_strName = names[index];
    // OnNewDocument writes through this pointer without testing it, relying on its HasModelTable
    // check beforehand.
    m_pCurrentModel = std::make_unique<CModelInfo>();
}

void CQM5LADDERDoc::ShowFileMissing()
{
    m_msgDlg.m_strText.LoadString(IDS_LADDER_FILE_MISSING);
    m_msgDlg.DoModal();
}

// Gives null for a negative index or one past the table. The pointer leads into m_pModels, so
// resizing the table invalidates it.
const CModelInfo* CQM5LADDERDoc::ModelAt(int index) const
{
    return index >= 0 && index < int(m_pModels.size()) ? &m_pModels[size_t(index)] : nullptr;
}

// The document takes ownership of pInfo, which must not be the object it already holds. The former
// model is returned as a clone because reset deletes the original.
CModelInfo* CQM5LADDERDoc::SetModelInfo(CModelInfo* pInfo)
{
    CModelInfo* previous = m_pCurrentModel ? m_pCurrentModel->Clone() : nullptr;
    m_pCurrentModel.reset(pInfo);
    return previous;
}

CLadderViewServices* CQM5LADDERDoc::GetFirstLadderView() const
{
    POSITION position = GetFirstViewPosition();
    return position ? dynamic_cast<CLadderViewServices*>(GetNextView(position)) : nullptr;
}

// The grid is reached through the first view, so callers must expect null while no ladder view is
// attached.
CLadderGrid* CQM5LADDERDoc::GetProgram() const
{
    CLadderViewServices* view = GetFirstLadderView();
    return view ? &view->Program() : nullptr;
}

BOOL CQM5LADDERDoc::OnNewDocument()
{
    // Without the model table a program would have no model to stand on
    // (the missing files were reported when the document was made).
    if (!HasModelTable() || !CDocument::OnNewDocument())
        return FALSE;
    CLadderAppState* app = GetLadderAppState();
    const int chosen = app ? app->m_nModelIndex : 0;
    // The application's choice may lie outside the table: with 5 models, a choice of 7 falls back
    // to 0.
    m_nModelIndex = ModelAt(chosen) ? chosen : 0;
    // Derived from the checked index; ExchangeProgramHead writes this code when the program is
    // saved.
    m_nModelCode = ModelCodeForEdition(m_nModelIndex);
    m_pCurrentModel->m_nListIndex = m_nModelIndex;
    SetPane(CLadderStatusPanes::kPaneModel, app ? app->m_strModelName : CString());
    CString untitled;
    untitled.LoadString(IDS_LADDER_NO_FILE_NAME);
    SetPane(CLadderStatusPanes::kPaneFile, untitled);
    // The new program is the base the first edit can be undone to.
    if (CLadderViewServices* view = GetFirstLadderView()) {
        view->PushUndoSnapshot();
        view->LayoutRelayPanel();
    }
    // Cleared after the view work, so that nothing above makes SaveModified ask about an untouched
    // program.
    SetModifiedFlag(FALSE);
    if (app)
        app->m_bProgramCreated = TRUE;
    return TRUE;
}

BOOL CQM5LADDERDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // The base call runs Serialize, which reads the program; the file state and pane below change
    // only once that has succeeded.
    if (!HasModelTable() || !CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    // SaveProgram now writes straight to the document's path instead of asking for one.
    m_bNoFileName = FALSE;
    SetPaneDirect(CLadderStatusPanes::kPaneFile, FileNameOf(lpszPathName));
    if (CLadderAppState* app = GetLadderAppState())
        app->m_bProgramCreated = TRUE;
    return TRUE;
}
