/*
 * Runs a small MDI program through a fixed walk with simulated mouse and keyboard input, and notes
 * what happened in one shared SmokeResults. InitInstance loads the resources, opens the frame and
 * a first document; from then on the frame's step timer drives RunStep, one stage per tick. Two
 * stages open modal dialogs, which run their own stages on a timer of the same id and end
 * themselves. While filling their controls, the dialogs also compare the native items with the
 * layer's after each kind of edit. A second frame timer ends a walk that hangs, and a third
 * answers the message box.
 */
#include "SmokeApp.h"

#include "smoke/support/ScreenPictures.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxTabAutomation.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "ui/controls/CButton.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CListBox.h"
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/controls/CProgressCtrl.h"
#include "ui/controls/CSliderCtrl.h"

#include "ui/controls/CListCtrl.h"
#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSpinButtonCtrl.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/controls/CTreeCtrl.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowState.h"

#include <cctype>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace {
// Used as a one-shot in three windows: each handler kills it first and sets it again only when
// another step is to follow. The ids belong to the window that sets them, so the frame and a
// dialog can both use 1.
const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT_PTR kAnswerTimer = 3;
const UINT WM_FROM_WORKER = WM_USER + 20;
const WPARAM kWorkerValue = 4242;
const UINT kExpand = 2;
const UINT kStepMs = 300;
// Limit for the whole walk, 30 seconds, not for one step: it is set once in the frame's OnCreate
// and not restarted.
const UINT kWatchdogMs = 30000;
const int kFilledItems = 40;

using ItemChange = std::pair<const char*, std::function<void()>>;

// Makes each change of a list's, combo box's or tab row's items and notes
// the first one after which the native control shows other items than the
// layer has.
void ExpectShownAfterEach(CWnd* control, const char* name, const std::vector<ItemChange>& changes)
{
    // All the changes are made even after a mismatch, since later ones build on the earlier ones.
    // Only the first mismatch of the whole run is kept, as the text is written only while empty;
    // it reads like "list box: the last taken out".
    for (const auto& [what, change] : changes) {
        change();
        if (WxShownItems(control) != control->m_hWnd->items.texts && Results().itemsNotShown.IsEmpty())
            Results().itemsNotShown = CString(name) + ": " + what;
    }
}

CString ItemName(int number)
{
    CString name;
    name.Format("item %d", number);
    return name;
}

// The item edits of a list box, combo box or row of tabs, whatever its kind.
struct ItemEdits {
    // The callers fill these four by position in a brace list, so their order here must match the
    // lists in ChangeListItemsEveryWay and ChangeTabsEveryWay.
    std::function<void(const CString&)> add;
    std::function<void(int index, const CString&)> insert;
    std::function<void(int index)> remove;
    std::function<void()> empty;
};

// Every way a dialog changes a control's items: filled one by one, an item
// put in the middle, the first and the last taken out, emptied and filled
// again as it was.
void ChangeItemsEveryWay(CWnd* control, const char* name, const ItemEdits& edits)
{
    // A copy, not a reference: the edits below change the layer's own vector, and the last one
    // needs the items as they were.
    const std::vector<CString> before = control->m_hWnd->items.texts;
    // Counted when called, not when the list of changes is built. A list box that starts with 3
    // items has 43 after the fill, 44 after the insertion and 43 after the first is removed, so
    // the last one removed is index 42.
    const auto count = [control] { return int(control->m_hWnd->items.texts.size()); };
    ExpectShownAfterEach(control, name,
                         {{"filled one by one", [&] { for (int i = 0; i < kFilledItems; ++i) edits.add(ItemName(i)); }},
                          {"an item put in the middle", [&] { edits.insert(3, "inserted"); }},
                          {"the first taken out", [&] { edits.remove(0); }},
                          {"the last taken out", [&] { edits.remove(count() - 1); }},
                          {"emptied and filled as before", [&] {
                               // Emptying also drops the selection, so the dialogs call SetCurSel
                               // only after this has run.
                               edits.empty();
                               for (const CString& text : before)
                                   edits.add(text);
                           }}});
}

