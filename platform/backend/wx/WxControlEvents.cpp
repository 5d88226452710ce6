#include "backend/wx/WxControlEvents.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxControls.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxGridPart.h"
#include "backend/wx/WxInput.h"
#include "backend/wx/WxText.h"
#include "ui/KeyState.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CListBox.h"
#include "ui/controls/CMSFlexGrid.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/controls/CTreeCtrl.h"

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {
// The layer window of a native control while the user acts on it; nullptr
// while the backend itself changes the control or the window is gone.
HWND UserTarget(const wxEvent& event)
{
    CWxBackend* backend = CWxBackend::Get();
    if (!backend || backend->IsApplyingState())
        return nullptr;
    const wxWindow* window = dynamic_cast<const wxWindow*>(event.GetEventObject());
    HWND hWnd = window ? backend->FindHandle(window) : nullptr;
    return hWnd && IsWindow(hWnd) ? hWnd : nullptr;
}

void NotifyParentCommand(HWND hWnd, UINT code)
{
    if (IsWindow(hWnd) && hWnd->parent)
        CWnd::FromHandle(hWnd->parent)->SendMessage(WM_COMMAND, MAKEWPARAM(int(hWnd->id), int(code)),
                                                    reinterpret_cast<LPARAM>(hWnd));
}

void NotifyParent(HWND hWnd, int code)
{
    if (!IsWindow(hWnd) || !hWnd->parent)
        return;
    NMHDR header{hWnd, UINT_PTR(hWnd->id), code};
    CWnd::FromHandle(hWnd->parent)->SendMessage(WM_NOTIFY, WPARAM(hWnd->id), reinterpret_cast<LPARAM>(&header));
}

// Shows the layer's state again after the user's action, in case the
// layer decided otherwise than the native control did.
void ShowLayerState(HWND hWnd, WxWindowKind kind, wxWindow* control)
{
    if (IsWindow(hWnd) && CWxBackend::Get()->FindWindow(hWnd) == control)
        ApplyControlContent(kind, control, hWnd);
}

void BindClick(WxWindowKind kind, wxWindow* control, const wxEventTypeTag<wxCommandEvent>& type)
{
    control->Bind(type, [kind, control](wxCommandEvent& event) {
        if (HWND hWnd = UserTarget(event)) {
            CWnd::FromHandle(hWnd)->SendMessage(BM_CLICK);
            ShowLayerState(hWnd, kind, control);
        }
    });
}

// --- edits ---------------------------------------------------------------------------

void SendToEdit(HWND hWnd, UINT message, WPARAM wParam = 0)
{
    MSG msg{hWnd, message, wParam, 1};
    CWnd::DeliverInput(msg);
}

// The byte offset in the layer's text of a character offset in the
// native control's, which shows one character for each byte of a
// program's text and for each double-byte character of a system's.
int LayerOffset(HWND hWnd, long characters)
{
    const CString& text = hWnd->text;
    return BytesOfCharacters(text.c_str(), text.GetLength(), int(std::max(characters, 0L)), hWnd->edit.textKind);
}

// The layer's text as its native field shows it.
wxString ShownText(HWND hWnd)
{
    return ToWx(hWnd->text, hWnd->edit.textKind);
}

// The field whose native control handles a key typed into it now (its
// input method gives the character, which the layer types): the steps the
// native control takes with its own text and caret meanwhile are not the
// user's, and it shows the layer's state again once the key is handled.
wxTextCtrl*& FieldTakingKey()
{
    static wxTextCtrl* field = nullptr;
    return field;
}

// The field whose own menu (a right click opens it) chooses an item now.
wxTextCtrl*& FieldChoosingFromMenu()
{
    static wxTextCtrl* field = nullptr;
    return field;
}

// The selection and caret the native field shows, in the layer's state of
// its window, when it shows the layer's text. The steps the native field
// takes with its caret while it handles a key are not the user's: the key
// acts on the layer's state, which the field shows again after it.
void TakeSelectionOfField(HWND hWnd, wxTextCtrl* edit)
{
    CWxBackend* backend = CWxBackend::Get();
    if (!backend || backend->IsApplyingState() || IsShowingEditContent() || edit == FieldTakingKey()
        || edit->IsBeingDeleted())
        return;
    if (edit->GetValue() != ShownText(hWnd))
        return;
    long start = 0, end = 0;
    edit->GetSelection(&start, &end);
    const long caret = edit->GetInsertionPoint();
    EditState& shown = hWnd->edit;
    const int selStart = LayerOffset(hWnd, start);
    const int selEnd = LayerOffset(hWnd, end);
    const BOOL caretAtStart = caret == start && start != end;
    if (selStart == shown.selStart && selEnd == shown.selEnd && caretAtStart == shown.caretAtStart)
        return;
    shown.selStart = selStart;
    shown.selEnd = selEnd;
    shown.caretAtStart = caretAtStart;
    shown.goalColumn = -1;
}

// Connects a function to a GTK signal of `instance`; it is called with the
// signal's arguments, then `data`.
template <class Function>
void ConnectGtkSignal(void* instance, const char* signal, Function function, void* data)
{
    using Callback = void (*)();
    using Connect = unsigned long (*)(void*, const char*, Callback, void*, void*, int);
    static const auto connect = GtkFunction<Connect>("g_signal_connect_data");
    if (connect && instance)
        connect(instance, signal, reinterpret_cast<Callback>(function), data, nullptr, 0);
}

// The field chooses from its own menu from when the menu opens until the
// item chosen has acted: GTK closes the menu before the item acts. The
// items act on what the field shows selected as the menu opens.
void NoteMenuOfField(wxTextCtrl* edit, void* menu)
{
    static const auto menuType = GtkFunction<unsigned long (*)()>("gtk_menu_shell_get_type");
    static const auto isA = GtkFunction<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    if (!menuType || !isA || !menu || !isA(menu, menuType()))
        return;
    FieldChoosingFromMenu() = edit;
    if (HWND hWnd = CWxBackend::Get() ? CWxBackend::Get()->FindHandle(edit) : nullptr; hWnd && IsWindow(hWnd))
        TakeSelectionOfField(hWnd, edit);
    using Closed = void (*)(void*, void*);
    const Closed closed = [](void*, void* data) {
        static_cast<wxTextCtrl*>(data)->CallAfter([] { FieldChoosingFromMenu() = nullptr; });
    };
    ConnectGtkSignal(menu, "deactivate", closed, edit);
}

// GTK tells of the menu a field opens.
void WatchNativeField(wxTextCtrl* edit)
{
    using Notified = void (*)(void*, void*, void*);
    static const auto childOf = GtkFunction<void* (*)(void*)>("gtk_bin_get_child");
    void* widget = edit->GetHandle();
    const BOOL lines = edit->IsMultiLine();
    void* field = lines && childOf && widget ? childOf(widget) : widget;
    const Notified menuOpened = [](void*, void* menu, void* data) { NoteMenuOfField(static_cast<wxTextCtrl*>(data), menu); };
    ConnectGtkSignal(field, "populate-popup", menuOpened, edit);
}

// Whether the toolkit handles a drop now: text dragged into a field is no
// typing, and the layer's text stands.
BOOL IsDropping()
{
    const int kDragEnter = 22, kDropFinished = 27;
    int type = 0;
    unsigned state = 0;
    return ReadCurrentToolkitEvent(&type, &state) && type >= kDragEnter && type <= kDropFinished;
}

// The layer window of a field whose native control the desktop's input
// method changes now, outside a key press the layer handles: it commits
// after the key (or took the key before the toolkit saw it). nullptr for
// the changes the backend, a key press, the field's menu or a drop make.
HWND FieldChangedByInputMethod(wxTextCtrl* edit)
{
    CWxBackend* backend = CWxBackend::Get();
    if (!backend || backend->IsApplyingState() || IsShowingEditContent() || edit == FieldTakingKey()
        || edit == FieldChoosingFromMenu() || edit->IsBeingDeleted() || IsDropping())
        return nullptr;
    HWND hWnd = backend->FindHandle(edit);
    return hWnd && IsWindow(hWnd) ? hWnd : nullptr;
}

// What the input method commits is typed into the layer's field, each
// character as a key types it, by the field's rules and where its caret
// and selection stand now (a click may have moved them since the layer
// last looked); the native field keeps its text until it shows the
// layer's, once the input method is done with it. A deletion before the
// commit (the selection the commit replaces) is the layer's to make.
// FALSE where the change is none of the input method's.
BOOL TypeInputMethodChange(wxTextCtrl* edit, const char* utf8, int length)
{
    HWND hWnd = FieldChangedByInputMethod(edit);
    if (!hWnd)
        return FALSE;
    TakeSelectionOfField(hWnd, edit);
    const wxString committed = wxString::FromUTF8(utf8, size_t(std::max(length, 0)));
    for (wxString::const_iterator it = committed.begin(); it != committed.end() && IsWindow(hWnd); ++it) {
        const UINT typed = CharacterCodeInText(char32_t(wxUniChar(*it).GetValue()), hWnd->edit.textKind);
        if (typed != 0)
            SendToEdit(hWnd, typed > 0xFF ? WM_IME_CHAR : WM_CHAR, typed);
    }
    edit->CallAfter([edit] {
        CWxBackend* backend = CWxBackend::Get();
        if (HWND shown = backend ? backend->FindHandle(edit) : nullptr)
            ShowLayerState(shown, WxWindowKind::Edit, edit);
    });
    return TRUE;
}

void StopSignal(void* instance, const char* signal)
{
    static const auto stop = GtkFunction<void (*)(void*, const char*)>("g_signal_stop_emission_by_name");
    if (stop)
        stop(instance, signal);
}

// The native field's own insertions and deletions, as its input method
// makes them: a one-line field's editable signals, a field of several
// lines its text buffer's.
void WatchInputMethodChanges(wxTextCtrl* edit)
{
    using EntryInserted = void (*)(void*, const char*, int, int*, void*);
    using EntryDeleted = void (*)(void*, int, int, void*);
    using BufferInserted = void (*)(void*, void*, const char*, int, void*);
    using BufferDeleted = void (*)(void*, void*, void*, void*);
    static const auto childOf = GtkFunction<void* (*)(void*)>("gtk_bin_get_child");
    static const auto bufferOf = GtkFunction<void* (*)(void*)>("gtk_text_view_get_buffer");
    if (!edit->IsMultiLine()) {
        const EntryInserted inserted = [](void* entry, const char* text, int length, int*, void* data) {
            if (TypeInputMethodChange(static_cast<wxTextCtrl*>(data), text, length))
                StopSignal(entry, "insert-text");
        };
        const EntryDeleted deleted = [](void* entry, int, int, void* data) {
            if (TypeInputMethodChange(static_cast<wxTextCtrl*>(data), "", 0))
                StopSignal(entry, "delete-text");
        };
        ConnectGtkSignal(edit->GetHandle(), "insert-text", inserted, edit);
        ConnectGtkSignal(edit->GetHandle(), "delete-text", deleted, edit);
        return;
    }
    void* view = childOf && bufferOf && edit->GetHandle() ? childOf(edit->GetHandle()) : nullptr;
    void* buffer = view ? bufferOf(view) : nullptr;
    const BufferInserted inserted = [](void* textBuffer, void*, const char* text, int length, void* data) {
        if (TypeInputMethodChange(static_cast<wxTextCtrl*>(data), text, length))
            StopSignal(textBuffer, "insert-text");
    };
    const BufferDeleted deleted = [](void* textBuffer, void*, void*, void* data) {
        if (TypeInputMethodChange(static_cast<wxTextCtrl*>(data), "", 0))
            StopSignal(textBuffer, "delete-range");
    };
    ConnectGtkSignal(buffer, "insert-text", inserted, edit);
    ConnectGtkSignal(buffer, "delete-range", deleted, edit);
}

// Whether the native control's text is the layer's with the layer's
// selection taken out: the native control deleted the selection.
BOOL DeletedTheSelection(HWND hWnd, const wxString& native)
{
    const EditState& edit = hWnd->edit;
    const CString& text = hWnd->text;
    return edit.selStart < edit.selEnd
        && native == ToWx(text.Left(edit.selStart) + text.Mid(edit.selEnd), edit.textKind);
}

void BindEdit(wxTextCtrl* edit)
{
    edit->Bind(wxEVT_KEY_DOWN, [edit](wxKeyEvent& event) {
        event.Skip();
        // The key acts where the field shows its caret now, also where the
        // layer has not asked for it since a click moved it: the layer's
        // state is shown again once the key is handled.
        if (HWND hWnd = UserTarget(event))
            TakeSelectionOfField(hWnd, edit);
        FieldTakingKey() = edit;
        edit->CallAfter([edit] {
            FieldTakingKey() = nullptr;
            CWxBackend* backend = CWxBackend::Get();
            if (HWND hWnd = backend ? backend->FindHandle(edit) : nullptr)
                ShowLayerState(hWnd, WxWindowKind::Edit, edit);
        });
    });
    edit->Bind(wxEVT_CHAR, [edit](wxKeyEvent& event) {
        HWND hWnd = UserTarget(event);
        if (!hWnd)
            return;
        // A letter with Alt types nothing: it is a mnemonic of the window,
        // which the toolkit finds once the field leaves the key to it.
        if (IsMenuKeyChord(event)) {
            event.Skip();
            return;
        }
        if (event.GetKeyCode() == WXK_TAB && !(hWnd->style & ES_MULTILINE)) {
            event.Skip();
            return;
        }
        ReportModifierKeys(event);
        // A double-byte character of the system's code comes whole, as the
        // input of the user's language gives it.
        const UINT typed = TypedCharacterOf(event, hWnd->edit.textKind);
        if (typed != 0)
            SendToEdit(hWnd, typed > 0xFF ? WM_IME_CHAR : WM_CHAR, typed);
        ShowLayerState(hWnd, WxWindowKind::Edit, edit);
    });
    edit->Bind(wxEVT_KEY_UP, [](wxKeyEvent& event) {
        ReportModifierKeys(event);
        if (HWND hWnd = UserTarget(event); hWnd && VirtualKeyFromWx(event))
            SendToEdit(hWnd, WM_KEYUP, VirtualKeyFromWx(event));
        event.Skip();
    });
    const std::pair<wxEventTypeTag<wxClipboardTextEvent>, UINT> clipboard[] = {
        {wxEVT_TEXT_PASTE, WM_PASTE}, {wxEVT_TEXT_CUT, WM_CUT}, {wxEVT_TEXT_COPY, WM_COPY}};
    for (const auto& [type, message] : clipboard) {
        const UINT layerMessage = message;
        edit->Bind(type, [edit, layerMessage](wxClipboardTextEvent& event) {
            if (HWND hWnd = UserTarget(event)) {
                CWnd::FromHandle(hWnd)->SendMessage(layerMessage);
                ShowLayerState(hWnd, WxWindowKind::Edit, edit);
            }
        });
    }
    // Text the native control changed on its own: the selection its menu's
    // Delete removed is the user's clear, which the layer's edit carries
    // out by its own rules; any other change (dropped) leaves the layer's
    // text standing.
    edit->Bind(wxEVT_TEXT, [edit](wxCommandEvent& event) {
        HWND hWnd = UserTarget(event);
        if (!hWnd)
            return;
        if (edit == FieldChoosingFromMenu() && DeletedTheSelection(hWnd, edit->GetValue()))
            CWnd::FromHandle(hWnd)->SendMessage(WM_CLEAR);
        ShowLayerState(hWnd, WxWindowKind::Edit, edit);
    });
    WatchNativeField(edit);
    WatchInputMethodChanges(edit);
}

// --- lists -----------------------------------------------------------------------------

void BindComboBox(wxComboBox* combo)
{
    combo->Bind(wxEVT_COMBOBOX, [](wxCommandEvent& event) {
        HWND hWnd = UserTarget(event);
        CComboBox* layer = hWnd ? dynamic_cast<CComboBox*>(CWnd::FromHandle(hWnd)) : nullptr;
        if (!layer)
            return;
        layer->SetCurSel(event.GetSelection());
        NotifyParentCommand(hWnd, CBN_SELCHANGE);
        NotifyParentCommand(hWnd, CBN_SELENDOK);
    });
    combo->Bind(wxEVT_TEXT, [combo](wxCommandEvent& event) {
        HWND hWnd = UserTarget(event);
        if (!hWnd || (combo->GetWindowStyle() & wxCB_READONLY))
            return;
        const CString text = FromWx(combo->GetValue());
        if (text == hWnd->text)
            return;
        hWnd->text = text;
        NotifyParentCommand(hWnd, CBN_EDITCHANGE);
    });
    combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [](wxCommandEvent& event) {
        if (HWND hWnd = UserTarget(event))
            NotifyParentCommand(hWnd, CBN_DROPDOWN);
    });
    combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [](wxCommandEvent& event) {
        if (HWND hWnd = UserTarget(event))
            NotifyParentCommand(hWnd, CBN_CLOSEUP);
    });
}

