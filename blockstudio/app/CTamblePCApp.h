#pragma once
// BlockStudio's application object. Start-up brings the program up in a
// fixed order (program directory, resource library, settings key and recent
// files, document template, main frame, brand character, shell registration,
// command line, main window, LCD font file, hand-over file); exit releases
// what start-up acquired. It also handles About, New FBD, Open, Close All
// and the interface choice.
#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/CQueryDlg.h"

#include "core/CResourceLibrary.h"
#include "ui/docview/CWinApp.h"

#include <memory>

class CTamblePCApp : public CWinApp {
public:
    CTamblePCApp();
    ~CTamblePCApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Takes the launcher's hand-over file (last step of start-up): "0" asks
    // for a new program, "1" opens the file on its second line.
    void TakeHandOver(const CString& path);

    CMessageDlg m_dlgMessage;
    CConfirmDlg m_dlgConfirm;
    CQueryDlg m_dlgQuery;
    // The loaded resource library; null when not loaded.
    std::unique_ptr<CResourceLibrary> m_hResourceDll;

    void OnAppAbout();
    void OnFileNewFbd();
    void OnFileOpen();
    void OnCloseAll();
    void OnLanguage(UINT nID);
    void OnUpdateLanguage(CCmdUI* pCmdUI);

private:
    BOOL LoadResourceLibrary();
    BOOL CreateMainFrame();
    void RegisterShellCommands();
    BOOL ProcessCommandLine();
    BOOL OpenFontFile();
    void ShowMessage(UINT nIDText);
    BOOL ModelFilesPresent() const;
    // Opens the chosen program file unless one is open under that path,
    // which comes to the front instead.
    void OpenOrActivate(const CString& path);

    DECLARE_MESSAGE_MAP()
};
