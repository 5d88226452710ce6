/*
 * Edits a period and a pulse per channel, held in arrays, through controls that show one channel
 * at a time. Period() and Pulse() bundle the members and controls of each quantity, so that the
 * same code serves both. ShowValue carries array entries to the screen and StoreValue carries them
 * back, so the shown channel must be stored before another is shown or the arrays are checked. The
 * layout selects either the channel table or a single pair kept in channel 0. While m_bShowing is
 * set, CheckReference ignores changes the dialog makes itself.
 */
#include "dialogs/function/CPWMDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/DialogControls.h"
#include "dialogs/blocks/OperandIndex.h"
#include "diagram/Globals.h"
#include "models/COperandFamily.h"
#include "models/CResourceTable.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/DDX.h"

#include <cctype>
#include <cstdlib>

namespace {

// ShowTable shows one of these two sets and hides the other, depending on the layout.
const int kTableControls[] = {IDC_PWM_CHANNEL_CAPTION, IDC_PWM_CHANNEL, IDC_PWM_PERIOD_CAPTION,
                              IDC_PWM_PULSE_CAPTION, IDC_PWM_PERIOD, IDC_PWM_PULSE};
const int kPairControls[] = {IDC_PWM_PAIR_PERIOD_CAPTION, IDC_PWM_PAIR_PULSE_CAPTION, IDC_PWM_PAIR_PERIOD,
                             IDC_PWM_PAIR_PULSE};
const int kKindItems = 6;
const int kMaxConstant = 32767;
const int kMaxPairPulse = 1000;

// The references a kind index takes: 1..8 for V and A, 1..4 for AT and
// AQ; function blocks up to the program's limit.
int HighestReference(int kindIndex, int blockLimit)
{
    switch (kindIndex) {
    case 1: case 2: return 8;
    case 3: case 4: return 4;
    // The limit itself is excluded: a block limit of 260 allows references up to 259.
    default: return blockLimit - 1;
    }
}

// Function blocks are numbered in decimal and the other kinds in hexadecimal, so "10" is 10 for a
// block and 16 otherwise.
int ReferenceNumber(int kindIndex, const CString& text)
{
    return int(std::strtol(text, nullptr, kindIndex == CPWMDlg::kBlockKindIndex ? 10 : 16));
}

// Takes the stored kind, which is one more than the list index. A function block 7 becomes "007",
// and 7 of another kind "07".
CString KindIndexText(int kind, int number)
{
    CString text;
    text.Format(kind - 1 == CPWMDlg::kBlockKindIndex ? "%.3d" : "%.2X", number);
    return text;
}

} // namespace

// One quantity, period or pulse, seen through pointers and references into the dialog. Writing
// kindIndex or refText changes the dialog's members, and an UpdateData(TRUE) shows up in them at
// once. In kinds, 0 means a constant and other entries are the list index plus one, so index 1 is
// stored as 2.
struct CPWMDlg::Value {
    int* values;
    int* kinds;
    int& kindIndex;
    CString& refText;
    CComboBox& kindCombo;
    int refId;
    int tableId;
    int pairId;
    const char* referenceShown;   // what the value edit shows for a reference
    bool isPeriod;
};

BEGIN_MESSAGE_MAP(CPWMDlg, CDialog)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_PWM_NUMBER, OnNumberChange)
    ON_CBN_SELCHANGE(IDC_PWM_LAYOUT, OnLayoutChange)
    ON_CBN_SELCHANGE(IDC_PWM_CHANNEL, OnChannelChange)
    ON_CBN_SELCHANGE(IDC_PWM_PERIOD_KIND, OnPeriodKindChange)
    ON_CBN_SELCHANGE(IDC_PWM_PULSE_KIND, OnPulseKindChange)
    ON_EN_CHANGE(IDC_PWM_PERIOD_REF, OnPeriodRefChange)
    ON_EN_CHANGE(IDC_PWM_PULSE_REF, OnPulseRefChange)
END_MESSAGE_MAP()

CPWMDlg::CPWMDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CPWMDlg::Value CPWMDlg::Period()
{
    return {m_anPeriod,  m_anPeriodRef, m_nPeriodKind, m_strPeriodRef, m_cbPeriodKind, IDC_PWM_PERIOD_REF,
            IDC_PWM_PERIOD, IDC_PWM_PAIR_PERIOD, "1", true};
}

