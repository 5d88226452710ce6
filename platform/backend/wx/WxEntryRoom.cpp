/*
 * Asks GTK itself for the sizes, through functions found by name at run time. WxEntryWidthFor adds
 * up the measured text, the style's padding and frame and the caret's room, while WxEntryPadding
 * halves the same padding and frame sum. Both give 0 for a null entry or one with no native
 * widget.
 */
#include "backend/wx/WxEntryRoom.h"
#include "backend/wx/WxGtkFunction.h"

#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>

namespace {
// GTK's GtkBorder.
struct GtkSides {
    // GTK fills this through a pointer, so the field order and 16-bit size must match its own
    // struct.
    int16_t left, right, top, bottom;
};

// The caret drawn after the last character, and a pixel on either side.
const int kCaretRoom = 2;

int TextWidth(void* widget, const wxString& text)
{
    using CreateLayout = void* (*)(void* widget, const char* text);
    using PixelSize = void (*)(void* layout, int* width, int* height);
    using Unref = void (*)(void* object);
    static const auto createLayout = GtkFunction<CreateLayout>("gtk_widget_create_pango_layout");
    static const auto pixelSize = GtkFunction<PixelSize>("pango_layout_get_pixel_size");
    static const auto unref = GtkFunction<Unref>("g_object_unref");
    if (!createLayout || !pixelSize || !unref)
        return 0;
    void* layout = createLayout(widget, text.utf8_str());
    int width = 0, height = 0;
    pixelSize(layout, &width, &height);
    // The new layout belongs to the caller, so each call must release it.
    unref(layout);
    return width;
}

int PaddingAndFrame(void* widget)
{
    using StyleContext = void* (*)(void* widget);
    using State = int (*)(void* context);
    using Sides = void (*)(void* context, int state, GtkSides* sides);
    static const auto styleContext = GtkFunction<StyleContext>("gtk_widget_get_style_context");
    static const auto state = GtkFunction<State>("gtk_style_context_get_state");
    static const auto padding = GtkFunction<Sides>("gtk_style_context_get_padding");
    static const auto border = GtkFunction<Sides>("gtk_style_context_get_border");
    void* context = styleContext ? styleContext(widget) : nullptr;
    if (!context || !state || !padding || !border)
        return 0;
    GtkSides inner{}, frame{};
    // A style can differ by widget state, so both are read for the present one.
    padding(context, state(context), &inner);
    border(context, state(context), &frame);
    return inner.left + inner.right + frame.left + frame.right;
}
} // namespace

int WxEntryWidthFor(wxWindow* entry, const wxString& text)
{
    void* widget = entry ? entry->GetHandle() : nullptr;
    if (!widget || text.empty())
        return 0;
    // A text 50 pixels wide with 18 of padding and frame needs 50 + 18 + 2 = 70.
    return TextWidth(widget, text) + PaddingAndFrame(widget) + kCaretRoom;
}

int WxEntryPadding(wxWindow* entry)
{
    void* widget = entry ? entry->GetHandle() : nullptr;
    // Takes both sides as equal and drops an odd pixel: 18 gives 9, 17 gives 8.
    return widget ? PaddingAndFrame(widget) / 2 : 0;
}
