#include "ui/CDialog.h"
#include "ui/Afx.h"
#include "ui/CDataExchange.h"
#include "ui/CUiDataLock.h"
#include "ui/KeyState.h"
#include "ui/ScreenArea.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/detail/ControlFactory.h"
#include "ui/detail/DialogGroup.h"
#include "ui/detail/DialogTextFit.h"
#include "ui/detail/UiBackend.h"

#include "gdi/CFont.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
const UINT kStaticId = 0xFFFF;
// A line of text in a template, in dialog units.
const int kTemplateTextLine = 8;

// How far Ctrl+Tab, Ctrl+PageDown and their backward forms move along a row
// of tabs; 0 for any other key.
int TabStepOfKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return 0;
    switch (msg.wParam) {
    case VK_TAB: return GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
    case VK_NEXT: return 1;
    case VK_PRIOR: return -1;
    default: return 0;
    }
}

// The dialog's own row of tabs that the user can work, if any.
CTabCtrl* UsableTabRow(const HWND dialog)
{
    for (HWND child : dialog->children) {
        auto* tabs = dynamic_cast<CTabCtrl*>(CWnd::FromHandlePermanent(child));
        if (tabs && tabs->IsWindowVisible() && tabs->IsWindowEnabled() && tabs->GetItemCount() > 1)
            return tabs;
    }
    return nullptr;
}

// Ctrl+Tab and Ctrl+PageDown choose the next tab of the dialog's row of
// tabs, Ctrl+Shift+Tab and Ctrl+PageUp the one before, from wherever the
// focus is in the dialog (a page under the row included), as a click on the
// tab would; the row wraps around at its ends.
BOOL SwitchTabOnKey(HWND dialog, const MSG& msg)
{
    const int step = TabStepOfKey(msg);
    CTabCtrl* tabs = step && dialog ? UsableTabRow(dialog) : nullptr;
    if (!tabs)
        return FALSE;
    const int count = tabs->GetItemCount();
    tabs->SelectTabByUser(((std::max(0, tabs->GetCurSel()) + step) % count + count) % count);
    return TRUE;
}
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

// The window goes before the font its controls use.
CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

INT_PTR CDialog::DoModal()
{
    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
    if (!CreateFromTemplate(m_nIDTemplate, m_pParentWnd)) {
        m_bModal = FALSE;
        return -1;
    }
    if (!m_bEnded) {
        ModifyStyle(0, WS_VISIBLE);
        NotifyChanged(WC_VISIBLE);
        if (CUiBackend* backend = AfxGetBackend()) {
            const CUiDataLock::Suspend waitForTheUser;
            backend->RunModalDialog(this);
        }
    }
    const int result = m_nModalResult;
    DestroyWindow();
    m_bModal = FALSE;
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    return CreateFromTemplate(nIDTemplate, pParentWnd);
}

BOOL CDialog::CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd)
{
    ResDialogTemplate dialogTemplate;
    if (m_hWnd || !dialogTemplate.Load(nIDTemplate))
        return FALSE;
    m_bFitRecorded = FALSE;
    m_bTextsFitted = FALSE;
    if (CUiBackend* backend = AfxGetBackend())
        m_baseUnits = backend->GetDialogBaseUnits(dialogTemplate.m_strFaceName, dialogTemplate.m_wPointSize);
    if (!CreateDialogWindow(dialogTemplate, pParentWnd))
        return FALSE;
    CreateControls(dialogTemplate);
    CRect textLine(0, 0, 0, kTemplateTextLine);
    MapDialogRect(&textLine);
    RecordFit(FitDialogToTexts(*this, textLine.Height()));
    const BOOL centred = (dialogTemplate.m_dwStyle & DS_CENTER) != 0;
    // A modal dialog whose template gives it no place of its own opens
    // centred on its owner, unless it places itself as it starts.
    const BOOL unplaced = !centred && m_bModal && !(GetStyle() & WS_CHILD)
                          && dialogTemplate.m_rect.TopLeft() == CPoint(0, 0);
    if (centred || unplaced)
        CenterWindow();
    CRect started;
    GetWindowRect(&started);
    SendMessage(WM_INITDIALOG);
    // Again for the texts and items the dialog gave its controls as it
    // started (a combo box's choices); a page it laid in it may have grown
    // it too. It keeps the margin its template kept: a size it took as it
    // started (the size it was last left with) is not grown again.
    if (!m_hWnd)
        return FALSE;
    RecordFit(FitDialogToTextsAgain(*this, m_fitMargin));
    m_bTextsFitted = TRUE;
    CRect shown;
    GetWindowRect(&shown);
    const BOOL placedItself = shown.TopLeft() != started.TopLeft();
    if ((centred || (unplaced && !placedItself)) && shown.Size() != started.Size())
        CenterWindow();
    else if (const CRect onScreen = KeptOnScreen(shown, GetScreenFrame(*this));
             !(GetStyle() & WS_CHILD) && onScreen != shown)
        MoveWindow(&onScreen, TRUE);
    return TRUE;
}

