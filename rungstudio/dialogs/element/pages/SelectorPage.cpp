// The multiplexer and analog ramp pages: their lists, the setting, the
// selectors and the values in effect.
#include "dialogs/element/pages/CSelectorPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/LoadedText.h"

#include "document/LadderGlobals.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_element_ids.h"

namespace {

const int kElements = 15;
const int kSettings = 4;
const int kKinds = 13;
// The low four bits of this byte hold the setting; the high four are kept as they are when it
// changes.
const int kSettingByte = 1;

CComboBox* ListOf(CWnd& page, int id)
{
    return dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}

} // namespace

BEGIN_MESSAGE_MAP(CSelectorPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_SELECT_SETTING, OnSelchangeSetting)
END_MESSAGE_MAP()

CSelectorPageDlg::CSelectorPageDlg(UINT nIDTemplate, int kind, int blockBytes, int recordSize, std::vector<int> nowIds)
    : CElementPageDlg(nIDTemplate, kind, blockBytes), m_select1(*this, IDC_SELECT_1, IDC_SELECT_1_NUMBER),
      m_select2(*this, IDC_SELECT_2, IDC_SELECT_2_NUMBER), m_astrNow(nowIds.size()), m_nRecordSize(recordSize),
      m_nowIds(std::move(nowIds))
{
    AddField(m_select1);
    AddField(m_select2);
}

// The field is kept by address, in m_operands and through AddField, so it must live as long as the
// page uses it. To get its kind list filled it has to be added before OnInitDialog runs.
void CSelectorPageDlg::AddOperand(CAnalogOperandFieldBase& field)
{
    m_operands.push_back(&field);
    AddField(field);
}

BOOL CSelectorPageDlg::OnInitDialog()
{
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    FillNumbers(NumberList(), 1, kElements, "%.2X");
    FillNumbers(ListOf(*this, IDC_SELECT_SETTING), 0, kSettings, "%d");
    for (CAnalogOperandFieldBase* field : m_operands) {
        // A position in the list is the operand kind, so the prefixes go in by index.
        field->m_listKind.ResetContent();
        for (int kind = 0; kind < kKinds; ++kind)
            field->m_listKind.AddString(g_strOperandPrefix[kind]);
    }
    m_select1.FillList();
    m_select2.FillList();
    return TRUE;
}

void CSelectorPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SELECT_RESULT, m_strResult);
    // The id and the text at one index belong together; the constructor gives both lists the same
    // length.
    for (size_t i = 0; i < m_nowIds.size(); ++i)
        DDX_Text(pDX, m_nowIds[i], m_astrNow[i]);
}

BYTE* CSelectorPageDlg::RecordOf(int index)
{
    // Records follow one leading byte. With a record size of 12, index 2 starts at byte 25 and
    // needs a block of 37 bytes. An index below 0 or past the 15 elements gives null.
    const size_t at = size_t(m_nRecordSize * index + 1);
    return index >= 0 && index < kElements && at + size_t(m_nRecordSize) <= m_Block.size() ? &m_Block[at] : nullptr;
}

void CSelectorPageDlg::ShowCommon(int index, BYTE* record, int selector1)
{
    ShowNumberAndName(index);
    // A byte of 0x32 is setting 2. Values 4 to 15 have no entry, so the list shows no selection
    // and the text is empty.
    const int setting = record[kSettingByte] & 0x0F;
    const bool known = setting < kSettings;
    ListOf(*this, IDC_SELECT_SETTING)->SetCurSel(known ? setting : -1);
    SetDlgItemText(IDC_SELECT_SETTING_TEXT, known ? LoadedText(UINT(IDS_SELECT_SETTING_FIRST + setting)) : CString());
    // The selectors take four bytes in a row, two each: with selector1 at 2 they are bytes 2 and
    // 3, then 4 and 5.
    m_select1.Place(record + selector1, record + selector1 + 1);
    m_select2.Place(record + selector1 + 2, record + selector1 + 3);
    m_select1.Show();
    m_select2.Show();
    // Clears what the element shown before left; ShowRunning fills these in again and so has to
    // come after this method.
    m_strResult.Empty();
    for (CString& text : m_astrNow)
        text.Empty();
}

void CSelectorPageDlg::ShowRunning(int result, const std::vector<int>& values)
{
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_SELECT_SETTING, IDC_SELECT_1, IDC_SELECT_1_NUMBER, IDC_SELECT_2,
                         IDC_SELECT_2_NUMBER});
    m_strResult = LiveValueText(result, true);
    // Stops at the shorter of the two lists; fields without a value stay empty. The texts reach
    // the controls at the next data exchange.
    for (size_t i = 0; i < values.size() && i < m_astrNow.size(); ++i)
        m_astrNow[i] = LiveValueText(values[i], true);
}

void CSelectorPageDlg::OnSelchangeSetting()
{
    BYTE* record = RecordOf(m_nIndex);
    const int setting = SelectionOf(IDC_SELECT_SETTING);
    if (!record || setting < 0)
        return;
    // Choosing 2 over a byte of 0x31 gives 0x32. The element is then loaded again, so the
    // setting's text follows.
    record[kSettingByte] = BYTE((record[kSettingByte] & 0xF0) | setting);
    LoadElement(m_nIndex);
    GetDlgItem(IDC_SELECT_SETTING)->SetFocus();
}
