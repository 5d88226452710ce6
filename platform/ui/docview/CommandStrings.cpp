/*
 * Loads a command id's string and cuts it at its first line break.
 */
#include "ui/docview/CommandStrings.h"

namespace {
CString CommandString(UINT nID)
{
    CString text;
    // Id 0 skips the load, so prompt and tip both come out empty.
    if (nID != 0)
        text.LoadString(nID);
    return text;
}
}

CString CommandPrompt(UINT nID)
{
    const CString text = CommandString(nID);
    const int lineBreak = text.Find('\n');
    return lineBreak >= 0 ? text.Left(lineBreak) : text;
}

CString CommandTip(UINT nID)
{
    const CString text = CommandString(nID);
    const int lineBreak = text.Find('\n');
    return lineBreak >= 0 ? text.Mid(lineBreak + 1) : CString();
}
