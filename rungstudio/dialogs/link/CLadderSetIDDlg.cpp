/*
 * Edits the station number and system settings held by the document and the view, and sends them
 * to a linked relay. LoadFromView turns stored settings into control values and StoreToView turns
 * them back, so the offsets and inversions in the two must stay mirror images. OnOK depends on its
 * order: register constants are adjusted while the old signed setting is still stored, then
 * station and settings are stored, and SendToRelay reads several of them back from the view.
 */
#include "dialogs/link/CLadderSetIDDlg.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"

#include "ui/DDX.h"

#include <cstdlib>
#include <iterator>

namespace {

// Indexed by the span, which is the entry chosen in the span list; the M and N markers share these
// four counts.
const int kMarkerCounts[] = {16, 32, 48, 63};
const int kXwSelectorChoices = 4;
const int kHexDigitValues = 16;
// The marker range: 0 none, 1 to 4 the M markers' spans, 5 to 8 the N markers'.
const int kFirstNRange = 5;
const int kSwChoiceOffset = 1;
// Register constants: byte 1 holds the sign (high nibble 1 negative) and
// the ten-thousands; from 0x20 on the record names a reference.
const int kRegisterRecords = 240;
const BYTE kFirstReference = 0x20;
const BYTE kNegativeNibble = 0x10;
const int kWordMax = 32767;
const double kSwmAbove = 2.5;
const double kValuesAbove = 3.099;
const double kLanguage8From = 3.2;
const int kPartnerLanguage = 8;
const char* const kPartnerBrand = "Pravo";
const double kXwBit1AboveText = 1.6;

// Reads two decimal digits packed in one byte: 0x27 gives 2 * 10 + 7 = 27.
int BcdByte(BYTE b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

} // namespace

BEGIN_MESSAGE_MAP(CLadderSetIDDlg, CDialog)
    ON_BN_CLICKED(IDC_LSETID_SWM_VALUE_OFF, OnSwmValueOff)
    ON_BN_CLICKED(IDC_LSETID_SWM_VALUE_ON, OnSwmValueOn)
    ON_BN_CLICKED(IDC_LSETID_MARKERS_NONE, OnNoMarkerRange)
    ON_BN_CLICKED(IDC_LSETID_MARKERS_M, OnMarkerFamily)
    ON_BN_CLICKED(IDC_LSETID_MARKERS_N, OnMarkerFamily)
    ON_CBN_SELCHANGE(IDC_LSETID_MARKER_SPAN, OnMarkerSpanChanged)
END_MESSAGE_MAP()

CLadderSetIDDlg::CLadderSetIDDlg(CQM5LADDERView& view, CWnd* pParent) : CDialog(IDD, pParent), m_View(view)
{
}

void CLadderSetIDDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LSETID_XW_SELECTOR, m_cbXwSelector);
    DDX_Text(pDX, IDC_LSETID_STATION_SHOWN, m_nCurrentStation);
    DDX_Text(pDX, IDC_LSETID_STATION, m_nNewStation);
    // An entry outside 0 to 99 makes UpdateData(TRUE) fail, and OnOK then returns before it stores
    // or sends anything.
    DDV_MinMaxInt(pDX, m_nNewStation, 0, kMaxStation);
    DDX_Check(pDX, IDC_LSETID_XW_OPTION0, m_bXwOption0);
    DDX_Radio(pDX, IDC_LSETID_SW_CHOICE3, m_nSwChoice3);
    DDX_Check(pDX, IDC_LSETID_KEEP_MARKERS, m_bKeepMarkers);
    DDX_Check(pDX, IDC_LSETID_SW_OPTION5, m_bSwOption5);
    DDX_Check(pDX, IDC_LSETID_SW_OPTION4, m_bSwOption4);
    DDX_Check(pDX, IDC_LSETID_XW_OPTION1, m_bXwOption1);
    DDX_CBIndex(pDX, IDC_LSETID_SWM_CHOICE1, m_nSwmChoice1);
    DDX_CBIndex(pDX, IDC_LSETID_SWM_CHOICE2, m_nSwmChoice2);
    DDX_Radio(pDX, IDC_LSETID_SWM_OPTION, m_nSwmOption);
    DDX_Radio(pDX, IDC_LSETID_UNSIGNED, m_nSignedValues);
    DDX_Radio(pDX, IDC_LSETID_SWM_CHOICE3, m_nSwmChoice3);
    DDX_Text(pDX, IDC_LSETID_SWM_VALUE, m_nSwmValue);
    // This check also runs while the value is switched off and its field disabled, so the field
    // must hold 6 to 90 even then. LoadFromView and OnSwmValueOff put 6 there for that reason.
    DDV_MinMaxInt(pDX, m_nSwmValue, kMinSwmValue, kMaxSwmValue);
    DDX_Radio(pDX, IDC_LSETID_SWM_VALUE_OFF, m_bSwmValueOn);
    DDX_Radio(pDX, IDC_LSETID_MARKERS_NONE, m_nMarkerFamily);
    DDX_CBIndex(pDX, IDC_LSETID_MARKER_SPAN, m_nMarkerSpan);
}

