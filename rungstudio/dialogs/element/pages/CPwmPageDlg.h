#pragma once
// The PWM page: P01 and P02 (P01 alone in the older series). In mode 1
// (pulse width modulation) a channel's period T and on time t, eight
// channels of them, and the three contacts whose states choose the channel
// in effect; in mode 2 (pulse output, P01 of the newer series only) the
// frequency PF and the pulse count PN. While the program runs the page
// shows the channel and values in effect, the time into the running cycle
// or the pulses output. Every change goes into the working block at once and
// the page shows the element again from it.
#include "dialogs/element/fields/CContactField.h"
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CPwmValueField.h"

#include "rungstudio_element_ids.h"

class CPwmPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_P_PAGE };

    CPwmPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;
    // Shows the chosen element as the program holds it, the shown one too:
    // every change not confirmed by OK is dropped.
    void OnSelchangeNumber() override;

    void OnSelchangeMode();
    void OnSelchangeChannel();

    CPwmValueField m_fieldFirst;
    CPwmValueField m_fieldSecond;
    CContactField m_fieldSelect4;
    CContactField m_fieldSelect2;
    CContactField m_fieldSelect1;
    CString m_strCycleTime;
    CString m_strPulseCount;
    CString m_strRunningChannel;

private:
    BYTE* Record();
    int LastNumber() const;
    void FillLists();
    void ShowModeList(BYTE* record, int index);
    void ShowModulation(BYTE* record, int index);
    void ShowPulseOutput(BYTE* record, int index);
    void ShowSelectControls(bool shown);
    void ShowUnits(const char* elapsed, const char* first, const char* running, const char* second);
    void ShowNote();

    DECLARE_MESSAGE_MAP()
};
