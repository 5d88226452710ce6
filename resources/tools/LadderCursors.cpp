// Build-time generator of RungStudio's pointer shapes: the select pointer
// and, for every grid tool, one shape where the tool acts and one for
// elsewhere.
//
// Usage: ladder_cursors <output directory>
// Writes one cursor file per shape into <output directory>/ladder_cursors/
// and the resource-script lines (CURSOR) into
// <output directory>/ladder_cursors.rc.
//
// Shapes are 32 x 32 in black and white with a transparent ground. Where a
// tool acts it shows a cross hair (hot spot in its middle) with the tool's
// mark beside it; elsewhere an arrow with a crossed-out circle. The select
// pointer is a plain arrow with a small cell; the relay panel's
// second-function mode an arrow with its mark, and its press pointer over
// keys, terminals and buttons an arrow with a filled round.
#include "PictureScript.h"
#include "rungstudio_edit_ids.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kSize = 32;

enum class Look { Select, Target, Elsewhere, Marked, Press };

struct Shape {
    int id;
    const char* file;
    Look look;
    const char* mark;  // the tool's mark beside the cross hair
};

const Shape kShapes[] = {
    {IDC_LADDER_SELECT, "select.cur", Look::Select, ""},
    {IDC_LADDER_LINK, "link.cur", Look::Target, "|"},
    {IDC_LADDER_NO_LINK, "no_link.cur", Look::Elsewhere, ""},
    {IDC_LADDER_COMMENT, "comment.cur", Look::Target, "Tx"},
    {IDC_LADDER_NO_COMMENT, "no_comment.cur", Look::Elsewhere, ""},
    {IDC_LADDER_COMMENT_EDIT, "comment_edit.cur", Look::Target, "T"},
    {IDC_LADDER_WIRE, "wire.cur", Look::Target, "--"},
    {IDC_LADDER_NO_WIRE, "no_wire.cur", Look::Elsewhere, ""},
    {IDC_LADDER_CONTACT_I, "contact_i.cur", Look::Target, "I"},
    {IDC_LADDER_NO_PLACE, "no_place.cur", Look::Elsewhere, ""},
    {IDC_LADDER_CONTACT_X, "contact_x.cur", Look::Target, "X"},
    {IDC_LADDER_CONTACT_Z, "contact_z.cur", Look::Target, "Z"},
    {IDC_LADDER_CONTACT_Q, "contact_q.cur", Look::Target, "Q"},
    {IDC_LADDER_CONTACT_Y, "contact_y.cur", Look::Target, "Y"},
    {IDC_LADDER_CONTACT_C, "contact_c.cur", Look::Target, "C"},
    {IDC_LADDER_CONTACT_P, "contact_p.cur", Look::Target, "P"},
    {IDC_LADDER_CONTACT_D, "contact_d.cur", Look::Target, "D"},
    {IDC_LADDER_DELETE, "delete.cur", Look::Target, "Del"},
    {IDC_LADDER_NO_DELETE, "no_delete.cur", Look::Elsewhere, ""},
    {IDC_LADDER_CONTACT_L, "contact_l.cur", Look::Target, "L"},
    {IDC_LADDER_CONTACT_G, "contact_g.cur", Look::Target, "G"},
    {IDC_LADDER_CONTACT_H, "contact_h.cur", Look::Target, "H"},
    {IDC_LADDER_CONTACT_S, "contact_s.cur", Look::Target, "S"},
    {IDC_LADDER_CONTACT_M, "contact_m.cur", Look::Target, "M"},
    {IDC_LADDER_CONTACT_A, "contact_a.cur", Look::Target, "A"},
    {IDC_LADDER_COIL, "coil.cur", Look::Target, "()"},
    {IDC_LADDER_NO_COIL, "no_coil.cur", Look::Elsewhere, ""},
    {IDC_LADDER_CONTACT_R, "contact_r.cur", Look::Target, "R"},
    {IDC_LADDER_CONTACT_T, "contact_t.cur", Look::Target, "T"},
    {IDC_LADDER_INSERT_ROW, "insert_row.cur", Look::Target, "+R"},
    {IDC_LADDER_NO_INSERT_ROW, "no_insert_row.cur", Look::Elsewhere, ""},
    {IDC_LADDER_CONTACT_N, "contact_n.cur", Look::Target, "N"},
    {IDC_LADDER_PANEL_SHIFT, "panel_shift.cur", Look::Marked, "2nd"},
    {IDC_LADDER_PANEL_PRESS, "panel_press.cur", Look::Press, ""},
};

// Strokes the current path white and wide, then black and thin, so the
// shape shows on dark and light grounds alike.
void OutlinedStroke(cairo_t* cr, double width)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void DrawArrow(cairo_t* cr)
{
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.5, 16.5);
    cairo_line_to(cr, 4.5, 12.5);
    cairo_line_to(cr, 7.5, 19.5);
    cairo_line_to(cr, 10.5, 18.5);
    cairo_line_to(cr, 7.5, 11.5);
    cairo_line_to(cr, 12.5, 11.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void DrawCrossHair(cairo_t* cr)
{
    cairo_move_to(cr, 15.5, 4);
    cairo_line_to(cr, 15.5, 27);
    cairo_move_to(cr, 4, 15.5);
    cairo_line_to(cr, 27, 15.5);
    OutlinedStroke(cr, 1);
}

void DrawMark(cairo_t* cr, const char* mark)
{
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, mark, &extents);
    const double x = 31 - extents.width - extents.x_bearing;
    cairo_rectangle(cr, x - 2, 19, extents.width + 3, 12);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_move_to(cr, x, 29);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_show_text(cr, mark);
}

