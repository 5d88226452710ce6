/*
 * Fills the model, expansion and capacity lists, keeps the description and the range text in step
 * with the selections, and hands the chosen positions out on OK. OnInitDialog runs FillChoices
 * first, because OnSelchangeExpansion reads the selection made there, and FillLists before a model
 * is selected. Descriptions and model names come from two files and are matched by position alone.
 * OnOK writes the output positions after StopRunModes agrees, so a refusal leaves them as they
 * were.
 */
#include "dialogs/CLadderSelectModelDlg.h"

#include "document/CLadderAppState.h"
#include "document/LadderModelFiles.h"
#include "view/CQM5LADDERView.h"

#include "dialogs/CLadderMessageDlg.h"
#include "models/ModelFileReader.h"
#include "rungstudio_ids.h"
#include "ui/Afx.h"
#include "ui/DDX.h"

#include <algorithm>

namespace {

const int kExpansionChoices = 4;
const int kMonitorCommand = 32775;
const int kSimulatorCommand = 32777;

void ShowFileMissing()
{
    CLadderMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_LADDER_FILE_MISSING);
    message.DoModal();
}

// Asks the question; Yes runs the view's command that ends the run mode.
BOOL AskToStop(CQM5LADDERView* view, UINT question, UINT command)
{
    CString text;
    text.LoadString(question);
    if (AfxMessageBox(text, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return FALSE;
    // SendMessage returns after the view has handled the command, so the caller goes on with the
    // command already carried out.
    view->SendMessage(WM_COMMAND, command, 0);
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CLadderSelectModelDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_LSM_MODEL_LIST, OnSelchangeModel)
    ON_CBN_SELCHANGE(IDC_LSM_EXPANSION, OnSelchangeExpansion)
END_MESSAGE_MAP()

CLadderSelectModelDlg::CLadderSelectModelDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CLadderSelectModelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LSM_MODEL_LIST, m_cbModel);
    DDX_Control(pDX, IDC_LSM_EXPANSION, m_cbExpansion);
    DDX_Control(pDX, IDC_LSM_CAPACITY, m_cbCapacity);
    DDX_Control(pDX, IDC_LSM_PICTURE_SOURCE, m_stPictureSource);
    DDX_Control(pDX, IDC_LSM_PICTURE, m_stPicture);
    DDX_Text(pDX, IDC_LSM_DESCRIPTION, m_strDescription);
}

void CLadderSelectModelDlg::FillChoices()
{
    for (int count = 0; count < kExpansionChoices; ++count) {
        CString entry;
        entry.Format("%d", count);
        m_cbExpansion.AddString(entry);
    }
    for (UINT entry : {IDS_LADDER_CAPACITY_FULL, IDS_LADDER_CAPACITY_SMALL}) {
        CString text;
        text.LoadString(entry);
        m_cbCapacity.AddString(text);
    }
    m_cbExpansion.SetCurSel(m_nExpansionCount);
    m_cbCapacity.SetCurSel(m_nCapacityChoice);
}

// The descriptions and the names of the capacity's model type file; FALSE
// (after the message) when a file is missing or unusable.
BOOL CLadderSelectModelDlg::FillLists()
{
    std::vector<CString> names;
    // The names are read only if the descriptions could be, and the list is filled only if both
    // reads succeed.
    if (!ReadModelDescriptions(LadderModelDescriptionPath(), m_strDescriptions)
        || !ReadLadderModelNames(LadderModelTypePath(m_nCapacityChoice), names)) {
        ShowFileMissing();
        return FALSE;
    }
    for (const CString& name : names)
        m_cbModel.AddString(name);
    return TRUE;
}

BOOL CLadderSelectModelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillChoices();
    ShowPicture();
    OnSelchangeExpansion();
    if (!m_bCapacityEnabled)
        m_cbCapacity.EnableWindow(FALSE);
    // Without a model list OK has nothing to take.
    const BOOL bFilled = FillLists();
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(bFilled);
    if (!bFilled)
        return FALSE;
    // SetCurSel gives a negative result for a position outside the list; the first model is then
    // taken.
    if (m_cbModel.SetCurSel(m_nModelIndex) < 0)
        m_cbModel.SetCurSel(0);
    // A selection set by code sends no CBN_SELCHANGE, so the handler is called by hand to fill the
    // description and the name.
    OnSelchangeModel();
    return TRUE;
}

void CLadderSelectModelDlg::ShowPicture()
{
    // The bitmap is a member so that it lives on while the controls show it.
    m_bmpPicture.LoadBitmap(IDB_LADDER_MODEL_PICTURE);
    m_stPictureSource.SetBitmap(static_cast<CGdiObject*>(&m_bmpPicture));
    m_stPicture.SetBitmap(m_stPictureSource.GetBitmap());
}

void CLadderSelectModelDlg::OnSelchangeModel()
{
    const int position = m_cbModel.GetCurSel();
    // A model beyond the end of the descriptions gets an empty text, not an error.
    const bool known = position >= 0 && position < int(m_strDescriptions.size());
    m_strDescription = known ? m_strDescriptions[size_t(position)] : CString();
    SetDlgItemText(IDC_LSM_DESCRIPTION, m_strDescription);
    if (position >= 0)
        m_cbModel.GetLBText(position, m_strModelName);
}

// Each expansion module adds four extension inputs X and four outputs Y.
void CLadderSelectModelDlg::OnSelchangeExpansion()
{
    const int modules = std::max(m_cbExpansion.GetCurSel(), 0);
    const int last = 4 * modules;
    CString ranges;
    // The numbers are hexadecimal: three modules give last = 12 and "X:01-0C", no module gives
    // "X:00-00".
    ranges.Format("X:%.2X-%.2X\r\nY:%.2X-%.2X", modules ? 1 : 0, last, modules ? 1 : 0, last);
    SetDlgItemText(IDC_LSM_RANGES, ranges);
}

BOOL CLadderSelectModelDlg::StopRunModes()
{
    CLadderAppState* app = GetLadderAppState();
    CQM5LADDERView* view = g_pCurrentView;
    // With no program created or no view there is no run mode to end, so OK may go on.
    if (!app || !app->m_bProgramCreated || !view)
        return TRUE;
    if (view->m_bMonitoring)
        return AskToStop(view, IDS_LADDER_STOP_MONITOR, kMonitorCommand);
    if (view->m_bSimulating)
        return AskToStop(view, IDS_LADDER_STOP_SIMULATOR, kSimulatorCommand);
    return TRUE;
}

void CLadderSelectModelDlg::OnOK()
{
    // The model is tested first, so that no question about stopping appears when OK cannot succeed
    // anyway.
    if (m_cbModel.GetCurSel() < 0 || !StopRunModes())
        return;
    m_nModelIndex = m_cbModel.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; max turns that into position 0.
    m_nExpansionCount = std::max(m_cbExpansion.GetCurSel(), 0);
    m_nCapacityChoice = std::max(m_cbCapacity.GetCurSel(), 0);
    EndDialog(IDOK);
}
