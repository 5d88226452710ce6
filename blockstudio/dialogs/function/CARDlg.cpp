/*
 * Runs a dialog whose seven parameters change captions, ranges and visible edits with the mode.
 * The constructor registers the edits, OnInitDialog sets the rules of the stored mode before the
 * base class opens the dialog, and ShowMode applies captions, visibility and rules. A mode change
 * by the user goes through ShowMode too and then replaces the parameters with defaults. The mode
 * tables are indexed by mode - 1.
 */
#include "dialogs/function/CARDlg.h"

#include "dialogs/blocks/CTextRuleEntry.h"
#include "dialogs/blocks/DialogControls.h"
#include "dialogs/function/RampTexts.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

namespace {

const int kModes = 2;
const int kOptionItems = 2;
const int kCaptions[] = {IDC_AR_CAPTION1, IDC_AR_CAPTION2, IDC_AR_CAPTION3, IDC_AR_CAPTION4,
                         IDC_AR_CAPTION5, IDC_AR_CAPTION6, IDC_AR_CAPTION7};

// A string id, 0 for none, and what is appended to the loaded string, so that one string serves
// several levels.
struct Caption {
    UINT text;
    const char* suffix;
};
// The captions of the seven parameters in mode 1 and mode 2; mode 2 has no
// seventh.
const Caption kModeCaptions[kModes][7] = {
    {{IDS_AR_LEVEL, "1:"}, {IDS_AR_LEVEL, "2:"}, {IDS_AR_TEXT3, ":"}, {IDS_AR_TEXT4, ":"},
     {IDS_AR_TEXT5, ":"}, {IDS_AR_TEXT6, ":"}, {IDS_AR_TEXT7, ":"}},
    {{IDS_AR_LEVEL, "0:"}, {IDS_AR_LEVEL, "1:"}, {IDS_AR_LEVEL, "2:"}, {IDS_AR_LEVEL, "3:"},
     {IDS_AR_TEXT3, ":"}, {IDS_AR_TIME, ":"}, {0, ""}},
};
// Both rows share the sign and the six characters, which keeps the widest text the same in both
// modes; in mode 2 the range still refuses -5.
const CIntegerEntry::Rules kLevelRules[kModes] = {{true, 6, -10000, 20000}, {true, 6, 0, 32767}};
const CIntegerEntry::Rules kParam4Rules[kModes] = {{false, 5, 0, 20000}, {false, 5, 0, 32767}};
const CIntegerEntry::Rules kParam5Rules[kModes] = {{false, 5, 1, 10000}, {false, 5, 0, 32767}};
const CIntegerEntry::Rules kParam7Rules = {true, 6, -10000, 10000};
// Mode 1 cannot start from 0 here, which lies below its range of 1 to 10000.
const char* const kParam5Defaults[kModes] = {"1", "1000"};
const char* const kTimeDefaults[kModes] = {"0000.1", "0010.0"};

} // namespace

BEGIN_MESSAGE_MAP(CARDlg, CFunctionBlockDlg)
    ON_CBN_SELCHANGE(IDC_AR_MODE, OnModeChange)
END_MESSAGE_MAP()

CARDlg::CARDlg(CWnd* pParent) : CFunctionBlockDlg(IDD, CResourceTable::FAMILY_AR, kMaxNumber, "AR ", pParent)
{
    // These pointers do not own the entries, which go to AddEntry by unique_ptr; they are kept so
    // that the rules can follow the mode.
    m_pLevels[0] = &AddInteger(IDC_AR_PARAM1, m_strParam1, m_bParam1Wired);
    m_pLevels[1] = &AddInteger(IDC_AR_PARAM2, m_strParam2, m_bParam2Wired);
    m_pLevels[2] = &AddInteger(IDC_AR_PARAM3, m_strParam3, m_bParam3Wired);
    m_pParam4 = &AddInteger(IDC_AR_PARAM4, m_strParam4, m_bParam4Wired);
    m_pParam5 = &AddInteger(IDC_AR_PARAM5, m_strParam5, m_bParam5Wired);
    AddEntry(std::make_unique<CTextRuleEntry>(IDC_AR_FACTOR, RampTexts::IsFactorText), m_strParam6, m_bParam6Wired);
    // Parameter 6 has two edits with texts of their own but one wired flag, since both stand for
    // the same input.
    AddEntry(std::make_unique<CTextRuleEntry>(IDC_AR_TIME, RampTexts::IsTimeText), m_strParam6Alt, m_bParam6Wired);
    AddInteger(IDC_AR_PARAM7, m_strParam7, m_bParam7Wired).SetRules(kParam7Rules);
    AddOptionList(IDS_AR_OPTION_ITEM0, kOptionItems, m_nOption);
}

