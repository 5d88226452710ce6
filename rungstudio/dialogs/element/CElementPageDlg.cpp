/*
 * Runs what the element pages share: messages, data exchange, the symbol name and the number list.
 * PreTranslateMessage sees input first and offers it to the tip, the number list and the fields;
 * control notices come through OnCommand, which offers them to the registered fields before the
 * base class. Edits stay in m_Block and m_strComment until the element dialog stores them at its
 * OK. Enter and Escape are posted to that dialog, which must be the page's parent.
 */
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/pickers/AnalogPickerMessages.h"
#include "dialogs/element/fields/CPageField.h"
#include "dialogs/element/CSymbolTableDlg.h"
#include "dialogs/element/fields/NumberTypeAhead.h"
#include "dialogs/element/LoadedText.h"
#include "dialogs/element/PageLists.h"

#include "view/CQM5LADDERView.h"

#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include "rungstudio_element_ids.h"
#include "rungstudio_ids.h"

namespace {

const char kEditionWithOwnNotes[] = "Hultor";

} // namespace

void NoOpHandler()
{
}

BEGIN_MESSAGE_MAP(CElementPageDlg, CDialog)
    ON_BN_CLICKED(IDC_ELEMENT_SYMBOL, OnSymbolName)
    ON_CBN_SELCHANGE(IDC_ELEMENT_NUMBER, OnSelchangeNumber)
END_MESSAGE_MAP()

CElementPageDlg::CElementPageDlg(UINT nIDTemplate, int kind, int blockBytes)
    : CDialog(nIDTemplate), m_nKind(kind), m_Block(size_t(blockBytes)), m_BlockSaved(size_t(blockBytes))
{
}

BOOL CElementPageDlg::OnInitDialog()
{
    {
        // Marks the page as showing data while the first exchange fills the controls, so that
        // OnCommand keeps their change notices from the fields. The inner block ends the mark
        // before the tip is set up.
        const Showing showing(*this);
        CDialog::OnInitDialog();
    }
    if (!m_ToolTip.m_hWnd)
        m_ToolTip.Create(this);
    m_ToolTip.Activate(TRUE);
    m_ToolTip.AddTool(GetDlgItem(IDC_ELEMENT_SYMBOL), m_strComment);
    return TRUE;
}

BOOL CElementPageDlg::PreTranslateMessage(MSG* pMsg)
{
    RelayToolTip(pMsg);
    if (TypeListKey(pMsg, NumberList(), [this] { OnSelchangeNumber(); }))
        return TRUE;
    if (RouteFieldMessage(pMsg->message))
        return TRUE;
    // Enter is the page's IDOK command, which runs the element dialog's OK,
    // unless it presses the page's button that has the focus ("Symbol...").
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && !GetFocusedPushButton()) {
        SendMessage(WM_COMMAND, IDOK);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CElementPageDlg::RelayToolTip(MSG* pMsg)
{
    if (!m_ToolTip.m_hWnd)
        return;
    // The name changes with the element and through OnSymbolName, so the tip text is renewed
    // before each relayed message.
    m_ToolTip.UpdateTipText(m_strComment, GetDlgItem(IDC_ELEMENT_SYMBOL));
    m_ToolTip.RelayEvent(pMsg);
}

// The fields' private messages: the kind lists' changes and the pickers'
// reports.
BOOL CElementPageDlg::RouteFieldMessage(UINT message)
{
    const bool listChanged = message >= kAnalogListChanged && message < kAnalogListChanged + kAnalogOwnerIds;
    const bool picked = message >= kAnalogPickerChanged && message < kAnalogPickerChanged + kAnalogOwnerIds;
    if (!listChanged && !picked)
        return FALSE;
    for (CPageField* field : m_fields)
        if (field->OnFieldMessage(message))
            return TRUE;
    // A message in either range counts as handled even when no field claims it.
    return TRUE;
}

BOOL CElementPageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Posted, not sent, so that the page finishes this command before the element dialog starts
    // its checks and perhaps closes.
    if (wParam == IDOK && ElementDialog())
        ElementDialog()->PostMessage(WM_COMMAND, IDOK, 0);
    // Writing the controls raises change notices of their own; the fields
    // act only on what the user does.
    if (!IsShowingData())
        for (CPageField* field : m_fields)
            if (field->OnFieldCommand(LOWORD(wParam), HIWORD(wParam)))
                return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CElementPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (CPageField* field : m_fields)
        field->Exchange(pDX);
}

void CElementPageDlg::AddField(CPageField& field)
{
    // Only the address is kept, so the field must live as long as the page uses it. Registration
    // order is also the order of exchange and of dispatch, where the first field to return TRUE
    // ends the search.
    m_fields.push_back(&field);
}

