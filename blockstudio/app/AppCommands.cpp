// The application's commands: About, New FBD, Open, Close All and the
// interface choice.
#include "app/AppGlobals.h"
#include "dialogs/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CTamblePCApp.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"

#include "fbd_app_ids.h"

#include "core/CFile.h"
#include "core/CRegistry.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/detail/UiBackend.h"


namespace {
// Ends in a backslash because the key text is appended directly.
const char kLocalMachine[] = "HKEY_LOCAL_MACHINE\\";
const char kLanguageValue[] = "LanguageName";

// Tests by really opening the file, sharing it fully with other users; the CFile closes it again
// on return.
BOOL CanRead(const CString& path)
{
    CFile file;
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone);
}

// The extension of a path, upper-cased; empty when the name has none.
CString UpperExtension(const CString& path)
{
    // A missing slash or dot gives -1. The test below thus drops a dot in a directory name
    // ("a.b/file") and one that starts the file name: "dir/.tbk" has slash 3 and dot 4, and 4 <= 3
    // + 1 returns empty.
    const int slash = path.ReverseFind('/');
    const int dot = path.ReverseFind('.');
    if (dot <= slash + 1)
        return CString();
    CString extension = path.Mid(dot + 1);
    extension.MakeUpper();
    return extension;
}

// Without a slash ReverseFind gives -1, so Mid starts at 0 and returns the whole path.
CString FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('/') + 1);
}
} // namespace

BEGIN_MESSAGE_MAP(CTamblePCApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW_FBD, OnFileNewFbd)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_CLOSE_ALL, OnCloseAll)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_COMMAND_RANGE(ID_LANGUAGE_FULL, ID_LANGUAGE_SIMPLIFIED, OnLanguage)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LANGUAGE_FULL, ID_LANGUAGE_SIMPLIFIED, OnUpdateLanguage)
END_MESSAGE_MAP()

CTamblePCApp::CTamblePCApp() : m_dlgMessage(nullptr), m_dlgConfirm(nullptr), m_dlgQuery(nullptr)
{
}

CTamblePCApp::~CTamblePCApp() = default;

void CTamblePCApp::ShowMessage(UINT nIDText)
{
    m_dlgMessage.m_strText.LoadString(nIDText);
    m_dlgMessage.DoModal();
}

// The About box is not modal; choosing About again replaces it, centred on
// the screen.
void CTamblePCApp::OnAppAbout()
{
    // The one global dialog object can hold only one window, so the old window must go before
    // Create.
    if (g_AboutDlg.m_hWnd)
        g_AboutDlg.DestroyWindow();
    if (!g_AboutDlg.Create(CAboutDlg::IDD, nullptr))
        return;
    g_AboutDlg.UpdateData(FALSE);
    const CSize screen = AfxGetBackend() ? AfxGetBackend()->GetScreenSize() : CSize(0, 0);
    CRect window;
    g_AboutDlg.GetWindowRect(&window);
    // Half the window size is taken from the screen's middle: a 400 wide box on a 1920 wide screen
    // starts at 960 - 200 = 760.
    g_AboutDlg.MoveWindow(screen.cx / 2 - window.Width() / 2, screen.cy / 2 - window.Height() / 2, window.Width(),
                          window.Height(), TRUE);
    g_AboutDlg.ShowWindow(SW_SHOW);
}

// Both the ".spe" and the ".typ" file must be readable; one alone is not enough.
BOOL CTamblePCApp::ModelFilesPresent() const
{
    CString base;
    base.LoadString(IDS_MODEL_FILE_BASE);
    return CanRead(g_strProgramDir + base + ".spe") && CanRead(g_strProgramDir + base + ".typ");
}

// Clears g_bDirectNew first, so that the model is asked for. TakeHandOver also comes here for the
// launcher's "0".
void CTamblePCApp::OnFileNewFbd()
{
    g_bDirectNew = FALSE;
    if (!ModelFilesPresent()) {
        ShowMessage(IDS_MISSING_FILES);
        return;
    }
    CMainFrame* mainFrame = GetMainFrame();
    // Must run before the new document opens, since the new window then becomes the active one;
    // null when no program is open.
    g_pView = mainFrame ? mainFrame->GetActiveProgramView() : nullptr;
    g_pDocTemplate->OpenDocumentFile(nullptr);
}

