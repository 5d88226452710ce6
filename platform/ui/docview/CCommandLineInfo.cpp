#include "ui/docview/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    const CString param(pszParam);
    if (bFlag) {
        if (param.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (param.CompareNoCase("pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (param.CompareNoCase("dde") == 0)
            m_nShellCommand = FileDDE;
        else if (param.CompareNoCase("unregister") == 0 || param.CompareNoCase("unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (param.CompareNoCase("embedding") == 0)
            m_bRunEmbedded = TRUE;
        else if (param.CompareNoCase("automation") == 0)
            m_bRunAutomated = TRUE;
    } else if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
        m_strPrinterName = param;
    }
    // A file name turns the default new document into opening that file; a
    // command preset before parsing (do nothing, for instance) stays.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}
