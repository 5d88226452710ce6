/*
 * Lets the user choose a serial port or the network, and opens the shared g_LinkPort on OK.
 * OnInitDialog fills the port list and, for the network, the device list; a change of port repeats
 * the device part and adjusts the layout. m_nLinkKind follows the transport radio and m_bTcpMode
 * the layout shown, and SetTcpLayout keeps the two in step. The settings file is saved only after
 * a successful open. OK closes the dialog even when the open fails, so m_bPortOpened tells the
 * outcome.
 */
#include "dialogs/link/CLinkComPortDlg.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"

#include "core/AfxMessageBox.h"
#include "ui/DDX.h"
#include "ui/docview/CWinApp.h"

#include "common_link_dialog_ids.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <strings.h>

namespace {

const DWORD kBaudRate = 19200;
const DWORD kQueueSize = 2048;
const BYTE kDataBits = 8;
const DWORD kReplyMs = 130;
// Written before every open; they mean nothing to the link itself.
const BYTE kOpenFlag = 1;
const int kOpenMode = 3;

// Kinds of ports in the order they are listed; other names come after.
const char* const kPortKinds[] = {"COM", "ttyS", "ttyUSB", "ttyACM"};
const int kOtherKind = int(std::size(kPortKinds));

void SleepFor(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The kind and number of a port name: "/dev/ttyUSB3" is (2, 3), "COM10" is
// (0, 10); a name of another kind or without a number has kind kOtherKind.
std::pair<int, long> PortKey(const CString& name)
{
    std::string base = name.str();
    // A name without a slash stays whole, because npos + 1 wraps to 0.
    base = base.substr(base.find_last_of('/') + 1);
    size_t digits = base.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(base[digits - 1])))
        --digits;
    const std::string prefix = base.substr(0, digits);
    // A name without digits gets -1, which the kind test below rejects, so a bare "COM" sorts
    // among the other names.
    const long number = digits < base.size() ? std::atol(base.c_str() + digits) : -1;
    // The kind is told whatever the letters' case ("com1" is COM 1); the
    // name itself stays as the system spells it.
    for (int kind = 0; kind < kOtherKind; ++kind) {
        if (strcasecmp(prefix.c_str(), kPortKinds[kind]) == 0 && number >= 0)
            return {kind, number};
    }
    return {kOtherKind, number};
}

std::vector<CString> SplitPaths(const CString& list)
{
    std::vector<CString> paths;
    std::string rest = list.str();
    while (!rest.empty()) {
        // Without a further semicolon, end is npos and substr takes all that is left.
        const size_t end = rest.find(';');
        CString path(rest.substr(0, end));
        path.Trim();
        // Blank parts are dropped: "/dev/a; ;/dev/b" gives two paths.
        if (!path.IsEmpty())
            paths.push_back(path);
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    }
    return paths;
}

CString ExtraPortsSetting()
{
    CWinApp* app = AfxGetApp();
    return app ? app->GetProfileString("Link", "ExtraPorts", "") : CString();
}

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CLinkComPortDlg, CDialog)
    ON_BN_CLICKED(IDC_LINK_DISCONNECT, OnDisconnect)
    ON_BN_CLICKED(IDC_LINK_SEARCH_ON, OnSearchOptionOn)
    ON_BN_CLICKED(IDC_LINK_SEARCH_OFF, OnSearchOptionOff)
    ON_EN_CHANGE(IDC_LINK_RANGE_FROM, OnChangeSearchFrom)
    ON_EN_CHANGE(IDC_LINK_RANGE_TO, OnChangeSearchTo)
    ON_CBN_SELCHANGE(IDC_LINK_PORT, OnSelchangePort)
    ON_CBN_SELCHANGE(IDC_LINK_DEVICE, OnSelchangeDevice)
    ON_BN_CLICKED(IDC_LINK_DEVICE_IP, OnSetIpAddress)
    ON_BN_CLICKED(IDC_LINK_SET_DEVICE_IP, OnSetDeviceIp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CLinkComPortDlg::CLinkComPortDlg(CLinkedView* view, const CString& programDir, CWnd* pParent)
    : CDialog(IDD, pParent), m_strExtraPorts(ExtraPortsSetting()), m_strProgramDir(programDir),
      m_pfnWait(SleepFor), m_pView(view), m_dwReplyMs(kReplyMs)
{
}

void CLinkComPortDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINK_PORT, m_cbPort);
    DDX_Control(pDX, IDC_LINK_DEVICE, m_cbDevice);
    DDX_Control(pDX, IDC_LINK_DEVICE_IP, m_btnDeviceIp);
    DDX_CBIndex(pDX, IDC_LINK_PORT, m_nPortIndex);
    // DDX_Radio stores the position in the group, so 0 is serial and 1 TCPIP; in the next group 0
    // is the search off and 1 on.
    DDX_Radio(pDX, IDC_LINK_TRANSPORT_SERIAL, m_nLinkKind);
    DDX_Radio(pDX, IDC_LINK_SEARCH_OFF, m_nStationMode);
    DDX_Text(pDX, IDC_LINK_RANGE_FROM, m_nSearchFirst);
    DDX_Text(pDX, IDC_LINK_RANGE_TO, m_nSearchLast);
}

