#pragma once
// What the program's command line asks for: a new document, a file to
// open, print or print to, a request from the shell (/dde), or nothing.
#include "core/CString.h"

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1,
    };

    virtual ~CCommandLineInfo() = default;
    // One argument: a flag ("/p", "-dde", ...) or a file name; bLast is set
    // for the last one.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
};
