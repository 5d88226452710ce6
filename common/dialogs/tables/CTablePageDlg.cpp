/*
 * Shows one rule in controls and writes each edit back at once. Load copies the record into
 * members and then to the controls; a change handler goes the other way, reading all controls into
 * the members and storing its one field in the rule that the m_selectedRule callback returns. List
 * positions are stored as they are, so the order in which the lists are filled is part of the
 * data's meaning. While the page itself writes to the controls, m_bWriting keeps the handlers from
 * storing anything.
 */
#include "dialogs/tables/CTablePageDlg.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

namespace {

const int kQOutputs = 8;
const int kYOutputs = 12;
const int kIInputs = 12;
const int kXInputs = 12;
const int kSecondConditionControls[] = {IDC_RULE_SIGNAL2, IDC_RULE_STATE2, IDC_RULE_TEXT2};

void AddNames(CComboBox* list, const char* prefix, int count)
{
    for (int n = 1; n <= count; ++n) {
        CString name;
        // Two hexadecimal digits: 9 gives "Q09", 10 gives "Q0A" and 12 gives "Y0C".
        name.Format("%s%.2X", prefix, n);
        list->AddString(name);
    }
}

void AddStates(CComboBox* list, const TableEditorTexts& texts)
{
    // On comes first, so index 0 means on and 1 means off.
    for (UINT id : {texts.nOn, texts.nOff}) {
        CString state;
        state.LoadString(id);
        list->AddString(state);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CTablePageDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_RULE_SIGNAL1, OnSignal1Change)
    ON_CBN_SELCHANGE(IDC_RULE_STATE1, OnState1Change)
    ON_CBN_SELCHANGE(IDC_RULE_SIGNAL2, OnSignal2Change)
    ON_CBN_SELCHANGE(IDC_RULE_STATE2, OnState2Change)
    ON_CBN_SELCHANGE(IDC_RULE_TARGET, OnTargetChange)
    ON_CBN_SELCHANGE(IDC_RULE_TARGET_STATE, OnTargetStateChange)
    ON_EN_CHANGE(IDC_RULE_TEXT1, OnText1Change)
    ON_EN_CHANGE(IDC_RULE_TEXT2, OnText2Change)
    ON_EN_CHANGE(IDC_RULE_TEXT3, OnText3Change)
    ON_EN_CHANGE(IDC_RULE_DELAY, OnDelayChange)
    ON_BN_CLICKED(IDC_RULE_USE_SIGNAL2, OnUseSignal2)
END_MESSAGE_MAP()

CTablePageDlg::CTablePageDlg(const TableEditorTexts& texts) : CDialog(IDD, nullptr), m_texts(texts)
{
}

// The lists' entries follow the rule's codings: outputs Q01-Q08 then
// Y01-Y0C, inputs I01-I0C then X01 onwards, states on then off.
BOOL CTablePageDlg::OnInitDialog()
{
    // The lists need their entries before the base class moves the members to the controls, as an
    // index cannot be selected in an empty list.
    FillLists();
    m_bWriting = true;
    const BOOL result = CDialog::OnInitDialog();
    m_bWriting = false;
    return result;
}

void CTablePageDlg::FillLists()
{
    // Indexes 0 to 7 are Q01 to Q08 and 8 to 19 are Y01 to Y0C. Changing a count or the order
    // would give stored rules another signal.
    for (int id : {IDC_RULE_SIGNAL1, IDC_RULE_SIGNAL2}) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        AddNames(list, "Q", kQOutputs);
        AddNames(list, "Y", kYOutputs);
    }
    // Indexes 0 to 11 are I01 to I0C, so 12 is X01.
    auto* targets = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_TARGET));
    AddNames(targets, "I", kIInputs);
    AddNames(targets, "X", kXInputs);
    for (int id : {IDC_RULE_STATE1, IDC_RULE_STATE2, IDC_RULE_TARGET_STATE})
        AddStates(static_cast<CComboBox*>(GetDlgItem(id)), m_texts);
}

void CTablePageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_RULE_SIGNAL1, m_nSignal1);
    DDX_CBIndex(pDX, IDC_RULE_SIGNAL2, m_nSignal2);
    DDX_CBIndex(pDX, IDC_RULE_STATE1, m_nState1);
    DDX_CBIndex(pDX, IDC_RULE_STATE2, m_nState2);
    DDX_Text(pDX, IDC_RULE_TEXT1, m_strText1);
    DDX_Text(pDX, IDC_RULE_TEXT2, m_strText2);
    DDX_Text(pDX, IDC_RULE_DELAY, m_nDelay);
    // Stays directly after the transfer of the delay, since it checks the value just read.
    DDV_MinMaxInt(pDX, m_nDelay, 0, kMaxDelay);
    DDX_CBIndex(pDX, IDC_RULE_TARGET, m_nTarget);
    DDX_CBIndex(pDX, IDC_RULE_TARGET_STATE, m_nTargetState);
    DDX_Text(pDX, IDC_RULE_TEXT3, m_strText3);
    DDX_Check(pDX, IDC_RULE_USE_SIGNAL2, m_bUseSignal2);
}

void CTablePageDlg::Load(const CTreeTableRecord& rule, int number)
{
    m_nSignal1 = rule.m_nValue1;
    m_strText1 = rule.m_strText1;
    m_nState1 = rule.m_nValue2;
    m_bUseSignal2 = rule.m_nValue3;
    m_nSignal2 = rule.m_nValue4;
    m_strText2 = rule.m_strText2;
    m_nState2 = rule.m_nValue5;
    m_nDelay = rule.m_nValue6;
    m_nTarget = rule.m_nValue7;
    m_strText3 = rule.m_strText3;
    m_nTargetState = rule.m_nValue8;
    // Works from the member set above, not from the check box, so it can run before the controls
    // are written.
    EnableSecondCondition();
    CString format;
    format.LoadString(m_texts.nRecordName);
    CString title;
    title.LoadString(m_texts.nSettings);
    const CString pattern = format + "%d " + title;
    CString text;
    text.Format(pattern, number);
    SetDlgItemText(IDC_RULE_TITLE, text);
    // Writing an edit control raises its change notification. Without the flag the handler would
    // read the controls back while some still show the previous rule, and store those values in
    // the new one.
    m_bWriting = true;
    UpdateData(FALSE);
    m_bWriting = false;
}

void CTablePageDlg::EnableSecondCondition()
{
    for (int id : kSecondConditionControls)
        GetDlgItem(id)->EnableWindow(m_bUseSignal2 != 0);
}

// The common path of the change handlers: read the controls, find the selected rule, let store
// copy one field. Nothing is stored while the page writes its own controls or when no rule is
// selected. With needsRead, a failed read also leaves the rule as it was.
template <class Store>
void CTablePageDlg::TakeChange(Store store, bool needsRead)
{
    if (m_bWriting)
        return;
    const BOOL read = UpdateData(TRUE);
    if (needsRead && !read)
        return;
    // The callback may be unset, and it returns null when the tree's root or nothing is selected.
    CTreeTableRecord* rule = m_selectedRule ? m_selectedRule() : nullptr;
    if (rule)
        store(*rule);
}

// The lambda runs after UpdateData, so the member it copies already holds the new choice.
void CTablePageDlg::OnSignal1Change() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue1 = m_nSignal1; }); }
void CTablePageDlg::OnState1Change() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue2 = m_nState1; }); }
void CTablePageDlg::OnSignal2Change() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue4 = m_nSignal2; }); }
void CTablePageDlg::OnState2Change() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue5 = m_nState2; }); }
void CTablePageDlg::OnTargetChange() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue7 = m_nTarget; }); }
void CTablePageDlg::OnTargetStateChange() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue8 = m_nTargetState; }); }
void CTablePageDlg::OnText1Change() { TakeChange([this](CTreeTableRecord& r) { r.m_strText1 = m_strText1; }); }
void CTablePageDlg::OnText2Change() { TakeChange([this](CTreeTableRecord& r) { r.m_strText2 = m_strText2; }); }
void CTablePageDlg::OnText3Change() { TakeChange([this](CTreeTableRecord& r) { r.m_strText3 = m_strText3; }); }
// Needs a good read because a delay can be typed wrongly or lie outside 0 to kMaxDelay; the rule
// then keeps its last valid delay.
void CTablePageDlg::OnDelayChange() { TakeChange([this](CTreeTableRecord& r) { r.m_nValue6 = m_nDelay; }, true); }

void CTablePageDlg::OnUseSignal2()
{
    // Comes first because it brings m_bUseSignal2 up to date from the check box, and the enabling
    // below depends on that. Switching the condition off keeps its signal, state and text in the
    // rule.
    TakeChange([this](CTreeTableRecord& r) { r.m_nValue3 = m_bUseSignal2; });
    EnableSecondCondition();
    Invalidate();
}
