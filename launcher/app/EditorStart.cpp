// Starting an editor: the hand-over file first, then the editor's program,
// with the launcher's window hidden until the editor ends.
#include "app/CQM5ClientApp.h"

#include "startup/HandOverFile.h"

#include "core/AfxMessageBox.h"
#include "ui/CProgramRunner.h"
#include "ui/CWnd.h"

#include <unistd.h>

namespace {
const char kNewProgram[] = "0";
const char kOpenFile[] = "1";
} // namespace

void CQM5ClientApp::WriteCurFile(BOOL bOpen, const CString& strPath)
{
    HandOverRequest request;
    request.strCommand = bOpen ? kOpenFile : kNewProgram;
    request.strPath = strPath;
    request.bHasPath = bOpen;
    if (!GiveHandOverFile(GetHandOverFilePath(), request) && bOpen)
        AfxMessageBox("authority is not enough and open file failed!", MB_OK);
}

// The editor gets no arguments: what to do it reads from the hand-over file.
// A path that cannot be one line of that file starts nothing, and an editor
// that does not start leaves no hand-over file for one started later by hand.
void CQM5ClientApp::StartEditor(EditorKind kind, const CString& path)
{
    const BOOL open = !path.IsEmpty();
    if (open && !IsHandOverLine(path)) {
        AfxMessageBox("The file name holds a line break and cannot be handed to the editor:\n" + path, MB_ICONEXCLAMATION);
        return;
    }
    const CString program = EditorProgramPath(m_strDir, kind);
    WriteCurFile(open, path);
    CProgramRunner* runner = AfxGetProgramRunner();
    if (!runner->Start(program)) {
        const CString handOver = GetHandOverFilePath();
        if (!handOver.IsEmpty())
            unlink(handOver);
        AfxMessageBox("CreateProcess failed.\n" + program + " could not be started.", MB_OK);
        return;
    }
    if (m_pMainWnd)
        m_pMainWnd->ShowWindow(SW_HIDE);
    runner->WaitForEnd();
    if (m_pMainWnd)
        m_pMainWnd->ShowWindow(SW_SHOW);
}
