// Set RTC, Language and Options: the relay's clock, its display language
// and the status pages its keys show.
#include "view/CTamblePCView.h"
#include "view/link/CTamblePCDisplayView.h"

#include "dialogs/link/CModuleLanguageDlg.h"
#include "dialogs/link/COptionMaskDlg.h"
#include "dialogs/link/CSetRTCDlg.h"

#include "document/CTamblePCDoc.h"
#include "protocol/RelayCalendar.h"

#include "ui/CCmdUI.h"

#include "fbd_link_dialog_ids.h"

namespace {
const int kDaysInWeek = 7;
// 1 January 2000, year 0, was a Saturday.
const int kWeekdayOffset = 20;
// The option word's place among the device data kept with the program (DR216).
const int kOptionMaskEntry = 15;
// The language dialog in this editor's library: three character sets.
const LanguageDialogLayout kLanguageDialogLayout = { IDD_MODULE_LANGUAGE, IDC_LANGUAGE_CHARSET,
                                                     IDS_LANGUAGE_CHARSET_FIRST, 3 };
} // namespace

int CTamblePCView::DayOfWeek(int year, int month, int day)
{
    int days = CountLeapDays(year) % kDaysInWeek + DaysBeforeMonth(month) + year % kDaysInWeek + kWeekdayOffset;
    if (month > 2 && IsLeapYear(year))
        ++days;
    return (days + day - 1) % kDaysInWeek;
}

void CTamblePCView::OnSetRtc()
{
    if (m_bSimulating)
        OnSimulator();
    if (m_dlgSetRtc.m_hWnd)
        m_dlgSetRtc.DestroyWindow();
    m_dlgSetRtc.m_pView = this;
    m_dlgSetRtc.Create(CSetRTCDlg::IDD);
    CRect viewRect;
    GetWindowRect(&viewRect);
    CRect rect;
    m_dlgSetRtc.GetWindowRect(&rect);
    m_dlgSetRtc.SetWindowPos(nullptr, viewRect.left + viewRect.Width() / 2 - rect.Width() / 2,
                             viewRect.top + viewRect.Height() / 2 - rect.Height() / 3, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER);
    m_dlgSetRtc.ShowWindow(SW_SHOW);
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
