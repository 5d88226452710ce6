/*
 * Edits one Modbus element in a ten-byte record of the page's block. List and radio handlers write
 * the choice into the record and then call LoadElement, which rebuilds the controls, captions and
 * enabled states from the record. The two edit boxes work differently: their handlers store what
 * is typed without a reload, and m_bRefreshing keeps texts set by the page itself from being taken
 * for input. While the view runs, live values take the place of the stored ones and the controls
 * are locked.
 */
#include "dialogs/element/pages/CModbusPageDlg.h"
#include "dialogs/element/PageLists.h"

#include "grid/ModbusRecord.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

namespace {

const int kModbusBlockBytes = 200;
const int kRecordSize = 10;
const int kElementCount = 15;
const int kFunctionCount = 6;
const int kStationCount = 240;
const int kRegisterCount = 239;
const char kEditionWithoutCaptions[] = "Brelund";

const UINT kFunctionTexts[kFunctionCount] = {IDS_LADDER_MU_FUNCTION_1, IDS_LADDER_MU_FUNCTION_2,
                                             IDS_LADDER_MU_FUNCTION_3, IDS_LADDER_MU_FUNCTION_4,
                                             IDS_LADDER_MU_FUNCTION_5, IDS_LADDER_MU_FUNCTION_6};

// What a caption's string is formatted with.
enum class Args { None, Register, RegisterPair, Station };

// The args have to match the placeholders of the string behind id, as CaptionText passes exactly
// those numbers to Format.
struct Caption {
    UINT id;    // 0: the caption is empty
    Args args;
};

// The data caption by function code (1 to 6): for a constant and for a
// data register.
const Caption kDataCaptions[kFunctionCount][2] = {
    {{IDS_LADDER_MU_CONSTANT_READ, Args::None}, {IDS_LADDER_MU_READ_REGISTERS, Args::RegisterPair}},
    {{0, Args::None}, {IDS_LADDER_MU_INPUT_REGISTERS, Args::RegisterPair}},
    {{IDS_LADDER_MU_FUNCTION_2, Args::None}, {IDS_LADDER_MU_READ_REGISTERS, Args::RegisterPair}},
    {{IDS_LADDER_MU_CONSTANT_INPUT, Args::None}, {IDS_LADDER_MU_INPUT_REG_REGISTERS, Args::RegisterPair}},
    {{0, Args::None}, {IDS_LADDER_MU_WRITE_REGISTER, Args::Register}},
    {{IDS_LADDER_MU_CONSTANT_READ, Args::None}, {IDS_LADDER_MU_READ_REGISTERS, Args::RegisterPair}},
};

// The station caption, likewise.
const Caption kStationCaptions[kFunctionCount][2] = {
    {{IDS_LADDER_MU_CONSTANT_ANSWER, Args::Station}, {IDS_LADDER_MU_READ_ANSWER, Args::Station}},
    {{IDS_LADDER_MU_INPUT_ANSWER, Args::Station}, {IDS_LADDER_MU_INPUT_ANSWER, Args::Station}},
    {{IDS_LADDER_MU_INPUT_ANSWER, Args::Station}, {IDS_LADDER_MU_HOLDING_ANSWER, Args::Station}},
    {{IDS_LADDER_MU_CONSTANT_HOLDING, Args::Station}, {IDS_LADDER_MU_INPUT_REG_ANSWER, Args::Station}},
    {{IDS_LADDER_MU_CONSTANT_WRITE_ANSWER, Args::Station}, {IDS_LADDER_MU_WRITE_ANSWER, Args::Station}},
    {{IDS_LADDER_MU_CONSTANT_ANSWER, Args::Station}, {IDS_LADDER_MU_READ_ANSWER, Args::Station}},
};

// Guards the caption and function tables, which are indexed with function - 1; a record may hold a
// code outside 1 to 6.
bool IsFunction(int function)
{
    return function >= 1 && function <= kFunctionCount;
}

// Id 0 skips the load and gives an empty text, which is how the tables mark a caption without
// words.
CString LoadedText(UINT id)
{
    CString text;
    if (id)
        text.LoadString(id);
    return text;
}

// Fills a caption's string with numbers from the record. A pair names two neighbouring registers,
// so register 5 is formatted as 5 and 6; a caption with Args::None is returned as loaded and never
// goes through Format.
CString CaptionText(const Caption& caption, const BYTE* record)
{
    const CString format = LoadedText(caption.id);
    const int reg = ModbusDataRegister(record);
    CString text;
    switch (caption.args) {
    case Args::None: return format;
    case Args::Register: text.Format(format.c_str(), reg); break;
    case Args::RegisterPair: text.Format(format.c_str(), reg, reg + 1); break;
    case Args::Station: text.Format(format.c_str(), ModbusStation(record)); break;
    }
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CModbusPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeFunction)
    ON_BN_CLICKED(IDC_MU_CONSTANT_RADIO, OnConstantSource)
    ON_BN_CLICKED(IDC_MU_REGISTER_RADIO, OnRegisterSource)
    ON_CBN_SELCHANGE(IDC_MU_REGISTER, OnSelchangeRegister)
    ON_CBN_SELCHANGE(IDC_MU_STATION, OnSelchangeStation)
    ON_EN_CHANGE(IDC_MU_VALUE, OnChangeValue)
    ON_EN_CHANGE(IDC_MU_ADDRESS, OnChangeAddress)
END_MESSAGE_MAP()

CModbusPageDlg::CModbusPageDlg() : CElementPageDlg(IDD, kKindModbus, kModbusBlockBytes)
{
}

void CModbusPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    // This runs on each UpdateData, while a control can be attached to its member only once, so
    // the window handle tells whether that has been done.
    if (!m_editValue.m_hWnd)
        DDX_Control(pDX, IDC_MU_VALUE, m_editValue);
    if (!m_editAddress.m_hWnd)
        DDX_Control(pDX, IDC_MU_ADDRESS, m_editAddress);
    // m_nSource is the position in the radio group: 0 for the constant, 1 for the data register.
    DDX_Radio(pDX, IDC_MU_CONSTANT_RADIO, m_nSource);
}