void BindListBox(wxListBox* list)
{
    list->Bind(wxEVT_LISTBOX, [list](wxCommandEvent& event) {
        HWND hWnd = UserTarget(event);
        CListBox* layer = hWnd ? dynamic_cast<CListBox*>(CWnd::FromHandle(hWnd)) : nullptr;
        if (!layer)
            return;
        if (list->HasMultipleSelection()) {
            for (unsigned i = 0; i < list->GetCount(); ++i)
                layer->SetSel(int(i), list->IsSelected(int(i)));
        } else {
            layer->SetCurSel(list->GetSelection());
        }
        NotifyParentCommand(hWnd, LBN_SELCHANGE);
    });
    list->Bind(wxEVT_LISTBOX_DCLICK, [](wxCommandEvent& event) {
        if (HWND hWnd = UserTarget(event))
            NotifyParentCommand(hWnd, LBN_DBLCLK);
    });
}

void BindTree(wxTreeCtrl* tree)
{
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [tree](wxTreeEvent& event) {
        HWND hWnd = UserTarget(event);
        CTreeCtrl* layer = hWnd ? dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(hWnd)) : nullptr;
        if (layer)
            layer->SelectItem(LayerTreeItem(tree, event.GetItem()));
    });
    const auto expansion = [tree](wxTreeEvent& event, BOOL expanded) {
        HWND hWnd = UserTarget(event);
        const HTREEITEM item = hWnd ? LayerTreeItem(tree, event.GetItem()) : nullptr;
        if (!item)
            return;
        const auto found = hWnd->tree.nodes.find(item);
        if (found != hWnd->tree.nodes.end())
            found->second.expanded = expanded;
    };
    tree->Bind(wxEVT_TREE_ITEM_EXPANDED, [expansion](wxTreeEvent& event) { expansion(event, TRUE); });
    tree->Bind(wxEVT_TREE_ITEM_COLLAPSED, [expansion](wxTreeEvent& event) { expansion(event, FALSE); });
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [](wxTreeEvent& event) {
        if (HWND hWnd = UserTarget(event))
            NotifyParent(hWnd, NM_DBLCLK);
    });
}