CIntegerEntry& CARDlg::AddInteger(int nID, CString& text, const int& wired)
{
    // The cast relies on AddEntry returning the entry just handed over. The rules given here are
    // only a start for parameters 1 to 5, replaced once the mode is known.
    return static_cast<CIntegerEntry&>(AddEntry(std::make_unique<CIntegerEntry>(nID, kParam7Rules), text, wired));
}

void CARDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_AR_MODE, m_cbMode);
    DDX_Control(pDX, IDC_AR_TIME, m_editParam6Alt);
    DDX_Control(pDX, IDC_AR_FACTOR, m_editParam6);
    CFunctionBlockDlg::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_AR_MODE, m_nModeIndex);
}

BOOL CARDlg::OnInitDialog()
{
    // An index other than 1, the unset -1 included, counts as mode 1.
    const int mode = m_nModeIndex == 1 ? 1 : 0;
    m_pLevels[0]->SetRules(kLevelRules[mode]);
    m_pLevels[1]->SetRules(kLevelRules[mode]);
    m_pLevels[2]->SetRules(kLevelRules[mode]);
    m_pParam4->SetRules(kParam4Rules[mode]);
    m_pParam5->SetRules(kParam5Rules[mode]);
    CFunctionBlockDlg::OnInitDialog();
    for (int item = 1; item <= kModes; ++item) {
        CString text;
        text.Format("%d", item);
        m_cbMode.AddString(text);
    }
    // The selection can only be set now that the list has its items.
    m_cbMode.SetCurSel(m_nModeIndex);
    // A mode change resets every parameter: while the diagram runs it is
    // locked with them.
    m_cbMode.EnableWindow(m_bEditable != 0);
    m_editParam6.m_rule.SetMask("#.##");
    m_editParam6Alt.m_rule.SetMask("####.#");
    ShowMode();
    return TRUE;
}

// Captions, shown edits and the ranges of the levels follow the mode.
void CARDlg::ShowMode()
{
    const int mode = m_nModeIndex == 1 ? 1 : 0;
    for (int i = 0; i < 7; ++i) {
        const Caption& caption = kModeCaptions[mode][i];
        CString text;
        if (caption.text)
            text.LoadString(caption.text);
        SetDlgItemText(kCaptions[i], text + caption.suffix);
    }
    for (int id : {IDC_AR_FACTOR, IDC_AR_PARAM7, IDC_AR_CAPTION7})
        ShowControl(this, id, mode == 0);
    ShowControl(this, IDC_AR_TIME, mode == 1);
    for (CIntegerEntry* level : m_pLevels)
        level->SetRules(kLevelRules[mode]);
    m_pParam4->SetRules(kParam4Rules[mode]);
    m_pParam5->SetRules(kParam5Rules[mode]);
}

// Another mode starts from its own defaults.
void CARDlg::OnModeChange()
{
    // Brings the newly chosen index into m_nModeIndex, which ShowMode reads.
    UpdateData(TRUE);
    ShowMode();
    const int mode = m_nModeIndex == 1 ? 1 : 0;
    m_strParam1 = m_strParam2 = m_strParam3 = m_strParam4 = m_strParam7 = "0";
    m_strParam5 = kParam5Defaults[mode];
    m_strParam6 = "0.00";
    m_strParam6Alt = kTimeDefaults[mode];
    UpdateData(FALSE);
}