BOOL CLinkComPortDlg::IsLinked() const
{
    return m_pView && m_pView->IsLinked();
}

BOOL CLinkComPortDlg::IsTcpIpSelected() const
{
    return SelectedPort() == CSerial::TCPIP_PORT_NAME;
}

CString CLinkComPortDlg::SelectedPort() const
{
    return m_cbPort.GetWindowText();
}

BOOL CLinkComPortDlg::OnInitDialog()
{
    // The base call attaches the control members through DoDataExchange; the list and button calls
    // below depend on it.
    CDialog::OnInitDialog();
    GetWindowRect(&m_rcFull);
    GetDlgItem(IDC_LINK_RANGE_FROM)->EnableWindow(m_nStationMode != 0);
    GetDlgItem(IDC_LINK_RANGE_TO)->EnableWindow(m_nStationMode != 0);
    // The list must be filled before IsTcpIpSelected is asked, since that reads the text shown in
    // the combo.
    m_nPortIndex = FillPortList();
    m_toolTip.Create(this);
    m_toolTip.AddTool(&m_btnDeviceIp, m_btnDeviceIp.GetWindowText());
    m_toolTip.Activate(TRUE);
    const BOOL linked = IsLinked();
    BOOL devicesFound = FALSE;
    // With a link in use the device list is not filled anew; the settings file is read and the
    // controls that could change the link are disabled.
    if (linked) {
        SettingsFile().ReadDevices(m_strSavedDevice, m_Devices);
        EnableNetworkControls(FALSE);
        ShowLinkedDevice();
        GetDlgItem(IDC_LINK_SET_DEVICE_IP)->EnableWindow(FALSE);
        GetDlgItem(IDC_LINK_TRANSPORT_SERIAL)->EnableWindow(FALSE);
    } else if (IsTcpIpSelected()) {
        devicesFound = FillDeviceList() > 0;
        if (devicesFound)
            SelectDevice(m_strSavedDevice);
        else
            ShowNoDevice();
        EnableNetworkControls(devicesFound);
    } else {
        ShowNoDevice();
        EnableNetworkControls(FALSE);
    }
    m_nLinkKind = IsTcpIpSelected() ? 1 : 0;
    // Set directly, not through SetTcpLayout, so that later changes are compared with the layout
    // ShowNetworkGroup is about to build.
    m_bTcpMode = m_nLinkKind;
    GetDlgItem(IDOK)->EnableWindow(!linked);
    m_cbPort.EnableWindow(!linked);
    GetDlgItem(IDC_LINK_DISCONNECT)->EnableWindow(linked);
    // Writes m_nPortIndex and m_nLinkKind to the controls; they were set after the first exchange,
    // which still showed the old values.
    UpdateData(FALSE);
    ShowNetworkGroup();
    return TRUE;
}