CMSFlexGrid* LayerGrid(const wxEvent& event)
{
    HWND hWnd = UserTarget(event);
    return hWnd ? dynamic_cast<CMSFlexGrid*>(CWnd::FromHandle(hWnd)) : nullptr;
}

const wxEventTypeTag<wxScrollWinEvent> kScrollWinEvents[] = {
    wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
    wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBRELEASE};

// The native grid selects and scrolls by itself; the layer hears of it after.
void BindGrid(wxGrid* grid)
{
    grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [](wxGridEvent& event) {
        if (CMSFlexGrid* layer = LayerGrid(event))
            layer->UserClickCell(event.GetRow(), event.GetCol());
        event.Skip();
    });
    grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [](wxGridEvent& event) {
        if (CMSFlexGrid* layer = LayerGrid(event))
            layer->UserDoubleClickCell(event.GetRow(), event.GetCol());
    });
    // The rows in view are known once the native grid has scrolled.
    const auto reportScroll = [grid](wxEvent& event) {
        event.Skip();
        CWxBackend* backend = CWxBackend::Get();
        const HWND hWnd = backend && !backend->IsApplyingState() ? backend->FindHandle(grid) : nullptr;
        if (!hWnd)
            return;
        grid->CallAfter([grid, hWnd] {
            if (IsWindow(hWnd))
                if (auto* target = dynamic_cast<CMSFlexGrid*>(CWnd::FromHandle(hWnd)))
                    target->UserScrollTo(TopScrolledRow(grid, target->GetFixedRows()));
        });
    };
    for (const wxEventTypeTag<wxScrollWinEvent>& type : kScrollWinEvents)
        grid->Bind(type, reportScroll);
    grid->GetGridWindow()->Bind(wxEVT_MOUSEWHEEL, reportScroll);
}