// One template serves list boxes and combo boxes, because both name these four methods alike.
template <class List>
void ChangeListItemsEveryWay(List* list, const char* name)
{
    ChangeItemsEveryWay(list, name,
                        {[list](const CString& text) { list->AddString(text); },
                         [list](int index, const CString& text) { list->InsertString(index, text); },
                         [list](int index) { list->DeleteString(UINT(index)); }, [list] { list->ResetContent(); }});
}

void ChangeTabsEveryWay(CTabCtrl* tabs)
{
    ChangeItemsEveryWay(tabs, "tabs",
                        {[tabs](const CString& text) { tabs->InsertItem(tabs->GetItemCount(), text); },
                         [tabs](int index, const CString& text) { tabs->InsertItem(index, text); },
                         [tabs](int index) { tabs->DeleteItem(index); }, [tabs] { tabs->DeleteAllItems(); }});
}
}

SmokeResults& Results()
{
    // Built on the first call and kept until the program ends, so handlers in any window can write
    // to it without being handed a pointer.
    static SmokeResults results;
    return results;
}

// --- document and view ------------------------------------------------------------

IMPLEMENT_DYNCREATE(CSmokeDoc, CDocument)
IMPLEMENT_DYNCREATE(CSmokeView, CScrollView)
IMPLEMENT_DYNCREATE(CSmokeChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CSmokeView, CScrollView)
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(ID_VIEW_GRID, OnViewGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID, OnUpdateViewGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM, OnUpdateViewZoom)
END_MESSAGE_MAP()

void CSmokeView::OnInitialUpdate()
{
    SetScrollSizes(MM_TEXT, CSize(1600, 1200));
    CScrollView::OnInitialUpdate();
}

void CSmokeView::OnDraw(CDC* pDC)
{
    ++Results().viewPaints;
    // The whole scroll area, not just the visible part: with 1600 by 1200 the grid has vertical
    // lines at 0, 20 up to 1580 and horizontal ones down to 1180.
    const CRect client(CPoint(0, 0), GetTotalSize());
    if (m_bGrid) {
        for (int x = 0; x < client.right; x += 20)
            pDC->FillSolidRect(x, 0, 1, client.bottom, RGB(220, 220, 220));
        for (int y = 0; y < client.bottom; y += 20)
            pDC->FillSolidRect(0, y, client.right, 1, RGB(220, 220, 220));
    }
    CPen pen(PS_SOLID, 2, RGB(0, 0, 160));
    CBrush brush(RGB(255, 230, 120));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(40, 40, 200, 120);
    pDC->Ellipse(260, 40, 360, 140);
    // Joins the middle of the rectangle's right edge (200, 80) to the ellipse's leftmost point
    // (260, 90), halfway between its top at 40 and bottom at 140.
    pDC->MoveTo(200, 80);
    pDC->LineTo(260, 90);
    // The old pen and brush go back before the local ones are destroyed, since a GDI object must
    // not be deleted while a device context has it selected.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(52, 70, "AND block I1 Q1");
}

void CSmokeView::OnLButtonDown(UINT, CPoint)
{
    ++Results().viewClicks;
}

void CSmokeView::OnViewGrid()
{
    ++Results().gridCommands;
    m_bGrid = !m_bGrid;
    Invalidate();
}

void CSmokeView::OnUpdateViewGrid(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bGrid);
}

// Zoom is only in the menu: its handler runs when the menu opens.
void CSmokeView::OnUpdateViewZoom(CCmdUI* pCmdUI)
{
    ++Results().zoomUpdates;
    pCmdUI->Enable(TRUE);
}

// --- the dialog ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDigitsEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CDigitsEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Default passes the character on to the edit itself; not calling it is what drops a letter.
    // Backspace arrives as a character too, so it has to be let through by name.
    if (std::isdigit(int(nChar)) || nChar == VK_BACK)
        Default();
}

