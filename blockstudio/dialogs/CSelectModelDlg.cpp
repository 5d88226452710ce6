/*
 * Fills a model list, shows the description of the chosen model and hands the choice back through
 * m_pSelected and m_nSelected. A list position is not always a model index: when opened by the
 * command it goes through m_fitModelList, so handlers convert it with ModelIndexOf before they
 * touch the records. OnInitDialog loads the descriptions and records first, then fills the list
 * and selects; a change of family repeats the last steps with new records. The block limit changes
 * only in OnOK.
 */
#include "dialogs/CSelectModelDlg.h"

#include "dialogs/CMessageDlg.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"
#include "models/ModelFiles.h"

#include "ui/DDX.h"
#include "ui/detail/UiBackend.h"

#include "fbd_app_ids.h"
#include "fbd_document_ids.h"

namespace {
const UINT kRunTimerMs = 400;
const int kSmallScreenDpi = 96;

void ShowMissingFiles()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_MISSING_FILES);
    message.DoModal();
}
} // namespace

BEGIN_MESSAGE_MAP(CSelectModelDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_MODEL_LIST, OnSelchangeModel)
    ON_CBN_SELCHANGE(IDC_MODEL_FAMILY, OnSelchangeFamily)
END_MESSAGE_MAP()

CSelectModelDlg::CSelectModelDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_nFamily(0), m_pSelected(nullptr), m_nSelected(0), m_nModelCount(0),
      m_bFromCommand(FALSE), m_bFamilyAllowed(1)
{
}

void CSelectModelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MODEL_LIST, m_cbModel);
    DDX_Control(pDX, IDC_MODEL_PICTURE_SMALL, m_stPictureSmall);
    DDX_Control(pDX, IDC_MODEL_PICTURE_LARGE, m_stPictureLarge);
    DDX_Control(pDX, IDC_MODEL_FAMILY, m_cbFamily);
    DDX_Control(pDX, IDC_MODEL_PICTURE, m_stPicture);
    DDX_Text(pDX, IDC_MODEL_DESCRIPTION, m_strDescription);
    DDX_CBIndex(pDX, IDC_MODEL_FAMILY, m_nFamily);
}

BOOL CSelectModelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (UINT entry : {IDS_FAMILY_STANDARD, IDS_FAMILY_COMPACT}) {
        CString text;
        text.LoadString(entry);
        m_cbFamily.AddString(text);
    }
    // The selection can only take effect now that both family names are in the box.
    m_cbFamily.SetCurSel(m_nFamily);
    if (!ReadModelDescriptions(GetModelDescriptionPath(), m_strDescriptions))
        ShowMissingFiles();
    // The number of descriptions is handed to ReadModelTypes as the model count, so the
    // descriptions have to be read first.
    m_nModelCount = int(m_strDescriptions.size());
    // When opened by the command, the caller has already supplied m_pModelTypes, and reading the
    // file would replace it.
    if (!m_bFromCommand
        && !ReadModelTypes(GetModelTypePath(m_nFamily), m_nModelCount, m_nFamily == 0, m_pModelTypes))
        ShowMissingFiles();
    FillModelList();
    SelectInitialModel();
    if (!m_bFamilyAllowed)
        m_cbFamily.EnableWindow(FALSE);
    OnSelchangeModel();
    ShowPicture();
    return TRUE;
}

// With m_fitModelList holding 2 and 5, position 1 gives model 5, or -1 if there are fewer than six
// records.
int CSelectModelDlg::ModelIndexOf(int position) const
{
    if (position < 0)
        return -1;
    if (!m_bFromCommand)
        return position < int(m_pModelTypes.size()) ? position : -1;
    if (position >= int(m_fitModelList.size()))
        return -1;
    const int index = m_fitModelList[size_t(position)];
    return index >= 0 && index < int(m_pModelTypes.size()) ? index : -1;
}

void CSelectModelDlg::FillModelList()
{
    m_cbModel.ResetContent();
    if (!m_bFromCommand) {
        for (const CModelType& model : m_pModelTypes)
            m_cbModel.AddString(model.m_strName);
        return;
    }
    for (int position = 0; position < int(m_fitModelList.size()); ++position) {
        const int index = ModelIndexOf(position);
        // An entry without a record still adds an empty name, so that the positions after it keep
        // matching m_fitModelList.
        m_cbModel.AddString(index >= 0 ? m_pModelTypes[size_t(index)].m_strName : CString());
    }
}

