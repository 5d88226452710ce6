#pragma once
// RungStudio's application object. Start-up brings the program up in a
// fixed order (program directory, resource library, edition word and brand,
// settings key and recent files, document template, main frame, shell
// registration, command line, main window, LCD font file, hand-over file);
// exit releases what start-up acquired. It owns the file commands that make
// or replace the one ladder program being edited, the help and About.
#include "document/CLadderAppState.h"

#include "core/CResourceLibrary.h"
#include "dialogs/CLadderMessageDlg.h"
#include "ui/docview/CRecentFileList.h"
#include "ui/docview/CWinApp.h"

#include <memory>

class CMultiDocTemplate;
class CMDIChildWnd;
class CQM5LADDERDoc;
class CQM5LADDERView;
class CLadderSelectModelDlg;

class CQM5LADDERApp : public CWinApp, public CLadderAppState {
public:
    CQM5LADDERApp();
    ~CQM5LADDERApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // An empty path gives null; otherwise the file is opened as File Open
    // does it and the current document returned.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
    void AddToRecentFileList(LPCTSTR lpszPathName) override;

    // TRUE when the program was opened or the user cancelled at the save
    // question; FALSE for a wrong extension or a failed open.
    BOOL OpenProgramFile(const CString& path);
    // Takes the launcher's hand-over file: "0" asks for a new program, "1"
    // opens the file on its second line.
    void TakeHandOver(const CString& path);

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(UINT nID);
    // The File menu lists the editor's own recent-file list.
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    void OnFileNewLinked();
    void OnHelpContents();

    CMultiDocTemplate* m_pDocTemplate = nullptr;
    CLadderMessageDlg m_msgDlg;
    CQM5LADDERDoc* m_pCurrentDoc = nullptr;
    std::unique_ptr<CResourceLibrary> m_hResourceDll;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    BOOL m_bNoRecentAdd = FALSE;

private:
    BOOL LoadResourceLibrary();
    BOOL CreateMainFrame();
    void RegisterShellCommands();
    BOOL ProcessCommandLine();
    BOOL OpenFontFile();
    void ShowMessage(UINT nIDText);

    // The program window and its view, when one is open.
    CMDIChildWnd* ActiveProgramFrame() const;
    CQM5LADDERView* ActiveProgramView() const;
    // Before a file command replaces the program: asks to stop a running
    // monitor or simulation and, with bAskSave, to save a changed program.
    // FALSE when the user chose to keep things as they are.
    BOOL PrepareFileCommand(BOOL bAskSave);
    // Asks to save a changed program: TRUE to go on (saved, or not
    // wanted), FALSE for Cancel or a save that did not happen.
    BOOL SaveChangedProgram(CQM5LADDERView* view);
    CQM5LADDERView* OpenThroughTemplate(LPCTSTR path);
    BOOL RunSelectModel(CLadderSelectModelDlg& dialog);
    void NewFirstProgram();
    void NewProgramInPlace(CMDIChildWnd* frame);
    // After an open: status panes 0 and 3 and the program-wide view.
    void TakeOpenedProgram(CMDIChildWnd* previous, const CString& shownName);
    BOOL HasRightExtension(const CString& path, BOOL bShowMessage);
    void ShowLinkState(CQM5LADDERView* view);

    BOOL m_bPanelMode = FALSE;

    DECLARE_MESSAGE_MAP()
};
