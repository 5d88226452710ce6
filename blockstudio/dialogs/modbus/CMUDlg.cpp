/*
 * Keeps the block's settings in members that the handlers update at once; data exchange moves only
 * the number, label and radio. The function, register and radio handlers call RefreshExplanations,
 * which rewrites the controls and texts from the members. m_bGuard keeps the edits' own change
 * messages out of that rewriting. Hexadecimal keys are caught before the long lists see them, and
 * a choice made that way in a register list reaches the same handlers. OK refuses a number that
 * another block holds.
 */
#include "dialogs/modbus/CMUDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/DialogControls.h"
#include "dialogs/modbus/MuExplanations.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "protocol/HexDigits.h"

#include "ui/DDX.h"
#include "ui/KeyState.h"

#include <algorithm>

#include "fbd_block_dialog_ids.h"
#include "fbd_resource_ids.h"

namespace {

const int kFunctions = 6;
const int kKeyListItems = 15;         // 01 to 0F
const int kKeyListLimit = 16;         // two keys choose a value below this
const int kStationLimit = 0x7F;
const int kNumberLimit = 0xFA;        // the MU numbers a relay can have
const int kFixedControls[] = {IDC_MU_FUNCTION, IDC_BLOCK_NUMBER, IDC_MU_STATION, IDC_MU_DATA,
                              IDC_MU_DATA_REGISTER, IDC_MU_DATA_CONSTANT_RADIO,
                              IDC_MU_DATA_REGISTER_RADIO, IDC_MU_REGISTER};

// Item 0 is 01, so a list index is one less than the value it shows.
void AddHexItems(CComboBox& list, int count)
{
    for (int n = 1; n <= count; ++n) {
        CString item;
        item.Format("%.2X", n);
        list.AddString(item);
    }
}

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CMUDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_MU_FUNCTION, OnFunctionChange)
    ON_CBN_SELCHANGE(IDC_MU_DATA_REGISTER, OnDataRegisterChange)
    ON_CBN_SELCHANGE(IDC_MU_REGISTER, OnRegisterChange)
    ON_BN_CLICKED(IDC_MU_DATA_CONSTANT_RADIO, OnConstantData)
    ON_BN_CLICKED(IDC_MU_DATA_REGISTER_RADIO, OnRegisterData)
    ON_EN_CHANGE(IDC_BLOCK_NUMBER, OnNumberChange)
    ON_EN_CHANGE(IDC_MU_STATION, OnStationChange)
    ON_EN_CHANGE(IDC_MU_DATA, OnDataChange)
END_MESSAGE_MAP()

CMUDlg::CMUDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CMUDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MU_FUNCTION, m_cbFunction);
    DDX_Control(pDX, IDC_MU_DATA_REGISTER, m_cbDataRegister);
    DDX_Control(pDX, IDC_MU_REGISTER, m_cbRegister);
    DDX_Control(pDX, IDC_MU_KEY_LIST, m_cbKeyList);
    DDX_Control(pDX, IDC_MU_STATION, m_editStation);
    DDX_Control(pDX, IDC_MU_DATA, m_editData);
    DDX_Text(pDX, IDC_BLOCK_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_Radio(pDX, IDC_MU_DATA_CONSTANT_RADIO, m_nRadio);
}

BOOL CMUDlg::OnInitDialog()
{
    // Kept so that OnOK can tell the block's own number from one another block holds.
    m_nOpeningNumber = HexTextValue(m_strNumber);
    m_number.SetBound(m_pModel ? std::min(m_pModel->m_nMU, kNumberLimit) : kNumberLimit);
    m_nRadio = m_nDataRegister ? 1 : 0;
    m_number.GiveRoom(this);
    CDialog::OnInitDialog();
    // Must follow the base call, whose data exchange attaches the combo and edit members used from
    // here on.
    FillLists();
    m_editData.m_rule.SetMask("####");
    m_editStation.m_rule.SetMask("##");
    m_cbFunction.SetCurSel(m_nFunction - 1);
    RefreshExplanations();
    return TRUE;
}

