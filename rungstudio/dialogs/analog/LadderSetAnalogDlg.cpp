/*
 * Moves the gains and offsets between the view's analog input records, the edits and the relay.
 * OnInitDialog decodes the BCD records into members, and the change handlers restore the last
 * accepted entry when a new one is refused. On OK, StoreRecords encodes the members again, and
 * SendToRelay builds its requests from those records, so storing has to come first.
 */
#include "dialogs/analog/CLadderSetAnalogDlg.h"

#include "dialogs/analog/AnalogOffsetText.h"
#include "document/CQM5LADDERDoc.h"
#include "protocol/LadderCommandTable.h"
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"
#include "protocol/RelayFrame.h"
#include "ui/DDX.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kGainMax = 999;
const int kNegative = 0x10;
const int kAwLength = 17;
const double kAllInputsAbove = 1.6;   // firmware that takes inputs 5 to 8
const int kOlderInputs = 4;
// Compared with bytes 1 to 4 of a record; byte 0 takes no part.
const BYTE kDefaultRecord[4] = {0, 0x10, 0, 0};   // gain 10, offset +0

// Gain and offset ids alternate, so the same kind of edit recurs every second id; input counts
// from 0 here.
int GainId(int input) { return IDC_SET_ANALOG_GAIN1 + 2 * input; }
int OffsetId(int input) { return IDC_SET_ANALOG_OFFSET1 + 2 * input; }

int FromBcd(BYTE value) { return (value >> 4) * 10 + (value & 0x0F); }

} // namespace

BEGIN_MESSAGE_MAP(CLadderSetAnalogDlg, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SET_ANALOG_GAIN1, IDC_SET_ANALOG_GAIN1 + 2 * (kInputs - 1) + 1, OnGainChanged)
END_MESSAGE_MAP()

CLadderSetAnalogDlg::CLadderSetAnalogDlg(CQM5LADDERView* pView, CWnd* pParent) : CDialog(IDD, pParent), m_pView(pView)
{
}

void CLadderSetAnalogDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kInputs; ++i) {
        DDX_Text(pDX, GainId(i), m_anGain[i]);
        DDX_Text(pDX, OffsetId(i), m_astrOffset[i]);
    }
}

BOOL CLadderSetAnalogDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The table numbers its inputs from 1. Without a view the default gains and empty offsets
    // stay.
    for (int i = 0; i < kInputs && m_pView; ++i) {
        const BYTE* record = m_pView->m_AnalogInTable.Record(i + 1);
        m_anGain[i] = record[1] * 100 + FromBcd(record[2]);
        m_astrOffset[i].Format("%s%d", record[3] > 15 ? "-" : "+", FromBcd(record[4]));
    }
    // The base call has already shown the defaults, so a second exchange is needed for the loaded
    // values.
    UpdateData(FALSE);
    return TRUE;
}

// One handler for both edits of every input: the gain's or the offset's
// check by the edit's place.
void CLadderSetAnalogDlg::OnGainChanged(UINT id)
{
    const int offset = int(id) - IDC_SET_ANALOG_GAIN1;
    // The range starts at the first gain, so an odd distance means an offset edit.
    if (offset % 2 == 1) {
        OnOffsetChanged(id);
        return;
    }
    const int input = offset / 2;
    const int kept = m_anGain[input];
    CString text;
    GetDlgItemText(int(id), text);
    const int value = std::atoi(text.c_str());
    // A text that is no number is left for OK's exchange to refuse.
    if (text.IsEmpty() || text.SpanIncluding("0123456789") != text)
        return;
    // Zero or a number above 999 keeps the previous gain, which then replaces the text in the
    // edit.
    m_anGain[input] = value > kGainMax || value <= 0 ? kept : value;
    if (m_anGain[input] != value) {
        CString shown;
        shown.Format("%d", kept);
        SetDlgItemText(int(id), shown);
    }
}

