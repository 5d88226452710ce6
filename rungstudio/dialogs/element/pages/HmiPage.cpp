#include "dialogs/element/pages/CHmiPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "dialogs/element/PagePicture.h"
#include "dialogs/element/LoadedText.h"

#include "grid/ElementParamArea.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/CPaintDC.h"
#include "ui/controls/CComboBox.h"

namespace {

const int kHmiBlockBytes = 400;
const int kRecordSize = 10;
const int kModeByte = 1;
const int kFullScreens = 31;
const int kCompactScreens = 15;
const int kModeCount = 2;
const BYTE kDisplayMode1 = 0x10;

} // namespace

BEGIN_MESSAGE_MAP(CHmiPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeMode)
    ON_BN_CLICKED(IDC_HMI_EDIT_SCREENS, OnEditScreens)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CHmiPageDlg::CHmiPageDlg() : CElementPageDlg(IDD, kKindHmi, kHmiBlockBytes)
{
}

BOOL CHmiPageDlg::OnInitDialog()
{
    CElementPageDlg::OnInitDialog();
    m_rcPicture = PagePictureAtCorner(*this);
    const int screens = IsCompact() ? kCompactScreens : kFullScreens;
    FillElementNumbers(screens);
    FillNumbers(dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE)), 1, kModeCount, "%d");
    return TRUE;
}

BYTE* CHmiPageDlg::Record(int index)
{
    const size_t offset = size_t(index) * kRecordSize + 1;
    return index >= 0 && offset + kRecordSize <= m_Block.size() ? &m_Block[offset] : nullptr;
}

void CHmiPageDlg::LoadElement(int index)
{
    const BYTE* record = Record(index);
    if (!record)
        return;
    m_nDisplayMode = record[kModeByte] >> 4;
    dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE))->SetCurSel(m_nDisplayMode - 1);
    ShowNumberAndName(index);
    SetDlgItemText(IDC_HMI_MODE_RANGE, "(1~2)");
    const UINT modeText = m_nDisplayMode == 1 ? IDS_HMI_MODE_1 : m_nDisplayMode == 2 ? IDS_HMI_MODE_2 : 0;
    SetDlgItemText(IDC_PAGE_MODE_TEXT, modeText ? LoadedText(modeText) : CString());
    ShowEditionNote(IDC_PAGE_NOTE, IDS_HMI_NOTE);
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PAGE_MODE});
}

// The display mode is the high nibble; the low one stays as found.
void CHmiPageDlg::OnSelchangeMode()
{
    BYTE* record = Record(m_nIndex);
    const int selection = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE))->GetCurSel();
    if (!record || selection < 0)
        return;
    record[kModeByte] = BYTE(((selection + 1) << 4) | (record[kModeByte] & 0x0F));
    LoadElement(m_nIndex);
    GetDlgItem(IDC_PAGE_MODE)->SetFocus();
}

// The editor starts on the page's screen, with the options as the page has
// them. Once it stored the options of every screen, the page and the
// element dialog take them back from the view: the dialog's OK writes the
// page's block over the view's table, which would otherwise put the old
// modes back.
void CHmiPageDlg::OnEditScreens()
{
    if (!m_pView)
        return;
    CLadderHmiTextDlg editor(m_pView, this);
    editor.m_nScreen = m_nIndex;
    for (int screen = 0; screen < CLadderHmiTextDlg::kScreens; ++screen) {
        const BYTE* record = Record(screen);
        if (record && record[kModeByte] == kDisplayMode1)
            editor.m_anScreenOption[screen] = 1;
    }
    if (editor.DoModal() != IDOK)
        return;
    ReadElementParamBlock(*m_pView, kKindHmi, m_Block.data());
    m_BlockSaved = m_Block;
    if (auto* dialog = dynamic_cast<CCoilParamDlg*>(ElementDialog()))
        dialog->RefreshParamBlock(kKindHmi);
    LoadElement(m_nIndex);
}

void CHmiPageDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintPagePictureAtCorner(*this, dc, IDB_COMPARE_SCREEN);   // the comparator's screen picture
}
