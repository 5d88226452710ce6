#pragma once
// Set ID: the relay's station ID and its system settings, kept with the
// program. When the program is linked, OK also sends them to the relay; a
// failed exchange keeps the dialog open with the new values already taken,
// so OK sends them all again.
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

class CTamblePCView;

class CSetIDDlg : public CDialog {
public:
    enum { IDD = 579 };
    static constexpr int MAX_STATION = 99;
    static constexpr int MIN_SCAN_DELAY = 6;   // the relay's range of setting 5 when on
    static constexpr int MAX_SCAN_DELAY = 90;
    static constexpr int SWM_SETTINGS = 6;

    CSetIDDlg(CTamblePCView* view, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnChangeStation();
    void OnScanDelayOff();
    void OnScanDelayOn();
    void OnMarkerScanChanged();

    // Marker groups of the combo's entries.
    static int MarkerGroup(int radio, int comboIndex);
    // The marker-scan setting of the radio (0 none, 1 M, 2 N) and combo index.
    static int MarkerScanValue(int radio, int comboIndex);

    int m_nStation = 0;
    int m_bFlag9Clear = 0;       // ticked when system flag 9 is 0
    int m_nFlag10 = 0;           // radio index: flag 10 - 1
    int m_bFlag11 = 0;
    int m_bCounterRetain = 0;
    int m_nExtensionUnits = 0;
    int m_bExtensionFlagClear = 0; // ticked when the extension flag is 0
    int m_bKeysAsInputs = 0;
    int m_anSwm[SWM_SETTINGS] = {};  // setting 5 only as the radio below says
    int m_nScanDelayOn = 0;      // radio of setting 5: 0 off, 1 the edit's value
    int m_nScanDelay = MIN_SCAN_DELAY;
    int m_nMarkerRadio = 0;
    int m_nMarkerCombo = 0;

private:
    void FillLists();
    void LoadFromView();
    void StoreToView();
    BOOL SendToRelay();
    void ShowMarkerGroup();
    void ClearCountersUnlessRetained();

    CTamblePCView* m_pView;
    CComboBox m_cbMarkers;
    CRelayProtocol m_protocol;

    DECLARE_MESSAGE_MAP()
};