// m_nSelected is a model index, so for the command it has to be searched for in m_fitModelList; a
// model not found there leaves the first position selected.
void CSelectModelDlg::SelectInitialModel()
{
    int position = 0;
    if (m_pSelected && m_bFromCommand) {
        for (int i = 0; i < int(m_fitModelList.size()); ++i) {
            if (m_fitModelList[size_t(i)] == m_nSelected) {
                position = i;
                break;
            }
        }
    } else if (m_pSelected) {
        position = m_nSelected;
    }
    if (m_cbModel.SetCurSel(position) < 0)
        m_cbModel.SetCurSel(0);
}

// Also called directly after the code sets a selection, because a combo box sends no change notice
// for that.
void CSelectModelDlg::OnSelchangeModel()
{
    if (m_bFromCommand && m_cbModel.GetCurSel() < 0)
        m_cbModel.SetCurSel(0);
    const int index = ModelIndexOf(m_cbModel.GetCurSel());
    m_strDescription = index >= 0 && index < int(m_strDescriptions.size()) ? m_strDescriptions[size_t(index)] : "";
    SetDlgItemText(IDC_MODEL_DESCRIPTION, m_strDescription);
    // Without a chosen model there is nothing OK could take.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(index >= 0);
}

// The records of the other family replace the dialog's, and the list shows
// their names; the block limit follows only when the choice is confirmed.
void CSelectModelDlg::OnSelchangeFamily()
{
    const int family = m_cbFamily.GetCurSel() == 1 ? 1 : 0;
    // Reading into a local vector leaves the current records untouched on failure; the family box
    // is then set back to match them.
    std::vector<CModelType> records;
    if (!ReadModelTypes(GetModelTypePath(family), m_nModelCount, family == 0, records)) {
        m_cbFamily.SetCurSel(m_nFamily);
        return;
    }
    m_nFamily = family;
    m_pModelTypes = std::move(records);
    // Taken before FillModelList, which empties the box and loses the selection. The same position
    // is tried in the new list, then the first.
    const int position = m_cbModel.GetCurSel();
    FillModelList();
    if (m_cbModel.SetCurSel(position) < 0)
        m_cbModel.SetCurSel(0);
    OnSelchangeModel();
}

// Without a valid model the dialog stays open. m_pSelected points into m_pModelTypes, so it holds
// only as long as that vector is neither changed nor destroyed.
void CSelectModelDlg::OnOK()
{
    const int index = ModelIndexOf(m_cbModel.GetCurSel());
    if (index < 0)
        return;
    m_pSelected = &m_pModelTypes[size_t(index)];
    m_nSelected = index;
    g_nBlockLimit = BlockLimitOfFamily(m_nFamily);
    EndDialog(IDOK);
}

void CSelectModelDlg::OnCancel()
{
    // There may be no view. The flags tell which timers to start again, simulation needing two and
    // monitoring one.
    if (g_pView) {
        if (g_pView->m_bSimulating) {
            g_pView->SetTimer(CTamblePCView::TIMER_SIM_SCAN, kRunTimerMs);
            g_pView->SetTimer(CTamblePCView::TIMER_SIM_TIMERS, kRunTimerMs);
        }
        if (g_pView->m_bMonitoring)
            g_pView->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, kRunTimerMs);
    }
    CDialog::OnCancel();
}

// The bitmaps are members because the picture controls go on using them after this method returns.
void CSelectModelDlg::ShowPicture()
{
    m_bmpSmall.LoadBitmap(IDB_MODEL_PICTURE_SMALL);
    m_bmpLarge.LoadBitmap(IDB_MODEL_PICTURE_LARGE);
    m_stPictureSmall.SetBitmap(static_cast<CGdiObject*>(&m_bmpSmall));
    m_stPictureLarge.SetBitmap(static_cast<CGdiObject*>(&m_bmpLarge));
    CUiBackend* backend = AfxGetBackend();
    const bool smallScreen = !backend || backend->GetScreenDpi() <= kSmallScreenDpi;
    CStatic* source = smallScreen ? &m_stPictureSmall : &m_stPictureLarge;
    // Both source controls must have their bitmaps by now, since the visible one borrows from one
    // of them.
    m_stPicture.SetBitmap(source->GetBitmap());
}
