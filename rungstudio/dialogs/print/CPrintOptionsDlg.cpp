/*
 * Runs the print options dialog and copies its choices into the view when the user prints or
 * previews. The check boxes and the paper index travel through DoDataExchange, while the two line
 * numbers are written and read as text by hand. Print and Preview both go through StoreIntoView
 * before the dialog closes, and m_nResult records which way it was closed.
 */
#include "dialogs/print/CPrintOptionsDlg.h"

#include "view/CQM5LADDERView.h"

#include "rungstudio_print_ids.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include <cstdlib>

namespace {
const char kRangeMask[] = "###";
const char* const kPaperNames[] = {"Letter", "A4", "A3"};

int DecimalOf(const CWnd& edit)
{
    return std::atoi(edit.GetWindowText());
}
} // namespace

BEGIN_MESSAGE_MAP(CPrintOptionsDlg, CDialog)
    ON_BN_CLICKED(IDC_PRINT_PREVIEW, OnPreview)
END_MESSAGE_MAP()

CPrintOptionsDlg::CPrintOptionsDlg(CQM5LADDERView* view)
    : CDialog(IDD, nullptr), m_pView(view), m_editFirstLine(kRangeMask), m_editLastLine(kRangeMask)
{
}

void CPrintOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRINT_FIRST_LINE, m_editFirstLine);
    DDX_Control(pDX, IDC_PRINT_LAST_LINE, m_editLastLine);
    DDX_Check(pDX, IDC_PRINT_TITLE_BLOCK, m_bTitleBlock);
    DDX_Check(pDX, IDC_PRINT_OPERAND_NOTES, m_bOperandComments);
    DDX_Check(pDX, IDC_PRINT_COMMENT_LINES, m_bCommentLines);
    DDX_Check(pDX, IDC_PRINT_PARAMETERS, m_bParameters);
    DDX_Check(pDX, IDC_PRINT_HMI_SCREENS, m_bHmiScreens);
    DDX_Check(pDX, IDC_PRINT_SPARE_OPTION, m_bSpareOption);
    DDX_CBIndex(pDX, IDC_PRINT_PAPER, m_nPaperIndex);
}

BOOL CPrintOptionsDlg::OnInitDialog()
{
    // The names go in before the base class call, whose data exchange selects entry m_nPaperIndex;
    // an empty list would have nothing to select.
    if (auto* paper = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PRINT_PAPER))) {
        for (const char* name : kPaperNames)
            paper->AddString(name);
    }
    CDialog::OnInitDialog();
    m_editFirstLine.m_rule.SetMask(kRangeMask);
    m_editLastLine.m_rule.SetMask(kRangeMask);
    // The data exchange only attaches the range edits, so their numbers are filled in here, after
    // the base class call has attached them.
    CString value;
    value.Format("%d", m_nFirstLine);
    m_editFirstLine.SetWindowText(value);
    value.Format("%d", m_nLastLine);
    m_editLastLine.SetWindowText(value);
    return TRUE;
}

void CPrintOptionsDlg::StoreIntoView()
{
    UpdateData(TRUE);
    m_nFirstLine = DecimalOf(m_editFirstLine);
    m_nLastLine = DecimalOf(m_editLastLine);
    if (m_nFirstLine == 0 && m_nLastLine > 0)
        m_nFirstLine = 1;
    if (!m_pView)
        return;
    CQM5LADDERView& view = *m_pView;
    view.m_bPrintTitleBlock = m_bTitleBlock;
    view.m_bPrintOperandComments = m_bOperandComments;
    view.m_bPrintCommentLines = m_bCommentLines;
    view.m_bPrintParameters = m_bParameters;
    view.m_bPrintHmiScreens = m_bHmiScreens;
    view.m_bPrintSpareOption = m_bSpareOption;
    view.m_nPrintFirstLine = m_nFirstLine;
    view.m_nPrintLastLine = m_nLastLine;
    view.m_bPrintRangeSet = 1;
}

void CPrintOptionsDlg::OnOK()
{
    StoreIntoView();
    m_nResult = kPrint;
    EndDialog(IDOK);
}

void CPrintOptionsDlg::OnCancel()
{
    m_nResult = kCancel;
    CDialog::OnCancel();
}

// The preview starts from the posted command once the print command has
// returned.
void CPrintOptionsDlg::OnPreview()
{
    StoreIntoView();
    if (m_pView)
        m_pView->PostMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    m_nResult = kPreview;
    // Ends with the same code as Cancel, so the caller does not take it for Print; m_nResult tells
    // the two apart.
    EndDialog(IDCANCEL);
}