void CMUDlg::FillLists()
{
    AddHexItems(m_cbRegister, kRegisters);
    AddHexItems(m_cbDataRegister, kRegisters);
    AddHexItems(m_cbKeyList, kKeyListItems);
    for (int f = 0; f < kFunctions; ++f)
        m_cbFunction.AddString(LoadText(IDS_MU_FUNCTION_ITEM1 + UINT(f)));
}

// The data edit shows "0001" while the data comes from a register.
void CMUDlg::WriteValueControls()
{
    CString data, station;
    if (m_nDataRegister)
        data = "0001";
    else
        data.Format("%.4X", unsigned(m_nData));
    station.Format("%.2X", unsigned(m_nStation));
    // SetWindowText raises the edits' change messages. Without the guard OnDataChange would take
    // the displayed 0001 as m_nData, and the constant would be lost when the user goes back to it.
    m_bGuard = 1;
    m_editData.SetWindowText(data);
    m_editStation.SetWindowText(station);
    m_bGuard = 0;
    m_cbDataRegister.SetCurSel(m_nDataRegister ? m_nDataRegister - 1 : 0);
    m_cbRegister.SetCurSel(m_nRegister - 1);
    EnableControl(this, IDC_MU_DATA, m_nDataRegister == 0);
    EnableControl(this, IDC_MU_DATA_REGISTER, m_nDataRegister != 0);
}

void CMUDlg::ShowDescription()
{
    // Functions 1 to 5 have consecutive string IDs and 6 is looked up by its own; a function
    // outside 1 to 6 shows empty text.
    const UINT id = m_nFunction == kFunctions ? UINT(IDS_MU_FUNCTION6) : IDS_MU_FUNCTION1 + UINT(m_nFunction - 1);
    SetDlgItemText(IDC_MU_DESCRIPTION, m_nFunction >= 1 && m_nFunction <= kFunctions ? LoadText(id) : CString());
}

void CMUDlg::DisableWhenFixed()
{
    if (m_bEditable)
        return;
    for (int id : kFixedControls)
        EnableControl(this, id, false);
}

void CMUDlg::RefreshExplanations()
{
    WriteValueControls();
    ShowDescription();
    // Must come after WriteValueControls, which enables one of the data controls again on every
    // refresh.
    DisableWhenFixed();
    const CMuExplanation texts = ChooseMuExplanation(m_nFunction, m_nDataRegister ? 1 : 0);
    CString data, answer = " ";
    // The register and the one after it are both given to the text: register 5 passes 5 and 6.
    if (texts.dataText)
        data.Format(LoadText(texts.dataText), m_nDataRegister, m_nDataRegister + 1);
    if (texts.registerText)
        answer.Format(LoadText(texts.registerText), m_nRegister);
    if (HidesMuExplanations(LoadText(IDS_EDITION_WORD)))
        data = answer = " ";
    SetDlgItemText(IDC_MU_DATA_TEXT, data);
    SetDlgItemText(IDC_MU_REGISTER_TEXT, answer);
}

void CMUDlg::OnFunctionChange()
{
    m_nFunction = m_cbFunction.GetCurSel() + 1;
    RefreshExplanations();
}

void CMUDlg::OnDataRegisterChange()
{
    m_nDataRegister = m_cbDataRegister.GetCurSel() + 1;
    RefreshExplanations();
}

void CMUDlg::OnRegisterChange()
{
    m_nRegister = m_cbRegister.GetCurSel() + 1;
    RefreshExplanations();
}

void CMUDlg::OnConstantData()
{
    m_nRadio = 0;
    m_nDataRegister = 0;
    RefreshExplanations();
}

