// Text: output, measuring and metrics, through pango.
#include "gdi/CDC.h"

#include "gdi/DCImpl.h"
#include "gdi/RectMath.h"

#include "core/ProgramText.h"

#include <algorithm>
#include <cstring>

namespace {

// A pango layout of one text in the context's font, measured in device pixels.
class TextBlock {
public:
    // Keeps a reference to the context's font and does not copy it, so a block must be used up
    // before the font changes. In single paragraph mode line breaks do not start new lines.
    TextBlock(DCImpl& dc, const std::string& utf8, bool singleParagraph)
        : m_font(dc.Font()), m_layout(pango_layout_new(dc.Pango()))
    {
        pango_layout_set_font_description(m_layout, m_font.description);
        pango_layout_set_single_paragraph_mode(m_layout, singleParagraph);
        const int extra = dc.state.charExtra;
        if (m_font.underline || m_font.strikeOut || extra) {
            PangoAttrList* attributes = pango_attr_list_new();
            if (m_font.underline)
                pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (m_font.strikeOut)
                pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
            // Show scales everything horizontally by scaleX, so the spacing is divided by it
            // beforehand: an extra of 2 at scaleX 0.5 is stored as 4 and shown as 2 pixels.
            if (extra)
                pango_attr_list_insert(attributes,
                                       pango_attr_letter_spacing_new(int(extra * PANGO_SCALE / m_font.scaleX)));
            pango_layout_set_attributes(m_layout, attributes);
            // The layout holds its own reference to the list, which in turn owns the attributes
            // inserted into it.
            pango_attr_list_unref(attributes);
        }
        pango_layout_set_text(m_layout, utf8.data(), int(utf8.size()));
    }
    ~TextBlock() { g_object_unref(m_layout); }
    // Each block releases its layout once in the destructor, so a copy would release it a second
    // time.
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    void WrapAt(int width)
    {
        pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD);
        // The wrap width is given in units before scaling: 100 device pixels at scaleX 0.5 allow
        // 200 layout units.
        pango_layout_set_width(m_layout, int(width / m_font.scaleX * PANGO_SCALE));
    }
    void Align(PangoAlignment alignment) { pango_layout_set_alignment(m_layout, alignment); }

    // The text's box: left offset inside the layout, width and height.
    PangoRectangle Box() const
    {
        // These are logical extents, which include the font's line height and spaces, not just the
        // inked part. Only horizontal values are scaled, since Show leaves the vertical scale at
        // 1; adding 0.5 rounds the width to the nearest pixel.
        PangoRectangle logical;
        pango_layout_get_pixel_extents(m_layout, nullptr, &logical);
        logical.x = int(logical.x * m_font.scaleX);
        logical.width = int(logical.width * m_font.scaleX + 0.5);
        return logical;
    }
    int Baseline() const { return pango_layout_get_baseline(m_layout) / PANGO_SCALE; }

    // Draws with the layout's top-left corner at the device point.
    void Show(cairo_t* cr, double x, double y) const
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, m_font.scaleX, 1.0);
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout(cr, m_layout);
        cairo_restore(cr);
    }

private:
    const ResolvedFont& m_font;
    PangoLayout* m_layout;
};

// "&x" shows "x" (a mnemonic mark), "&&" shows "&".
std::string WithoutPrefixes(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // The second ampersand of a pair is skipped so it is not read as a new mark: "&Save &&
            // Exit" becomes "Save & Exit". A lone ampersand at the end is dropped.
            if (i + 1 < text.size() && text[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Turns CR, LF and the CR LF pair each into one newline, or into nothing for a single line:
// "a\r\nb" becomes "a\nb" or "ab".
std::string WithLineBreaks(const std::string& text, bool singleLine)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (!singleLine)
            out += '\n';
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}


} // namespace

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text.c_str(), text.GetLength());
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!text || count < 0)
        return FALSE;
    return TextOutUtf8(x, y, ProgramTextToUtf8(text, count));
}

BOOL CDC::TextOutW(int x, int y, const std::wstring& text)
{
    return TextOutUtf8(x, y, WideTextToUtf8(text));
}

