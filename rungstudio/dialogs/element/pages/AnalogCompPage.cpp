// The analog comparator page: its lists, showing a comparator by its mode,
// its live values and its picture.
#include "dialogs/element/pages/CAnalogCompPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/PagePicture.h"
#include "dialogs/element/LoadedText.h"

#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/CPaintDC.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_ids.h"

namespace {

const int kBlockBytes = 400;
const int kRecordSize = 10;
const int kComparators = 0x1F;
const int kCompactComparators = 0x0F;
const int kModes = 8;
const int kCompactModes = 6;
const int kOptions = 10;
const char kEditionWithOwnNote[] = "Hultor";

// Record bytes.
const int kModeByte = 1;
const int kReferenceB0 = 2;
const int kReferenceB1 = 3;
const int kAxNumber = 4;
const int kAyNumber = 5;
const int kAxKind = 6;
const int kAyKind = 7;
const int kReferenceB2 = 8;

// Modes 0 to 5 have consecutive text ids; 6 and 7 have ids of their own. The caller must keep the
// mode below kModes, since the default case would turn a larger one into some other id.
UINT ModeTextId(int mode)
{
    switch (mode) {
    case 6: return IDS_COMPARE_MODE_6;
    case 7: return IDS_COMPARE_MODE_7;
    default: return UINT(IDS_COMPARE_MODE_FIRST + mode);
    }
}

// "dd.dd" of a value in hundredths.
CString HundredthsText(int value)
{
    CString text;
    text.Format("%.2d.%.2d", value / 100, value % 100);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogCompPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_COMPARE_OPTION, OnSelchangeOption)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAnalogCompPageDlg::CAnalogCompPageDlg()
    : CElementPageDlg(IDD, kKindCompare, kBlockBytes),
      m_fieldAx(*this, 1, {IDC_COMPARE_AX_KIND, IDC_COMPARE_AX_NUMBER, IDC_COMPARE_AX}),
      m_fieldAy(*this, 2, {IDC_COMPARE_AY_KIND, IDC_COMPARE_AY_NUMBER, IDC_COMPARE_AY}),
      m_fieldReference(*this, 3, {IDC_COMPARE_REF_KIND, IDC_COMPARE_REF_NUMBER, IDC_COMPARE_REF},
                       CUnsignedOperandField::Constant::Hundredths)
{
    // The base page gets references to the members, so the fields live exactly as long as the
    // page.
    AddField(m_fieldAx);
    AddField(m_fieldAy);
    AddField(m_fieldReference);
}

BOOL CAnalogCompPageDlg::OnInitDialog()
{
    const BOOL result = CElementPageDlg::OnInitDialog();
    // The base call must come first: its data exchange attaches the controls that the lists and
    // the fields' Init fill.
    FillLists();
    m_fieldAx.Init();
    m_fieldAy.Init();
    m_fieldReference.Init();
    m_rcPicture = PagePictureAtCorner(*this);
    return result;
}

void CAnalogCompPageDlg::FillLists()
{
    const bool compact = IsCompact();
    const int comparators = compact ? kCompactComparators : kComparators;
    FillElementNumbers(comparators);
    // The list starts at 0, so its index is the mode itself; a compact program gets 0 to 5 and the
    // label "(0-5)".
    const int modes = compact ? kCompactModes : kModes;
    FillNumbers(dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE)), 0, modes, "%d");
    CString modeRange;
    modeRange.Format("(0-%d)", modes - 1);
    SetDlgItemText(IDC_PAGE_MODE_RANGE, modeRange);
    FillNumbers(dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMPARE_OPTION)), 0, kOptions, "%d");
}

// The option travels through the exchange as a list index. The mode does not: ShowMode sets its
// list directly.
void CAnalogCompPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_COMPARE_OPTION, m_nOption);
    DDX_Text(pDX, IDC_COMPARE_AX_LIVE, m_strAxLive);
    DDX_Text(pDX, IDC_COMPARE_AY_LIVE, m_strAyLive);
}

// The pointer leads into m_Block itself, so what the page and its placed fields write changes the
// block at once. It holds only as long as the block's storage is not replaced.
BYTE* CAnalogCompPageDlg::RecordOf(int index)
{
    // Byte 0 lies before the records: record 0 takes bytes 1 to 10 and record 30 bytes 301 to 310.
    // In a block of 400 bytes index 38 is the last that fits; beyond it, or below 0, the result is
    // null.
    const size_t at = size_t(kRecordSize * index + 1);
    return index >= 0 && at + kRecordSize <= m_Block.size() ? &m_Block[at] : nullptr;
}