void CDialog::RecordFit(const DialogFit& fit)
{
    if (!m_bFitRecorded) {
        m_fitTemplateReach = fit.reachBefore;
        m_fitMargin = CSize(std::max(0, int(fit.clientBefore.cx - fit.reachBefore.cx)),
                            std::max(0, int(fit.clientBefore.cy - fit.reachBefore.cy)));
        m_bFitRecorded = TRUE;
    }
    m_fitReach = fit.reachAfter;
}

void CDialog::OnChildTextSet(CWnd& control)
{
    if (!m_bTextsFitted || !TextOutgrowsControl(control))
        return;
    RecordFit(RefitDialogToTexts(*this, m_fitMargin));
    HoldGrownControls();
}

// A page laid in a smaller place than its grown controls need grows the
// row of tabs or frame it lies over, and the dialog; a page whose texts
// fitted its template keeps the place it was given.
void CDialog::HoldGrownControls()
{
    if (!(GetStyle() & WS_CHILD) || !m_bFitRecorded || !GetParent())
        return;
    CRect client;
    GetClientRect(&client);
    const auto shortfall = [](int reach, int templateReach, int margin, int given) {
        if (reach <= templateReach)
            return 0;
        return std::max(0, reach + std::min(margin, std::max(0, given - templateReach)) - given);
    };
    const CSize growth(shortfall(m_fitReach.cx, m_fitTemplateReach.cx, m_fitMargin.cx, client.Width()),
                       shortfall(m_fitReach.cy, m_fitTemplateReach.cy, m_fitMargin.cy, client.Height()));
    if (growth.cx > 0 || growth.cy > 0)
        GrowAroundPage(*this, growth);
}

BOOL CDialog::CreateDialogWindow(const ResDialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    CRect client = dialogTemplate.m_rect;
    MapDialogRect(&client);
    DWORD style = dialogTemplate.m_dwStyle;
    if (m_bModal)
        style &= ~WS_VISIBLE;
    CRect insets;
    if (CUiBackend* backend = AfxGetBackend())
        insets = backend->GetFrameInsets(style, dialogTemplate.m_dwExStyle);
    CPoint origin = client.TopLeft();
    if (pParentWnd && pParentWnd->m_hWnd)
        pParentWnd->ClientToScreen(&origin);
    const CRect window(origin.x, origin.y, origin.x + client.Width() + insets.left + insets.right,
                       origin.y + client.Height() + insets.top + insets.bottom);
    if (!dialogTemplate.m_strFaceName.IsEmpty()) {
        m_pFont = std::make_unique<CFont>();
        m_pFont->CreatePointFont(dialogTemplate.m_wPointSize * 10, dialogTemplate.m_strFaceName);
    }
    if (!CreateEx(dialogTemplate.m_dwExStyle, "#32770", dialogTemplate.m_strCaption, style, window,
                  pParentWnd ? pParentWnd : OwnerWhenNoneGiven(style), 0))
        return FALSE;
    m_hWnd->font = m_pFont.get();
    return TRUE;
}

// A modeless dialog made without a parent is owned by the main window, as
// the class library makes it: the desktop keeps it above that window, does
// not list it as a program of its own, and ends it with that window. Its
// template's place stays a place on the screen.
CWnd* CDialog::OwnerWhenNoneGiven(DWORD style) const
{
    if (m_bModal || (style & WS_CHILD))
        return nullptr;
    CWnd* main = AfxGetMainWnd();
    return main && main != this && main->m_hWnd ? main : nullptr;
}