CPWMDlg::Value CPWMDlg::Pulse()
{
    return {m_anPulse,  m_anPulseRef, m_nPulseKind, m_strPulseRef, m_cbPulseKind, IDC_PWM_PULSE_REF,
            IDC_PWM_PULSE, IDC_PWM_PAIR_PULSE, "0", false};
}

// Returns the text in its normal form, or an empty string if the kind cannot take it. For kind
// index 1, "3" becomes "03" and "9" is refused, the highest being 8.
CString CPWMDlg::ReferenceText(int kindIndex, const CString& typed, int blockLimit)
{
    CString text = typed;
    text.MakeUpper();
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        // Checked before the conversion because strtol would quietly stop at a wrong character.
        if (kindIndex == kBlockKindIndex ? !std::isdigit(ch) : !std::isxdigit(ch))
            return CString();
    }
    const int number = ReferenceNumber(kindIndex, text);
    // Zero or empty text for a function block becomes the lowest number instead of being refused.
    if (kindIndex == kBlockKindIndex && number == 0)
        return "001";
    if (number < 1 || number > HighestReference(kindIndex, blockLimit))
        return CString();
    return KindIndexText(kindIndex + 1, number);
}

int CPWMDlg::FindOperandIndex(const CString& name) const
{
    // The leading :: reaches the free function, which the member of the same name hides.
    return ::FindOperandIndex(m_pModel, m_pResources, CResourceTable::FAMILY_P, name);
}

void CPWMDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PWM_NUMBER, m_cbNumber);
    DDX_Control(pDX, IDC_PWM_LAYOUT, m_cbLayout);
    DDX_Control(pDX, IDC_PWM_LAYOUT2, m_cbLayout2);
    DDX_Control(pDX, IDC_PWM_CHANNEL, m_cbChannel);
    DDX_Control(pDX, IDC_PWM_PERIOD_KIND, m_cbPeriodKind);
    DDX_Control(pDX, IDC_PWM_PULSE_KIND, m_cbPulseKind);
    DDX_Control(pDX, IDC_PWM_PAIR_PERIOD, m_editPairPeriod);
    DDX_Control(pDX, IDC_PWM_PAIR_PULSE, m_editPairPulse);
    DDX_Control(pDX, IDC_PWM_PERIOD, m_editPeriod);
    DDX_Control(pDX, IDC_PWM_PULSE, m_editPulse);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_CBIndex(pDX, IDC_PWM_LAYOUT, m_nLayout);
    DDX_CBIndex(pDX, IDC_PWM_LAYOUT2, m_nLayout2);
    DDX_Text(pDX, IDC_PWM_PERIOD_REF, m_strPeriodRef);
    DDX_Text(pDX, IDC_PWM_PULSE_REF, m_strPulseRef);
    DDX_CBIndex(pDX, IDC_PWM_CHANNEL, m_nChannel);
    DDX_CBIndex(pDX, IDC_PWM_PERIOD_KIND, m_nPeriodKind);
    DDX_CBIndex(pDX, IDC_PWM_PULSE_KIND, m_nPulseKind);
}

BOOL CPWMDlg::OnInitDialog()
{
    // Taken before FillNumbers shortens m_strNumber, since the comparison there needs the full
    // name.
    m_strOwnName = m_strOwnName.IsEmpty() ? m_strNumber : m_strOwnName;
    // The shown layout and channel start equal to the chosen ones, so the change handlers can tell
    // a real change from the same item picked again.
    m_nShownLayout = m_nLayout;
    m_nShownChannel = m_nChannel;
    m_bShowing = true;
    CDialog::OnInitDialog();
    // The lists were empty during the first exchange. Their selections are set by ShowTable,
    // called from FillNumbers, so filling has to come first.
    for (int item = 0; item < 2; ++item) {
        CString text;
        text.LoadString(IDS_PWM_LAYOUT_ITEM0 + item);
        m_cbLayout.AddString(text);
        text.LoadString(IDS_PWM_LAYOUT2_ITEM0 + item);
        m_cbLayout2.AddString(text);
    }
    for (int channel = 1; channel <= kChannels; ++channel) {
        CString text;
        text.Format("%d", channel);
        m_cbChannel.AddString(text);
    }
    for (int item = 0; item < kKindItems; ++item) {
        CString text;
        text.LoadString(IDS_PWM_KIND_ITEM0 + item);
        m_cbPeriodKind.AddString(text);
        m_cbPulseKind.AddString(text);
    }
    m_bShowing = false;
    FillNumbers();
    m_cbNumber.EnableWindow(m_bNumberEditable);
    // Follows FillNumbers, which would otherwise enable the layout list again for number 01.
    if (m_nModelFamily == kCompactFamily) {
        for (int id : {IDC_PWM_LAYOUT, IDC_PWM_NUMBER, IDC_PWM_PERIOD_KIND, IDC_PWM_PULSE_KIND})
            EnableControl(this, id, false);
    }
    return TRUE;
}

