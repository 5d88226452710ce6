/*
 * Shows the states of the I, X, Z, M, N, Q and Y operands as lamps and lets a click flip the
 * inputs and markers. The view's state arrays hold the data: UpdateStates copies them to the
 * lamps, and a click runs from OnCommand through LampOf and ClickLamp to a method that changes the
 * array and the diagram's block, then redraws. M and N show one bank at a time, so lamp index and
 * operand number differ there.
 */
#include "view/toolwindows/CIOStatusDlg.h"

#include "blocks/CAinput.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "view/simulation/OperandClicks.h"
#include "view/toolwindows/CSimAnalogToolDlg.h"

#include "ui/controls/CComboBox.h"

#include <algorithm>

namespace {

struct LampGroup {
    int firstId;
    int count;
    int firstLamp;   // index in the window's lamp array
    const char* prefix;
};

// Rows must stay in the order of Group, since the enum indexes this table and the state tables in
// UpdateStates. firstLamp is the running sum of the counts before it: Q starts at 12 + 12 + 4 + 16
// + 16 = 60.
const LampGroup kLampGroups[CIOStatusDlg::kGroups] = {
    {IDC_IOS_I_FIRST, 12, 0, "I"},  {IDC_IOS_X_FIRST, 12, 12, "X"}, {IDC_IOS_Z_FIRST, 4, 24, "Z"},
    {IDC_IOS_M_FIRST, 16, 28, "M"}, {IDC_IOS_N_FIRST, 16, 44, "N"}, {IDC_IOS_Q_FIRST, 8, 60, "Q"},
    {IDC_IOS_Y_FIRST, 12, 68, "Y"},
};

const int kDigitalInputs = 8;     // I01-I08; I09-I0C can be analog channels
const int kNoAnalogFlag = 0x08;
const int kWideModelFlag = 0x10;
const float kChannelOnVolts = 9.8f;
const float kChannelOffVolts = 4.99f;

bool KeepsInputs7And8(int flags)
{
    return flags == 72 || flags == 74;
}

// The marker or N marker number a bank's button stands for; bank 0 starts
// at its second button with number 1.
int BankNumber(int bank, int index)
{
    return CIOStatusDlg::kBankSize * bank + index;
}

} // namespace

BEGIN_MESSAGE_MAP(CIOStatusDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_IOS_M_BANK, OnMBankChange)
    ON_CBN_SELCHANGE(IDC_IOS_N_BANK, OnNBankChange)
END_MESSAGE_MAP()

CIOStatusDlg::CIOStatusDlg() : CDialog(IDD)
{
}

int CIOStatusDlg::UsableInputCount(int modelFlags)
{
    // These exact values are tested first because all three contain bit 0x08, which the last test
    // would count as 8 inputs.
    if (modelFlags == 8 || modelFlags == 10 || modelFlags == 11)
        return 6;
    if (KeepsInputs7And8(modelFlags))
        return 10;
    return modelFlags & (0x10 | 0x40 | 0x08) ? 8 : 6;
}

BOOL CIOStatusDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const LampGroup& group : kLampGroups) {
        for (int i = 0; i < group.count; ++i)
            m_lamps[group.firstLamp + i].SubclassDlgItem(group.firstId + i, this);
    }
    for (int comboId : {IDC_IOS_M_BANK, IDC_IOS_N_BANK}) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId));
        if (!combo)
            continue;
        for (int bank = 0; bank < kBanks; ++bank)
            combo->AddString(OperandName("", std::max(BankNumber(bank, 0), 1)) + "-"
                             + OperandName("", BankNumber(bank, kBankSize - 1)));
        combo->SetCurSel(0);
    }
    m_nMBank = m_nNBank = 0;
    ShowBank(GroupM, 0);
    ShowBank(GroupN, 0);
    if (m_pView)
        UpdateStates(m_pView);
    return TRUE;
}

