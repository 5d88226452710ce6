#pragma once
// The counter page: a counter's mode (0 to 8) with its picture, and by mode
// its preset, direction and reset contacts, or (mode 8, the frequency
// window) its two thresholds and gate time over a high-speed input. While
// the program runs the page shows the live count and gate times.
#include "dialogs/element/fields/CCounterContactField.h"
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CUnsignedOperandField.h"

#include "core/CRect.h"

#include "rungstudio_element_ids.h"

class CCounterPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_C_PAGE };

    CCounterPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;
    int CounterMode() const override { return m_nMode; }

    void OnSelchangeMode();
    void OnPaint();

    int m_nMode = 0;
    // Where the mode picture is painted, in the page's client area.
    CRect m_rcPicture;
    CUnsignedOperandField m_fieldGate;
    CUnsignedOperandField m_fieldPreset;
    CUnsignedOperandField m_fieldOff;
    CCounterContactField m_fieldDirection;
    CCounterContactField m_fieldReset;
    CString m_strCount;
    CString m_strGateElapsed;

private:
    BYTE* RecordOf(int index);
    void ShowMode(int mode);
    void ShowWindowFields(BYTE* record, int index);
    void ShowCountingFields(BYTE* record, int mode);
    void ShowHighSpeedInput(int mode);
    void ShowLiveValues(int index);
    void ShowNote();
    CRect PictureRect() const;

    DECLARE_MESSAGE_MAP()
};