// The free P numbers and the block's own; only P01 may take the single
// pair.
void CPWMDlg::FillNumbers()
{
    m_editPairPeriod.m_rule.SetMask("#####");
    m_editPairPulse.m_rule.SetMask("####");
    m_editPeriod.m_rule.SetMask("#####");
    m_editPulse.m_rule.SetMask("#####");
    m_cbNumber.ResetContent();
    if (m_pResources) {
        const COperandFamily& pool = m_pResources->GetFamily(CResourceTable::FAMILY_P);
        const int count = OperandCount(m_pModel, m_pResources, CResourceTable::FAMILY_P);
        for (int i = 0; i < count; ++i) {
            const CString& name = pool.m_names[size_t(i)];
            // The block's own number is marked as used, by the block itself, and would be missing
            // from the list without the second condition.
            const BYTE used = pool.m_used[size_t(i)];
            if (used == 0 || (used == 1 && name == m_strOwnName))
                m_cbNumber.AddString(name.Right(2));
        }
    }
    // The list holds two-digit texts, so a full name such as P03 is cut to 03 to find its item.
    if (m_strNumber.GetLength() > 2)
        m_strNumber = m_strNumber.Right(2);
    for (int i = 0; i < m_cbNumber.GetCount(); ++i) {
        CString item;
        m_cbNumber.GetLBText(i, item);
        if (item == m_strNumber)
            m_nNumberSel = i;
    }
    m_cbNumber.SetCurSel(m_nNumberSel);
    ShowTable();
    m_cbLayout2.EnableWindow(FALSE);
    m_cbLayout.EnableWindow(m_strNumber == "01");
}

// Sets the value edit directly but only the members for the kind and the reference; ShowTable puts
// those on screen with UpdateData(FALSE).
void CPWMDlg::ShowValue(const Value& value, int channel)
{
    const int kind = value.kinds[channel];
    CWnd* ref = GetDlgItem(value.refId);
    CMaskedEdit& edit = IsPairLayout() ? (value.isPeriod ? m_editPairPeriod : m_editPairPulse)
                                       : (value.isPeriod ? m_editPeriod : m_editPulse);
    CString number;
    number.Format("%d", value.values[channel]);
    if (kind == 0) {
        value.kindIndex = 0;
        value.refText.Empty();
        ref->EnableWindow(FALSE);
        edit.EnableWindow(TRUE);
        edit.SetText(number);
        return;
    }
    // A stored kind 3 with value 4 selects index 2 and shows "04".
    value.kindIndex = kind - 1;
    value.refText = KindIndexText(kind, value.values[channel]);
    ref->EnableWindow(TRUE);
    // For a reference the number stands in the reference edit, and the locked value edit shows a
    // fixed text.
    edit.SetText(value.referenceShown);
    edit.EnableWindow(FALSE);
}

void CPWMDlg::ShowTable()
{
    // Keeps CheckReference from treating the texts written here as typing.
    m_bShowing = true;
    for (int id : kTableControls)
        ShowControl(this, id, !IsPairLayout());
    for (int id : kPairControls)
        ShowControl(this, id, IsPairLayout());
    ShowValue(Period(), ShownChannel());
    ShowValue(Pulse(), ShownChannel());
    // Set before the exchange, so that the channel list follows a channel chosen by code, as in
    // AcceptTable.
    m_nChannel = m_nShownChannel;
    UpdateData(FALSE);
    m_bShowing = false;
    // The picture depends on the layout, so its area is invalidated and OnPaint draws it anew.
    CRect picture;
    if (CWnd* area = GetDlgItem(IDC_PWM_PICTURE)) {
        area->GetWindowRect(&picture);
        ScreenToClient(&picture);
        InvalidateRect(&picture);
    }
}

int CPWMDlg::EditNumber(int id)
{
    CString text;
    GetDlgItemText(id, text);
    return std::atoi(text);
}

