/*
 * Names a block that has no parameters and lets its label be edited. SetBlock has to run before
 * the dialog opens, because the caption reaches its control through DDX and OnInitDialog picks the
 * window title by the stored type. Text ids of 0 mean "no such text" throughout the helpers, which
 * lets CaptionFor and OnInitDialog tell the constants from the other types.
 */
#include "dialogs/blocks/CBlockNoteDlg.h"

#include "blocks/BlockTypes.h"

#include "ui/DDX.h"

namespace {

UINT ShortNameOf(int type)
{
    switch (type) {
    case BlockType::Pulse: return IDS_NOTE_PULSE;
    case BlockType::RSTrigger: return IDS_NOTE_RS;
    case BlockType::And: return IDS_NOTE_AND;
    case BlockType::AndEdge: return IDS_NOTE_ANDE;
    case BlockType::Nand: return IDS_NOTE_NAND;
    case BlockType::NandEdge: return IDS_NOTE_NANDE;
    case BlockType::Or: return IDS_NOTE_OR;
    case BlockType::Nor: return IDS_NOTE_NOR;
    case BlockType::Xor: return IDS_NOTE_XOR;
    case BlockType::Not: return IDS_NOTE_NOT;
    default: return 0;
    }
}

CString Loaded(UINT id)
{
    CString text;
    // Id 0 gives an empty text without touching the string table, so a type without a short name
    // is captioned with its name and a trailing blank.
    if (id)
        text.LoadString(id);
    return text;
}

UINT ConstantTitleOf(int type)
{
    return type == BlockType::High ? IDS_NOTE_HIGH : type == BlockType::Low ? IDS_NOTE_LOW : 0;
}

} // namespace

CBlockNoteDlg::CBlockNoteDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CString CBlockNoteDlg::CaptionFor(int nType, const CString& name)
{
    // For a High block whose name ends in "001" the line reads "High001 1 status".
    if (const UINT title = ConstantTitleOf(nType))
        return Loaded(title) + name.Right(3) + " 1 " + Loaded(IDS_NOTE_STATUS);
    return name + " " + Loaded(ShortNameOf(nType));
}

void CBlockNoteDlg::SetBlock(int nType, const CString& name)
{
    m_nType = nType;
    m_strCaption = CaptionFor(nType, name);
}

void CBlockNoteDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_NOTE_CAPTION, m_strCaption);
}

BOOL CBlockNoteDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Other types keep the title of the dialog template.
    if (const UINT title = ConstantTitleOf(m_nType))
        SetWindowText(Loaded(title));
    return TRUE;
}
