/*
 * Runs the parts common to the numbered block dialogs from a list of registered edits. A derived
 * class registers its edits and its optional option list before OnInitDialog runs, as CDRDlg does
 * in its constructor. From then on the list drives the data exchange, the locking and the checks
 * while typing, and OnOK tests the number against the resource table.
 */
#include "dialogs/function/CFunctionBlockDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/CPositiveEntry.h"
#include "dialogs/blocks/DialogControls.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

#include "fbd_block_dialog_ids.h"

#include <algorithm>
#include <cstdlib>

CFunctionBlockDlg::CFunctionBlockDlg(UINT nIDTemplate, int nFamily, int nMaxNumber, const char* prefix,
                                     CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nFamily(nFamily), m_nMaxNumber(nMaxNumber), m_strPrefix(prefix),
      m_number(IDC_BLOCK_NUMBER)
{
}

// Keeps the addresses of the text and the wired flag, so both must live as long as the dialog. The
// returned reference survives later additions, since the vector moves the pointer and not the
// entry itself.
CCheckedEntry& CFunctionBlockDlg::AddEntry(std::unique_ptr<CCheckedEntry> entry, CString& text, const int& wired)
{
    m_operands.push_back({std::move(entry), &text, &wired});
    return *m_operands.back().entry;
}

CValueEntry16& CFunctionBlockDlg::AddOperand(int nID, CString& text, const int& wired)
{
    // The cast holds because AddEntry returns the very object passed to it.
    return static_cast<CValueEntry16&>(AddEntry(std::make_unique<CValueEntry16>(nID, true), text, wired));
}

void CFunctionBlockDlg::AddParameter(int nID, CString& text, const int& wired)
{
    AddEntry(std::make_unique<CPositiveEntry>(nID), text, wired);
}

void CFunctionBlockDlg::AddOptionList(UINT nIDFirstItem, int nItems, int& option)
{
    m_nIDFirstOption = nIDFirstItem;
    m_nOptions = nItems;
    // A non-null pointer also tells the other methods that the dialog has an option list.
    m_pOption = &option;
}

void CFunctionBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FB_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_FB_CURRENT, m_nCurValue);
    DDX_Text(pDX, IDC_BLOCK_NUMBER, m_strNumber);
    for (const Operand& operand : m_operands)
        DDX_Text(pDX, operand.entry->GetID(), *operand.text);
    if (m_pOption) {
        DDX_Control(pDX, IDC_FB_OPTION, m_cbOption);
        DDX_CBIndex(pDX, IDC_FB_OPTION, *m_pOption);
    }
}

// A number past the model's count of the family has no used flag: it is
// refused while typing.
BOOL CFunctionBlockDlg::OnInitDialog()
{
    m_nOldNumber = std::strtol(m_strNumber, nullptr, 16);
    // Without a model the family's own maximum is the bound; with a maximum of 240 and a model
    // count of 100 it is 100.
    const int modelCount = m_pModel ? CResourceTable::GetModelCount(*m_pModel, m_nFamily) : m_nMaxNumber;
    m_number.SetBound(std::min(m_nMaxNumber, modelCount));
    m_number.GiveRoom(this);
    for (const Operand& operand : m_operands) {
        // Seeding comes before the base call, whose data exchange puts the texts into the edits.
        operand.entry->Seed(*operand.text);
        operand.entry->GiveRoom(this);
    }
    CDialog::OnInitDialog();
    if (m_pOption) {
        for (int item = 0; item < m_nOptions; ++item) {
            CString text;
            text.LoadString(m_nIDFirstOption + UINT(item));
            m_cbOption.AddString(text);
        }
        // The first exchange ran while the list was still empty, so the selection has to be set
        // again after filling.
        m_cbOption.SetCurSel(*m_pOption);
        m_cbOption.EnableWindow(m_bEditable != 0);
    }
    // The wired flags are read here through their pointers, so the caller may set them after
    // construction.
    for (const Operand& operand : m_operands) {
        if (*operand.wired || !m_bEditable)
            EnableControl(this, operand.entry->GetID(), false);
    }
    if (!m_bEditable)
        EnableControl(this, IDC_BLOCK_NUMBER, false);
    return TRUE;
}

BOOL CFunctionBlockDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Changes are routed by control ID, which spares derived classes a message map entry per edit.
    // The base class still receives the message afterwards.
    if (HIWORD(wParam) == EN_CHANGE) {
        const int id = LOWORD(wParam);
        if (id == m_number.GetID())
            m_number.OnChange(this);
        for (const Operand& operand : m_operands) {
            if (operand.entry->GetID() == id)
                operand.entry->OnChange(this);
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFunctionBlockDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    GetDlgItemText(IDC_BLOCK_NUMBER, m_strNumber);
    if (m_pResources && IsNumberOfAnother(m_pResources->GetFamily(m_nFamily), number, m_nOldNumber)) {
        RefuseNumber(this, m_number, NumberInUseText(m_strPrefix, number));
        return;
    }
    EndDialog(IDOK);
}
