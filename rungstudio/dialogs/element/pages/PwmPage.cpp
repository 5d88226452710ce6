// The PWM page: its lists by relay series, how it shows an element in
// either mode, and the mode and channel choices.
#include "dialogs/element/pages/CPwmPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/LoadedText.h"

#include "grid/PwmRecord.h"
#include "operands/OperandKinds.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

namespace {

const int kBlockBytes = 400;
const int kCompactPwmCount = 1;
const int kSourceKinds = 13;

// The controls of the channel-select contacts, shown in mode 1 only.
const int kSelectControls[] = {IDC_PWM_SELECT4,       IDC_PWM_SELECT4_NUMBER, IDC_PWM_SELECT2,
                               IDC_PWM_SELECT2_NUMBER, IDC_PWM_SELECT1,        IDC_PWM_SELECT1_NUMBER,
                               IDC_PWM_SELECT_LABEL,   IDC_PWM_SELECT_NOTE};

// Gives null when the control is missing or is no combo box.
CComboBox* ListOf(CWnd& page, int id)
{
    return dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}

// The milliseconds into the running cycle, as the relay counts them.
CString CycleTimeText(float seconds)
{
    CString text;
    // The added 0.1 keeps a product that falls just short of a whole number from losing a
    // millisecond: 289.99997 becomes about 290.1 and is cut to 290, shown as 00290. It is too
    // small to round up properly, so 290.6 also gives 290.
    text.Format("%.5d", int(seconds * 1000 + 0.1f));
    return text;
}

CString DigitText(int value)
{
    CString text;
    text.Format("%.1d", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CPwmPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_PWM_CHANNEL, OnSelchangeChannel)
END_MESSAGE_MAP()

CPwmPageDlg::CPwmPageDlg()
    : CElementPageDlg(IDD, kKindPwm, kBlockBytes),
      m_fieldFirst(*this, 1, {IDC_PWM_FIRST_SOURCE, IDC_PWM_FIRST_NUMBER, IDC_PWM_FIRST_VALUE}, false),
      m_fieldSecond(*this, 2, {IDC_PWM_SECOND_SOURCE, IDC_PWM_SECOND_NUMBER, IDC_PWM_SECOND_VALUE}, true),
      m_fieldSelect4(*this, IDC_PWM_SELECT4, IDC_PWM_SELECT4_NUMBER),
      m_fieldSelect2(*this, IDC_PWM_SELECT2, IDC_PWM_SELECT2_NUMBER),
      m_fieldSelect1(*this, IDC_PWM_SELECT1, IDC_PWM_SELECT1_NUMBER)
{
    // Registers the fields of both modes at once; the three contact fields are placed and shown by
    // ShowModulation alone.
    for (CPageField* field : std::initializer_list<CPageField*>{&m_fieldFirst, &m_fieldSecond, &m_fieldSelect4,
                                                                &m_fieldSelect2, &m_fieldSelect1})
        AddField(*field);
}

void CPwmPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    // The Show methods fill these three texts, and the exchange carries them to the controls.
    DDX_Text(pDX, IDC_PWM_ELAPSED, m_strCycleTime);
    DDX_Text(pDX, IDC_PWM_RUNNING, m_strPulseCount);
    DDX_Text(pDX, IDC_PWM_CHANNEL_NOW, m_strRunningChannel);
}

BOOL CPwmPageDlg::OnInitDialog()
{
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    FillLists();
    return TRUE;
}

// The older series has P01 alone, and its values are constants.
void CPwmPageDlg::FillLists()
{
    const bool compact = IsCompact();
    FillNumbers(NumberList(), 1, LastNumber(), "%.2X");
    FillNumbers(ListOf(*this, IDC_PWM_NAME_LIST), 1, LastNumber(), "P%.2X");
    FillNumbers(ListOf(*this, IDC_PWM_CHANNEL), 1, kPwmChannels, "%d");
    SetDlgItemText(IDC_ELEMENT_RANGE, compact ? "(01)" : "(01-02)");
    SetDlgItemText(IDC_PWM_CHANNEL_RANGE, compact ? "(1)" : "(1-8)");
    for (CAnalogPickCombo* list : {&m_fieldFirst.m_listKind, &m_fieldSecond.m_listKind}) {
        list->ResetContent();
        for (int kind = 0; kind < kSourceKinds; ++kind)
            list->AddString(g_strOperandPrefix[kind]);
        // The older series cannot choose a source, but its lists are filled all the same, so they
        // can still show the kind a record holds.
        list->EnableWindow(!compact);
    }
    for (CContactField* field : {&m_fieldSelect4, &m_fieldSelect2, &m_fieldSelect1})
        field->FillList();
}

// Sets the length of the number lists and also the highest index LoadElement accepts, so the two
// always agree.
int CPwmPageDlg::LastNumber() const
{
    return IsCompact() ? kCompactPwmCount : kPwmCount;
}

BYTE* CPwmPageDlg::Record()
{
    // m_nIndex counts from 0, PwmRecordOf from 1.
    return PwmRecordOf(m_Block, m_nIndex + 1);
}

// Shows the parts common to both modes, then hands over to ShowModulation or ShowPulseOutput,
// which each set the shared controls and fields their own way.
void CPwmPageDlg::LoadElement(int index)
{
    BYTE* record = PwmRecordOf(m_Block, index + 1);
    // The second test matters on the older series, where index 1 is refused even if the block has
    // a record for it.
    if (!record || index >= LastNumber())
        return;
    const Showing showing(*this);
    ShowNumberAndName(index);
    // Must run before the mode is tested below, because it can rewrite the mode in the record of
    // P02.
    ShowModeList(record, index);
    if (CComboBox* names = ListOf(*this, IDC_PWM_NAME_LIST))
        names->SetCurSel(index);
    if (PwmMode(record) == kPwmModulationMode)
        ShowModulation(record, index);
    else
        ShowPulseOutput(record, index);
    ShowNote();
    // While the program runs the page only shows.
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PWM_NAME_LIST, IDC_PAGE_MODE, IDC_PWM_CHANNEL, IDC_PWM_SELECT4,
                         IDC_PWM_SELECT4_NUMBER, IDC_PWM_SELECT2, IDC_PWM_SELECT2_NUMBER, IDC_PWM_SELECT1,
                         IDC_PWM_SELECT1_NUMBER, IDC_PWM_FIRST_VALUE, IDC_PWM_FIRST_SOURCE, IDC_PWM_FIRST_NUMBER,
                         IDC_PWM_SECOND_VALUE, IDC_PWM_SECOND_SOURCE, IDC_PWM_SECOND_NUMBER});
    ShowData();
}