void CIOStatusDlg::ShowBank(Group group, int bank)
{
    const LampGroup& lamps = kLampGroups[group];
    for (int i = 0; i < lamps.count; ++i) {
        CLampButton& lamp = m_lamps[lamps.firstLamp + i];
        if (!lamp.GetSafeHwnd())
            return;
        lamp.SetWindowText(OperandName("", BankNumber(bank, i)));
    }
    // Bank 0's first button would stand for number 0, which is no operand, so it is hidden and
    // comes back for the other banks.
    m_lamps[lamps.firstLamp].ShowWindow(bank != 0 ? SW_SHOW : SW_HIDE);
}

void CIOStatusDlg::UpdateStates(CTamblePCView* view)
{
    if (!view || !GetSafeHwnd())
        return;
    const StateTable tables[kGroups] = {
        {view->m_anInputState, 12}, {view->m_anXState, 12}, {view->m_anZState, 4},
        {view->m_anMState, 64},     {view->m_anNState, 64}, {view->m_anQState, 8},
        {view->m_anYState, 12},
    };
    for (int g = 0; g < kGroups; ++g) {
        const LampGroup& group = kLampGroups[g];
        const int bank = g == GroupM ? m_nMBank : g == GroupN ? m_nNBank : 0;
        for (int i = 0; i < group.count; ++i) {
            const int number = g == GroupM || g == GroupN ? BankNumber(bank, i) : i + 1;
            const int* entry = tables[g].Entry(number);
            m_lamps[group.firstLamp + i].SetOn(entry && *entry);
        }
    }
}

// n counts from 0 while block names count from 1. Nothing changes when the diagram has no such
// block or when IsSetOutsideEvaluation holds for it.
void CIOStatusDlg::ApplyToItem(const CString& prefix, int n, int state)
{
    if (!m_pView)
        return;
    CItemBase* item = m_pView->m_Items.FindByName(OperandName(prefix, n + 1));
    if (!item || IsSetOutsideEvaluation(*item))
        return;
    if (auto* analog = dynamic_cast<CAinput*>(item)) {
        // The volts are read from the view, so ClickAnalogInput has to store them before calling
        // this.
        if (n >= 0 && n < CProgramDiagram::kAnalogChannels)
            analog->m_fValue = m_pView->m_fAnalogIn[n];
    }
    item->m_nPrevValue = item->m_nValue;
    item->m_nValue = state;
}

BOOL CIOStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    Group group = GroupI;
    int index = 0;
    if (HIWORD(wParam) == BN_CLICKED && LampOf(LOWORD(wParam), group, index) && m_pView)
        ClickLamp(group, index);
    return CDialog::OnCommand(wParam, lParam);
}

// The offset of the id from its group's first id becomes the index, so the control ids of a group
// must be consecutive. group and index are written only on a match.
CLampButton* CIOStatusDlg::LampOf(int id, Group& group, int& index)
{
    for (int g = 0; g < kGroups; ++g) {
        const LampGroup& lamps = kLampGroups[g];
        if (id >= lamps.firstId && id < lamps.firstId + lamps.count) {
            group = Group(g);
            index = id - lamps.firstId;
            return &m_lamps[lamps.firstLamp + index];
        }
    }
    return nullptr;
}

void CIOStatusDlg::ClickLamp(Group group, int index)
{
    CTamblePCView& view = *m_pView;
    switch (group) {
    case GroupI:
        ClickInput(index + 1);
        break;
    case GroupX:
        SwitchOperand("X", view.m_anXState, 12, index + 1);
        break;
    case GroupZ:
        SwitchOperand("Z", view.m_anZState, 4, index + 1);
        break;
    case GroupM:
        SwitchOperand("M", view.m_anMState, 64, BankNumber(m_nMBank, index));
        break;
    case GroupN:
        SwitchOperand("N", view.m_anNState, 64, BankNumber(m_nNBank, index));
        break;
    default:
        break;   // outputs only show
    }
}

