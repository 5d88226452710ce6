// Draws the two pictures of the PWM dialog: the pulse of one channel of the
// eight-channel table, and the single pulse pair, each with its period T
// and pulse time t marked, and writes them as BMP files with a resource
// script that names them.
#include "PictureScript.h"
#include "fbd_block_dialog_ids.h"

#include <cairo.h>

namespace {
// The dialog's picture area is 280 x 62 dialog units; the pictures fill
// its top-left part at the default dialog font.
const int kWidth = 416;
const int kHeight = 92;
const double kLow = 62;
const double kHigh = 30;

void Text(cairo_t* cr, double x, double y, const char* text, double size = 12)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, x - extents.width / 2, y);
    cairo_show_text(cr, text);
}

// A dimension line between x0 and x1 with arrow heads and its letter.
void Dimension(cairo_t* cr, double x0, double x1, double y, const char* letter)
{
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_stroke(cr);
    for (const double x : {x0, x1}) {
        const double d = x == x0 ? 5 : -5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + d, y - 3);
        cairo_line_to(cr, x + d, y + 3);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    Text(cr, (x0 + x1) / 2, y - 4, letter);
}

// Pulses of width `pulse` every `period` pixels from x = left.
void Pulses(cairo_t* cr, double left, double period, double pulse, int count)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, left - 20, kLow);
    for (int i = 0; i < count; ++i) {
        const double x = left + i * period;
        cairo_line_to(cr, x, kLow);
        cairo_line_to(cr, x, kHigh);
        cairo_line_to(cr, x + pulse, kHigh);
        cairo_line_to(cr, x + pulse, kLow);
    }
    cairo_line_to(cr, left + count * period, kLow);
    cairo_stroke(cr);
}

void Channels(cairo_t* cr)
{
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 8; ++i) {
        const double x = 268 + i * 18;
        cairo_rectangle(cr, x, 34, 15, 15);
        cairo_set_source_rgb(cr, i == 0 ? 0.75 : 0.95, i == 0 ? 0.85 : 0.95, i == 0 ? 1.0 : 0.95);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_stroke(cr);
        char number[2] = {char('1' + i), 0};
        Text(cr, x + 7.5, 46, number, 10);
    }
    Text(cr, 338, 66, "T and t for each of 8 channels", 10);
}

cairo_surface_t* DrawPicture(bool table)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double left = 40, period = 100, pulse = 38;
    Pulses(cr, left, period, pulse, table ? 2 : 3);
    Dimension(cr, left, left + pulse, 22, "t(ms)");
    Dimension(cr, left, left + period, 80, "T(ms)");
    if (table)
        Channels(cr);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, kWidth - 1, kHeight - 1);
    cairo_stroke(cr);
    cairo_destroy(cr);
    return surface;
}
} // namespace

int main(int argc, char** argv)
{
    return GeneratePictures(argc, argv, "fbd_pwm_pictures", "the PWM dialog's pictures.", "PWM pictures",
                            {{IDB_PWM_TABLE, "table.bmp", [] { return DrawPicture(true); }},
                             {IDB_PWM_PAIR, "pair.bmp", [] { return DrawPicture(false); }}});
}