void CLadderSetAnalogDlg::OnOffsetChanged(UINT id)
{
    const int input = (int(id) - IDC_SET_ANALOG_OFFSET1) / 2;
    CString text;
    GetDlgItemText(int(id), text);
    if (IsOffsetText(text))
        m_astrOffset[input] = text;
    else
        SetDlgItemText(int(id), m_astrOffset[input]);
}

// Guarantees the two digits StoreRecords reads: "" becomes "00", "-5" becomes "-05", "+" becomes
// "+00".
CString CLadderSetAnalogDlg::NormalisedOffset(CString text)
{
    if (text.IsEmpty())
        return "00";
    if (text[0] == '+' || text[0] == '-') {
        while (text.GetLength() < 3)
            text.Insert(1, '0');
        return text;
    }
    return text.GetLength() == 1 ? "0" + text : text;
}

void CLadderSetAnalogDlg::StoreRecords()
{
    for (int i = 0; i < kInputs; ++i) {
        BYTE* record = m_pView->m_AnalogInTable.Record(i + 1);
        const int gain = m_anGain[i];
        record[1] = BYTE(gain / 100);
        // Gain 256 is stored as 2 in byte 1 and 0x56 in byte 2.
        record[2] = BYTE((gain % 100) / 10 * 16 + gain % 10);
        const CString offset = NormalisedOffset(m_astrOffset[i]);
        const bool signed_ = offset[0] == '+' || offset[0] == '-';
        record[3] = BYTE(offset[0] == '-' ? kNegative : 0);
        // Skips the sign if there is one: "-37" gives 0x10 in byte 3 and 0x37 in byte 4.
        const int first = signed_ ? 1 : 0;
        record[4] = BYTE((offset[first] - '0') * 16 + (offset[first + 1] - '0'));
    }
}

// Input 3 with gain 256 and offset -5 puts the characters "3256-05" into bytes 7 to 13. The
// prepared frame is overwritten there, and finished once these fields are set.
void CLadderSetAnalogDlg::BuildAnalogInWrite(BYTE* frame, int input, const BYTE* record)
{
    CRelayProtocol::BuildAnalogWrite(frame);
    const char hex[] = "0123456789ABCDEF";
    frame[7] = BYTE(hex[input & 0x0F]);
    frame[8] = BYTE('0' + (record[1] & 0x0F));
    frame[9] = BYTE('0' + (record[2] >> 4));
    frame[10] = BYTE('0' + (record[2] & 0x0F));
    frame[11] = BYTE(record[3] == kNegative ? '-' : '+');
    frame[12] = BYTE('0' + (record[4] >> 4));
    frame[13] = BYTE('0' + (record[4] & 0x0F));
    CRelayProtocol::FinishFrame(frame, kAwLength);
}

void CLadderSetAnalogDlg::SendToRelay()
{
    g_LinkPort.SetLinkedView(&m_pView->m_LinkedView);
    // atof gives 0 for a text that is no number, so an unreadable firmware text selects the four
    // older inputs.
    const int inputs = std::atof(m_pView->m_strFirmware.c_str()) > kAllInputsAbove ? kInputs : kOlderInputs;
    for (int input = 1; input <= inputs; ++input) {
        const BYTE* record = m_pView->m_AnalogInTable.Record(input);
        if (std::equal(record + 1, record + 5, kDefaultRecord))
            continue;
        BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
        BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
        BuildAnalogInWrite(request, input, record);
        if (!m_Protocol.SendAndCheck(request, LADDER_CMD_ANALOG_IN_WRITE, reply))
            return;
    }
}

void CLadderSetAnalogDlg::OnOK()
{
    // A refused exchange keeps the dialog open with nothing stored.
    if (!UpdateData(TRUE))
        return;
    // Without a view the dialog still ends with IDOK, but stores and sends nothing.
    if (m_pView) {
        StoreRecords();
        if (CQM5LADDERDoc* document = m_pView->GetDocument())
            document->SetModifiedFlag();
        if (m_pView->m_bLinked)
            SendToRelay();
    }
    EndDialog(IDOK);
}