void CIOStatusDlg::ClickInput(int k)
{
    const int flags = ModelFlags();
    if (k <= kDigitalInputs) {
        // With flags 72 the count is 10, so inputs 7 and 8 pass the first test and only the second
        // one refuses them.
        if (k <= UsableInputCount(flags) && !(KeepsInputs7And8(flags) && (k == 7 || k == 8)))
            SwitchOperand("I", m_pView->m_anInputState, 12, k);
        return;
    }
    const bool wide = (flags & kWideModelFlag) != 0;
    // Inputs 9 and 10 are refused when flag 0x08 is set without 0x10; inputs 11 and 12 need 0x10.
    if (k <= 10 ? (flags & kNoAnalogFlag) && !wide : !wide)
        return;
    // With both flags set (0x18) inputs 9 to 12 switch like digital ones; with 0x10 alone all four
    // set analog volts, and with neither flag only 9 and 10 do.
    if (wide && (flags & kNoAnalogFlag))
        SwitchOperand("I", m_pView->m_anInputState, 12, k);
    else
        ClickAnalogInput(k);
}

void CIOStatusDlg::ClickAnalogInput(int k)
{
    CTamblePCView& view = *m_pView;
    const int channel = k - 9;
    const int state = !view.m_anInputState[k - 1];
    if (!ForceWhileMonitoring("I", k, state))
        return;
    view.m_anInputState[k - 1] = state;
    view.m_fAnalogIn[channel] = state ? kChannelOnVolts : kChannelOffVolts;
    CSimAnalogToolDlg& tool = *view.m_pSimAnalogTool;
    // An existing tool window gets the matching preset command: channel 1 switched off sends
    // offset 3, which OnPreset splits back into channel 1 and the 4.99 volt preset. SendMessage
    // returns only after the tool has handled it.
    if (tool.GetSafeHwnd())
        tool.SendMessage(WM_COMMAND, WPARAM(IDC_SIMTOOL_PRESET_FIRST + 2 * channel + (state ? 0 : 1)));
    ApplyToItem("Ai", channel, state);
    ApplyToItem("I", k - 1, state);
    UpdateStates(&view);
}

// Flips the operand unless its number has no entry or, while monitoring, forcing the coil fails;
// in both cases nothing changes and FALSE comes back.
BOOL CIOStatusDlg::SwitchOperand(const char* prefix, int* states, int size, int number)
{
    const StateTable table{states, size};
    int* entry = table.Entry(number);
    if (!entry)
        return FALSE;
    const int state = !*entry;
    if (!ForceWhileMonitoring(prefix, number, state))
        return FALSE;
    *entry = state;
    ApplyToItem(prefix, number - 1, state);
    UpdateStates(m_pView);
    return TRUE;
}

BOOL CIOStatusDlg::ForceWhileMonitoring(const char* prefix, int number, int state)
{
    return !m_pView->m_bMonitoring || m_pView->ForceOutputCoil(OperandName(prefix, number), state);
}

int CIOStatusDlg::ModelFlags() const
{
    const CTamblePCDoc* document = m_pView ? m_pView->GetDocument() : nullptr;
    return document ? document->m_nModelFlags : 0;
}

void CIOStatusDlg::OnMBankChange()
{
    ChangeBank(GroupM, IDC_IOS_M_BANK, m_nMBank);
}

void CIOStatusDlg::OnNBankChange()
{
    ChangeBank(GroupN, IDC_IOS_N_BANK, m_nNBank);
}

// bank refers to m_nMBank or m_nNBank, which UpdateStates reads, so it has to be stored before the
// lamps are refreshed. GetCurSel gives -1 without a selection, which becomes bank 0.
void CIOStatusDlg::ChangeBank(Group group, int comboId, int& bank)
{
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId)))
        bank = std::max(combo->GetCurSel(), 0);
    ShowBank(group, bank);
    UpdateStates(m_pView);
}
