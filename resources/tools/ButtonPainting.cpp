/*
 * Paints small reusable pieces of button pictures onto a cairo context that the caller owns. Line
 * only extends the current path, while Stroke and FillAndStroke paint that path and use it up, so
 * a shape is always built first and painted after. The larger pieces build their outlines and hand
 * them to these two, then set their own colours as they go. Nothing here saves or restores the
 * context, so the source colour and line width stay changed after a call.
 */
#include "ButtonPainting.h"
#include "ToolbarStrip.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

namespace buttonpainting {

namespace {
const int kSize = toolbarstrip::kButtonSize;
const Colour kCase{0.86, 0.85, 0.8};
const Colour kLcdGreen{0.55, 0.8, 0.45};
const Colour kKeyGrey{0.35, 0.35, 0.38};
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

void Stroke(cairo_t* cr, double width, Colour colour)
{
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillAndStroke(cairo_t* cr, Colour fill)
{
    // Filling must keep the path, because the outline that follows strokes the same one. The
    // stroke comes second so that its inner half lies over the fill.
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill_preserve(cr);
    Stroke(cr);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double points, Colour colour)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Condensed Bold");
    // An absolute size is in drawing units, not in points that depend on a screen resolution.
    pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // Shrink a text that would not fit the picture.
    if (width > kSize - 2) {
        // Scales the size by the room over the measured width: with 22 pixels of room, a text 44
        // wide is set at half its size. The layout must then be measured again, or the centring
        // would use the old width.
        pango_font_description_set_absolute_size(font, points * (kSize - 2) / width * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_get_pixel_size(layout, &width, &height);
    }
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_move_to(cr, cx - width / 2.0, cy - height / 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

void Page(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w - 5, y);
    cairo_line_to(cr, x + w, y + 5);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    FillAndStroke(cr, kWhite);
}

void Magnifier(cairo_t* cr, double cx, double cy, double radius)
{
    // Without a new sub-path the arc would be joined by a line to any current point left from
    // earlier drawing.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    FillAndStroke(cr, kWhite);
    // The rim lies at about 0.71 of the radius along the diagonal, so 0.75 starts the handle just
    // at its edge.
    const double rim = radius * 0.75;
    cairo_move_to(cr, cx + rim, cy + rim);
    cairo_line_to(cr, cx + rim + 5.5, cy + rim + 5.5);
    Stroke(cr, 2.5);
}

void RelayFront(cairo_t* cr, double x, double y, double w, double h, int keyRows)
{
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    FillAndStroke(cr, kCase);
    // Smaller cases get a closer row of keys.
    const double keyPitch = h >= 18 ? 4 : 3;
    // The keys take their height from the LCD window. With h = 20 and two rows the pitch is 4, so
    // the keys get 8 pixels and the window 20 - 5 - 8 = 7; without rows it gets 15.
    const double keysHeight = keyRows * keyPitch;
    cairo_rectangle(cr, x + 2.5, y + 2.5, w - 5, h - 5 - keysHeight);
    FillAndStroke(cr, kLcdGreen);
    const double columnPitch = (w - 5) / 4;
    for (int row = 0; row < keyRows; ++row) {
        for (int column = 0; column < 4; ++column) {
            cairo_rectangle(cr, x + 3 + column * columnPitch, y + h - 2 - keysHeight + row * keyPitch + 1,
                            columnPitch - 1, keyPitch - 1.5);
            cairo_set_source_rgb(cr, kKeyGrey.r, kKeyGrey.g, kKeyGrey.b);
            cairo_fill(cr);
        }
    }
}

void OperandTag(cairo_t* cr, const char* name, Box box, bool pinOnRight, double pin, double points)
{
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    FillAndStroke(cr, kWhite);
    // The pin is drawn from left to right on either side. For a box at x = 4, 12 wide with a pin
    // of 4, it runs from 16 to 20 on the right or from 0 to 4 on the left.
    const double pinFrom = pinOnRight ? box.x + box.w : box.x - pin;
    const double pinY = box.y + std::round(box.h / 2);
    cairo_move_to(cr, pinFrom, pinY);
    cairo_line_to(cr, pinFrom + pin, pinY);
    Stroke(cr, 1.5);
    Text(cr, name, box.x + box.w / 2, box.y + box.h / 2, points);
}

void VerticalArrow(cairo_t* cr, double x, double fromY, double toY, Colour colour)
{
    const double direction = toY > fromY ? 1 : -1;
    // The head takes the last 6 pixels before toY, so the arrow should be longer than that. From 4
    // to 20 the head starts at 14; from 20 to 4 it starts at 10.
    const double headStart = toY - direction * 6;
    cairo_move_to(cr, x - 2, fromY);
    cairo_line_to(cr, x + 2, fromY);
    cairo_line_to(cr, x + 2, headStart);
    cairo_line_to(cr, x + 5.5, headStart);
    cairo_line_to(cr, x, toY);
    cairo_line_to(cr, x - 5.5, headStart);
    cairo_line_to(cr, x - 2, headStart);
    cairo_close_path(cr);
    FillAndStroke(cr, colour);
}

} // namespace buttonpainting
