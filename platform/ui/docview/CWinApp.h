#pragma once
// The application object: one per program, built before start-up. A
// program's main installs a backend and calls AfxWinMain, which runs
// InitInstance, then the event loop (Run), then ExitInstance.
//
// Profile settings live in the registry stand-in under
// "Software\<registry key>\<application name>\<section>".
#include "ui/docview/CRecentFileList.h"
#include "ui/CWinThread.h"
#include "ui/detail/PositionList.h"

#include <memory>

class CCmdUI;

class CDocTemplate;
class CDocument;
class CCommandLineInfo;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    // Runs the backend's event loop, then ExitInstance.
    int Run() override;
    // Writes the recent-file list back to the profile.
    int ExitInstance() override;
    // ExitInstance with the settings it saves written in one go.
    int ExitHoldingSettings();

    // --- profile ---------------------------------------------------------------
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // Reads the recent-file list of nMaxMRU entries (at most 8); ExitInstance
    // writes it back.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);

    // --- documents --------------------------------------------------------------------
    // The application owns the template from now on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templates.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const { return m_templates.GetNext(pos); }
    // Opens a document through the first template (an open document with
    // the same path is activated instead while its file exists); nullptr on
    // failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Asks to save every modified document; FALSE when the user cancelled.
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount() const;

    // --- start-up services -------------------------------------------------------------------
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL = FALSE) {}
    void Enable3dControls() {}
    void Enable3dControlsStatic() {}

    // --- standard commands (list them in the program's message map) ----------------------------
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    // The File menu lists the recent files by name from the first entry's item.
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    // The program's own path with the extension ".hlp": its directory is the
    // program directory.
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPCTSTR m_lpCmdLine = "";
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    // The program's arguments (without the program itself).
    std::vector<CString> m_arguments;

    // Called by AfxWinMain: the program's path and arguments.
    void SetCommandLine(int argc, char** argv);

protected:
    CString ProfileKey(LPCTSTR lpszSection) const;
    CDocument* FindOpenDocument(const CString& path) const;

private:
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strCmdLine;
    PositionList<CDocTemplate> m_templates;

    DECLARE_MESSAGE_MAP()
};

// Runs the application object: InitInstance, then Run (or ExitInstance when
// InitInstance failed, after destroying any main window). Returns the exit
// code. The settings InitInstance changes are written with the first change
// after it, or at exit.
int AfxWinMain(int argc, char** argv);

// Ends the event loop with an exit code.
void AfxPostQuitMessage(int nExitCode);

#include "ui/Afx.h"