// The list entries stand for the values 0, 1, 2 ... of their settings.
void CLadderSetIDDlg::FillLists()
{
    const auto fill = [this](int id, int count) {
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(id));
        for (int value = 0; value < count; ++value) {
            CString text;
            text.Format("%d", value);
            combo->AddString(text);
        }
    };
    fill(IDC_LSETID_XW_SELECTOR, kXwSelectorChoices);
    fill(IDC_LSETID_SWM_CHOICE1, kHexDigitValues);
    fill(IDC_LSETID_SWM_CHOICE2, kHexDigitValues);
    CComboBox* spans = static_cast<CComboBox*>(GetDlgItem(IDC_LSETID_MARKER_SPAN));
    for (int count : kMarkerCounts) {
        CString text;
        text.Format("%d", count);
        spans->AddString(text);
    }
}

BOOL CLadderSetIDDlg::OnInitDialog()
{
    LoadFromView();
    // The lists are filled before the base call, because that call moves the members into the
    // controls and an index can only select an entry that already exists.
    FillLists();
    CDialog::OnInitDialog();
    GetDlgItem(IDC_LSETID_UNUSED_BUTTON)->EnableWindow(FALSE);
    GetDlgItem(IDC_LSETID_SWM_VALUE)->EnableWindow(m_bSwmValueOn == 1);
    GetDlgItem(IDC_LSETID_MARKER_SPAN)->EnableWindow(m_nMarkerFamily != 0);
    // Must follow the base call, which attaches m_cbXwSelector. The selector has no index member:
    // it is set here and read with GetCurSel when storing and sending.
    m_cbXwSelector.SetCurSel(CLadderRelaySettings(m_View).XwSelector());
    ShowMarkerRange(MarkerCount(m_nMarkerFamily, m_nMarkerSpan));
    return TRUE;
}

void CLadderSetIDDlg::LoadFromView()
{
    CLadderRelaySettings settings(m_View);
    m_nCurrentStation = m_nNewStation = m_View.GetDocument()->m_nStationNo;
    m_bSwOption4 = settings.SwSetting4();
    m_bKeepMarkers = settings.MarkerClear() == 0;
    // Stored values count from 1, radio buttons from 0: a stored 3 selects button 2.
    m_nSwChoice3 = settings.SwSetting3() - kSwChoiceOffset;
    m_bSwOption5 = settings.SwSetting5();
    m_bXwOption1 = settings.XwBit1();
    // Inverted: the box is ticked when the bit is 0. StoreToView and SendToRelay invert it again.
    m_bXwOption0 = settings.XwBit0() == 0;
    m_nSwmChoice1 = settings.SwmSetting1();
    m_nSwmChoice2 = settings.SwmSetting2();
    m_nSwmChoice3 = settings.SwmSetting3();
    m_nSwmOption = settings.SwmOption();
    m_nSignedValues = settings.SignedValues();
    const int value = settings.SwmValue();
    // A stored value outside 6 to 90, such as the 0 that StoreToView writes, means off.
    m_bSwmValueOn = value >= kMinSwmValue && value <= kMaxSwmValue;
    m_nSwmValue = m_bSwmValueOn ? value : kMinSwmValue;
    const int range = settings.MarkerRange();
    // Range 3 is family 1 (M) with span 3 - 1 = 2, 48 markers; range 6 is family 2 (N) with span 6
    // - 5 = 1, 32 markers.
    m_nMarkerFamily = range == 0 ? 0 : range < kFirstNRange ? 1 : 2;
    m_nMarkerSpan = range == 0 ? 0 : range < kFirstNRange ? range - 1 : range - kFirstNRange;
}