BEGIN_MESSAGE_MAP(CEntryDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CEntryDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without this the edit would be a plain one and CDigitsEdit::OnChar would not see its
    // characters.
    m_number.SubclassDlgItem(IDC_NUMBER, this);
    SetDlgItemText(IDC_NAME, "Pump station");
    CheckDlgButton(IDC_ENABLED, BST_CHECKED);
    auto* port = static_cast<CComboBox*>(GetDlgItem(IDC_PORT));
    port->AddString("COM1");
    port->AddString("TCP/IP");
    ChangeListItemsEveryWay(port, "combo box");
    port->SetCurSel(1);
    auto* items = static_cast<CListBox*>(GetDlgItem(IDC_ITEMS));
    for (const char* item : {"Timer T1", "Counter C1", "Output Q1"})
        items->AddString(item);
    ChangeListItemsEveryWay(items, "list box");
    items->SetCurSel(1);
    auto* level = static_cast<CSliderCtrl*>(GetDlgItem(IDC_LEVEL));
    level->SetRange(0, 10);
    level->SetPos(7);
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetPos(60);
    SetTimer(kStepTimer, kStepMs);
    return TRUE;
}

// Types into the digits-only edit as the user would (a letter it refuses,
// a caret moved back, one more digit), takes a picture of the dialog over
// the frame, then presses OK.
void CEntryDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kStepTimer)
        return;
    KillTimer(kStepTimer);
    // The step number moves on before the step runs, so each tick takes the next case whatever
    // happens inside this one.
    switch (m_nStep++) {
    case 0:
        // When the simulator can't type, the same characters are delivered as WM_CHAR messages, so
        // the letter still has to get past OnChar. The flag records which way was used.
        Results().typedBySimulator = WxClickAndType(GetDlgItem(IDC_NUMBER), "12a3");
        if (!Results().typedBySimulator) {
            for (const char ch : std::string("12a3")) {
                MSG msg{GetDlgItem(IDC_NUMBER)->m_hWnd, WM_CHAR, WPARAM(static_cast<unsigned char>(ch)), 1};
                CWnd::DeliverInput(msg);
            }
        }
        WxSettle();
        break;
    case 1:
        // The caret moves through the layer's edit too: "12" + "9" + "3".
        WxPressKey(VK_LEFT);
        WxPressKey('9');
        WxSettle();
        break;
    case 2:
        // Read while the dialog is still open. The refused letter leaves "123", and the 9 typed
        // before the 3 makes it "1293".
        GetDlgItemText(IDC_NUMBER, Results().typedNumber);
        SaveScreen("smoke-dialog.png", Results().pictures);
        if (!WxClickAndType(GetDlgItem(IDOK), ""))
            SendMessage(WM_COMMAND, IDOK);
        // Leaves without setting the timer again, as the dialog is closing.
        return;
    default:
        return;
    }
    SetTimer(kStepTimer, kStepMs);
}

// --- the dialog of many controls -----------------------------------------------------------

BEGIN_MESSAGE_MAP(CPartsDialog, CDialog)
    ON_WM_TIMER()
    ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, OnTabChanged)
    ON_NOTIFY(NM_CLICK, IDC_TABLE, OnTableClicked)
END_MESSAGE_MAP()

BOOL CPartsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS));
    for (const char* tab : {"Inputs", "Outputs", "Timers"})
        tabs->InsertItem(tabs->GetItemCount(), tab);
    ChangeTabsEveryWay(tabs);
    auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE));
    const HTREEITEM blocks = tree->InsertItem("Blocks");
    for (const char* block : {"AND", "OR", "Timer"})
        tree->InsertItem(block, blocks);
    tree->Expand(blocks, kExpand);
    tree->SelectItem(tree->GetChildItem(blocks));
    auto* table = static_cast<CListCtrl*>(GetDlgItem(IDC_TABLE));
    table->InsertColumn(0, "Name", LVCFMT_LEFT, 70);
    table->InsertColumn(1, "Value", LVCFMT_RIGHT, 70);
    const char* rows[][2] = {{"I1", "On"},    {"I2", "Off"},   {"Q1", "Off"}, {"Q2", "On"},
                             {"T1", "2.5 s"}, {"T2", "10 s"},  {"C1", "12"},  {"C2", "0"}};
    for (const auto& row : rows) {
        const int item = table->InsertItem(table->GetItemCount(), row[0]);
        table->SetItemText(item, 1, row[1]);
    }
    // Row 1 starts selected, so the later click on row 4 has to move the selection for selectedRow
    // to become 4.
    table->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COUNT_SPIN));
    spin->SetBuddy(GetDlgItem(IDC_COUNT));
    spin->SetRange32(0, 99);
    // One press of the up arrow from 12 should leave 13 in the buddy, which OnTimer reads back as
    // spinCount.
    spin->SetPos(12);
    CheckRadioButton(IDC_SERIAL, IDC_NETWORK, IDC_NETWORK);
    auto* scroll = static_cast<CScrollBar*>(GetDlgItem(IDC_SCROLL));
    scroll->SetScrollRange(0, 100);
    scroll->SetScrollPos(40);
    SetTimer(kStepTimer, kStepMs);
    return TRUE;
}

