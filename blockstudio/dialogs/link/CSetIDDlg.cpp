/*
 * Edits the station ID and system settings through members that mirror the view's fields.
 * LoadFromView turns the stored values into tick, radio and combo states, data exchange moves them
 * to and from the controls, and StoreToView turns them back. SendToRelay takes nearly everything
 * from the view, so it must follow StoreToView. Counter values in the program are cleared last,
 * once the relay has been written or when there is no link.
 */
#include "dialogs/link/CSetIDDlg.h"

#include "dialogs/link/RelayDisplaySettings.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "view/link/CTamblePCDisplayView.h"
#include "view/transfer/ExtensionFlags.h"

#include "protocol/RelayCommandTable.h"

#include "ui/DDX.h"

#include "fbd_link_dialog_ids.h"

#include <cstdlib>

namespace {

const int kMarkerGroups[] = {16, 32, 48, 63};
// In the order of the radio values 0, 1 and 2 that MarkerScanValue takes.
const int kMarkerRadios[] = {IDC_SETID_MARKERS_NONE, IDC_SETID_MARKERS_M, IDC_SETID_MARKERS_N};
const int kHexDigitValues = 16;
const int kExtensionUnitChoices = 4;
const int kScanDelaySetting = 4;   // index of setting 5 among the six
// Firmware from which the relay takes each further frame.
const float kSwmAbove = 2.5f;
} // namespace

BEGIN_MESSAGE_MAP(CSetIDDlg, CDialog)
    ON_EN_CHANGE(IDC_SETID_STATION, OnChangeStation)
    ON_BN_CLICKED(IDC_SETID_SCAN_DELAY_OFF, OnScanDelayOff)
    ON_BN_CLICKED(IDC_SETID_SCAN_DELAY_ON, OnScanDelayOn)
    ON_BN_CLICKED(IDC_SETID_MARKERS_NONE, OnMarkerScanChanged)
    ON_BN_CLICKED(IDC_SETID_MARKERS_M, OnMarkerScanChanged)
    ON_BN_CLICKED(IDC_SETID_MARKERS_N, OnMarkerScanChanged)
    ON_CBN_SELCHANGE(IDC_SETID_MARKER_GROUP, OnMarkerScanChanged)
END_MESSAGE_MAP()

CSetIDDlg::CSetIDDlg(CTamblePCView* view, CWnd* pParent)
    : CDialog(IDD, pParent), m_pView(view)
{
}

void CSetIDDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETID_MARKER_GROUP, m_cbMarkers);
    DDX_Text(pDX, IDC_SETID_STATION, m_nStation);
    DDV_MinMaxInt(pDX, m_nStation, 0, MAX_STATION);
    DDX_Check(pDX, IDC_SETID_FLAG9, m_bFlag9Clear);
    DDX_Radio(pDX, IDC_SETID_FLAG10, m_nFlag10);
    DDX_Check(pDX, IDC_SETID_FLAG11, m_bFlag11);
    DDX_Check(pDX, IDC_SETID_COUNTER_RETAIN, m_bCounterRetain);
    DDX_CBIndex(pDX, IDC_SETID_EXTENSION_UNITS, m_nExtensionUnits);
    DDX_Check(pDX, IDC_SETID_EXTENSION_FLAG, m_bExtensionFlagClear);
    DDX_Check(pDX, IDC_SETID_KEYS_AS_INPUTS, m_bKeysAsInputs);
    DDX_CBIndex(pDX, IDC_SETID_SWM1, m_anSwm[0]);
    DDX_CBIndex(pDX, IDC_SETID_SWM2, m_anSwm[1]);
    DDX_Radio(pDX, IDC_SETID_SWM3, m_anSwm[2]);
    DDX_Radio(pDX, IDC_SETID_SWM4, m_anSwm[3]);
    DDX_Radio(pDX, IDC_SETID_SCAN_DELAY_OFF, m_nScanDelayOn);
    DDX_Text(pDX, IDC_SETID_SCAN_DELAY, m_nScanDelay);
    // The range is checked even while the delay is off, so the edit must hold a valid number then
    // too; LoadFromView gives it the minimum.
    DDV_MinMaxInt(pDX, m_nScanDelay, MIN_SCAN_DELAY, MAX_SCAN_DELAY);
    DDX_Radio(pDX, IDC_SETID_SWM6, m_anSwm[5]);
    DDX_Radio(pDX, IDC_SETID_MARKERS_NONE, m_nMarkerRadio);
    DDX_CBIndex(pDX, IDC_SETID_MARKER_GROUP, m_nMarkerCombo);
}