int CLadderSetIDDlg::MarkerCount(int family, int span)
{
    // A span of -1, nothing chosen in the list, also gives 0 instead of reading outside the table.
    if (family <= 0 || span < 0 || span >= int(std::size(kMarkerCounts)))
        return 0;
    return kMarkerCounts[span];
}

void CLadderSetIDDlg::ShowMarkerRange(int count)
{
    CString format;
    format.LoadString(IDS_LADDER_MARKER_RANGE);
    CString text;
    text.Format(format, count);
    SetDlgItemText(IDC_LSETID_MARKER_TEXT, text);
}

void CLadderSetIDDlg::OnSwmValueOff()
{
    m_bSwmValueOn = 0;
    SetDlgItemText(IDC_LSETID_SWM_VALUE, "6");
    GetDlgItem(IDC_LSETID_SWM_VALUE)->EnableWindow(FALSE);
}

void CLadderSetIDDlg::OnSwmValueOn()
{
    m_bSwmValueOn = 1;
    GetDlgItem(IDC_LSETID_SWM_VALUE)->EnableWindow(TRUE);
}

void CLadderSetIDDlg::OnNoMarkerRange()
{
    UpdateData(TRUE);
    ShowMarkerRange(0);
    GetDlgItem(IDC_LSETID_MARKER_SPAN)->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CLadderSetIDDlg::OnMarkerFamily()
{
    UpdateData(TRUE);
    // Family 1 stands for both buttons here, as the count depends only on the span once a family
    // is chosen.
    ShowMarkerRange(MarkerCount(1, m_nMarkerSpan));
    GetDlgItem(IDC_LSETID_MARKER_SPAN)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CLadderSetIDDlg::OnMarkerSpanChanged()
{
    UpdateData(TRUE);
    ShowMarkerRange(MarkerCount(m_nMarkerFamily, m_nMarkerSpan));
    UpdateData(FALSE);
}

void CLadderSetIDDlg::OnOK()
{
    if (!UpdateData(TRUE) || m_nNewStation > kMaxStation)
        return;
    // Has to run before StoreToView, which overwrites the old signed setting compared here. Once
    // stored, the two are equal, so a second OK after a failed exchange doesn't adjust the
    // constants again.
    if (m_nSignedValues != CLadderRelaySettings(m_View).SignedValues())
        AdjustRegistersToRange();
    CQM5LADDERDoc* document = m_View.GetDocument();
    if (m_nNewStation != document->m_nStationNo) {
        document->m_nStationNo = m_nNewStation;
        m_View.UpdateLinkBaseAddresses();
    }
    StoreToView();
    if (m_View.m_bPanelMode)
        m_View.Invalidate();
    if (m_View.m_bLinked && !SendToRelay())
        return;
    EndDialog(IDOK);
}

// Becoming signed, constants above 32767 become 32767; becoming unsigned,
// negative constants become 0. References stay as they are.
void CLadderSetIDDlg::AdjustRegistersToRange()
{
    for (int n = 1; n <= kRegisterRecords; ++n) {
        BYTE* record = m_View.m_DataRegTable.Record(n);
        if (!record || record[1] >= kFirstReference)
            continue;
        const bool negative = (record[1] & 0xF0) == kNegativeNibble;
        // Byte 1 is below 0x20 here, so without the negative nibble it is just the ten-thousands
        // digit. Bytes 04 12 34 give 40000 + 1200 + 34 = 41234, which is above 32767 and gets
        // replaced.
        if (m_nSignedValues == 1 && !negative && record[1] * 10000 + BcdByte(record[2]) * 100 + BcdByte(record[3]) > kWordMax) {
            // 32767 in the record's own digits: 3, then 27 and 67 packed, with the sign nibble 0.
            record[1] = 0x03;
            record[2] = 0x27;
            record[3] = 0x67;
        } else if (m_nSignedValues != 1 && negative) {
            record[1] = record[2] = record[3] = 0;
        }
    }
}

void CLadderSetIDDlg::StoreToView()
{
    CLadderRelaySettings settings(m_View);
    settings.SetXwBits(m_bXwOption0 ? 0 : 1, m_bXwOption1);
    settings.SwSetting3() = m_nSwChoice3 + kSwChoiceOffset;
    settings.MarkerClear() = m_bKeepMarkers ? 0 : 1;
    settings.SwSetting5() = m_bSwOption5;
    settings.SwSetting4() = m_bSwOption4;
    settings.XwSelector() = m_cbXwSelector.GetCurSel();
    settings.SwmSetting1() = m_nSwmChoice1;
    settings.SwmSetting2() = m_nSwmChoice2;
    settings.SwmOption() = m_nSwmOption;
    settings.SignedValues() = m_nSignedValues;
    settings.SwmSetting3() = m_nSwmChoice3;
    settings.SwmValue() = m_bSwmValueOn ? m_nSwmValue : 0;
    // Reverses LoadFromView: M with span 2 gives 3, N with span 1 gives 6.
    settings.MarkerRange() = m_nMarkerFamily == 0 ? 0
        : m_nMarkerFamily == 1                    ? m_nMarkerSpan + 1
                                                  : m_nMarkerSpan + kFirstNRange;
}

// "IW" goes out under the old station number; the rest under the new one.
// A failed exchange ends the writes (a failed "XW" does not count).
BOOL CLadderSetIDDlg::SendToRelay()
{
    // The later frames take their values from the view and not from the dialog's members, so
    // StoreToView must have run before.
    CLadderRelaySettings settings(m_View);
    const float firmware = m_View.m_fFirmwareVersion;
    // Language 8 is sent as 0 when the firmware is below 3.2 and the brand differs from
    // kPartnerBrand; other languages go out unchanged. The view keeps its own setting either way.
    const int language = firmware < kLanguage8From && m_View.m_strRelayBrand != kPartnerBrand
            && m_View.m_nPanelLanguage == kPartnerLanguage
        ? 0
        : m_View.m_nPanelLanguage;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildWriteId(request, m_nNewStation);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_WRITE_ID, reply))
        return FALSE;
    // Changed only after the relay has answered the new number. If that exchange fails, the old
    // number stays in use, and another OK sends the request under it again.
    g_nStationNumber = m_View.GetDocument()->m_nStationNo;
    CRelayProtocol::BuildSystemWrite(request, language, m_bKeepMarkers ? 0 : 1, m_nSwChoice3 + kSwChoiceOffset,
                                     m_bSwOption4, m_bSwOption5);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_WRITE, reply))
        return FALSE;
    if (CRelayFirmwareVersion::Above(firmware, kSwmAbove)) {
        CRelayProtocol::BuildSystemWriteM(request, settings.SwmSetting1(), settings.SwmSetting2(),
                                          settings.SwmSetting3(), m_View.m_nRowFormat, settings.SwmValue(),
                                          settings.SignedValues());
        if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_WRITE_M, reply))
            return FALSE;
    }
    if (CRelayFirmwareVersion::Above(firmware, kValuesAbove)) {
        CRelayProtocol::BuildSystemWriteValues(request, 'U', language, settings.CharacterSet(),
                                               m_View.m_nEditionFlag * 16, settings.MarkerRange(), 0, 0);
        if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_WRITE_VALUES, reply))
            return FALSE;
    }
    // Bit 0 is the inverted option 0; bit 1 is option 1, sent only when the firmware text reads
    // above 1.6. With option 0 clear, option 1 ticked and the text "2.0" the digit is 1 + 2 = 3.
    // Text that doesn't start with a number reads as 0 and drops bit 1.
    const int xwDigit2 = (m_bXwOption0 ? 0 : 1)
        + (std::atof(m_View.m_strFirmware.c_str()) > kXwBit1AboveText && m_bXwOption1 ? 2 : 0);
    CRelayProtocol::BuildXWrite(request, m_cbXwSelector.GetCurSel(), xwDigit2);
    CRelayProtocol::Exchange(request, LADDER_CMD_X_WRITE, reply);
    return TRUE;
}