void CMUDlg::OnRegisterData()
{
    m_nRadio = 1;
    // Starts from register 1 each time; a value other than 0 is what marks the data as coming from
    // a register.
    m_nDataRegister = 1;
    RefreshExplanations();
    m_cbDataRegister.SetFocus();
}

void CMUDlg::OnNumberChange()
{
    m_number.OnChange(this);
}

void CMUDlg::OnStationChange()
{
    if (m_bGuard)
        return;
    const int station = HexTextValue(m_editStation.GetText());
    // With 01 accepted, a text of 80 is replaced by 01. That write raises this handler again,
    // which then stores the same 01.
    if (station < 0 || station > kStationLimit) {
        CString previous;
        previous.Format("%.2X", unsigned(m_nStation));
        m_editStation.SetWindowText(previous);
        return;
    }
    m_nStation = station;
}

void CMUDlg::OnDataChange()
{
    if (!m_bGuard)
        m_nData = HexTextValue(m_editData.GetText());
}

BOOL CMUDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        // A held command chord gives -1, so shortcuts reach the base class instead of choosing an
        // item.
        const int digit = IsCommandChordHeld() ? -1 : KeyToHexDigit(UINT(pMsg->wParam));
        CWnd* target = CWnd::FromHandle(pMsg->hwnd);
        const int id = target ? target->GetDlgCtrlID() : 0;
        CComboBox* list = id == IDC_MU_REGISTER        ? &m_cbRegister
                          : id == IDC_MU_DATA_REGISTER ? &m_cbDataRegister
                          : id == IDC_MU_KEY_LIST      ? &m_cbKeyList
                                                       : nullptr;
        // TRUE swallows the key, so the list's own keyboard search does not move the selection
        // again.
        if (list && digit >= 0 && ChooseByKey(*list, digit))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// The first key (not 0) picks its digit's item and opens the list; the
// second makes a two-digit number with it and closes the list. A number
// outside the list leaves the second digit alone to choose.
BOOL CMUDlg::ChooseByKey(CComboBox& list, int digit)
{
    const int id = list.GetDlgCtrlID();
    // A first key typed in another list starts afresh there. A leading 0 is left to the list, so
    // the pending digit is at least 1.
    if (m_nPendingList != id) {
        if (digit == 0)
            return FALSE;
        m_nPendingList = id;
        m_nPendingDigit = digit;
        SelectByKeys(list, digit - 1);
        list.ShowDropDown(TRUE);
        return TRUE;
    }
    m_nPendingList = 0;
    list.ShowDropDown(FALSE);
    // Keys 2 and A make 42 and choose item 41. In the register lists F and 5 make 245, above 240,
    // so 5 alone chooses item 4. The key list stops at 15 and two keys make at least 16, so there
    // the second digit decides.
    const int value = m_nPendingDigit * 16 + digit;
    const int limit = id == IDC_MU_KEY_LIST ? kKeyListLimit - 1 : kRegisters;
    if (value == 0 || (value > limit && digit == 0))
        SelectByKeys(list, 0);
    else
        SelectByKeys(list, value <= limit ? value - 1 : digit - 1);
    return TRUE;
}

void CMUDlg::SelectByKeys(CComboBox& list, int item)
{
    list.SetCurSel(item);
    // SetCurSel raises no CBN_SELCHANGE, so it is sent by hand; otherwise m_nRegister and
    // m_nDataRegister would miss the choice.
    SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
}

void CMUDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    GetDlgItemText(IDC_BLOCK_NUMBER, m_strNumber);
    // An unchanged number skips the check, as does a dialog without a resource table: a block
    // opened as 05 may close as 05.
    if (number != m_nOpeningNumber && m_pResources
        && IsNumberOfAnother(m_pResources->GetFamily(CResourceTable::FAMILY_MU), number, m_nOpeningNumber)) {
        RefuseNumber(this, m_number, NumberInUseText("MU ", number));
        return;
    }
    EndDialog(IDOK);
}