BOOL CModbusPageDlg::OnInitDialog()
{
    // Held until the return, so it covers the base class's setup as well as the lists and first
    // texts.
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    FillNumbers(NumberList(), 1, kElementCount, "%.2X");
    FillNumbers(&List(IDC_PAGE_MODE), 1, kFunctionCount, "%d");
    FillNumbers(&List(IDC_MU_STATION), 1, kStationCount, "%.2X");
    FillNumbers(&List(IDC_MU_REGISTER), 1, kRegisterCount, "%.2X");
    // The masks give four places for the constant and two for the address, matching the "%.4X" and
    // "%.2X" texts that LoadElement writes.
    m_editValue.m_rule.SetMask("####");
    m_editAddress.m_rule.SetMask("##");
    SetEditText(IDC_MU_VALUE, "0000");
    SetEditText(IDC_MU_ADDRESS, "00");
    return TRUE;
}

CComboBox& CModbusPageDlg::List(int id) const
{
    return *dynamic_cast<CComboBox*>(GetDlgItem(id));
}

BYTE* CModbusPageDlg::Record()
{
    // One leading byte comes before the records, so index 0 starts at byte 1 and index 14, the
    // last in the list, at byte 141. The sign is tested before the offset is used, because a
    // negative index would wrap to a huge size_t.
    const size_t offset = size_t(m_nIndex) * kRecordSize + 1;
    return m_nIndex >= 0 && offset + kRecordSize <= m_Block.size() ? &m_Block[offset] : nullptr;
}