void DrawNoSign(cairo_t* cr)
{
    cairo_arc(cr, 22.5, 22.5, 6.5, 0, 6.2832);
    cairo_move_to(cr, 17.9, 17.9);
    cairo_line_to(cr, 27.1, 27.1);
    OutlinedStroke(cr, 1.5);
}

// A finger's tip pressing a key: a filled round under the arrow.
void DrawPressDot(cairo_t* cr)
{
    cairo_arc(cr, 20.5, 20.5, 5, 0, 6.2832);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill_preserve(cr);
    OutlinedStroke(cr, 1);
}

void DrawSelectCell(cairo_t* cr)
{
    cairo_rectangle(cr, 14.5, 18.5, 12, 9);
    OutlinedStroke(cr, 1);
}

cairo_surface_t* Draw(const Shape& shape)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    switch (shape.look) {
    case Look::Select:
        DrawArrow(cr);
        DrawSelectCell(cr);
        break;
    case Look::Target:
        DrawCrossHair(cr);
        DrawMark(cr, shape.mark);
        break;
    case Look::Elsewhere:
        DrawArrow(cr);
        DrawNoSign(cr);
        break;
    case Look::Marked:
        DrawArrow(cr);
        DrawMark(cr, shape.mark);
        break;
    case Look::Press:
        DrawArrow(cr);
        DrawPressDot(cr);
        break;
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

void PutWord(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

// A one-picture cursor file: black and white colour bits, and a mask whose
// set bits leave the ground showing; rows bottom up.
bool WriteCursor(cairo_surface_t* surface, int hotX, int hotY, const std::string& path)
{
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int rowBytes = kSize / 8;
    std::vector<uint8_t> colour(size_t(rowBytes * kSize), 0);
    std::vector<uint8_t> mask(size_t(rowBytes * kSize), 0);
    for (int y = 0; y < kSize; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        const int fileRow = kSize - 1 - y;
        for (int x = 0; x < kSize; ++x) {
            const uint32_t pixel = row[x];
            const bool opaque = (pixel >> 24) >= 128;
            const bool white = ((pixel >> 16) & 0xFF) >= 128;
            const uint8_t bit = uint8_t(0x80 >> (x % 8));
            if (!opaque)
                mask[size_t(fileRow * rowBytes + x / 8)] |= bit;
            else if (white)
                colour[size_t(fileRow * rowBytes + x / 8)] |= bit;
        }
    }
    const uint32_t headerSize = 40;
    const uint32_t pictureSize = headerSize + 8 + uint32_t(colour.size() + mask.size());
    std::vector<uint8_t> bytes;
    PutWord(bytes, 0, 2);
    PutWord(bytes, 2, 2);
    PutWord(bytes, 1, 2);
    bytes.push_back(kSize);
    bytes.push_back(kSize);
    bytes.push_back(2);
    bytes.push_back(0);
    PutWord(bytes, uint32_t(hotX), 2);
    PutWord(bytes, uint32_t(hotY), 2);
    PutWord(bytes, pictureSize, 4);
    PutWord(bytes, 22, 4);
    PutWord(bytes, headerSize, 4);
    PutWord(bytes, kSize, 4);
    PutWord(bytes, 2 * kSize, 4);
    PutWord(bytes, 1, 2);
    PutWord(bytes, 1, 2);
    PutWord(bytes, 0, 4);
    PutWord(bytes, uint32_t(colour.size() + mask.size()), 4);
    PutWord(bytes, 0, 4);
    PutWord(bytes, 0, 4);
    PutWord(bytes, 2, 4);
    PutWord(bytes, 0, 4);
    PutWord(bytes, 0x00000000, 4);
    PutWord(bytes, 0x00FFFFFF, 4);
    bytes.insert(bytes.end(), colour.begin(), colour.end());
    bytes.insert(bytes.end(), mask.begin(), mask.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    const std::filesystem::path folder = *out / "ladder_cursors";
    std::filesystem::create_directories(folder);
    std::string lines;
    for (const Shape& shape : kShapes) {
        const std::string path = (folder / shape.file).string();
        cairo_surface_t* surface = Draw(shape);
        const bool crossHair = shape.look == Look::Target;
        const bool written = WriteCursor(surface, crossHair ? 15 : 0, crossHair ? 15 : 0, path);
        cairo_surface_destroy(surface);
        if (!written) {
            std::fprintf(stderr, "cannot write the ladder cursors\n");
            return 1;
        }
        lines += std::to_string(shape.id) + " CURSOR \"" + path + "\"\n";
    }
    return WriteScript(*out, "ladder_cursors", "RungStudio's pointer shapes.", lines) ? 0 : 1;
}
