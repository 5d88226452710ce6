/*
 * Turns lamp clicks into changes of the view's operand states and paints the lamps back from those
 * states. A click enters at OnCommand, ClickLamp finds its group and position, and SwitchOperand
 * inverts the entry, forces it on a monitored relay and repaints. Inputs that double as analog
 * channels take ClickSharedInput instead, which also keeps an open simulation analog tool in step.
 * Labels, painting and clicks share the arithmetic of PageNumber, so the page members have to
 * agree with the labels last shown.
 */
#include "view/toolwindows/CLadderIOStatusDlg.h"

#include "document/CQM5LADDERDoc.h"
#include "link/CLinkedView.h"
#include "view/CQM5LADDERView.h"
#include "view/LadderProgramWide.h"
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

#include "ui/controls/CComboBox.h"

#include <algorithm>

namespace {

struct LampGroup {
    int firstId;
    int count;
    int firstLamp;   // index in the window's lamp array
};

// The rows follow the order of the Group enum, which indexes them. The last number is the sum of
// the counts before it (12, 24, 28, 44), and the control ids within a group must be consecutive,
// since lamps are found by adding a position to the first id.
const LampGroup kLampGroups[] = {
    {IDC_LIO_I_FIRST, 12, 0}, {IDC_LIO_X_FIRST, 12, 12}, {IDC_LIO_Z_FIRST, 4, 24},
    {IDC_LIO_M_FIRST, 16, 28}, {IDC_LIO_N_FIRST, 16, 44},
};

const int kWideFlag = 0x10;
const int kNoAnalogFlag = 0x08;
const int kEightInputsFlag = 0x40;
const int kReplyDataAt = 7;           // a state reply's first digit
const int kFirstSharedInput = 9;      // I09 is analog channel 1
const float kChannelOnVolts = 9.8f;
const float kChannelOffVolts = 4.99f;
const UINT kPollPeriod = 400;

// The eight-input small models keep I07 and I08 as they are.
bool KeepsInputs7And8(int flags)
{
    return flags == 0x48 || flags == 0x4A;
}

// Markers are numbered in hexadecimal, sixteen to a page: page 2, position 5 is number 37, which
// OperandText writes as 25.
int PageNumber(int page, int position)
{
    return CLadderIOStatusDlg::kPageSize * page + position;
}

CString OperandText(const char* family, int number)
{
    CString name;
    name.Format("%s%02X", family, number);
    return name;
}

} // namespace

BEGIN_MESSAGE_MAP(CLadderIOStatusDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_LIO_M_PAGE, OnMPageChange)
    ON_CBN_SELCHANGE(IDC_LIO_N_PAGE, OnNPageChange)
    ON_WM_TIMER()
END_MESSAGE_MAP()

int CLadderIOStatusDlg::PlainInputCount(int modelFlags)
{
    // These exact codes are tested first because the mask at the end contains 0x08 and would give
    // them 8. So 0x08 yields 6, 0x48 yields 10, 0x10 yields 8 and 0 yields 6.
    if (modelFlags == 0x08 || modelFlags == 0x0A || modelFlags == 0x0B)
        return 6;
    if (KeepsInputs7And8(modelFlags))
        return 10;
    return modelFlags & (kWideFlag | 0x48) ? 8 : 6;
}

// Without a view or document the flags are 0, which counts as a small model with six plain inputs.
int CLadderIOStatusDlg::ModelFlags() const
{
    const CQM5LADDERDoc* document = m_pView ? m_pView->GetDocument() : nullptr;
    return document ? document->m_nModelCode : 0;
}

BOOL CLadderIOStatusDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The lamps are attached before ShowPage labels the marker lamps through the same array.
    for (const LampGroup& group : kLampGroups) {
        for (int i = 0; i < group.count; ++i)
            m_lamps[group.firstLamp + i].SubclassDlgItem(group.firstId + i, this);
    }
    for (int comboId : {IDC_LIO_M_PAGE, IDC_LIO_N_PAGE}) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId));
        if (!combo)
            continue;
        // The label is the first hexadecimal digit the page's markers share: page 1 starts at 16,
        // written 10, and becomes 1x.
        for (int page = 0; page < kPages; ++page)
            combo->AddString(OperandText("", PageNumber(page, 0)).Left(1) + "x");
        combo->SetCurSel(0);
    }
    m_nMPage = m_nNPage = 0;
    ShowPage(GroupM, 0);
    ShowPage(GroupN, 0);
    const int flags = ModelFlags();
    // Only a wide model keeps all twelve input lamps enabled. On the others I09 and I0A go as well
    // when 0x08 is set without 0x40: 0x08 loses them, 0x48 keeps them.
    if (!(flags & kWideFlag)) {
        for (int n : {7, 8, 11, 12})
            GetDlgItem(IDC_LIO_I_FIRST + n - 1)->EnableWindow(FALSE);
        if ((flags & kNoAnalogFlag) && !(flags & kEightInputsFlag)) {
            for (int n : {9, 10})
                GetDlgItem(IDC_LIO_I_FIRST + n - 1)->EnableWindow(FALSE);
        }
    }
    return TRUE;
}