void BindTabs(wxNotebook* tabs)
{
    tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [](wxBookCtrlEvent& event) {
        HWND hWnd = UserTarget(event);
        CTabCtrl* layer = hWnd ? dynamic_cast<CTabCtrl*>(CWnd::FromHandle(hWnd)) : nullptr;
        if (layer)
            layer->SelectTabByUser(event.GetSelection());
    });
}

// --- position controls ---------------------------------------------------------------------

void SendScroll(HWND hWnd, BOOL vertical, UINT code, int pos)
{
    if (IsWindow(hWnd) && hWnd->parent)
        CWnd::FromHandle(hWnd->parent)->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(int(code), pos),
                                                    reinterpret_cast<LPARAM>(hWnd));
}

const wxEventTypeTag<wxScrollEvent> kScrollEvents[] = {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                                     wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                                     wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED};

void BindSlider(wxSlider* slider)
{
    for (const wxEventTypeTag<wxScrollEvent>& type : kScrollEvents) {
        slider->Bind(type, [slider](wxScrollEvent& event) {
            HWND hWnd = UserTarget(event);
            CSliderCtrl* layer = hWnd ? dynamic_cast<CSliderCtrl*>(CWnd::FromHandle(hWnd)) : nullptr;
            if (!layer)
                return;
            layer->SetPos(slider->GetValue());
            SendScroll(hWnd, (hWnd->style & TBS_VERT) != 0, ScrollCodeOf(event.GetEventType()), slider->GetValue());
        });
    }
}

