#pragma once
// SuiteLauncher's application: start-up, the commands that create or open a
// program in the right editor, the hand-over file the editor reads, and the
// starting of the editor, during which the launcher's window is hidden.
#include "app/EditorKind.h"

#include "core/CResourceLibrary.h"
#include "ui/docview/CWinApp.h"

#include <memory>

class CQM5ClientApp : public CWinApp {
public:
    CQM5ClientApp();

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

    void OnNewFbd();
    void OnNewLadder();
    void OnFileOpen();
    void OpenLadderFileDialog();
    void OpenFbdFileDialog();
    void OnAppAbout();
    // Writes the hand-over file: a new program (bOpen FALSE, the path is not
    // used) or the opening of `strPath`.
    void WriteCurFile(BOOL bOpen, const CString& strPath);

    // The launcher's directory: where its own program lies and the editors,
    // the resource library and the help book with it.
    CString m_strDir;

    // The settings key whose "Path" value becomes the current directory at
    // start-up, which the editors inherit.
    static const char kAppPathsKey[];

private:
    BOOL LoadResourceLibrary();
    BOOL EnterAppPathsDirectory();
    void MakeArgumentsAbsolute();
    // Runs the editor for a new program (an empty path) or for the file;
    // the window is hidden while it runs.
    void StartEditor(EditorKind kind, const CString& path);
    void RunOpenDialog(LPCTSTR lpszFilter, LPCTSTR lpszDefExt, EditorKind onlyKind);

    std::unique_ptr<CResourceLibrary> m_pResources;

    DECLARE_MESSAGE_MAP()
};