BOOL CDC::TextOutUtf8(int x, int y, const std::string& utf8)
{
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return FALSE;
    DCState& s = m_impl->state;
    const TextBlock block(*m_impl, utf8, true);
    const PangoRectangle box = block.Box();
    const bool updateCurrent = (s.textAlign & TA_UPDATECP) != 0;
    // The position is taken before the current point moves below, so this text still starts at the
    // old one. With TA_UPDATECP the x and y arguments are ignored.
    const POINT at = m_impl->ToDevice(updateCurrent ? s.current : POINT{x, y});

    int left = at.x;
    // The alignment values share bits: TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE
    // that of TA_BOTTOM. The masked value is therefore compared whole; testing the single bit
    // would take centred text for right-aligned.
    switch (s.textAlign & TA_CENTER) {
    case TA_CENTER: left -= box.width / 2; break;
    case TA_RIGHT: left -= box.width; break;
    default: break;
    }
    int top = at.y;
    switch (s.textAlign & TA_BASELINE) {
    case TA_BASELINE: top -= block.Baseline(); break;
    case TA_BOTTOM: top -= box.height; break;
    default: break;
    }
    // Right-aligned text moves the point back by its width and other text moves it forward, so
    // consecutive left-aligned or right-aligned calls join up.
    if (updateCurrent)
        s.current.x += (s.textAlign & TA_CENTER) == TA_RIGHT ? -box.width : box.width;

    if (s.bkMode == OPAQUE)
        m_impl->FillDeviceRect(RECT{left, top, left + box.width, top + box.height}, s.bkColor);
    m_impl->SetSourceColor(s.textColor);
    // Subtracting box.x cancels the box's offset inside the layout, so its left edge falls exactly
    // on left.
    block.Show(m_impl->cr, left - box.x, top);
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return DrawText(text.c_str(), text.GetLength(), rect, format);
}

int CDC::DrawText(const char* text, int count, LPRECT rect, UINT format)
{
    if (!text || !rect || !m_impl->Pango())
        return 0;
    // A negative count means the text ends at its null character.
    if (count < 0)
        count = int(std::strlen(text));
    std::string raw(text, size_t(count));
    // Marks and line breaks are handled on the raw bytes, before the conversion to UTF-8 below.
    if (!(format & DT_NOPREFIX))
        raw = WithoutPrefixes(raw);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    raw = WithLineBreaks(raw, singleLine);

    DCState& s = m_impl->state;
    const RECT area = NormalizedRect(m_impl->ToDevice(*rect));
    const int areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;
    const std::string shown = (format & DT_WINDOWTEXT) ? WindowTextToUtf8(raw.data(), int(raw.size()))
                                                        : ProgramTextToUtf8(raw.data(), int(raw.size()));
    TextBlock block(*m_impl, shown, false);
    // DT_SINGLELINE overrides DT_WORDBREAK. In the same way DT_CENTER wins over DT_RIGHT in the
    // alignment below.
    const bool wrap = (format & DT_WORDBREAK) && !singleLine;
    if (wrap)
        block.WrapAt(areaWidth);
    block.Align((format & DT_CENTER) ? PANGO_ALIGN_CENTER
                : (format & DT_RIGHT) ? PANGO_ALIGN_RIGHT
                                      : PANGO_ALIGN_LEFT);
    const PangoRectangle box = block.Box();

    // Measuring ends here without drawing. Only right and bottom are changed, so the caller's
    // top-left corner stays; when wrapping, the width passed in has already set the line breaks.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + box.width;
        rect->bottom = rect->top + box.height;
        return box.height;
    }

    // Without wrapping pango aligns lines to the widest one; place that block.
    int left = area.left;
    // Wrapped text is already aligned by pango within the area, so box.x holds the shift. For 40
    // pixel text centred in 100, left becomes area.left + 30 either way: wrapped from box.x,
    // unwrapped from (100 - 40) / 2. Show then subtracts box.x again, while the background uses
    // left itself.
    if (!wrap && (format & DT_CENTER))
        left += (areaWidth - box.width) / 2;
    else if (!wrap && (format & DT_RIGHT))
        left += areaWidth - box.width;
    else if (wrap)
        left += box.x;
    int top = area.top;
    if (singleLine && (format & DT_VCENTER))
        top += (areaHeight - box.height) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top += areaHeight - box.height;

    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return 0;
    cairo_t* cr = m_impl->cr;
    // The clip is set before the background is filled, so it limits both the background and the
    // text.
    if (!(format & DT_NOCLIP)) {
        cairo_rectangle(cr, area.left, area.top, areaWidth, areaHeight);
        cairo_clip(cr);
    }
    if (s.bkMode == OPAQUE)
        m_impl->FillDeviceRect(RECT{left, top, left + box.width, top + box.height}, s.bkColor);
    m_impl->SetSourceColor(s.textColor);
    block.Show(cr, left - box.x, top);
    return box.height;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text.c_str(), text.GetLength());
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    if (!text || count < 0 || !m_impl->Pango())
        return CSize(0, 0);
    // Built the same way as in TextOutUtf8, so the measured size matches what that function draws.
    const TextBlock block(*m_impl, ProgramTextToUtf8(text, count), true);
    const PangoRectangle box = block.Box();
    return CSize(box.width, box.height);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics || !m_impl->Pango())
        return FALSE;
    *metrics = m_impl->Font().metrics;
    return TRUE;
}
