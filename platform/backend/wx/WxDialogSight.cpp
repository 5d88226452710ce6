/*
 * Records how a dialog's native windows are laid out and how much room their text needs, so that a
 * caller can compare the two. WxSeeDialog finds the dialog's native window, then goes through the
 * layer's children and adds one entry for each that has a native window too. ShowsText decides
 * whether an entry is measured at all; NeededRoom and, for group boxes, CaptionOf then do the
 * measuring. GTK functions are looked up by name, and where one is not found the measure that
 * depends on it is skipped or falls back to a neutral value.
 */
#include "backend/wx/WxDialogSight.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxEntryRoom.h"
#include "backend/wx/WxGtkFunction.h"

#include "ui/CWnd.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace {
wxTextCtrl* OneLineEdit(wxWindow* window)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(window);
    return edit && !edit->IsMultiLine() ? edit : nullptr;
}

BOOL ShowsText(wxWindow* window)
{
    if (wxTextCtrl* edit = OneLineEdit(window))
        return !edit->GetValue().empty();
    // A combo box counts by its choices, not its current value: with items but nothing chosen it
    // is still measured.
    if (dynamic_cast<wxComboBox*>(window))
        return static_cast<wxComboBox*>(window)->GetCount() > 0;
    const BOOL textual = dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window)
        || dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window)
        || dynamic_cast<wxStaticBox*>(window);
    return textual && !window->GetLabel().empty();
}

// How much wider a combo box's entry must be to show its text whole: the
// text and the entry's padding and frame beside the entry's drawn width.
int ComboShortfall(wxComboBox* combo)
{
    using BinChild = void* (*)(void* bin);
    using AllocatedWidth = int (*)(void* widget);
    const auto binChild = GtkFunction<BinChild>("gtk_bin_get_child");
    const auto allocatedWidth = GtkFunction<AllocatedWidth>("gtk_widget_get_allocated_width");
    void* entry = binChild && combo->GetHandle() ? binChild(combo->GetHandle()) : nullptr;
    if (!entry || !allocatedWidth)
        return 0;
    const int kEntryPaddingAndFrame = 8;
    // Negative when there is room to spare: a 90 pixel text in an 80 pixel entry gives 90 + 8 - 80
    // = 18, a 40 pixel text gives -32.
    return combo->GetTextExtent(combo->GetValue()).x + kEntryPaddingAndFrame - allocatedWidth(entry);
}

// GTK's least width for the widget, and its least height at a width; a
// combo box's, the width its entry needs for its text; a one-line edit's,
// the width that shows its value whole (its height is its own).
void NeededRoom(wxWindow* window, int width, WxControlSight& sight)
{
    using PreferredWidth = void (*)(void* widget, int* minimum, int* natural);
    using HeightForWidth = void (*)(void* widget, int width, int* minimum, int* natural);
    const auto preferredWidth = GtkFunction<PreferredWidth>("gtk_widget_get_preferred_width");
    const auto heightForWidth = GtkFunction<HeightForWidth>("gtk_widget_get_preferred_height_for_width");
    if (!preferredWidth || !heightForWidth || !window->GetHandle())
        return;
    // An edit leaves here without a needed height being set; only edits get a padding.
    if (wxTextCtrl* edit = OneLineEdit(window)) {
        sight.neededWidth = WxEntryWidthFor(edit, edit->GetValue());
        sight.padding = WxEntryPadding(edit);
        return;
    }
    int natural = 0;
    preferredWidth(window->GetHandle(), &sight.neededWidth, &natural);
    // Replaces GTK's own minimum: a combo box 120 wide and 18 short needs 138, one with 32 to
    // spare needs 88.
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
        sight.neededWidth = width + ComboShortfall(combo);
    // Asked at the width the control has now, since a wrapped label needs more height the narrower
    // it is.
    heightForWidth(window->GetHandle(), width, &sight.neededHeight, &natural);
}
// Where a group box's caption is drawn over its top edge: the frame's
// label, in the group box's own coordinates.
CRect CaptionOf(wxWindow* window)
{
    struct Allocation {
        int x, y, width, height;
    };
    using LabelWidget = void* (*)(void* frame);
    using GetAllocation = void (*)(void* widget, Allocation* allocation);
    static const auto labelWidget = GtkFunction<LabelWidget>("gtk_frame_get_label_widget");
    static const auto getAllocation = GtkFunction<GetAllocation>("gtk_widget_get_allocation");
    void* label = labelWidget && getAllocation && window->GetHandle() ? labelWidget(window->GetHandle()) : nullptr;
    if (!label)
        return CRect();
    Allocation frame{}, caption{};
    getAllocation(window->GetHandle(), &frame);
    getAllocation(label, &caption);
    // Subtracting the frame's corner leaves the caption's offset: a frame at (10, 40) with its
    // caption at (18, 40) gives left 8, top 0.
    const int left = caption.x - frame.x, top = caption.y - frame.y;
    return CRect(left, top, left + caption.width, top + caption.height);
}
} // namespace

BOOL WxSeeDialog(CWnd* dialog, WxDialogSight& sight)
{
    CWxBackend* backend = CWxBackend::Get();
    // A missing backend, dialog, handle or native window ends in FALSE before the caller's sight
    // is touched.
    wxWindow* native = backend && dialog && dialog->m_hWnd ? backend->FindWindow(dialog->m_hWnd) : nullptr;
    if (!native)
        return FALSE;
    // The dialog is in screen coordinates, while the controls' rectangles below are relative to
    // their parent window.
    const wxRect window = native->GetScreenRect();
    sight.window = CRect(window.x, window.y, window.x + window.width, window.y + window.height);
    const wxSize client = native->GetClientSize();
    sight.client = CSize(client.x, client.y);
    sight.controls.clear();
    for (CWnd* control : dialog->GetChildren()) {
        // Children without a native window are skipped, so entries must be matched by their
        // control, not by child index.
        wxWindow* window = backend->FindWindow(control->m_hWnd);
        if (!window)
            continue;
        WxControlSight seen;
        seen.control = control;
        const wxRect rect = window->GetRect();
        seen.rect = CRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
        seen.shown = window->IsShown();
        seen.hasText = ShowsText(window);
        if (seen.hasText)
            NeededRoom(window, rect.width, seen);
        if (seen.hasText && dynamic_cast<wxStaticBox*>(window))
            seen.caption = CaptionOf(window);
        sight.controls.push_back(seen);
    }
    return TRUE;
}
