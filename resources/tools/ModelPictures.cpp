// Draws the relay picture of the Select Model dialog at two sizes (for
// screens of 96 dpi and for larger ones) and writes them as BMP files with a
// resource script that names them.
#include "PictureScript.h"
#include "fbd_document_ids.h"

#include <cairo.h>

namespace {
// The drawing's own size; the pictures are 160 pixels wide for screens of
// 96 dpi and 200 for larger ones (120 dpi).
const double kWidth = 192;
const double kHeight = 182;
const double kSmallScale = 160.0 / kWidth;
const double kLargeScale = 200.0 / kWidth;

void Box(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b)
{
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Terminals(cairo_t* cr, double y)
{
    for (int i = 0; i < 10; ++i) {
        Box(cr, 30 + i * 13.5, y, 10, 10, 0.55, 0.55, 0.55);
        cairo_arc(cr, 35 + i * 13.5, y + 5, 3, 0, 6.2832);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_fill(cr);
    }
}

void Keys(cairo_t* cr)
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            Box(cr, 44 + column * 27, 118 + row * 17, 20, 11, 0.3, 0.3, 0.35);
}

void Display(cairo_t* cr)
{
    Box(cr, 44, 62, 101, 44, 0.62, 0.78, 0.52);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.1);
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    const char* lines[] = {"TR  RUN", "I 123456", "Q 1234"};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 50, 76 + i * 12);
        cairo_show_text(cr, lines[i]);
    }
}

cairo_surface_t* DrawPicture(double scale)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kWidth * scale), int(kHeight * scale));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Box(cr, 20, 12, 152, 158, 0.86, 0.87, 0.84);   // housing
    Terminals(cr, 20);
    Terminals(cr, 150);
    Display(cr);
    Keys(cr);
    cairo_destroy(cr);
    return surface;
}
} // namespace

int main(int argc, char** argv)
{
    return GeneratePictures(argc, argv, "fbd_model_pictures", "the Select Model pictures.", "model pictures",
                            {{IDB_MODEL_PICTURE_SMALL, "small.bmp", [] { return DrawPicture(kSmallScale); }},
                             {IDB_MODEL_PICTURE_LARGE, "large.bmp", [] { return DrawPicture(kLargeScale); }}});
}
