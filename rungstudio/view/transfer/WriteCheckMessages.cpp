// The checks before a write as the view runs them: on the program and the
// linked relay's firmware, their refusals shown to the user.
#include "view/CQM5LADDERView.h"

#include "check/WriteChecks.h"

#include "ui/Afx.h"

#include <cstdlib>

int CQM5LADDERView::CheckFirmwareFeatures()
{
    return ::CheckFirmwareFeatures(*this, std::atof(m_strFirmware));
}

BOOL CQM5LADDERView::CheckElementParameters()
{
    const WriteCheckVerdict verdict = ::CheckElementParameters(*this, m_bLinked, m_fFirmwareVersion,
                                                              std::atof(m_strFirmware));
    if (verdict.Passed())
        return TRUE;
    CString caption;
    caption.LoadString(IDS_CHECK_TITLE);
    MessageBox(verdict.strMessage, caption, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

int CQM5LADDERView::CheckOperandRanges(BOOL report)
{
    const OperandRangeResult result = ::CheckOperandRanges(*this);
    if (report && !result.verdict.Passed())
        AfxMessageBox(result.verdict.strMessage, MB_OK);
    return result.nFits;
}

BOOL CQM5LADDERView::FitsOlderRowLimit()
{
    return ::FitsOlderRowLimit(*this);
}