void CTamblePCApp::OnFileOpen()
{
    CString filter;
    filter.LoadString(IDS_OPEN_FILTER);
    // Takes three characters starting four before the end of the filter text, so a filter ending
    // in "*.tbk|" gives "tbk". A changed filter string must keep that ending.
    const CString defaultExtension = filter.Mid(filter.GetLength() - 4, 3);
    CFileDialog dialog(TRUE, defaultExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    const CString extension = UpperExtension(path);
    // A name of another kind can still be typed into the dialog, so the extension is checked here;
    // it is upper-cased, so "a.tbk" passes.
    if (extension != "TBK" && extension != "OBK") {
        // A local dialog carries the caption, which leaves the title of the shared m_dlgMessage
        // untouched.
        CMessageDlg refusal(nullptr);
        refusal.m_strText.LoadString(IDS_CANNOT_OPEN_KIND);
        refusal.m_strTitle.LoadString(IDS_MESSAGE_CAPTION);
        refusal.DoModal();
        return;
    }
    OpenOrActivate(path);
    // Written directly because SetStatusText handles only panes 1 to 6 and adds a label.
    if (CMainFrame* mainFrame = GetMainFrame())
        mainFrame->m_wndStatusBar.SetPaneText(0, FileNameOf(path));
}

void CTamblePCApp::OpenOrActivate(const CString& path)
{
    CDocument* document = FindOpenDocument(path);
    if (!document) {
        g_pDocTemplate->OpenDocumentFile(path);
        return;
    }
    // A document without a view or a parent frame is left as it is, and no second copy is opened.
    POSITION viewPosition = document->GetFirstViewPosition();
    CView* view = viewPosition ? document->GetNextView(viewPosition) : nullptr;
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) {
        frame->BringWindowToTop();
        if (CMDIChildWnd* child = dynamic_cast<CMDIChildWnd*>(frame))
            child->MDIActivate();
    }
}

// A Cancel on one program keeps it open; the others are still asked.
void CTamblePCApp::OnCloseAll()
{
    POSITION position = g_pDocTemplate->GetFirstDocPosition();
    while (position) {
        // GetNextDoc moves the position on before the document is closed, so the loop does not
        // depend on a document that may be gone.
        CTamblePCDoc* document = static_cast<CTamblePCDoc*>(g_pDocTemplate->GetNextDoc(position));
        BYTE cancelled = FALSE;
        document->SaveModifiedAndClose(cancelled);
    }
}

// Anything but OK leaves the registry untouched.
void CTamblePCApp::OnLanguage(UINT nID)
{
    m_dlgConfirm.m_strText.LoadString(IDS_LANGUAGE_RESTART);
    if (m_dlgConfirm.DoModal() != IDOK)
        return;
    // The message map passes the whole ID range here, and any ID other than ID_LANGUAGE_FULL
    // counts as simplified.
    const char* library = nID == ID_LANGUAGE_FULL ? kResourceLibraryFull : kResourceLibrarySimplified;
    CString key;
    key.LoadString(IDS_LANGUAGE_KEY);
    // The choice is stored only where the suite was installed.
    CRegistry& registry = CRegistry::GetUser();
    if (registry.KeyExists(kLocalMachine + key))
        registry.SetString(kLocalMachine + key, kLanguageValue, library);
}

// The mark follows the library name in g_strResourceDll, which OnLanguage does not change, so a
// newly stored choice does not move it.
void CTamblePCApp::OnUpdateLanguage(CCmdUI* pCmdUI)
{
    const char* library = pCmdUI->m_nID == ID_LANGUAGE_FULL ? kResourceLibraryFull : kResourceLibrarySimplified;
    pCmdUI->SetRadio(g_strResourceDll == library);
}