void CElementPageDlg::ReloadFields()
{
    // m_Block is left as it is, so edits of the current element survive, unlike in
    // OnSelchangeNumber.
    LoadElement(m_nIndex);
}

void CElementPageDlg::OnOK()
{
    // CDialog::OnOK is not called: it would end the page even when the element dialog refuses the
    // entries.
    NoOpHandler();
}

void CElementPageDlg::OnCancel()
{
    if (ElementDialog())
        ElementDialog()->PostMessage(WM_CLOSE);
}

void CElementPageDlg::OnSelchangeNumber()
{
    // Back to the copy handed over, so that edits of the element being left cannot reach the
    // program along with the next one's at OK.
    if (!m_Block.empty())
        m_Block = m_BlockSaved;
    CComboBox* list = NumberList();
    const int selection = list ? list->GetCurSel() : -1;
    if (selection >= 0 && selection != m_nIndex)
        LoadElement(selection);
}

int CElementPageDlg::NumberControlId() const
{
    return IDC_ELEMENT_NUMBER;
}

void CElementPageDlg::OnSymbolName()
{
    CSymbolTableDlg dialog;
    // The dialog edits a copy, so its Cancel keeps the old name. A new name reaches the view only
    // at the element dialog's OK.
    dialog.m_strText = m_strComment;
    if (dialog.DoModal() == IDOK)
        m_strComment = dialog.m_strText;
}

BOOL CElementPageDlg::IsViewRunning() const
{
    return m_pView && (m_pView->m_bSimulating || m_pView->m_bMonitoring);
}

void CElementPageDlg::DisableWhileRunning(std::initializer_list<int> ids)
{
    if (!IsViewRunning())
        return;
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
}

bool CElementPageDlg::IsCompact() const
{
    return m_pView && m_pView->m_nCapacityMode == 1;
}

BOOL CElementPageDlg::ValidateOperandNumberText(CString& text, int kindListId, int editId,
                                                OperandNumberRange range) const
{
    // The leading :: reaches the free function, which the member of the same name hides.
    return ::ValidateOperandNumberText(text, SelectionOf(kindListId), CaretOf(editId), IsCompact(), range);
}

BOOL CElementPageDlg::ValidateMarkerNumberText(CString& text, int listId, int editId) const
{
    return ::ValidateMarkerNumberText(text, SelectionOf(listId), CaretOf(editId));
}

int CElementPageDlg::CaretOf(int editId) const
{
    const CEdit* edit = dynamic_cast<const CEdit*>(GetDlgItem(editId));
    if (!edit)
        return 0;
    int start = 0, end = 0;
    edit->GetSel(start, end);
    return start;
}

int CElementPageDlg::SelectionOf(int listId) const
{
    const CComboBox* list = dynamic_cast<const CComboBox*>(GetDlgItem(listId));
    return list ? list->GetCurSel() : -1;
}

void CElementPageDlg::ShowNumberAndName(int index)
{
    m_nIndex = index;
    if (CComboBox* list = NumberList())
        list->SetCurSel(index);
    // The name is read anew from the view, which drops one edited on the page but not yet stored.
    m_strComment = m_pView ? m_pView->GetOperandComment(m_nKind, index) : CString();
}

bool CElementPageDlg::IsEdition(const char* word)
{
    return LoadedText(IDS_LADDER_EDITION) == word;
}

void CElementPageDlg::ShowEditionNote(int id, UINT stringId)
{
    if (!IsEdition(kEditionWithOwnNotes))
        SetDlgItemText(id, LoadedText(stringId));
}

CComboBox* CElementPageDlg::NumberList() const
{
    return dynamic_cast<CComboBox*>(GetDlgItem(IDC_ELEMENT_NUMBER));
}

void CElementPageDlg::ShowNumberRange(int last)
{
    SetDlgItemText(IDC_ELEMENT_RANGE, "(01-" + HexNumber(last) + ")");
}

void CElementPageDlg::FillElementNumbers(int last)
{
    // Entry i holds number i + 1, which LoadElement's index and the number taken at OK rely on; a
    // last of 31 gives 01 to 1F.
    FillNumbers(NumberList(), 1, last, "%.2X");
    ShowNumberRange(last);
}

// Two keys typed into a list choose an entry as in the number lists; the
// page then acts on the chosen entry.
BOOL CElementPageDlg::TypeListKey(MSG* pMsg, CComboBox* list, const std::function<void()>& chosen)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    // m_nTypeAheadKey lasts between calls because the two keys arrive as separate messages.
    if (!list || CWnd::GetFocus() != list || !TypeAheadNumberKey(*list, UINT(pMsg->wParam), m_nTypeAheadKey))
        return FALSE;
    // A selection set from code raises no CBN_SELCHANGE, so the page's reaction is run here.
    chosen();
    return TRUE;
}