void CPWMDlg::StoreValue(const Value& value, int channel)
{
    const int index = value.kindCombo.GetCurSel();
    // Index 0, or no selection, means a constant.
    if (index > 0) {
        value.kinds[channel] = index + 1;
        CString text;
        GetDlgItemText(value.refId, text);
        // Decimal reading also fits the kinds that end at 8 or 4, because such numbers look the
        // same in hexadecimal.
        value.values[channel] = std::atoi(text);
        return;
    }
    value.kinds[channel] = 0;
    value.values[channel] = EditNumber(IsPairLayout() ? value.pairId : value.tableId);
}

void CPWMDlg::StoreChannel(int channel)
{
    StoreValue(Period(), channel);
    StoreValue(Pulse(), channel);
}

void CPWMDlg::OnNumberChange()
{
    UpdateData(TRUE);
    m_nNumberSel = m_cbNumber.GetCurSel();
    if (m_nNumberSel >= 0)
        m_cbNumber.GetLBText(m_nNumberSel, m_strNumber);
    // A new number goes back to the table layout, with channel 0 at the table's starting values T
    // 1 and t 0.
    if (IsPairLayout()) {
        m_nLayout = m_nShownLayout = kTableLayout;
        m_anPeriod[0] = 1;
        m_anPulse[0] = 0;
    }
    m_cbNumber.EnableWindow(m_bNumberEditable);
    FillNumbers();
}

// Another layout starts from scratch: constants only, T 1 and t 0, and for
// the single pair T 0 and t 100.
void CPWMDlg::OnLayoutChange()
{
    UpdateData(TRUE);
    // Picking the same layout again must not wipe the values entered.
    if (m_nLayout == m_nShownLayout)
        return;
    m_nShownLayout = m_nLayout;
    for (int channel = 0; channel < kChannels; ++channel) {
        m_anPeriod[channel] = 1;
        m_anPulse[channel] = 0;
        m_anPeriodRef[channel] = m_anPulseRef[channel] = 0;
    }
    if (IsPairLayout()) {
        m_anPeriod[0] = 0;
        m_anPulse[0] = 100;
    }
    ShowTable();
}

void CPWMDlg::OnChannelChange()
{
    UpdateData(TRUE);
    const int channel = m_nChannel;
    if (channel == m_nShownChannel || channel < 0)
        return;
    // The controls still show the old channel here; storing after the switch would write its
    // values into the new one.
    StoreChannel(m_nShownChannel);
    m_nShownChannel = channel;
    ShowTable();
}

void CPWMDlg::ChangeKind(const Value& value)
{
    const int channel = ShownChannel();
    // Turns the stored kind back into a list index: 4 gives 3, and a constant gives 0.
    const int shownIndex = value.kinds[channel] ? value.kinds[channel] - 1 : 0;
    UpdateData(TRUE);
    // UpdateData has just refreshed the member behind value.kindIndex, so this compares the new
    // selection with the stored one.
    if (value.kindIndex == shownIndex)
        return;
    // Saves the other quantity and the new kind. The number stored for the changed quantity
    // belonged to the old kind, so it is replaced below.
    StoreChannel(channel);
    const bool reference = value.kindIndex != 0;
    // In the table a period or a reference restarts at 1 and a constant pulse at 0. In the pair
    // layout a constant keeps the number read from its edit.
    if (!IsPairLayout())
        value.values[channel] = value.isPeriod || reference ? 1 : 0;
    else if (reference)
        value.values[channel] = 1;
    ShowTable();
}

void CPWMDlg::OnPeriodKindChange()
{
    ChangeKind(Period());
}

void CPWMDlg::OnPulseKindChange()
{
    ChangeKind(Pulse());
}

// Typing overwrites the digit after the caret; a number the kind cannot
// refer to puts the previous text back.
void CPWMDlg::CheckReference(const Value& value)
{
    // SetWindowText below raises the change notification again, and this stops the nested call.
    if (m_bShowing)
        return;
    auto* edit = static_cast<CEdit*>(GetDlgItem(value.refId));
    CString text;
    edit->GetWindowText(text);
    int start = 0, caret = 0;
    edit->GetSel(start, caret);
    // Typing 5 after the 0 of "03" gives "053" with the caret at 2; dropping the character there
    // leaves "05".
    if (caret < text.GetLength())
        text = text.Left(caret) + text.Mid(caret + 1);
    const int kindIndex = value.kindCombo.GetCurSel();
    CString shown = kindIndex <= 0 ? text : ReferenceText(kindIndex, text, g_nBlockLimit);
    if (shown.IsEmpty() && kindIndex > 0)
        shown = value.refText;
    // Remembers the accepted text, which the next refused entry falls back to.
    value.refText = shown;
    m_bShowing = true;
    edit->SetWindowText(shown);
    // Setting the text moves the caret, so it is put back where the typing left it.
    edit->SetSel(caret, caret);
    m_bShowing = false;
}

