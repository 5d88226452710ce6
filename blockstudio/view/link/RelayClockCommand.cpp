// Set RTC, Language and Options: the relay's clock, its display language
// and the status pages its keys show.
#include "view/CTamblePCView.h"
#include "view/link/CTamblePCDisplayView.h"

#include "dialogs/link/CModuleLanguageDlg.h"
#include "dialogs/link/COptionMaskDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "dialogs/link/DeviceDialogCommands.h"

#include "document/CTamblePCDoc.h"
#include "protocol/RelayCalendar.h"

#include "ui/CCmdUI.h"

#include "fbd_link_dialog_ids.h"

namespace {
// The option word's place among the device data kept with the program (DR216).
const int kOptionMaskEntry = 15;
// The language dialog in this editor's library: three character sets.
const LanguageDialogLayout kLanguageDialogLayout = { IDD_MODULE_LANGUAGE, IDC_LANGUAGE_CHARSET,
                                                     IDS_LANGUAGE_CHARSET_FIRST, 3 };
} // namespace

int CTamblePCView::DayOfWeek(int year, int month, int day)
{
    return ::DayOfWeek(year, month, day);
}

void CTamblePCView::OnSetRtc()
{
    if (m_bSimulating)
        OnSimulator();
    OpenClockDialog(m_dlgSetRtc, m_LinkedView, *this);
}

void CTamblePCView::OnUpdateSetRtc(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bReading && !m_bWriting);
}

void CTamblePCView::OnOptionMask()
{
    COptionMaskDlg dialog;
    dialog.m_nMask = m_nDeviceData[kOptionMaskEntry];
    if (dialog.DoModal() == IDOK)
        m_nDeviceData[kOptionMaskEntry] = dialog.m_nMask;
}

int CTamblePCView::StatusPageMask() const
{
    return m_nDeviceData[kOptionMaskEntry];
}

void CTamblePCView::OnModuleLanguage()
{
    CTamblePCDisplayView display(*this);
    CModuleLanguageDlg dialog(display, kLanguageDialogLayout);
    if (dialog.DoModal() == IDOK)
        GetDocument()->SetModifiedFlag();
}

void CTamblePCView::OnUpdateModuleLanguage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bMonitoring && !m_bReading && !m_bWriting);
}