// Sets m_nIndex before anything else, since Record and ShowLiveValues work from it. When there is
// no record the controls keep what they showed.
void CModbusPageDlg::LoadElement(int index)
{
    m_nIndex = index;
    const BYTE* record = Record();
    if (!record)
        return;
    const Showing showing(*this);
    const int function = ModbusFunction(record);
    // The list starts at function 1, so a stored function of 0 selects entry -1, which is no
    // selection.
    List(IDC_PAGE_MODE).SetCurSel(function - 1);
    SetDlgItemText(IDC_PAGE_MODE_TEXT, IsFunction(function) ? LoadedText(kFunctionTexts[function - 1]) : CString());
    ShowNumberAndName(index);
    m_nSource = IsModbusRegisterData(record) ? 1 : 0;
    // Just one of the two inputs is open at a time, following the source stored in the record.
    GetDlgItem(IDC_MU_VALUE)->EnableWindow(m_nSource == 0);
    GetDlgItem(IDC_MU_REGISTER)->EnableWindow(m_nSource == 1);
    CString value = FormattedNumber("%.4X", ModbusConstant(record));
    // With a register as source the constant box shows zeros, and the register list gets its
    // selection: register 1 is entry 0.
    if (m_nSource == 1) {
        value = "0000";
        List(IDC_MU_REGISTER).SetCurSel(ModbusDataRegister(record) - 1);
    }
    ShowCaptions(record);
    CString address = FormattedNumber("%.2X", ModbusAddress(record));
    List(IDC_MU_STATION).SetCurSel(ModbusStation(record) - 1);
    // Has to come after ShowCaptions, which would otherwise write the captions over these blanks.
    if (IsEdition(kEditionWithoutCaptions)) {
        SetDlgItemText(IDC_MU_DATA_CAPTION, " ");
        SetDlgItemText(IDC_MU_STATION_CAPTION, " ");
    }
    // Both texts are passed by reference and replaced here, so this has to happen before they go
    // into the edit boxes below.
    if (IsViewRunning())
        ShowLiveValues(value, address);
    UpdateData(FALSE);
    SetEditText(IDC_MU_VALUE, value);
    SetEditText(IDC_MU_ADDRESS, address);
}

// Picks both captions by function and source. For function 5 with a register as source, row 4 and
// column 1 give a data caption with a single register number, while the same row's column 0 has an
// empty data caption.
void CModbusPageDlg::ShowCaptions(const BYTE* record)
{
    const int function = ModbusFunction(record);
    const bool heading = function == 1 || function == 4 || function == 6;
    SetDlgItemText(IDC_MU_HEADING, LoadedText(heading ? IDS_LADDER_MU_HEADING_STATUS : IDS_LADDER_MU_HEADING_REGISTER));
    if (!IsFunction(function)) {
        SetDlgItemText(IDC_MU_DATA_CAPTION, "");
        SetDlgItemText(IDC_MU_STATION_CAPTION, " ");
        return;
    }
    const int source = IsModbusRegisterData(record) ? 1 : 0;
    SetDlgItemText(IDC_MU_DATA_CAPTION, CaptionText(kDataCaptions[function - 1][source], record));
    SetDlgItemText(IDC_MU_STATION_CAPTION, CaptionText(kStationCaptions[function - 1][source], record));
}

// The live address and value of the element, which only show.
void CModbusPageDlg::ShowLiveValues(CString& value, CString& address)
{
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_MU_ADDRESS, IDC_MU_VALUE, IDC_MU_REGISTER,
                         IDC_MU_STATION, IDC_MU_CONSTANT_RADIO, IDC_MU_REGISTER_RADIO});
    const SModbusState& live = m_pView->m_ModbusState[m_nIndex];
    value = FormattedNumber("%.4X", live.nValue1);
    // The live address has four digits, where the stored one is shown with two.
    address = FormattedNumber("%.4X", live.nAddressValue);
}