void CLadderIOStatusDlg::ShowPage(Group group, int page)
{
    const LampGroup& lamps = kLampGroups[group];
    for (int i = 0; i < lamps.count; ++i)
        m_lamps[lamps.firstLamp + i].SetWindowText(OperandText("", PageNumber(page, i)));
    // There is no marker 00.
    m_lamps[lamps.firstLamp].ShowWindow(page != 0 ? SW_SHOW : SW_HIDE);
}

void CLadderIOStatusDlg::OnMPageChange()
{
    // With nothing selected GetCurSel returns -1, which is taken as page 0 so that no negative
    // marker number arises.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LIO_M_PAGE)))
        m_nMPage = std::max(combo->GetCurSel(), 0);
    ShowPage(GroupM, m_nMPage);
}

void CLadderIOStatusDlg::OnNPageChange()
{
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LIO_N_PAGE)))
        m_nNPage = std::max(combo->GetCurSel(), 0);
    ShowPage(GroupN, m_nNPage);
}

void CLadderIOStatusDlg::UpdateStates(CQM5LADDERView* view)
{
    if (!view || !GetSafeHwnd())
        return;
    struct Table {
        const int* states;
        int size;
    };
    // In the order of the Group enum, like kLampGroups. The markers have 63 entries because number
    // 0 does not exist, and the last page ends exactly at 63.
    const Table tables[kGroups] = {
        {view->m_IState, 12}, {view->m_XState, 12}, {view->m_ZState, 4}, {view->m_MState, 63}, {view->m_NState, 63},
    };
    for (int g = 0; g < kGroups; ++g) {
        const LampGroup& group = kLampGroups[g];
        const int page = g == GroupM ? m_nMPage : g == GroupN ? m_nNPage : 0;
        for (int i = 0; i < group.count; ++i) {
            // Inputs count from 1 and ignore pages; a marker's number comes from its page. States
            // are stored from index 0, so number n is read at n - 1.
            const int number = g == GroupM || g == GroupN ? PageNumber(page, i) : i + 1;
            // Position 0 of page 0 gives number 0; the check keeps it from reading before the
            // array, and its hidden lamp stays off.
            const bool known = number >= 1 && number <= tables[g].size;
            m_lamps[group.firstLamp + i].SetOn(known && tables[g].states[number - 1]);
        }
    }
}

void CLadderIOStatusDlg::OnOperandChanged(CString family, int index, int value)
{
    // Nothing listens yet: the run reads the states themselves.
    (void)family, (void)index, (void)value;
}

BOOL CLadderIOStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only the lamp changes. The grid keeps the moment of the last scan or
    // poll, whose contacts and power came from one flow: a scan reads the
    // new state at its start, and a paused run shows the old moment whole
    // rather than new contacts on old power.
    if (HIWORD(wParam) == BN_CLICKED && m_pView)
        ClickLamp(LOWORD(wParam));
    // The base class still gets every command, so the page lists reach their handlers through the
    // message map.
    return CDialog::OnCommand(wParam, lParam);
}

void CLadderIOStatusDlg::ClickLamp(int id)
{
    CQM5LADDERView& view = *m_pView;
    const BOOL running = view.m_bSimulating || view.m_bMonitoring;
    const auto in = [id](Group g) { return id >= kLampGroups[g].firstId && id < kLampGroups[g].firstId + kLampGroups[g].count; };
    // The position counts from 0 within the group that owns the id, and is -1 for a control that
    // is no lamp; such an id falls through all the branches below.
    const int position = [&] {
        for (int g = 0; g < kGroups; ++g)
            if (in(Group(g)))
                return id - kLampGroups[g].firstId;
        return -1;
    }();
    if (in(GroupI)) {
        ClickInput(position + 1);
        return;
    }
    if (in(GroupX) && running) {
        SwitchOperand("X", view.m_XState, view.m_ReplyX, position + 1);
        return;
    }
    if (in(GroupZ) && running) {
        SwitchOperand("Z", view.m_ZState, view.m_ReplyZ, position + 1);
        return;
    }
    const BOOL marker = in(GroupM);
    if (!marker && !in(GroupN))
        return;
    // The lamp's id gives only the position, so the chosen page decides which marker is meant.
    const int number = PageNumber(marker ? m_nMPage : m_nNPage, position);
    if (number < 1 || number > 63)
        return;
    SwitchOperand(marker ? "M" : "N", marker ? view.m_MState : view.m_NState, marker ? view.m_ReplyM : view.m_ReplyN,
                  number);
}

