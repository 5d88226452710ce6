#include "backend/wx/WxControls.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxControlEvents.h"
#include "backend/wx/WxEntryRoom.h"
#include "backend/wx/WxGridPart.h"
#include "backend/wx/WxText.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/FontResolver.h"
#include "ui/controls/CEdit.h"
#include "ui/detail/WindowState.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clntdata.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
const DWORD kVerticalScrollBar = 0x1;        // SBS_VERT
const double kPointsPerInch = 72.0;

// A tree item's layer handle.
class TreeItemData : public wxTreeItemData {
public:
    explicit TreeItemData(HTREEITEM item) : m_item(item) {}
    HTREEITEM m_item;
};

long ButtonStyle(DWORD style)
{
    long flags = 0;
    if ((style & BS_TYPEMASK) == BS_3STATE || (style & BS_TYPEMASK) == BS_AUTO3STATE)
        flags |= wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER;
    return flags;
}

long EditStyle(DWORD style)
{
    long flags = wxTE_PROCESS_ENTER;
    if (style & ES_MULTILINE)
        flags |= wxTE_MULTILINE;
    if (style & ES_PASSWORD)
        flags |= wxTE_PASSWORD;
    if (style & ES_READONLY)
        flags |= wxTE_READONLY;
    if ((style & 0x3) == ES_CENTER)
        flags |= wxTE_CENTER;
    else if ((style & 0x3) == ES_RIGHT)
        flags |= wxTE_RIGHT;
    return flags;
}

long LabelStyle(DWORD style)
{
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: return wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE;
    case SS_RIGHT: return wxALIGN_RIGHT | wxST_NO_AUTORESIZE;
    default: return wxALIGN_LEFT | wxST_NO_AUTORESIZE;
    }
}

long ListBoxStyle(DWORD style)
{
    if (style & LBS_EXTENDEDSEL)
        return wxLB_EXTENDED;
    return (style & LBS_MULTIPLESEL) ? wxLB_MULTIPLE : wxLB_SINGLE;
}

// The toolkit groups radio buttons by their order among their siblings, as
// the layer does; a group starts at WS_GROUP or after any other control.
BOOL StartsRadioGroup(HWND hWnd)
{
    if (hWnd->style & WS_GROUP)
        return TRUE;
    const std::vector<HWND>& siblings = hWnd->parent->children;
    const auto self = std::find(siblings.begin(), siblings.end(), hWnd);
    if (self == siblings.begin() || self == siblings.end())
        return TRUE;
    return ClassifyWindow(*(self - 1)) != WxWindowKind::RadioButton;
}

wxCheckBoxState CheckState(int check)
{
    switch (check) {
    case BST_CHECKED: return wxCHK_CHECKED;
    case BST_INDETERMINATE: return wxCHK_UNDETERMINED;
    default: return wxCHK_UNCHECKED;
    }
}

wxBitmap BitmapOf(void* picture)
{
    CBitmap* bitmap = dynamic_cast<CBitmap*>(static_cast<CGdiObject*>(picture));
    cairo_surface_t* surface = bitmap ? bitmap->GetSurface() : nullptr;
    if (!surface)
        return wxBitmap();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, (row[x] >> 16) & 0xFF, (row[x] >> 8) & 0xFF, row[x] & 0xFF);
    }
    return wxBitmap(image);
}