void CPartsDialog::OnTableClicked(NMHDR* pNMHDR, LRESULT* pResult)
{
    Results().clickedRow = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
    // Asked from the control, while clickedRow comes from the notification, so the two can be
    // compared. The search starts before the first row and gives -1 when no row is selected.
    Results().selectedRow = static_cast<CListCtrl*>(GetDlgItem(IDC_TABLE))->GetNextItem(-1, LVNI_SELECTED);
    *pResult = 0;
}

void CPartsDialog::OnTabChanged(NMHDR*, LRESULT* pResult)
{
    Results().selectedTab = static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS))->GetCurSel();
    *pResult = 0;
}

// Moves to the second tab with the keyboard, counts up with the spin's
// arrow and picks a row of the table, as the user would, then takes a
// picture and closes.
void CPartsDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kStepTimer)
        return;
    KillTimer(kStepTimer);
    switch (m_nStep++) {
    case 0:
        // The click on the first tab gives the row the keyboard focus, so that the right arrow
        // then moves to the second tab, index 1.
        WxClickAt(GetDlgItem(IDC_TABS), CPoint(12, 8));
        WxPressKey(VK_RIGHT);
        WxClickAt(GetDlgItem(IDC_COUNT_SPIN), CPoint(4, 2));
        break;
    case 1: {
        auto* table = static_cast<CListCtrl*>(GetDlgItem(IDC_TABLE));
        CRect row;
        table->GetItemRect(4, &row, LVIR_BOUNDS);
        WxClickAt(table, row.CenterPoint());
        break;
    }
    default:
        GetDlgItemText(IDC_COUNT, Results().spinCount);
        SaveScreen("smoke-parts.png", Results().pictures);
        EndDialog(IDOK);
        return;
    }
    SetTimer(kStepTimer, kStepMs);
}

// --- frames and application ---------------------------------------------------------------

IMPLEMENT_DYNCREATE(CSmokeMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CSmokeMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_MODE, OnUpdateMode)
    ON_MESSAGE(WM_FROM_WORKER, OnFromWorker)
END_MESSAGE_MAP()

LRESULT CSmokeMainFrame::OnFromWorker(WPARAM wParam, LPARAM)
{
    // The value should equal kWorkerValue, showing that the posted parameter came across threads
    // unchanged.
    Results().workerMessage = wParam;
    return 0;
}

int CSmokeMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class goes first, and returning -1 from here makes the creation of the window fail.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_MODE};
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAIN))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2))
        return -1;
    SetTimer(kStepTimer, kStepMs);
    SetTimer(kWatchdogTimer, kWatchdogMs);
    return 0;
}

void CSmokeMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer) {
        KillTimer(kWatchdogTimer);
        Results().timedOut = TRUE;
        // m_pDialog is set before DoModal has made a window, hence the second test.
        if (m_pDialog && m_pDialog->m_hWnd)
            m_pDialog->EndDialog(IDCANCEL);
        // Posted, not sent, so that this handler returns before the close is handled.
        PostMessage(WM_CLOSE);
        return;
    }
    // Fires while RunStep is still waiting inside MessageBox. Enter presses the default button,
    // which for MB_YESNO is Yes.
    if (nIDEvent == kAnswerTimer) {
        KillTimer(kAnswerTimer);
        SaveScreen("smoke-message.png", Results().pictures);
        WxPressKey(VK_RETURN);
        return;
    }
    if (nIDEvent != kStepTimer)
        return;
    // Killed before the step runs: a step can stay in DoModal far longer than one period, and a
    // repeating timer would start the next step inside it.
    KillTimer(kStepTimer);
    RunStep();
}

