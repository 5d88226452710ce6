#pragma once
// Link Com Port: where the user picks how to reach a relay, a serial port of
// this machine or "TCPIP" with a relay found on the network, and whether a
// relay that does not answer is searched for over a range of station
// numbers. OK opens and sets up the link; Disconnect closes it. The last
// choice and the names of network relays are kept in the communication
// settings file.
//
// Serial ports the system does not list (a pseudo-terminal, a stable
// /dev/serial/by-id/ link) are added by path in the suite's settings
// (section "Link", entry "ExtraPorts", paths separated by ';').
#include "dialogs/link/CCommSettingsFile.h"
#include "link/CNetDeviceRecord.h"
#include "protocol/CRelayProtocol.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CButton.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CToolTipCtrl.h"

#include <vector>

class CLinkedView;

class CLinkComPortDlg : public CDialog {
public:
    enum { IDD = 522 };
    static constexpr int MAX_STATION = 99;
    // The wait after a relay took a new address, before it is searched again.
    static constexpr DWORD NEW_ADDRESS_SETTLE_MS = 5000;

    // view: the view the Link command runs for (its linked state decides
    // what the dialog offers); may be nullptr. programDir: where the
    // settings file is looked for first.
    explicit CLinkComPortDlg(CLinkedView* view, const CString& programDir = CString(), CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Opens the link on the chosen port; ends the dialog with IDOK always.
    void OnOK() override;
    // Closes the view's link and ends the dialog as Cancel.
    virtual void OnDisconnect();
    void OnSearchOptionOn();
    void OnSearchOptionOff();
    void OnChangeSearchFrom();
    void OnChangeSearchTo();
    void OnSelchangePort();
    void OnSelchangeDevice();
    void OnSetIpAddress();
    void OnSetDeviceIp();
    // The device button's tip repeats its caption, which may be cut short.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The tip window goes with the dialog's window, not later with the object.
    void OnDestroy();

    // Inserts the name before the first entry of a later kind or a higher
    // number (COM1, COM2, COM10; ttyS, then ttyUSB, then ttyACM); a name
    // already listed is not added again.
    static void InsertPortSorted(std::vector<CString>& ports, const CString& name);
    // The ports offered: the system's and the extra ones, sorted, then
    // "TCPIP"; the entry selected: the saved port's, else the first.
    int FillPortList();
    // Searches the network; the number of relays found, -1 when none.
    int FillDeviceList();
    BOOL SaveSettingsFile() const;

    int m_nPortIndex = 0;
    std::vector<CString> m_ports;
    int m_nLinkKind = 0;        // 0 serial, 1 TCP/IP
    int m_nStationMode = 0;     // 1: search the range when the relay does not answer
    int m_nSearchFirst = 0;
    int m_nSearchLast = MAX_STATION;
    int m_bPortOpened = 0;           // OK opened the port
    int m_bTcpMode = 0;        // the network controls are shown
    std::vector<CNetDeviceRecord> m_Devices;
    CString m_strSavedDevice;
    CString m_strDeviceTip;            // the device line when the port opened
    CString m_strExtraPorts;     // the suite's extra ports, ';' between paths
    CString m_strProgramDir;     // where the settings file is looked for first
    CToolTipCtrl m_toolTip;      // over the device button
    // How the dialog waits for a relay to take its new address (tests count).
    void (*m_pfnWait)(DWORD milliseconds);

protected:
    // What the editors show differently: the device button's caption when
    // no network relay is available, a port that did not open, and the
    // device line while the view is linked (by default no relay is shown).
    virtual CString NoDeviceText() const;
    virtual void ReportOpenFailure(LONG result, const CString& name);
    virtual void ShowLinkedDevice();
    void ShowNoDevice();

    CLinkedView* m_pView;
    CComboBox m_cbDevice;
    CButton m_btnDeviceIp;
    // The reply wait set up on the port once it opened; 0 keeps the link's own.
    DWORD m_dwReplyMs;

private:
    CCommSettingsFile SettingsFile() const { return CCommSettingsFile(m_strProgramDir); }
    BOOL IsLinked() const;
    BOOL IsTcpIpSelected() const;
    CString SelectedPort() const;
    int FindDevice(const CString& mac) const;
    CString DeviceLine(int index) const;
    void ShowDeviceLine(int index);
    void SelectDevice(const CString& mac);
    void EnableNetworkControls(BOOL devicesFound);
    void ShowNetworkGroup();
    void SetTcpLayout(BOOL tcp);
    int ReadRangeEdit(int nID, int previous, int negativeBecomes);
    void OpenLink();
    void OnDeviceAddressChanged(const CString& macToSelect, const CString& name);

    CRelayProtocol m_protocol;
    CComboBox m_cbPort;
    CRect m_rcFull;

    DECLARE_MESSAGE_MAP()
};