// P01 of the newer series offers both modes; every other element works in
// mode 1 (forced on P02 of the newer series).
void CPwmPageDlg::ShowModeList(BYTE* record, int index)
{
    CComboBox* modes = ListOf(*this, IDC_PAGE_MODE);
    const bool bothModes = index == 0 && !IsCompact();
    // Showing the element changes the working block here: P02 of the newer series gets mode 1
    // whatever it held. On the older series the record is left as found.
    if (!bothModes && !IsCompact())
        SetPwmModeNibble(record, kPwmModulationMode);
    FillNumbers(modes, 1, bothModes ? kPwmPulseMode : kPwmModulationMode, "%d");
    // With both modes on offer, mode 2 is entry 1; a list with mode 1 alone has just entry 0.
    if (modes)
        modes->SetCurSel(bothModes ? PwmMode(record) - 1 : 0);
}

// Shows the period and width of the record's selected channel, with the contacts that select a
// channel.
void CPwmPageDlg::ShowModulation(BYTE* record, int index)
{
    // ShowPulseOutput may have disabled these for the element or mode shown before.
    for (int id : {IDC_PWM_CHANNEL_LABEL, IDC_PWM_CHANNEL})
        GetDlgItem(id)->EnableWindow(TRUE);
    ShowSelectControls(true);
    ShowUnits("ms", "ms", "ms", "ms");
    SetDlgItemText(IDC_PAGE_MODE_TEXT, LoadedText(IDS_PWM_MODE_FIRST));
    // A stored channel outside the range is shown as channel 1. Only the local number changes, not
    // the record.
    int channel = PwmChannel(record);
    if (channel < 1 || channel > kPwmChannels)
        channel = 1;
    ListOf(*this, IDC_PWM_CHANNEL)->SetCurSel(channel - 1);
    m_strCycleTime = m_pView ? CycleTimeText(m_pView->m_fPwmElapsed[index]) : CString();
    SetDlgItemText(IDC_PWM_FIRST_NAME, "T");
    SetDlgItemText(IDC_PWM_SECOND_NAME, "t");
    // Both modes share this field, so the limit is set each time; after pulse output it would
    // still be the frequency limit.
    m_fieldFirst.m_nLimit = kPwmValueLimit;
    // Each channel has its own pair of values, and the flag picks the first or the second of the
    // pair.
    m_fieldFirst.Place(PwmValueBytes(record, channel, false));
    m_fieldSecond.Place(PwmValueBytes(record, channel, true));
    m_fieldFirst.Show();
    m_fieldSecond.Show();
    // A contact takes two neighbouring bytes, handed to the field as separate pointers.
    m_fieldSelect4.Place(&record[kPwmSelect4Byte], &record[kPwmSelect4Byte + 1]);
    m_fieldSelect2.Place(&record[kPwmSelect2Byte], &record[kPwmSelect2Byte + 1]);
    m_fieldSelect1.Place(&record[kPwmSelect1Byte], &record[kPwmSelect1Byte + 1]);
    for (CContactField* field : {&m_fieldSelect4, &m_fieldSelect2, &m_fieldSelect1})
        field->Show();
    // Left empty unless the view runs, so no channel from an earlier run stays on the page.
    m_strRunningChannel.Empty();
    if (IsViewRunning()) {
        const SPwmState& state = m_pView->m_PwmState[index];
        m_strRunningChannel = DigitText(state.nSelectedPair);
        // Follows Show, so the live period and width replace the stored ones.
        m_fieldFirst.ShowLive(state.nPeriod);
        m_fieldSecond.ShowLive(state.nWidth);
    }
    // In this mode the second text repeats the time into the cycle, which is why both have the
    // unit ms.
    m_strPulseCount = m_strCycleTime;
}