// The list entries stand for the values 0, 1, 2 ... of their settings.
void CSetIDDlg::FillLists()
{
    // The data exchange moves list indexes, so the item for a value must sit at that index; a
    // zeroText only replaces the wording of item 0.
    const auto fill = [this](int nID, int count, const char* zeroText) {
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(nID));
        for (int value = 0; value < count; ++value) {
            CString text;
            text.Format("%d", value);
            combo->AddString(value == 0 && zeroText ? CString(zeroText) : text);
        }
    };
    fill(IDC_SETID_SWM1, kHexDigitValues, nullptr);
    fill(IDC_SETID_SWM2, kHexDigitValues, nullptr);
    fill(IDC_SETID_EXTENSION_UNITS, kExtensionUnitChoices, "None");
    // Fetched by ID because m_cbMarkers is attached only by the data exchange in
    // CDialog::OnInitDialog, which runs after this.
    CComboBox* markers = static_cast<CComboBox*>(GetDlgItem(IDC_SETID_MARKER_GROUP));
    for (int group : kMarkerGroups) {
        CString text;
        text.Format("%d", group);
        markers->AddString(text);
    }
}

BOOL CSetIDDlg::OnInitDialog()
{
    // Both calls come before the base class, whose data exchange writes the loaded members and
    // selects entries in lists that must already be filled.
    LoadFromView();
    FillLists();
    CDialog::OnInitDialog();
    SetDlgItemInt(IDC_SETID_STATION_SHOWN, UINT(m_nStation));
    const CTamblePCDoc* document = m_pView->GetDocument();
    const BOOL hasX = document->m_pModel && document->m_pModel->m_nX > 0;
    GetDlgItem(IDC_SETID_EXTENSION_UNITS)->EnableWindow(hasX);
    GetDlgItem(IDC_SETID_EXTENSION_FLAG)->EnableWindow(hasX);
    GetDlgItem(IDC_SETID_UNUSED_BUTTON)->EnableWindow(FALSE);
    GetDlgItem(IDC_SETID_SCAN_DELAY)->EnableWindow(m_nScanDelayOn);
    m_cbMarkers.EnableWindow(m_nMarkerRadio != 0);
    ShowMarkerGroup();
    return TRUE;
}

void CSetIDDlg::LoadFromView()
{
    const CTamblePCView& view = *m_pView;
    m_nStation = view.GetDocument()->m_nStationId;
    m_bFlag9Clear = view.m_nPanelSetup[SETUP_FLAG9] == 0;
    // A stored 0 becomes -1, which selects no radio, and StoreToView turns that back into 0.
    m_nFlag10 = view.m_nPanelSetup[SETUP_FLAG10] - 1;
    m_bFlag11 = view.m_nPanelSetup[SETUP_FLAG11];
    m_bCounterRetain = view.m_nPanelSetup[SETUP_COUNTER_RETAIN];
    m_nExtensionUnits = view.m_nPanelSetup[SETUP_EXTENSION_UNITS];
    m_bExtensionFlagClear = view.m_nPanelSetup[SETUP_EXTENSION_FLAG] == 0;
    m_bKeysAsInputs = view.m_nPanelSetup[SETUP_KEYS_AS_INPUTS];
    for (int n = 0; n < SWM_SETTINGS; ++n)
        m_anSwm[n] = view.m_SysSettings.m_nValues[n];
    const int delay = m_anSwm[kScanDelaySetting];
    // Anything outside 6 to 90 counts as off: a stored 4 opens as off with 6 in the edit, and OK
    // then stores 0 if the radio is left alone.
    m_nScanDelayOn = delay >= MIN_SCAN_DELAY && delay <= MAX_SCAN_DELAY;
    m_nScanDelay = m_nScanDelayOn ? delay : MIN_SCAN_DELAY;
    const int scan = view.m_nPanelSetup[SETUP_MARKER_SCAN];
    // Scan values 1 to 4 are the M groups and 5 to 8 the N groups. A 7 gives radio 2 and combo
    // index 2, the entry 48, and MarkerScanValue makes 2 + 5 = 7 of it again.
    m_nMarkerRadio = scan == 0 ? 0 : scan < 5 ? 1 : 2;
    m_nMarkerCombo = scan == 0 ? 0 : scan < 5 ? scan - 1 : scan - 5;
}

void CSetIDDlg::StoreToView()
{
    CTamblePCView& view = *m_pView;
    view.GetDocument()->m_nStationId = m_nStation;
    view.m_nPanelSetup[SETUP_FLAG9] = m_bFlag9Clear ? 0 : 1;
    view.m_nPanelSetup[SETUP_FLAG10] = m_nFlag10 + 1;
    view.m_nPanelSetup[SETUP_FLAG11] = m_bFlag11;
    view.m_nPanelSetup[SETUP_COUNTER_RETAIN] = m_bCounterRetain;
    view.m_nPanelSetup[SETUP_EXTENSION_UNITS] = m_nExtensionUnits;
    view.m_nPanelSetup[SETUP_EXTENSION_FLAG] = m_bExtensionFlagClear ? 0 : 1;
    view.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = m_bKeysAsInputs;
    // Must precede the copy below: no control feeds this element directly, so it would otherwise
    // keep the value loaded at opening.
    m_anSwm[kScanDelaySetting] = m_nScanDelayOn ? m_nScanDelay : 0;
    for (int n = 0; n < SWM_SETTINGS; ++n)
        view.m_SysSettings.m_nValues[n] = m_anSwm[n];
    view.m_nPanelSetup[SETUP_MARKER_SCAN] = MarkerScanValue(m_nMarkerRadio, m_nMarkerCombo);
}