void CPWMDlg::OnPeriodRefChange()
{
    CheckReference(Period());
}

void CPWMDlg::OnPulseRefChange()
{
    CheckReference(Pulse());
}

BOOL CPWMDlg::AcceptPair()
{
    StoreChannel(0);
    // A constant period of 0 passes, which is the pair's starting value, whereas a constant pulse
    // must be 1 to 1000. References skip the range test.
    const bool periodOk = m_anPeriodRef[0] != 0 || m_anPeriod[0] <= kMaxConstant;
    const bool pulseOk = m_anPulseRef[0] != 0 || (m_anPulse[0] >= 1 && m_anPulse[0] <= kMaxPairPulse);
    if (periodOk && pulseOk)
        return TRUE;
    ShowBlockMessage(IDS_PWM_PAIR_ERROR);
    // If both are wrong, the period gets the focus.
    GotoDlgCtrl(GetDlgItem(periodOk ? IDC_PWM_PAIR_PULSE : IDC_PWM_PAIR_PERIOD));
    return FALSE;
}

// Every channel is checked; the last one found wrong is shown.
BOOL CPWMDlg::AcceptTable()
{
    // The shown channel may hold typing that is not yet in the arrays.
    StoreChannel(m_nShownChannel);
    int failedChannel = -1, failedId = 0;
    auto fail = [&](int channel, int id) {
        failedChannel = channel;
        failedId = id;
    };
    for (int c = 0; c < kChannels; ++c) {
        if (m_anPeriodRef[c] == 0 && (m_anPeriod[c] < 1 || m_anPeriod[c] > kMaxConstant))
            fail(c, IDC_PWM_PERIOD);
    }
    for (int c = 0; c < kChannels; ++c) {
        if (m_anPulseRef[c] == 0 && (m_anPulse[c] < 0 || m_anPulse[c] > kMaxConstant))
            fail(c, IDC_PWM_PULSE);
    }
    // The two can be compared only as constants. T 100 with t 200 fails, while equal values pass.
    // Running last, this check decides the focus over the range checks before it.
    for (int c = 0; c < kChannels; ++c) {
        if (m_anPeriodRef[c] == 0 && m_anPulseRef[c] == 0 && m_anPeriod[c] < m_anPulse[c])
            fail(c, IDC_PWM_PERIOD);
    }
    if (failedChannel < 0)
        return TRUE;
    ShowBlockMessage(IDS_PWM_TABLE_ERROR);
    // The failing channel is switched to before ShowTable, so that the edit given the focus below
    // shows its value.
    m_nShownChannel = failedChannel;
    ShowTable();
    auto* edit = static_cast<CEdit*>(GetDlgItem(failedId));
    GotoDlgCtrl(edit);
    edit->SetSel(0, -1);
    return FALSE;
}

void CPWMDlg::OnOK()
{
    // The number list is attached in the exchange but its selection is not transferred, so the
    // text is fetched here.
    if (m_cbNumber.GetCurSel() >= 0)
        m_cbNumber.GetLBText(m_cbNumber.GetCurSel(), m_strNumber);
    if (!UpdateData(TRUE))
        return;
    if (!(IsPairLayout() ? AcceptPair() : AcceptTable()))
        return;
    EndDialog(IDOK);
}

void CPWMDlg::OnPaint()
{
    // Created before the checks below because it validates the window; without it WM_PAINT would
    // keep coming back.
    CPaintDC dc(this);
    CWnd* area = GetDlgItem(IDC_PWM_PICTURE);
    CBitmap picture;
    if (!dc.GetSafeHdc() || !area || !picture.LoadBitmap(m_cbLayout.GetCurSel() == kPairLayout ? IDB_PWM_PAIR
                                                                                              : IDB_PWM_TABLE))
        return;
    CRect rect;
    area->GetWindowRect(&rect);
    ScreenToClient(&rect);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&picture);
    dc.BitBlt(rect.left, rect.top, picture.GetWidth(), picture.GetHeight(), &memory, 0, 0, SRCCOPY);
    // Puts the former bitmap back, since a bitmap still selected into a device context cannot be
    // deleted.
    memory.SelectObject(previous);
}