// The counterpart of ShowModulation: it turns off the channel controls, hides the contacts and
// gives the shared fields their frequency and pulse number captions.
void CPwmPageDlg::ShowPulseOutput(BYTE* record, int index)
{
    for (int id : {IDC_PWM_CHANNEL_LABEL, IDC_PWM_CHANNEL, IDC_PWM_CHANNEL_NOW})
        GetDlgItem(id)->EnableWindow(FALSE);
    ShowSelectControls(false);
    ShowUnits(" ", "Hz", " ", " ");
    // The description of the second mode has the string id right after that of the first.
    SetDlgItemText(IDC_PAGE_MODE_TEXT, LoadedText(IDS_PWM_MODE_FIRST + 1));
    SetDlgItemText(IDC_PWM_FIRST_NAME, "PF");
    SetDlgItemText(IDC_PWM_SECOND_NAME, "PN");
    m_fieldFirst.m_nLimit = kPwmFrequencyLimit;
    // This mode has no channels and keeps its two values in the place of channel 1.
    m_fieldFirst.Place(PwmValueBytes(record, 1, false));
    m_fieldSecond.Place(PwmValueBytes(record, 1, true));
    m_fieldFirst.Show();
    m_fieldSecond.Show();
    // All three texts are cleared because ShowModulation may have filled them; only the pulse
    // count gets a new value, and only while the view runs.
    m_strCycleTime.Empty();
    m_strPulseCount.Empty();
    m_strRunningChannel.Empty();
    if (IsViewRunning()) {
        const SPwmState& state = m_pView->m_PwmState[index];
        m_strPulseCount = DigitText(state.nPulsesDue);
        m_fieldFirst.ShowLive(state.nPeriod);
        m_fieldSecond.ShowLive(state.nWidth);
    }
}

// A control missing from the dialog is skipped.
void CPwmPageDlg::ShowSelectControls(bool shown)
{
    for (int id : kSelectControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CPwmPageDlg::ShowUnits(const char* elapsed, const char* first, const char* running, const char* second)
{
    SetDlgItemText(IDC_PWM_ELAPSED_UNIT, elapsed);
    SetDlgItemText(IDC_PWM_FIRST_UNIT, first);
    SetDlgItemText(IDC_PWM_RUNNING_UNIT, running);
    SetDlgItemText(IDC_PWM_SECOND_UNIT, second);
}

// Without a view, or in an OEM edition, the note's control is not touched.
void CPwmPageDlg::ShowNote()
{
    if (m_pView && !m_pView->m_bOemEdition)
        SetDlgItemText(IDC_PAGE_NOTE, LoadedText(IDS_PWM_NOTE));
}

// Restores the working block from m_BlockSaved before loading, so a mode, channel or value changed
// only in m_Block is lost when another element is chosen.
void CPwmPageDlg::OnSelchangeNumber()
{
    m_Block = m_BlockSaved;
    const int position = SelectionOf(IDC_ELEMENT_NUMBER);
    if (position >= 0)
        LoadElement(position);
}

// A new mode rewrites the record: the other mode's values are not kept.
void CPwmPageDlg::OnSelchangeMode()
{
    BYTE* record = Record();
    const int position = SelectionOf(IDC_PAGE_MODE);
    if (!record || position < 0)
        return;
    // Entry 0 is mode 1. The record has to be changed before the reload, which picks the layout by
    // the mode stored in it.
    ChangePwmMode(record, position + 1);
    LoadElement(m_nIndex);
    GetDlgItem(IDC_PAGE_MODE)->SetFocus();
    Invalidate();
}

// Storing the channel first makes the reload place both value fields on that channel's pair: entry
// 3 selects channel 4 and shows its period and width. The values of the other channels stay in the
// record.
void CPwmPageDlg::OnSelchangeChannel()
{
    BYTE* record = Record();
    const int position = SelectionOf(IDC_PWM_CHANNEL);
    if (!record || position < 0)
        return;
    SetPwmChannel(record, position + 1);
    LoadElement(m_nIndex);
}