void CAnalogCompPageDlg::Enable(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

// Rebuilds the whole page from one record, and is also run after each change of mode or option.
// The order matters: controls are enabled, the fields placed and shown, and only then does the
// mode disable what it does not use. An index without a record leaves the page as it was.
void CAnalogCompPageDlg::LoadElement(int index)
{
    BYTE* record = RecordOf(index);
    if (!record)
        return;
    ShowNumberAndName(index);
    // Enabled again first, because the comparator shown before may have had a mode that disabled
    // them.
    Enable({IDC_COMPARE_OPTION, IDC_COMPARE_OPTION_LABEL}, true);
    Enable({IDC_COMPARE_AX_LIVE, IDC_COMPARE_AY_LIVE}, false);
    SetDlgItemText(IDC_COMPARE_CAPTION, LoadedText(IDS_COMPARE_CAPTION));
    // One byte holds both: 0x43 is mode 4 with option 3.
    m_nMode = record[kModeByte] >> 4;
    m_nOption = record[kModeByte] & 0x0F;
    ShowMode();
    // The fields must be placed before Show reads their bytes. The reference passes three separate
    // pointers because its third byte lies apart, at 8, behind those of Ax and Ay.
    m_fieldReference.Place(&record[kReferenceB0], &record[kReferenceB1], &record[kReferenceB2]);
    m_fieldAx.Place(&record[kAxKind], &record[kAxNumber]);
    m_fieldAy.Place(&record[kAyKind], &record[kAyNumber]);
    for (COperandField* field : std::initializer_list<COperandField*>{&m_fieldReference, &m_fieldAx, &m_fieldAy})
        GetDlgItem(field->m_ids.kindList)->EnableWindow(TRUE);
    m_fieldReference.Show();
    m_fieldAx.Show();
    m_fieldAy.Show();
    if (LoadedText(IDS_LADDER_EDITION) != kEditionWithOwnNote)
        SetDlgItemText(IDC_PAGE_NOTE, LoadedText(IDS_CONTACT_NOTE_G));
    // Must follow the Show calls, which make one edit of each field available again.
    DisableByMode();
    m_strAxLive.Empty();
    m_strAyLive.Empty();
    // Comes after the fields' Show, whose reference text it replaces with the live one, and before
    // ShowData, which brings the texts to the controls.
    if (IsViewRunning())
        ShowLiveValues(index);
    if (IsCompact())
        Enable({IDC_COMPARE_AX, IDC_COMPARE_AY}, false);
    ShowData();
}

void CAnalogCompPageDlg::ShowMode()
{
    if (CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE)))
        modes->SetCurSel(m_nMode);
    // Four bits can hold a mode up to 15; from 8 on the text is left empty.
    SetDlgItemText(IDC_PAGE_MODE_TEXT, m_nMode < kModes ? LoadedText(ModeTextId(m_nMode)) : CString());
}

// Mode 0 compares nothing; modes 2 and 3 compare Ax with Ay, 4 to 7 Ax with
// the reference, mode 1 Ax with Ay and the reference.
void CAnalogCompPageDlg::DisableByMode()
{
    // This only disables, so it relies on LoadElement having enabled the controls before. Mode 1
    // passes all three tests and keeps everything available.
    if (m_nMode == 0)
        Enable({IDC_COMPARE_AX_KIND, IDC_COMPARE_AX_NUMBER, IDC_COMPARE_AX}, false);
    if (m_nMode == 0 || m_nMode >= 4)
        Enable({IDC_COMPARE_AY_KIND, IDC_COMPARE_AY_NUMBER, IDC_COMPARE_AY}, false);
    if (m_nMode == 0 || m_nMode == 2 || m_nMode == 3)
        Enable({IDC_COMPARE_REF_KIND, IDC_COMPARE_REF_NUMBER, IDC_COMPARE_REF, IDC_COMPARE_OPTION}, false);
}

// While the program runs the page only shows; Ay only where the mode
// compares it.
void CAnalogCompPageDlg::ShowLiveValues(int index)
{
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_COMPARE_AX_KIND, IDC_COMPARE_AX_NUMBER,
                         IDC_COMPARE_AX, IDC_COMPARE_AY_KIND, IDC_COMPARE_AY_NUMBER, IDC_COMPARE_AY,
                         IDC_COMPARE_REF, IDC_COMPARE_REF_KIND, IDC_COMPARE_REF_NUMBER, IDC_COMPARE_OPTION});
    // The index is checked against the full set of 31 before it reaches the view's state array;
    // without a view the live texts stay empty.
    if (!m_pView || index >= kComparators)
        return;
    const SCompareState& state = m_pView->m_CompareState[index];
    m_strAxLive = HundredthsText(state.nAx);
    // In modes 4 to 7 the text stays empty, as LoadElement left it.
    if (m_nMode <= 3)
        m_strAyLive = HundredthsText(state.nAy);
    // Only the text member changes; the reference bytes in the record stay as they are.
    m_fieldReference.m_strValue = HundredthsText(state.nReference);
}

void CAnalogCompPageDlg::OnSelchangeMode()
{
    CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE));
    BYTE* record = RecordOf(m_nIndex);
    if (!modes || !record || modes->GetCurSel() < 0)
        return;
    // The option in the low four bits is kept: 0x43 with mode 2 chosen becomes 0x23.
    record[kModeByte] = BYTE(modes->GetCurSel() << 4 | (record[kModeByte] & 0x0F));
    // A full reload, since another mode changes which operands are available.
    LoadElement(m_nIndex);
    modes->SetFocus();
}

void CAnalogCompPageDlg::OnSelchangeOption()
{
    CComboBox* options = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMPARE_OPTION));
    BYTE* record = RecordOf(m_nIndex);
    if (!options || !record || options->GetCurSel() < 0)
        return;
    // The mode in the high four bits is kept: 0x23 with option 9 chosen becomes 0x29.
    record[kModeByte] = BYTE((record[kModeByte] & 0xF0) | (options->GetCurSel() & 0x0F));
    LoadElement(m_nIndex);
    options->SetFocus();
}

void CAnalogCompPageDlg::OnPaint()
{
    // Needed even if nothing were drawn: it validates the update region, without which Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    PaintPagePictureAtCorner(*this, dc, IDB_COMPARE_SCREEN);
}