// Setting the text of an edit box raises EN_CHANGE at once, within the SetDlgItemText call. The
// flag is up for just that time, so OnChangeValue and OnChangeAddress return without touching the
// record.
void CModbusPageDlg::SetEditText(int id, const CString& text)
{
    m_bRefreshing = TRUE;
    SetDlgItemText(id, text);
    m_bRefreshing = FALSE;
}

BOOL CModbusPageDlg::PreTranslateMessage(MSG* pMsg)
{
    // The keys are looked at before the dialog handles them. The lambdas run the same handlers as
    // the message map, so a station or register chosen by typing is stored and shown in the same
    // way.
    if (TypeListKey(pMsg, &List(IDC_MU_STATION), [this] { OnSelchangeStation(); }))
        return TRUE;
    if (TypeListKey(pMsg, &List(IDC_MU_REGISTER), [this] { OnSelchangeRegister(); }))
        return TRUE;
    return CElementPageDlg::PreTranslateMessage(pMsg);
}

void CModbusPageDlg::OnSelchangeNumber()
{
    UpdateData(TRUE);
    CElementPageDlg::OnSelchangeNumber();
}

void CModbusPageDlg::OnSelchangeFunction()
{
    UpdateData(TRUE);
    // Entry 0 is function 1. The reload is needed because the function decides the captions and
    // the heading.
    SetModbusFunction(Record(), List(IDC_PAGE_MODE).GetCurSel() + 1);
    LoadElement(m_nIndex);
}

// A new constant starts at 1, whatever was entered before.
void CModbusPageDlg::OnConstantSource()
{
    SetModbusConstant(Record(), 1);
    LoadElement(m_nIndex);
}

void CModbusPageDlg::OnRegisterSource()
{
    SetModbusRegister(Record(), 1);
    LoadElement(m_nIndex);
    // The focus can move only after LoadElement has enabled the list, which is disabled while the
    // source is a constant.
    GetDlgItem(IDC_MU_REGISTER)->SetFocus();
}

void CModbusPageDlg::OnSelchangeRegister()
{
    UpdateData(TRUE);
    // The list starts at 1 and ends at 239, so entry 0 stores 1 and the largest number still fits
    // the byte. The captions name the register, hence the reload.
    Record()[kModbusRegisterByte] = BYTE(List(IDC_MU_REGISTER).GetCurSel() + 1);
    LoadElement(m_nIndex);
}

void CModbusPageDlg::OnSelchangeStation()
{
    UpdateData(TRUE);
    // Entry 239 stores station 240, which fits the byte; the reload puts the new station into its
    // caption.
    Record()[kModbusStationByte] = BYTE(List(IDC_MU_STATION).GetCurSel() + 1);
    LoadElement(m_nIndex);
}

// A text that is no number of up to four hexadecimal digits gives the
// stored constant back.
void CModbusPageDlg::OnChangeValue()
{
    // Texts written by the page arrive here too and must not be stored, least of all live values,
    // which would replace the constant in the record.
    if (m_bRefreshing || IsShowingData())
        return;
    const int value = HexTextValue(GetDlgItem(IDC_MU_VALUE)->GetWindowText());
    BYTE* record = Record();
    if (value < 0 || value > kModbusLargestConstant)
        SetEditText(IDC_MU_VALUE, FormattedNumber("%.4X", ModbusConstant(record)));
    else
        SetModbusConstant(record, value);
}

// Stores each accepted text directly and does not call LoadElement, which would rewrite the box
// while the user is typing. A refused text is replaced by the stored address in two digits.
void CModbusPageDlg::OnChangeAddress()
{
    if (m_bRefreshing || IsShowingData())
        return;
    const int address = HexTextValue(GetDlgItem(IDC_MU_ADDRESS)->GetWindowText());
    BYTE* record = Record();
    if (address < 0 || address > kModbusLargestAddress)
        SetEditText(IDC_MU_ADDRESS, FormattedNumber("%.2X", ModbusAddress(record)));
    else
        SetModbusAddress(record, address);
}
