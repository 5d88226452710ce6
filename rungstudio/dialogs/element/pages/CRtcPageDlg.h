#pragma once
// The real-time clock element's page: a daily window on chosen weekdays, a
// window from one weekday and time to another, a date window or one moment
// of the week, in two rows of two-digit fields (on and off) whose meaning
// follows the mode; the mode's picture; the clock the element follows. OK
// is refused while a shown time or date is out of range.
#include "dialogs/element/CElementPageDlg.h"
#include "edits/CMaskedEdit.h"

#include "rungstudio_element_ids.h"

#include <vector>

class CRtcPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_R_PAGE };

    CRtcPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;
    // Shows the chosen element as the program holds it, the shown one too.
    void OnSelchangeNumber() override;
    BOOL ValidateEntries() override { return !Validate(); }

    // Nonzero (after its message) when a shown time or date is refused.
    BOOL Validate();

    void OnSelchangeMode();
    void OnSelchangeFirstDay();
    void OnSelchangeLastDay();
    void OnChangeField(UINT id);
    void OnKillFocusField(UINT id);
    void OnPaint();

    // The picture of the mode shown.
    UINT DiagramBitmap() const;

    int m_nRtcMode = 0;
    CString m_strNow;
    CMaskedEdit m_edOffYear;
    CMaskedEdit m_edOnHour;
    CMaskedEdit m_edOnMinute;
    CMaskedEdit m_edOffHour;
    CMaskedEdit m_edOffMinute;
    CMaskedEdit m_edSecond;
    CMaskedEdit m_edOnYear;

private:
    BYTE* Record();
    void FillLists();
    void ShowCommonRows(const BYTE* record);
    void ShowMoment(const BYTE* record);
    void ShowDates(const BYTE* record);
    void ShowWeekWindow(const BYTE* record);
    void ShowFields(const std::vector<int>& ids, const BYTE* record);
    CString ClockText(bool date) const;
    void Reload(int focusId);
    void RepaintDiagram();

    DECLARE_MESSAGE_MAP()
};