int CSetIDDlg::MarkerGroup(int radio, int comboIndex)
{
    // The "none" radio, or a combo without a selection (index -1), shows as group 0.
    if (radio == 0 || comboIndex < 0 || comboIndex >= int(std::size(kMarkerGroups)))
        return 0;
    return kMarkerGroups[comboIndex];
}

int CSetIDDlg::MarkerScanValue(int radio, int comboIndex)
{
    return radio == 0 ? 0 : radio == 1 ? comboIndex + 1 : comboIndex + 5;
}

void CSetIDDlg::ShowMarkerGroup()
{
    CString format;
    format.LoadString(IDS_MARKER_SCAN_GROUP);
    CString text;
    // Asks the combo itself, since m_nMarkerCombo is not refreshed until the next UpdateData.
    text.Format(format, MarkerGroup(m_nMarkerRadio, m_cbMarkers.GetCurSel()));
    SetDlgItemText(IDC_SETID_MARKER_TEXT, text);
}

void CSetIDDlg::OnChangeStation()
{
    CString text;
    GetDlgItemText(IDC_SETID_STATION, text);
    // Typing 100 puts 99 in the edit. That write raises the change message again, and the second
    // pass finds 99 and stops.
    if (std::atol(text.c_str()) > MAX_STATION)
        SetDlgItemInt(IDC_SETID_STATION, MAX_STATION);
}

void CSetIDDlg::OnScanDelayOff()
{
    m_nScanDelayOn = 0;
    GetDlgItem(IDC_SETID_SCAN_DELAY)->EnableWindow(FALSE);
}

void CSetIDDlg::OnScanDelayOn()
{
    m_nScanDelayOn = 1;
    GetDlgItem(IDC_SETID_SCAN_DELAY)->EnableWindow(TRUE);
}

void CSetIDDlg::OnMarkerScanChanged()
{
    m_nMarkerRadio = 0;
    // Reads the buttons one by one: UpdateData would also run the range checks on edits still
    // being typed.
    for (int radio = 0; radio < int(std::size(kMarkerRadios)); ++radio) {
        if (IsDlgButtonChecked(kMarkerRadios[radio]) == BST_CHECKED)
            m_nMarkerRadio = radio;
    }
    m_cbMarkers.EnableWindow(m_nMarkerRadio != 0);
    ShowMarkerGroup();
}

void CSetIDDlg::OnOK()
{
    // A number out of range stops here, before the view or the relay has changed.
    if (!UpdateData(TRUE))
        return;
    StoreToView();
    if (m_pView->m_bLinked && !SendToRelay())
        return;
    ClearCountersUnlessRetained();
    EndDialog(IDOK);
}

BOOL CSetIDDlg::SendToRelay()
{
    const CTamblePCView& view = *m_pView;
    const float firmware = view.m_fFirmwareVersion;
    // The system frame carries the language as well, so the view's present one goes along, as 0
    // where it is language 8 and the relay does not know it.
    const int language = RelayLanguageCode(view.m_nPanelLanguage, firmware, view.m_strBrandWord);
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildWriteId(request, m_nStation);
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_WRITE_ID, reply))
        return FALSE;
    // Changed only after the ID exchange has succeeded, so a failed one leaves the old number in
    // place.
    g_nStationNumber = m_nStation;
    CRelayProtocol::BuildSystemWrite(request, language, view.m_nPanelSetup[SETUP_FLAG9],
                                     view.m_nPanelSetup[SETUP_FLAG10], view.m_nPanelSetup[SETUP_FLAG11],
                                     view.m_nPanelSetup[SETUP_COUNTER_RETAIN]);
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_WRITE, reply))
        return FALSE;
    const int* swm = view.m_SysSettings.m_nValues;
    // At 2.5 or below the frame is left out and the sequence goes on.
    if (firmware > kSwmAbove) {
        CRelayProtocol::BuildSystemWriteM(request, swm[0], swm[1], swm[2], swm[3], swm[4], swm[5]);
        if (!CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_WRITE_M, reply))
            return FALSE;
    }
    if (!SendDisplayValues(CTamblePCDisplayView(*m_pView), language))
        return FALSE;
    const int flags = ExtensionFlagsValue(view.m_strFirmware, view.m_nPanelSetup[SETUP_EXTENSION_FLAG],
                                          view.m_nPanelSetup[SETUP_KEYS_AS_INPUTS]);
    CRelayProtocol::BuildXWrite(request, view.m_nPanelSetup[SETUP_EXTENSION_UNITS], flags);
    // The outcome of this last exchange does not affect the result.
    CRelayProtocol::Exchange(request, RELAY_CMD_X_WRITE, reply);
    return TRUE;
}

void CSetIDDlg::ClearCountersUnlessRetained()
{
    // Reads the setting from the view, so it goes by the choice StoreToView has just saved.
    if (m_pView->m_nPanelSetup[SETUP_COUNTER_RETAIN])
        return;
    for (CItemBase* item : m_pView->m_Items.m_items) {
        if (item->m_nType == int(BlockType::Counter))
            if (CCounter* counter = dynamic_cast<CCounter*>(item))
                counter->m_nCurrent = 0;
    }
}