void CDialog::CreateControls(const ResDialogTemplate& dialogTemplate)
{
    for (const ResDialogItem& item : dialogTemplate.m_items) {
        CRect rect = item.rect;
        MapDialogRect(&rect);
        std::unique_ptr<CWnd> control = MakeControlObject(item.className);
        const UINT id = item.id == kStaticId ? UINT(IDC_STATIC) : item.id;
        if (!control->CreateEx(item.exStyle, item.className, item.text, item.style | WS_CHILD, rect, this, id))
            continue;
        control->m_hWnd->font = m_pFont.get();
        HWND hWnd = control->m_hWnd;
        hWnd->wrapper = std::move(control);
    }
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = lpRect->left * m_baseUnits.cx / 4;
    lpRect->right = lpRect->right * m_baseUnits.cx / 4;
    lpRect->top = lpRect->top * m_baseUnits.cy / 8;
    lpRect->bottom = lpRect->bottom * m_baseUnits.cy / 8;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    if (CWnd* first = GetNextDlgTabItem(nullptr))
        first->SetFocus();
    return TRUE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const BOOL focusLeftToDialog = OnInitDialog();
        if (focusLeftToDialog)
            SelectTextOfFocusedField();
        CWnd* focus = GetFocus();
        m_hWndOpeningFocus = focus && IsChild(focus) ? focus->m_hWnd : nullptr;
        m_bOpened = TRUE;
        m_bActivatedSinceShown = FALSE;
        return focusLeftToDialog;
    }
    case WM_SHOWWINDOW:
        ShowingAgain(wParam != 0);
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_ACTIVATE:
        ActivatedAgain(LOWORD(DWORD(wParam)));
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_CLOSE:
        SendMessage(WM_COMMAND, IDCANCEL);
        return 0;
    case WM_SIZE:
        HoldGrownControls();
        return CWnd::DefWindowProc(message, wParam, lParam);
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (!m_bModal) {
        ShowWindow(SW_HIDE);
        return;
    }
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    if (CUiBackend* backend = AfxGetBackend())
        backend->EndModalLoop(this);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl) {
        pWndCtrl->SetFocus();
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
    }
}

// A dialog of its own (not a page of another) that was hidden since it
// opened gives the focus where its opening gave it as it is shown again,
// unless it is shown without taking the keys: the user comes back to it
// as to a dialog just opened.
void CDialog::ShowingAgain(BOOL shown)
{
    const BOOL wasHidden = m_bHiddenSinceOpening;
    m_bHiddenSinceOpening = !shown && m_bOpened;
    m_bActivatedSinceShown = FALSE;
    if (shown && wasHidden && !(GetStyle() & WS_CHILD) && !m_hWnd->showWithoutActivating)
        GiveFocusAsOpened();
}

// A field of one line that gets the focus back as its dialog is activated
// again (not by a click, which places the caret where it clicks) has its
// whole text selected, as when the dialog was shown. Its first activation
// after it was shown keeps what the showing gave.
void CDialog::ActivatedAgain(UINT state)
{
    if (state == WA_INACTIVE)
        return;
    if (state == WA_ACTIVE && m_bActivatedSinceShown)
        SelectTextOfFocusedField();
    m_bActivatedSinceShown = TRUE;
}

// The control the dialog's opening gave the focus, or its first control
// that takes the focus when that one cannot take it now; a field of one
// line there has its whole text selected.
void CDialog::GiveFocusAsOpened()
{
    CWnd* control = IsWindow(m_hWndOpeningFocus) ? FromHandle(m_hWndOpeningFocus) : nullptr;
    if (!control || !control->IsWindowEnabled() || !control->IsWindowVisible())
        control = GetNextDlgTabItem(nullptr);
    if (!control)
        return;
    control->SetFocus();
    SelectTextOfFocusedField();
}

// The field of one line that gets the focus as a dialog opens or is shown
// again has its whole text selected, as Tab selects it, so that what the
// user types replaces the value shown. A text of many lines keeps its caret
// where it was: a key typed at once does not replace a whole note.
void CDialog::SelectTextOfFocusedField()
{
    CWnd* focus = GetFocus();
    if (!focus || !IsChild(focus) || !(UINT(focus->SendMessage(WM_GETDLGCODE)) & DLGC_HASSETSEL)
        || (focus->GetStyle() & ES_MULTILINE))
        return;
    focus->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::NextDlgCtrl()
{
    GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), FALSE));
}

void CDialog::PrevDlgCtrl()
{
    GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), TRUE));
}

namespace {
// Whether the control with the focus keeps this key for itself, as it
// answers for the key (a list cell editor keeps every key, a text of many
// lines that takes typing keeps Enter); FALSE without a focus.
BOOL FocusKeepsKey(CWnd* focus, MSG& msg, UINT keepers)
{
    return focus && (UINT(focus->SendMessage(WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg))) & keepers);
}