void CLadderIOStatusDlg::ClickInput(int n)
{
    const int flags = ModelFlags();
    CQM5LADDERView& view = *m_pView;
    if (!view.m_bSimulating && !view.m_bMonitoring)
        return;
    if (n <= PlainInputCount(flags)) {
        // On these models a click on I07 or I08 does not invert the state; while monitoring, the
        // unchanged value is still sent to the relay.
        const BOOL keep = KeepsInputs7And8(flags) && (n == 7 || n == 8);
        SwitchOperand("I", view.m_IState, view.m_ReplyI, n, keep);
        return;
    }
    // Inputs between the plain count and I09, such as I07 on a six-input model, do nothing. The
    // shared ones respond only in a simulation and are never forced on a relay.
    if (n >= kFirstSharedInput && view.m_bSimulating)
        ClickSharedInput(n);
}

void CLadderIOStatusDlg::ClickSharedInput(int n)
{
    const int flags = ModelFlags();
    const bool wide = (flags & kWideFlag) != 0;
    // A model that is not wide has no use for I0B and I0C here, and with 0x08 set none for I09 and
    // I0A either.
    if (!wide && (((n == 9 || n == 10) && (flags & kNoAnalogFlag)) || n == 11 || n == 12))
        return;
    CQM5LADDERView& view = *m_pView;
    // A reference into the view's array: when the analog tool stores its channel during the
    // message below, it writes this same entry, and the later calls pass what is then there.
    int& state = view.m_IState[n - 1];
    state = !state;
    m_lamps[n - 1].SetOn(state);
    // With both flags set the input is purely digital, so no voltage is touched.
    if (wide && (flags & kNoAnalogFlag)) {
        OnOperandChanged("I", n - 1, state);
        return;
    }
    const int channel = n - kFirstSharedInput;
    view.m_fAnalogIn[channel] = state ? kChannelOnVolts : kChannelOffVolts;
    auto* tool = dynamic_cast<CLadderSimAnalogToolDlg*>(view.m_pSimAnalogDlg.get());
    if (tool && tool->GetSafeHwnd()) {
        // Its ON or OFF button moves the channel across the hysteresis.
        tool->m_abDigital[channel] = !state;
        // I09 gives 2013 for on and 2014 for off, and each further input adds two. SendMessage
        // returns only after the tool has handled the click.
        tool->SendMessage(WM_COMMAND, 2 * (n - 1) + (state ? 1997 : 1998), 0);
    }
    OnOperandChanged("Ai", channel, state);
    OnOperandChanged("I", n - 1, state);
}

void CLadderIOStatusDlg::SwitchOperand(const char* family, int* states, BYTE* reply, int number, BOOL keep)
{
    CQM5LADDERView& view = *m_pView;
    const BOOL monitoring = view.m_bMonitoring;
    int state = 0;
    g_IoStateLock.Lock();
    int& entry = states[number - 1];
    if (!keep)
        entry = !entry;
    // Copied while the lock is held, so that the calls after the unlock use the value written here
    // even if the entry changes meanwhile.
    state = entry;
    // The reply text holds one digit per operand from offset 7: number 1 is at 7, number 12 at 18.
    // It is changed together with the state so the two agree.
    if (monitoring)
        reply[kReplyDataAt + number - 1] = BYTE('0' + state);
    g_IoStateLock.Unlock();
    if (!monitoring) {
        OnOperandChanged(family, number - 1, state);
    } else {
        // The exchange lets go of the window thread's data: never under the lock.
        view.ForceOutputCoil(OperandText(family, number), state);
    }
    UpdateStates(&view);
}

void CLadderIOStatusDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kPollRestartTimer || !m_pView)
        return;
    // Fires once: the poll timer is set to 400 ms and this timer then removes itself.
    m_pView->SetTimer(CLinkedView::TIMER_LINK_POLL, kPollPeriod, nullptr);
    KillTimer(kPollRestartTimer);
}