void BindScrollBar(wxScrollBar* bar)
{
    for (const wxEventTypeTag<wxScrollEvent>& type : kScrollEvents) {
        bar->Bind(type, [bar](wxScrollEvent& event) {
            HWND hWnd = UserTarget(event);
            if (!hWnd)
                return;
            const int low = std::min(hWnd->range.min, hWnd->range.max);
            SendScroll(hWnd, bar->IsVertical(), ScrollCodeOf(event.GetEventType()), event.GetPosition() + low);
            ShowLayerState(hWnd, WxWindowKind::ScrollBar, bar);
        });
    }
}
}

void BindControlEvents(WxWindowKind kind, wxWindow* control)
{
    control->Bind(wxEVT_SET_FOCUS, [control](wxFocusEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->NativeFocusChanged(control);
        event.Skip();
    });
    switch (kind) {
    case WxWindowKind::Button: BindClick(kind, control, wxEVT_BUTTON); break;
    case WxWindowKind::CheckBox: BindClick(kind, control, wxEVT_CHECKBOX); break;
    case WxWindowKind::RadioButton: BindClick(kind, control, wxEVT_RADIOBUTTON); break;
    case WxWindowKind::Edit: BindEdit(static_cast<wxTextCtrl*>(control)); break;
    case WxWindowKind::ComboBox: BindComboBox(static_cast<wxComboBox*>(control)); break;
    case WxWindowKind::ListBox: BindListBox(static_cast<wxListBox*>(control)); break;
    case WxWindowKind::Tree: BindTree(static_cast<wxTreeCtrl*>(control)); break;
    case WxWindowKind::Tabs: BindTabs(static_cast<wxNotebook*>(control)); break;
    case WxWindowKind::Grid: BindGrid(static_cast<wxGrid*>(control)); break;
    case WxWindowKind::Slider: BindSlider(static_cast<wxSlider*>(control)); break;
    case WxWindowKind::ScrollBar: BindScrollBar(static_cast<wxScrollBar*>(control)); break;
    default: break;
    }
}

void TakeNativeSelection(HWND hWnd, wxWindow* control)
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control))
        TakeSelectionOfField(hWnd, edit);
}