wxWindow* CreateButtonKind(WxWindowKind kind, wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    const wxString label = ToWx(hWnd->text);
    switch (kind) {
    case WxWindowKind::CheckBox:
        return new wxCheckBox(parent, wxID_ANY, label, pos, size, ButtonStyle(hWnd->style));
    case WxWindowKind::RadioButton:
        return new wxRadioButton(parent, wxID_ANY, label, pos, size, StartsRadioGroup(hWnd) ? wxRB_GROUP : 0);
    case WxWindowKind::GroupBox:
        return new wxStaticBox(parent, wxID_ANY, label, pos, size);
    default: {
        wxButton* button = new wxButton(parent, wxID_ANY, label, pos, size);
        if ((hWnd->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            button->SetDefault();
        return button;
    }
    }
}

// A label breaks its text between words onto the lines its height holds,
// as the templates' labels expect.
wxWindow* CreateLabel(wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    auto* label = new wxStaticText(parent, wxID_ANY, ToWx(hWnd->text), pos, size, LabelStyle(hWnd->style));
    using SetLineWrap = void (*)(void* label, int wrap);
    static const auto setLineWrap = GtkFunction<SetLineWrap>("gtk_label_set_line_wrap");
    if (setLineWrap)
        setLineWrap(label->GetHandle(), 1);
    return label;
}

// A row of tabs wider than its place scrolls, as GTK can draw it in any
// width.
wxWindow* CreateTabs(wxWindow* parent, const wxPoint& pos, const wxSize& size)
{
    auto* tabs = new wxNotebook(parent, wxID_ANY, pos, size);
    using SetScrollable = void (*)(void* notebook, int scrollable);
    if (const auto setScrollable = GtkFunction<SetScrollable>("gtk_notebook_set_scrollable"))
        setScrollable(tabs->GetHandle(), 1);
    return tabs;
}

wxWindow* CreateListKind(WxWindowKind kind, wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    switch (kind) {
    case WxWindowKind::ComboBox: {
        const BOOL listOnly = (hWnd->style & 0x3) == CBS_DROPDOWNLIST;
        return new wxComboBox(parent, wxID_ANY, wxString(), pos, wxSize(size.x, -1), 0, nullptr,
                              listOnly ? wxCB_READONLY : 0);
    }
    case WxWindowKind::ListBox:
        return new wxListBox(parent, wxID_ANY, pos, size, 0, nullptr, ListBoxStyle(hWnd->style) | wxLB_NEEDED_SB);
    case WxWindowKind::Tree:
        return new wxTreeCtrl(parent, wxID_ANY, pos, size,
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE);
    default:
        return CreateTabs(parent, pos, size);
    }
}

wxWindow* CreateRangeKind(WxWindowKind kind, wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    switch (kind) {
    case WxWindowKind::Slider:
        return new wxSlider(parent, wxID_ANY, 0, 0, 100, pos, size,
                            (hWnd->style & TBS_VERT) ? wxSL_VERTICAL : wxSL_HORIZONTAL);
    case WxWindowKind::Progress:
        return new wxGauge(parent, wxID_ANY, 100, pos, size);
    default:
        return new wxScrollBar(parent, wxID_ANY, pos, size,
                               (hWnd->style & kVerticalScrollBar) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
    }
}

// An edit of several lines with a vertical scroll bar shows its bar at all
// times, not only while the pointer is over it (GTK's overlaid bars), so
// that its lines below the edit's bottom are seen to be there.
wxWindow* CreateEdit(wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    auto* edit = new wxTextCtrl(parent, wxID_ANY, ToWx(hWnd->text, hWnd->edit.textKind), pos, size,
                                EditStyle(hWnd->style));
    if (!(hWnd->style & ES_MULTILINE) || !(hWnd->style & WS_VSCROLL) || !edit->GetHandle())
        return edit;
    using SetOverlay = void (*)(void* scrolled, int overlay);
    using GetPolicy = void (*)(void* scrolled, int* horizontal, int* vertical);
    using SetPolicy = void (*)(void* scrolled, int horizontal, int vertical);
    static const auto setOverlay = GtkFunction<SetOverlay>("gtk_scrolled_window_set_overlay_scrolling");
    static const auto getPolicy = GtkFunction<GetPolicy>("gtk_scrolled_window_get_policy");
    static const auto setPolicy = GtkFunction<SetPolicy>("gtk_scrolled_window_set_policy");
    const int kPolicyAlways = 0;
    if (setOverlay)
        setOverlay(edit->GetHandle(), 0);
    int horizontal = 0, vertical = 0;
    if (getPolicy && setPolicy) {
        getPolicy(edit->GetHandle(), &horizontal, &vertical);
        setPolicy(edit->GetHandle(), horizontal, kPolicyAlways);
    }
    return edit;
}

wxWindow* CreateControlWindow(WxWindowKind kind, wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    switch (kind) {
    case WxWindowKind::Button:
    case WxWindowKind::CheckBox:
    case WxWindowKind::RadioButton:
    case WxWindowKind::GroupBox:
        return CreateButtonKind(kind, parent, hWnd, pos, size);
    case WxWindowKind::Edit:
        return CreateEdit(parent, hWnd, pos, size);
    case WxWindowKind::Label:
        return CreateLabel(parent, hWnd, pos, size);
    case WxWindowKind::Picture:
        return new wxStaticBitmap(parent, wxID_ANY, BitmapOf(hWnd->picture), pos, size);
    case WxWindowKind::Grid:
        return CreateNativeGrid(parent, pos, size);
    case WxWindowKind::ComboBox:
    case WxWindowKind::ListBox:
    case WxWindowKind::Tree:
    case WxWindowKind::Tabs:
        return CreateListKind(kind, parent, hWnd, pos, size);
    default:
        return CreateRangeKind(kind, parent, hWnd, pos, size);
    }
}

// --- contents ------------------------------------------------------------------------

// The item texts a native list, combo box or row of tabs shows, kept with
// it: reading them back through the toolkit costs more than the change.
class ShownItems : public wxClientData {
public:
    std::vector<CString> texts;
};

std::vector<CString>& ShownItemsOf(wxWindow* control)
{
    wxEvtHandler* handler = control;
    auto* shown = static_cast<ShownItems*>(handler->GetClientObject());
    if (!shown) {
        shown = new ShownItems;
        handler->SetClientObject(shown);
    }
    return shown->texts;
}

// Items are mostly added one at a time, each change shown at once: the
// shown items the layer still has at the front stay, the others go, and the
// layer's later ones are added. A list rebuilt for every added item made a
// dialog with long lists take seconds to open, and a click that opened one
// seemed lost.
void ShowItemChange(wxWindow* control, const std::vector<CString>& wanted,
                    const std::function<void(size_t kept)>& dropFrom,
                    const std::function<void(const std::vector<CString>& added)>& add)
{
    std::vector<CString>& shown = ShownItemsOf(control);
    size_t kept = 0;
    while (kept < wanted.size() && kept < shown.size() && shown[kept] == wanted[kept])
        ++kept;
    if (kept < shown.size())
        dropFrom(kept);
    shown.resize(kept);
    if (kept < wanted.size()) {
        shown.insert(shown.end(), wanted.begin() + long(kept), wanted.end());
        add(std::vector<CString>(wanted.begin() + long(kept), wanted.end()));
    }
}

template <class Control>
void ApplyStringItems(Control* control, const ItemListState& items)
{
    ShowItemChange(
        control, items.texts,
        [control](size_t kept) {
            if (kept == 0)
                control->Clear();
            while (control->GetCount() > kept)
                control->Delete(control->GetCount() - 1);
        },
        [control](const std::vector<CString>& added) {
            wxArrayString texts;
            for (const CString& text : added)
                texts.Add(ToWx(text));
            control->Append(texts);
        });
}

void ApplyListBox(wxListBox* list, const WindowState& state)
{
    ApplyStringItems(list, state.items);
    if (list->HasMultipleSelection()) {
        for (size_t i = 0; i < state.items.texts.size(); ++i) {
            const BOOL selected = i < state.items.selected.size() && state.items.selected[i];
            if (list->IsSelected(int(i)) != bool(selected))
                list->SetSelection(int(i), selected);
        }
    } else if (state.items.current != list->GetSelection()) {
        list->SetSelection(state.items.current);
    }
}

void ApplyComboBox(wxComboBox* combo, const WindowState& state)
{
    ApplyStringItems(combo, state.items);
    if (combo->GetSelection() != state.items.current)
        combo->SetSelection(state.items.current);
    if (!(combo->GetWindowStyle() & wxCB_READONLY) && combo->GetValue() != ToWx(state.text))
        combo->ChangeValue(ToWx(state.text));
}

// Character positions of the edit's byte selection: a program's text shows
// one character for each byte, a system's double-byte character one for
// its two.
long CharacterPosition(const WindowState& state, int bytes)
{
    return long(CharactersInBytes(state.text.c_str(), state.text.GetLength(), bytes, state.edit.textKind));
}

int g_nShowingEdit = 0;

class ShowingEdit {
public:
    ShowingEdit() { ++g_nShowingEdit; }
    ~ShowingEdit() { --g_nShowingEdit; }
    ShowingEdit(const ShowingEdit&) = delete;
    ShowingEdit& operator=(const ShowingEdit&) = delete;
};

void ApplyEdit(wxTextCtrl* edit, const WindowState& state)
{
    const ShowingEdit showing;
    const wxString text = ToWx(state.text, state.edit.textKind);
    const bool textChanged = edit->GetValue() != text;
    if (textChanged)
        edit->ChangeValue(text);
    const long start = CharacterPosition(state, state.edit.selStart);
    const long end = CharacterPosition(state, state.edit.selEnd);
    const long caret = state.edit.caretAtStart ? start : end;
    long currentStart = 0, currentEnd = 0;
    edit->GetSelection(&currentStart, &currentEnd);
    // The toolkit puts the caret at the first end it is given.
    if (currentStart != start || currentEnd != end || edit->GetInsertionPoint() != caret)
        edit->SetSelection(caret, caret == start ? end : start);
    // GTK scrolls a text of several lines to its end as it takes it: a new
    // text shows from where its caret is, as the layer put it (its start).
    if (textChanged && edit->IsMultiLine())
        edit->ShowPosition(start);
}

void ApplyTabs(wxNotebook* tabs, const WindowState& state)
{
    ShowItemChange(
        tabs, state.items.texts,
        [tabs](size_t kept) {
            if (kept == 0)
                tabs->DeleteAllPages();
            while (tabs->GetPageCount() > kept)
                tabs->DeletePage(tabs->GetPageCount() - 1);
        },
        [tabs](const std::vector<CString>& added) {
            for (const CString& text : added)
                tabs->AddPage(new wxPanel(tabs), ToWx(text));
        });
    if (state.items.current >= 0 && size_t(state.items.current) < tabs->GetPageCount()
        && tabs->GetSelection() != state.items.current)
        tabs->ChangeSelection(size_t(state.items.current));
}

void AddTreeChildren(wxTreeCtrl* tree, const wxTreeItemId& parent, const std::vector<HTREEITEM>& children,
                     const TreeState& state)
{
    for (HTREEITEM handle : children) {
        const auto found = state.nodes.find(handle);
        if (found == state.nodes.end())
            continue;
        const wxTreeItemId item = tree->AppendItem(parent, ToWx(found->second.text), -1, -1, new TreeItemData(handle));
        AddTreeChildren(tree, item, found->second.children, state);
        if (found->second.expanded && tree->ItemHasChildren(item))
            tree->Expand(item);
        if (state.selected == handle)
            tree->SelectItem(item);
    }
}

void ApplyTree(wxTreeCtrl* tree, const WindowState& state)
{
    tree->DeleteAllItems();
    const wxTreeItemId root = tree->AddRoot(wxString());
    AddTreeChildren(tree, root, state.tree.roots, state.tree);
}

void ApplyRange(WxWindowKind kind, wxWindow* control, const RangeState& range)
{
    const int low = std::min(range.min, range.max);
    const int high = std::max(range.min, range.max);
    switch (kind) {
    case WxWindowKind::Slider:
        static_cast<wxSlider*>(control)->SetRange(low, high);
        static_cast<wxSlider*>(control)->SetValue(range.pos);
        break;
    case WxWindowKind::Progress:
        static_cast<wxGauge*>(control)->SetRange(std::max(1, high - low));
        static_cast<wxGauge*>(control)->SetValue(std::min(std::max(range.pos, low), high) - low);
        break;
    default: {
        const int page = std::max(1, range.page);
        static_cast<wxScrollBar*>(control)->SetScrollbar(range.pos - low, page, high - low + page, page);
        break;
    }
    }
}
}

wxFont NativeFontOf(HWND hWnd)
{
    if (!hWnd || !hWnd->font)
        return wxFont();
    const LOGFONT& logFont = hWnd->font->GetLogFontRef();
    const double pixels = std::abs(double(logFont.lfHeight));
    const int dpi = CDC().GetDeviceCaps(LOGPIXELSY);
    wxFontInfo info(pixels * kPointsPerInch / (dpi > 0 ? dpi : 96));
    info.FaceName(ToWx(CString(ResolveFaceName(logFont).c_str())));
    if (logFont.lfWeight >= 600)
        info.Bold();
    if (logFont.lfItalic)
        info.Italic();
    return wxFont(info);
}

wxWindow* CreateNativeControl(WxWindowKind kind, wxWindow* parent, HWND hWnd, const wxPoint& pos, const wxSize& size)
{
    wxWindow* control = CreateControlWindow(kind, parent, hWnd, pos, size);
    const wxFont font = NativeFontOf(hWnd);
    if (font.IsOk())
        control->SetFont(font);
    ApplyControlContent(kind, control, hWnd);
    BindControlEvents(kind, control);
    return control;
}

void ApplyControlContent(WxWindowKind kind, wxWindow* control, HWND hWnd)
{
    const WindowState& state = *hWnd;
    switch (kind) {
    case WxWindowKind::CheckBox:
        static_cast<wxCheckBox*>(control)->Set3StateValue(CheckState(state.check));
        break;
    case WxWindowKind::RadioButton:
        // Checking one radio button clears the others of its group natively.
        if (state.check == BST_CHECKED)
            static_cast<wxRadioButton*>(control)->SetValue(true);
        break;
    case WxWindowKind::Edit: ApplyEdit(static_cast<wxTextCtrl*>(control), state); break;
    case WxWindowKind::Picture: static_cast<wxStaticBitmap*>(control)->SetBitmap(BitmapOf(state.picture)); break;
    case WxWindowKind::ComboBox: ApplyComboBox(static_cast<wxComboBox*>(control), state); break;
    case WxWindowKind::ListBox: ApplyListBox(static_cast<wxListBox*>(control), state); break;
    case WxWindowKind::Tree: ApplyTree(static_cast<wxTreeCtrl*>(control), state); break;
    case WxWindowKind::Tabs: ApplyTabs(static_cast<wxNotebook*>(control), state); break;
    case WxWindowKind::Grid:
        MeasureGridText(static_cast<wxGrid*>(control), *hWnd);
        ApplyGrid(static_cast<wxGrid*>(control), state);
        break;
    case WxWindowKind::Slider:
    case WxWindowKind::Progress:
    case WxWindowKind::ScrollBar:
        ApplyRange(kind, control, state.range);
        break;
    default:
        break;
    }
}

BOOL IsShowingEditContent()
{
    return g_nShowingEdit > 0;
}

void ApplyControlText(WxWindowKind kind, wxWindow* control, HWND hWnd)
{
    const wxString text = ToWx(hWnd->text);
    switch (kind) {
    case WxWindowKind::Edit:
    case WxWindowKind::ComboBox:
        ApplyControlContent(kind, control, hWnd);
        break;
    case WxWindowKind::Button:
    case WxWindowKind::CheckBox:
    case WxWindowKind::RadioButton:
    case WxWindowKind::GroupBox:
    case WxWindowKind::Label:
        if (control->GetLabel() != text)
            control->SetLabel(text);
        break;
    default:
        break;
    }
}

void ApplyControlStyle(WxWindowKind kind, wxWindow* control, HWND hWnd)
{
    if (kind == WxWindowKind::Edit)
        static_cast<wxTextCtrl*>(control)->SetEditable(!(hWnd->style & ES_READONLY));
}

namespace {
struct GtkRequisitionLike {
    int width;
    int height;
};

// The least room GTK draws the control in; the wx best size where GTK
// cannot say.
wxSize ToolkitMinimumSize(wxWindow* control)
{
    using PreferredSize = void (*)(void* widget, GtkRequisitionLike* minimum, GtkRequisitionLike* natural);
    static const auto preferredSize = GtkFunction<PreferredSize>("gtk_widget_get_preferred_size");
    if (!preferredSize || !control->GetHandle())
        return control->GetBestSize();
    GtkRequisitionLike minimum{0, 0}, natural{0, 0};
    preferredSize(control->GetHandle(), &minimum, &natural);
    return wxSize(minimum.width, minimum.height);
}

wxSize AtLeast(const wxSize& size, const wxSize& least)
{
    return wxSize(std::max(size.x, least.x), std::max(size.y, least.y));
}

// The least width GTK draws the control in (a wrapped label's longest
// word), and the width it would like (its text on one line).
struct ToolkitWidths {
    int minimum;
    int natural;
};

ToolkitWidths ToolkitWidthsOf(wxWindow* control)
{
    using PreferredWidth = void (*)(void* widget, int* minimum, int* natural);
    static const auto preferredWidth = GtkFunction<PreferredWidth>("gtk_widget_get_preferred_width");
    if (!preferredWidth || !control->GetHandle())
        return ToolkitWidths{control->GetBestSize().x, control->GetBestSize().x};
    ToolkitWidths widths{0, 0};
    preferredWidth(control->GetHandle(), &widths.minimum, &widths.natural);
    return widths;
}

// The height GTK needs for the control drawn in that width.
int ToolkitHeightForWidth(wxWindow* control, int width)
{
    using PreferredHeightForWidth = void (*)(void* widget, int width, int* minimum, int* natural);
    static const auto heightForWidth = GtkFunction<PreferredHeightForWidth>("gtk_widget_get_preferred_height_for_width");
    if (!heightForWidth || !control->GetHandle())
        return control->GetBestSize().y;
    int minimum = 0, natural = 0;
    heightForWidth(control->GetHandle(), width, &minimum, &natural);
    return natural;
}

// A label no wider than it must be for its wrapped lines to fit the
// layer's height; on one line when even that does not fit. A label laid
// out for several lines keeps its width and takes the lines it needs: a
// larger text makes a note longer, not its page wider.
wxSize FittingLabelSize(wxWindow* label, const wxSize& layerSize)
{
    const ToolkitWidths widths = ToolkitWidthsOf(label);
    const int oneLine = std::max(widths.natural, label->GetTextExtent(label->GetLabel()).x);
    const int lineHeight = ToolkitHeightForWidth(label, oneLine);
    const int least = std::max(layerSize.x, widths.minimum);
    if (oneLine > layerSize.x && 2 * layerSize.y >= 3 * lineHeight)
        return wxSize(least, ToolkitHeightForWidth(label, least));
    if (oneLine <= layerSize.x || lineHeight >= layerSize.y)
        return wxSize(oneLine, lineHeight);
    if (ToolkitHeightForWidth(label, least) <= layerSize.y)
        return wxSize(least, ToolkitHeightForWidth(label, least));
    int tooNarrow = least, wideEnough = oneLine;
    while (wideEnough - tooNarrow > 1) {
        const int width = (tooNarrow + wideEnough) / 2;
        (ToolkitHeightForWidth(label, width) <= layerSize.y ? wideEnough : tooNarrow) = width;
    }
    return wxSize(wideEnough, ToolkitHeightForWidth(label, wideEnough));
}
// A group box's caption, as tall as its text: the frame's label.
int CaptionHeight(wxWindow* groupBox)
{
    using LabelWidget = void* (*)(void* frame);
    using PreferredHeight = void (*)(void* widget, int* minimum, int* natural);
    static const auto labelWidget = GtkFunction<LabelWidget>("gtk_frame_get_label_widget");
    static const auto preferredHeight = GtkFunction<PreferredHeight>("gtk_widget_get_preferred_height");
    void* label = labelWidget && preferredHeight && groupBox->GetHandle() ? labelWidget(groupBox->GetHandle()) : nullptr;
    int minimum = 0, natural = 0;
    if (label)
        preferredHeight(label, &minimum, &natural);
    return natural;
}

// A combo box shows its choice in an entry whose width GTK does not take
// from the choices: the longest choice's text, the entry's padding and
// frame, and what the combo box draws beside its entry (the button).
int FittingComboWidth(wxComboBox* combo)
{
    int longest = 0;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        longest = std::max(longest, combo->GetTextExtent(combo->GetString(i)).x);
    using BinChild = void* (*)(void* bin);
    using PreferredWidth = void (*)(void* widget, int* minimum, int* natural);
    static const auto binChild = GtkFunction<BinChild>("gtk_bin_get_child");
    static const auto preferredWidth = GtkFunction<PreferredWidth>("gtk_widget_get_preferred_width");
    void* entry = binChild && combo->GetHandle() ? binChild(combo->GetHandle()) : nullptr;
    if (longest == 0 || !entry || !preferredWidth)
        return 0;
    int entryMinimum = 0, natural = 0;
    preferredWidth(entry, &entryMinimum, &natural);
    const int kEntryPaddingAndFrame = 8;
    return longest + kEntryPaddingAndFrame + ToolkitWidthsOf(combo).minimum - entryMinimum;
}
} // namespace

bool ShowsTextToFit(WxWindowKind kind)
{
    switch (kind) {
    case WxWindowKind::Edit:
    case WxWindowKind::Label:
    case WxWindowKind::Button:
    case WxWindowKind::CheckBox:
    case WxWindowKind::RadioButton:
    case WxWindowKind::GroupBox:
    case WxWindowKind::ComboBox:
        return true;
    default:
        return false;
    }
}

namespace {
// A control is measured as the toolkit would draw it on its own, whatever
// it shows now. GTK measures a hidden widget as taking no room: a control
// the dialog hides for now (a mode's second row) is made visible for the
// measure alone, so that it is laid out as its shown neighbours are. And
// GTK asks of a widget at least the size it was last given: that request
// is lifted for the measure, so that a control fitted again (to a text set
// later) is measured by what it shows, not by the room it already took.
class CMeasuredOnItsOwn {
public:
    explicit CMeasuredOnItsOwn(wxWindow* control) : m_widget(control->GetHandle())
    {
        static const auto isVisible = GtkFunction<int (*)(void*)>("gtk_widget_get_visible");
        static const auto getRequest = GtkFunction<void (*)(void*, int*, int*)>("gtk_widget_get_size_request");
        m_wasHidden = m_widget && m_setVisible && isVisible && !isVisible(m_widget);
        if (m_wasHidden)
            m_setVisible(m_widget, 1);
        m_hadRequest = m_widget && m_setRequest && getRequest;
        if (m_hadRequest) {
            getRequest(m_widget, &m_request.x, &m_request.y);
            m_setRequest(m_widget, -1, -1);
        }
    }
    ~CMeasuredOnItsOwn()
    {
        if (m_hadRequest)
            m_setRequest(m_widget, m_request.x, m_request.y);
        if (m_wasHidden)
            m_setVisible(m_widget, 0);
    }
    CMeasuredOnItsOwn(const CMeasuredOnItsOwn&) = delete;
    CMeasuredOnItsOwn& operator=(const CMeasuredOnItsOwn&) = delete;

private:
    // Looked up once: a dialog measures its controls by the hundred.
    static inline const auto m_setVisible = GtkFunction<void (*)(void*, int)>("gtk_widget_set_visible");
    static inline const auto m_setRequest = GtkFunction<void (*)(void*, int, int)>("gtk_widget_set_size_request");

    void* m_widget;
    bool m_wasHidden = false;
    bool m_hadRequest = false;
    wxSize m_request{-1, -1};
};
} // namespace

wxSize NativeFittingSize(WxWindowKind kind, wxWindow* control, const wxSize& layerSize)
{
    const CMeasuredOnItsOwn measured(control);
    switch (kind) {
    case WxWindowKind::Label:
        return control->GetLabel().empty() ? wxSize(0, 0) : FittingLabelSize(control, layerSize);
    case WxWindowKind::Button:
    case WxWindowKind::CheckBox:
    case WxWindowKind::RadioButton: {
        if (control->GetLabel().empty())
            return wxSize(0, 0);
        const int width = ToolkitWidthsOf(control).natural;
        return wxSize(width, ToolkitHeightForWidth(control, width));
    }
    case WxWindowKind::GroupBox:
        return control->GetLabel().empty() ? wxSize(0, 0)
                                           : wxSize(ToolkitWidthsOf(control).natural, CaptionHeight(control));
    // With the height it is drawn in (its layer's includes the list).
    case WxWindowKind::ComboBox:
        return wxSize(FittingComboWidth(static_cast<wxComboBox*>(control)), control->GetBestSize().GetHeight());
    default:
        return wxSize(0, 0);
    }
}

wxSize EditFittingSize(wxWindow* edit, HWND hWnd)
{
    if (hWnd->style & ES_MULTILINE)
        return wxSize(0, 0);
    return wxSize(WxEntryWidthFor(edit, ToWx(CEdit::FormTextOf(hWnd))), 0);
}

wxSize NativeControlSize(WxWindowKind kind, wxWindow* control, const wxSize& layerSize, int roomBeside)
{
    switch (kind) {
    case WxWindowKind::ComboBox:
        return wxSize(layerSize.x, control->GetBestSize().GetHeight());
    // GTK draws check boxes and radio buttons no smaller than their text,
    // and a row of tabs no lower than its tabs with a page below them (and
    // complains when asked to). A button grows no further than the control
    // beside it: over it, its text would take that control's clicks.
    case WxWindowKind::CheckBox:
    case WxWindowKind::RadioButton: {
        const wxSize grown = AtLeast(layerSize, control->GetBestSize());
        return wxSize(std::max(layerSize.x, std::min(grown.x, roomBeside)), grown.y);
    }
    case WxWindowKind::Tabs:
        return AtLeast(layerSize, ToolkitMinimumSize(control));
    default:
        return layerSize;
    }
}


HTREEITEM LayerTreeItem(const wxTreeCtrl* tree, const wxTreeItemId& item)
{
    const TreeItemData* data = item.IsOk() ? static_cast<const TreeItemData*>(tree->GetItemData(item)) : nullptr;
    return data ? data->m_item : nullptr;
}