// The user's walk: a click into the view, the grid toggled from the
// toolbar, the dialog, a second program through the accelerator, the
// dialog of many controls, a question answered, the View menu opened by its mnemonic, a last
// picture, the print preview, and the program closed.
void CSmokeMainFrame::RunStep()
{
    switch (m_nStep++) {
    case 0:
        SaveScreen("smoke-frame.png", Results().pictures);
        if (CMDIChildWnd* child = MDIGetActive())
            WxClickAndType(child->GetActiveView(), "");
        break;
    case 1: {
        CRect button;
        m_wndToolBar.GetItemRect(m_wndToolBar.CommandToIndex(ID_VIEW_GRID), &button);
        // If the click can't be made, the command is run directly, so the grid is toggled for the
        // later pictures either way.
        if (!WxClickAt(&m_wndToolBar, button.CenterPoint()))
            ExecuteCommand(ID_VIEW_GRID);
        break;
    }
    case 2: {
        CEntryDialog dialog;
        m_pDialog = &dialog;
        Results().dialogResult = dialog.DoModal();
        // The dialog is local to this case, so the watchdog's pointer must be cleared before it
        // goes out of scope.
        m_pDialog = nullptr;
        break;
    }
    case 3: {
        if (!WxPressKey('N', WX_KEY_CONTROL))
            ExecuteCommand(ID_FILE_NEW);
        // A message posted by another thread arrives on this one.
        std::thread worker([this] { PostMessage(WM_FROM_WORKER, kWorkerValue); });
        // Waiting here can't deadlock because posting only queues the message. A sent message
        // would need this thread to handle it while it is blocked in join.
        worker.join();
        CPartsDialog parts;
        Results().partsResult = parts.DoModal();
        AfxGetBackend()->SetClipboardText("AND I1 Q1");
        Results().clipboard = AfxGetBackend()->GetClipboardText();
        break;
    }
    case 4:
        // Two are expected: the document opened by InitInstance and the one from step 3.
        Results().openDocuments = AfxGetApp()->GetOpenDocumentCount();
        Results().missingHelpShown = AfxShowHelp("/nonexistent/smoke.hlp", "AND");
        // Set before the message box opens, because MessageBox doesn't return until it is
        // answered.
        SetTimer(kAnswerTimer, kStepMs);
        Results().messageAnswer =
            MessageBox("Save the changes to Program2?", "Smoke Suite", MB_YESNO | MB_ICONQUESTION);
        break;
    case 5:
        WxPressKey('V', WX_KEY_ALT);
        SaveScreen("smoke-menu.png", Results().pictures);
        // Closes the menu again so that it doesn't take the input of the next steps.
        WxPressKey(VK_ESCAPE);
        break;
    case 6:
        // Taken before the preview opens; the preview's own picture waits for the next tick, which
        // gives it time to paint.
        SaveScreen("smoke-frame-after.png", Results().pictures);
        if (CMDIChildWnd* child = MDIGetActive())
            child->GetActiveView()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        break;
    case 7:
        SaveScreen("smoke-preview.png", Results().pictures);
        break;
    default:
        // Closed with the preview still open: the preview goes with its view.
        SendMessage(WM_CLOSE);
        return;
    }
    SetTimer(kStepTimer, kStepMs);
}

BEGIN_MESSAGE_MAP(CSmokeApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

BOOL CSmokeApp::InitInstance()
{
    if (!m_library.Load(m_strResources))
        return FALSE;
    // Has to come before the template and the frame, whose ids are looked up in this library.
    AfxSetResourceHandle(&m_library);
    AddDocTemplate(new CMultiDocTemplate(IDR_DOC, RUNTIME_CLASS(CSmokeDoc), RUNTIME_CLASS(CSmokeChildFrame),
                                         RUNTIME_CLASS(CSmokeView)));
    auto* frame = new CSmokeMainFrame;
    if (!frame->LoadFrame(IDR_MAIN))
        return FALSE;
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    // The step timer has been set since the frame's OnCreate, but its first step clicks into a
    // view, so a document is opened before the message loop starts.
    OnFileNew();
    return TRUE;
}

int CSmokeApp::ExitInstance()
{
    // The base class finishes while the resources can still be reached; only then is the handle to
    // m_library, a member of this object, cleared.
    const int code = CWinApp::ExitInstance();
    AfxSetResourceHandle(nullptr);
    return code;
}