// Tab and Shift+Tab move the focus along the tab stops of the outermost
// dialog, through the controls of the pages it shows, and wrap around; the
// toolkit's own idea of the order (which loses its way inside compound
// native controls such as a combo box) takes no part. A control that wants
// Tab keeps it, and a page leaves the key to the dialog around it; Ctrl+Tab
// is not a move between controls. FALSE when the key is not the dialog's.
BOOL MoveFocusByTab(CDialog& dialog, MSG& msg)
{
    if ((dialog.GetStyle() & WS_CHILD) || IsCommandChordHeld())
        return FALSE;
    CWnd* focus = CWnd::GetFocus();
    if (focus && !dialog.IsChild(focus))
        focus = nullptr;
    if (FocusKeepsKey(focus, msg, DLGC_WANTTAB | DLGC_WANTALLKEYS))
        return FALSE;
    dialog.GotoDlgCtrl(dialog.GetNextDlgTabItem(focus, GetKeyState(VK_SHIFT) < 0));
    return TRUE;
}

// Right and Down step forward through a group of radio buttons, Left and
// Up back; 0 for any other key and for a chord.
int RadioStepOfKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || IsCommandChordHeld())
        return 0;
    switch (msg.wParam) {
    case VK_RIGHT:
    case VK_DOWN: return 1;
    case VK_LEFT:
    case VK_UP: return -1;
    default: return 0;
    }
}

// The arrow keys move the focus from radio button to radio button of its
// group, wrapping around at the group's ends and passing over the ones
// hidden or disabled; the button reached is checked and tells its click,
// as a click on it would. The toolkit takes no part: its own idea of a
// group would lead the focus to a hidden button. FALSE when the focus is
// no radio button of this dialog or the key is no arrow.
BOOL MoveInRadioGroup(CDialog& dialog, const MSG& msg)
{
    const int step = RadioStepOfKey(msg);
    CWnd* focus = step ? CWnd::GetFocus() : nullptr;
    if (!focus || !dialog.IsChild(focus) || !IsRadioButton(*focus))
        return FALSE;
    const std::vector<CWnd*> group = ControlsOfGroup(*focus);
    const int count = int(group.size());
    const int self = int(std::find(group.begin(), group.end(), focus) - group.begin());
    for (int moved = 1; moved < count; ++moved) {
        CWnd* next = group[size_t(((self + step * moved) % count + count) % count)];
        if (!IsRadioButton(*next) || !IsShownAndEnabled(*next))
            continue;
        next->SetFocus();
        if (next->SendMessage(BM_GETCHECK) != BST_CHECKED)
            next->SendMessage(BM_CLICK);
        return TRUE;
    }
    return TRUE;
}

BOOL IsPushButton(CWnd* control)
{
    return control && (UINT(control->SendMessage(WM_GETDLGCODE)) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}
}  // namespace

CWnd* CDialog::GetDefaultButton() const
{
    for (CWnd* child : GetChildren()) {
        if (child->m_hWnd->className == "BUTTON" && (child->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return child;
    }
    return GetDlgItem(IDOK);
}

CWnd* CDialog::GetFocusedPushButton() const
{
    CWnd* focus = GetFocus();
    return focus && IsChild(focus) && IsPushButton(focus) ? focus : nullptr;
}

// Enter presses the push button that has the focus, as a click would, and
// the default button (as its command) only when the focus is elsewhere.
void CDialog::PressButtonForEnter()
{
    if (CWnd* focused = GetFocusedPushButton()) {
        focused->SendMessage(BM_CLICK);
        return;
    }
    CWnd* button = GetDefaultButton();
    if (button && button->IsWindowEnabled())
        SendMessage(WM_COMMAND, MAKEWPARAM(button->GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(button->m_hWnd));
}

// Ctrl+Tab and Ctrl+PageUp/PageDown choose a tab (SwitchTabOnKey), Tab
// moves the focus (MoveFocusByTab), the arrows move within a group of radio
// buttons (MoveInRadioGroup); Enter presses a button
// (PressButtonForEnter) and Esc cancels, unless the control with the focus
// keeps those keys itself.
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (SwitchTabOnKey(m_hWnd, *pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB)
        return MoveFocusByTab(*this, *pMsg);
    if (MoveInRadioGroup(*this, *pMsg))
        return TRUE;
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return FALSE;
    CWnd* focus = GetFocus();
    if (focus && IsChild(focus) && FocusKeepsKey(focus, *pMsg, DLGC_WANTALLKEYS))
        return FALSE;
    if (pMsg->wParam == VK_ESCAPE)
        SendMessage(WM_COMMAND, IDCANCEL);
    else
        PressButtonForEnter();
    return TRUE;
}