BOOL CLinkComPortDlg::PreTranslateMessage(MSG* pMsg)
{
    // Messages can come through here before OnInitDialog has created the tip window.
    if (m_toolTip.m_hWnd) {
        // The tip repeats the button's caption, so it is refreshed before each message in case the
        // caption has changed.
        m_toolTip.UpdateTipText(m_btnDeviceIp.GetWindowText(), &m_btnDeviceIp);
        m_toolTip.RelayEvent(pMsg);
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CLinkComPortDlg::OnDestroy()
{
    if (m_toolTip.m_hWnd)
        m_toolTip.DestroyWindow();
    CDialog::OnDestroy();
}

// Keeps the list ordered by kind and then number, so COM2 comes before COM10. The list passed in
// must already be in that order. Names with equal keys keep the order in which they came.
void CLinkComPortDlg::InsertPortSorted(std::vector<CString>& ports, const CString& name)
{
    const std::pair<int, long> key = PortKey(name);
    for (auto entry = ports.begin(); entry != ports.end(); ++entry) {
        if (*entry == name)
            return;
        // Stopping here cannot miss a duplicate: the same name has the same key and so stands
        // before any greater one.
        if (PortKey(*entry) > key) {
            ports.insert(entry, name);
            return;
        }
    }
    ports.push_back(name);
}

int CLinkComPortDlg::FillPortList()
{
    m_cbPort.ResetContent();
    m_ports.clear();
    for (const CString& port : CSerial::ListPorts())
        InsertPortSorted(m_ports, port);
    // Ports from the setting go through the same insertion, so one that the system also lists
    // appears once.
    for (const CString& port : SplitPaths(m_strExtraPorts))
        InsertPortSorted(m_ports, port);
    // Added after the sorting, so the network entry is always last and the list is never empty;
    // entry 0 can therefore serve as the fallback below.
    m_ports.push_back(CSerial::TCPIP_PORT_NAME);
    const CString saved = SettingsFile().ReadPort();
    int savedIndex = -1;
    for (size_t entry = 0; entry < m_ports.size(); ++entry) {
        m_cbPort.AddString(m_ports[entry]);
        // The comparison is exact, so a saved name in other letter case does not match.
        if (m_ports[entry] == saved)
            savedIndex = int(entry);
    }
    // A saved port only preselects one that is listed.
    // The combo's state and what it shows agree: the entry selected is the
    // one OK opens.
    const int selected = savedIndex >= 0 ? savedIndex : 0;
    m_cbPort.SetCurSel(selected);
    return selected;
}

void CLinkComPortDlg::EnableNetworkControls(BOOL devicesFound)
{
    m_cbDevice.EnableWindow(devicesFound);
    GetDlgItem(IDC_LINK_DEVICE_LABEL)->EnableWindow(devicesFound);
    m_btnDeviceIp.EnableWindow(devicesFound);
}

void CLinkComPortDlg::SetTcpLayout(BOOL tcp)
{
    m_nLinkKind = tcp ? 1 : 0;
    // Compared as plain integers, so tcp must be TRUE or FALSE; another nonzero value would look
    // like a change each time.
    const BOOL changed = m_bTcpMode != tcp;
    m_bTcpMode = tcp;
    CheckRadioButton(IDC_LINK_TRANSPORT_SERIAL, IDC_LINK_TRANSPORT_TCPIP,
                     tcp ? IDC_LINK_TRANSPORT_TCPIP : IDC_LINK_TRANSPORT_SERIAL);
    if (changed)
        ShowNetworkGroup();
}

void CLinkComPortDlg::OnSelchangePort()
{
    // The port of a link in use stays as it is.
    if (IsLinked())
        return;
    if (!IsTcpIpSelected()) {
        SetTcpLayout(FALSE);
        // The rest of the network group needs no disabling, because the serial layout hides it.
        m_cbDevice.EnableWindow(FALSE);
        return;
    }
    SetTcpLayout(TRUE);
    const BOOL devicesFound = FillDeviceList() > 0;
    if (devicesFound)
        SelectDevice(m_strSavedDevice);
    else
        ShowNoDevice();
    EnableNetworkControls(devicesFound);
}

// The network group shows only for "TCPIP"; the buttons follow the last
// visible group and the dialog ends below them.
void CLinkComPortDlg::ShowNetworkGroup()
{
    const int show = m_bTcpMode ? SW_SHOW : SW_HIDE;
    for (int nID : {IDC_LINK_NETWORK_FRAME, IDC_LINK_DEVICE_LABEL, IDC_LINK_DEVICE, IDC_LINK_DEVICE_IP,
                    IDC_LINK_SET_DEVICE_IP})
        GetDlgItem(nID)->ShowWindow(show);
    CRect frame;
    // The buttons are placed below the network frame when it shows, else below the search frame,
    // whose position does not depend on the mode.
    GetDlgItem(m_bTcpMode ? IDC_LINK_NETWORK_FRAME : IDC_LINK_SEARCH_FRAME)->GetWindowRect(&frame);
    ScreenToClient(&frame);
    int bottom = frame.bottom;
    for (int nID : {int(IDOK), IDC_LINK_DISCONNECT, int(IDCANCEL)}) {
        CWnd* button = GetDlgItem(nID);
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // All three buttons get the same top. With a frame 80 high ending at 200 it is 200 + 10 +
        // 4 = 214, and a button 24 high ends at 238.
        const int top = frame.bottom + frame.Height() / 8 + 4;
        button->MoveWindow(rect.left, top, rect.Width(), rect.Height());
        bottom = top + rect.Height();
    }
    CRect client;
    GetClientRect(&client);
    CRect window;
    GetWindowRect(&window);
    // SetWindowPos takes the outer height, so the caption and borders are added to the client
    // height needed.
    const int frameHeight = window.Height() - client.Height();
    SetWindowPos(nullptr, 0, 0, window.Width(), bottom + 8 + frameHeight, SWP_NOMOVE | SWP_NOZORDER);
}

void CLinkComPortDlg::OnSearchOptionOn()
{
    m_nStationMode = 1;
    GetDlgItem(IDC_LINK_RANGE_FROM)->EnableWindow(TRUE);
    GetDlgItem(IDC_LINK_RANGE_TO)->EnableWindow(TRUE);
}

void CLinkComPortDlg::OnSearchOptionOff()
{
    m_nStationMode = 0;
    GetDlgItem(IDC_LINK_RANGE_FROM)->EnableWindow(FALSE);
    GetDlgItem(IDC_LINK_RANGE_TO)->EnableWindow(FALSE);
}

// A number above the last station goes back to the previous value; a
// negative one becomes negativeBecomes. An empty field is left to the user.
int CLinkComPortDlg::ReadRangeEdit(int nID, int previous, int negativeBecomes)
{
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    // A lone minus sign is left standing too, so that a negative number can be typed.
    if (text.IsEmpty() || text == "-")
        return previous;
    const long value = std::atol(text.c_str());
    // With 7 as the previous value, a number above MAX_STATION brings 7 back, while "-2" becomes 0
    // in the first field and MAX_STATION in the second.
    const int kept = value > MAX_STATION ? previous : value < 0 ? negativeBecomes : int(value);
    // Rewriting the field can raise its change notice again; the value then equals the one kept,
    // so it is not written a second time.
    if (kept != value)
        SetDlgItemInt(nID, UINT(kept));
    return kept;
}

void CLinkComPortDlg::OnChangeSearchFrom()
{
    m_nSearchFirst = ReadRangeEdit(IDC_LINK_RANGE_FROM, m_nSearchFirst, 0);
}

void CLinkComPortDlg::OnChangeSearchTo()
{
    m_nSearchLast = ReadRangeEdit(IDC_LINK_RANGE_TO, m_nSearchLast, MAX_STATION);
}

// The one way a link ends, so the status bar and the Relay menu follow.
void CLinkComPortDlg::OnDisconnect()
{
    if (IsLinked()) {
        // The view gets the port and drops the link itself, which lets it update its own state.
        m_pView->DropLink(g_LinkPort);
        m_bPortOpened = 0;
    }
    EndDialog(IDCANCEL);
}

void CLinkComPortDlg::OnOK()
{
    // A failed exchange keeps the dialog open and the port untouched. On success m_nLinkKind holds
    // the radio's choice, which OpenLink relies on.
    if (!UpdateData(TRUE))
        return;
    OpenLink();
    EndDialog(IDOK);
}

void CLinkComPortDlg::OpenLink()
{
    CString name = SelectedPort();
    name.Trim();
    if (m_nLinkKind == 1) {
        // The transport radio decides here, whatever the port combo shows.
        name = CSerial::TCPIP_PORT_NAME;
        const int device = m_cbDevice.GetCurSel();
        // The combo's position is used as an index into m_Devices, so both must keep the same
        // order. The address has to be in place before Open is called.
        if (!m_Devices.empty() && device >= 0 && device < int(m_Devices.size()))
            g_LinkPort.m_addrDevice = m_Devices[size_t(device)].m_addr;
        else if (m_Devices.empty())
            MessageBox("no en01!");
    }
    g_LinkPort.m_byOpenFlag = kOpenFlag;
    g_LinkPort.m_nOpenMode = kOpenMode;
    const LONG result = g_LinkPort.Open(name, kBaudRate, kQueueSize, kQueueSize);
    if (result == CSerial::LINK_OK) {
        m_bPortOpened = 1;
        // Line settings, handshaking and the read timer are applied only to a port that has
        // opened.
        g_LinkPort.Setup(kBaudRate, kDataBits, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
        g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
        // A reply time of 0 leaves the read timer as it is.
        if (m_dwReplyMs != 0)
            g_LinkPort.SetupReadTimer(kBaudRate, m_dwReplyMs);
        // Saved only now, so a port that failed to open does not replace the last one that worked.
        SaveSettingsFile();
        m_strDeviceTip = m_btnDeviceIp.GetWindowText();
    } else {
        ReportOpenFailure(result, name);
    }
}

void CLinkComPortDlg::ReportOpenFailure(LONG result, const CString& name)
{
    if (result == CSerial::LINK_ERROR_ALREADY_OPEN) {
        g_LinkPort.GetPrompts().ShowMessage(LoadText(IDS_PORT_OPEN_ALREADY));
        return;
    }
    CString text;
    // The loaded text is the format string; the cast is needed because a variable argument list
    // must get a plain character pointer, not a CString object.
    text.Format(LoadText(IDS_PORT_OPEN_FAILED), static_cast<const char*>(name));
    g_LinkPort.GetPrompts().ShowMessage(text);
}

BOOL CLinkComPortDlg::SaveSettingsFile() const
{
    // Saved just as listed, since FillPortList looks for the same text to preselect it.
    const CString port = SelectedPort();
    return SettingsFile().Save(port, m_cbDevice.GetWindowText(), m_Devices);
}
