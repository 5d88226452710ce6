// Build-time generator of SuiteLauncher's pictures.
//
// Usage: launcher_pictures <output directory>
// Writes into <output directory>:
// - launcher/toolbar.bmp and launcher/icon.ico with the resource-script lines
//   naming them (toolbar and icon 128) in launcher_pictures.rc, for the
//   resource library;
// - launcher_picture.cpp: the window's picture 138 (338 x 184, 24 bits) as a
//   packed bitmap that the program carries in itself.
//
// The picture: a dark blue ground with four tiles; the upper row dark green
// (new programs), the lower row yellow (opening programs); ladder programs on
// the left with a contact and a coil, function block programs on the right
// with an AND gate; the version in the top right corner.
#include "PictureScript.h"
#include "launcher_ids.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kPictureWidth = 338;
const int kPictureHeight = 184;
const int kToolbarImageWidth = 20;
const int kToolbarImageHeight = 22;
const int kIconSize = 32;
// Size of a BMP file's own header before the packed bitmap.
const std::streamoff kBmpFileHeader = 14;

struct Rgb {
    double r, g, b;
};

const Rgb kGround{0.07, 0.13, 0.38};
const Rgb kNewTile{0.05, 0.36, 0.16};
const Rgb kOpenTile{0.93, 0.77, 0.13};
const Rgb kWhite{1, 1, 1};
const Rgb kInk{0.08, 0.08, 0.08};

void SetColor(cairo_t* cr, const Rgb& color)
{
    cairo_set_source_rgb(cr, color.r, color.g, color.b);
}

void Text(cairo_t* cr, double x, double y, double size, const char* text, const Rgb& color)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColor(cr, color);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// A normally open contact and a coil on one rung, `width` wide from (x, y).
void ContactAndCoil(cairo_t* cr, double x, double y, double width, const Rgb& color)
{
    const double unit = width / 10;
    cairo_set_line_width(cr, width / 40);
    SetColor(cr, color);
    Line(cr, x, y, x + 3 * unit, y);
    Line(cr, x + 3 * unit, y - 1.5 * unit, x + 3 * unit, y + 1.5 * unit);
    Line(cr, x + 4.2 * unit, y - 1.5 * unit, x + 4.2 * unit, y + 1.5 * unit);
    Line(cr, x + 4.2 * unit, y, x + 6.4 * unit, y);
    cairo_stroke(cr);
    cairo_arc(cr, x + 7.6 * unit, y, 1.5 * unit, 2.2, 4.1);
    cairo_stroke(cr);
    cairo_arc(cr, x + 6.6 * unit, y, 1.5 * unit, -0.95, 0.95);
    cairo_stroke(cr);
    Line(cr, x + 8.3 * unit, y, x + 10 * unit, y);
    cairo_stroke(cr);
}

// An AND gate: a box with '&', two inputs and one output, `width` wide.
void AndGate(cairo_t* cr, double x, double y, double width, const Rgb& color)
{
    const double unit = width / 10;
    cairo_set_line_width(cr, width / 40);
    SetColor(cr, color);
    cairo_rectangle(cr, x + 2 * unit, y - 3 * unit, 5.5 * unit, 6 * unit);
    Line(cr, x, y - 1.5 * unit, x + 2 * unit, y - 1.5 * unit);
    Line(cr, x, y + 1.5 * unit, x + 2 * unit, y + 1.5 * unit);
    Line(cr, x + 7.5 * unit, y, x + 10 * unit, y);
    cairo_stroke(cr);
    Text(cr, x + 3.4 * unit, y + 1.6 * unit, 4.4 * unit, "&", color);
}

struct Tile {
    int left, top, right, bottom;
    const Rgb* fill;
    const char* firstLine;
    const char* secondLine;
    bool ladder;
};

void DrawTile(cairo_t* cr, const Tile& tile)
{
    const Rgb& ink = tile.fill == &kOpenTile ? kInk : kWhite;
    SetColor(cr, *tile.fill);
    cairo_rectangle(cr, tile.left, tile.top, tile.right - tile.left, tile.bottom - tile.top);
    cairo_fill(cr);
    const double symbolX = tile.left + 8;
    const double middle = (tile.top + tile.bottom) / 2.0;
    if (tile.ladder)
        ContactAndCoil(cr, symbolX, middle, 40, ink);
    else
        AndGate(cr, symbolX, middle, 40, ink);
    Text(cr, tile.left + 54, middle - 4, 11, tile.firstLine, ink);
    Text(cr, tile.left + 54, middle + 11, 11, tile.secondLine, ink);
}

void DrawPicture(cairo_t* cr)
{
    SetColor(cr, kGround);
    cairo_paint(cr);
    const Tile tiles[] = {
        {33, 37, 161, 95, &kNewTile, "New", "Ladder", true},
        {181, 37, 309, 95, &kNewTile, "New", "FBD", false},
        {33, 107, 161, 165, &kOpenTile, "Open", "Ladder", true},
        {181, 107, 309, 165, &kOpenTile, "Open", "FBD", false},
    };
    for (const Tile& tile : tiles)
        DrawTile(cr, tile);
    Text(cr, 33, 24, 13, "QM5 Client", kWhite);
    Text(cr, 282, 16, 10, "V0.1", kWhite);
}

// A closed outline through the points, filled and drawn in ink.
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, const Rgb& fill)
{
    cairo_new_path(cr);
    for (const auto& [x, y] : points)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_stroke(cr);
}

// An opened folder: its back, then its front flap.
void DrawFolder(cairo_t* cr)
{
    cairo_set_line_width(cr, 1);
    Polygon(cr, {{2.5, 6.5}, {7.5, 6.5}, {9.5, 8.5}, {15.5, 8.5}, {15.5, 17.5}, {2.5, 17.5}}, {0.95, 0.85, 0.4});
    Polygon(cr, {{4.5, 11.5}, {18.5, 11.5}, {15.5, 17.5}, {2.5, 17.5}}, {1.0, 0.93, 0.6});
}

// The toolbar's images in button order: new ladder, new FBD, open, About.
void DrawToolbar(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 192 / 255.0, 192 / 255.0, 192 / 255.0);
    cairo_paint(cr);
    ContactAndCoil(cr, 1, 11, 18, kInk);
    AndGate(cr, kToolbarImageWidth + 1, 11, 18, kInk);
    cairo_save(cr);
    cairo_translate(cr, 2 * kToolbarImageWidth, 0);
    DrawFolder(cr);
    cairo_restore(cr);
    Text(cr, 3 * kToolbarImageWidth + 5, 17, 16, "?", {0.0, 0.0, 0.6});
}

void DrawIcon(cairo_t* cr)
{
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    SetColor(cr, kGround);
    cairo_rectangle(cr, 1, 1, 30, 30);
    cairo_fill(cr);
    SetColor(cr, kNewTile);
    cairo_rectangle(cr, 4, 4, 24, 11);
    cairo_fill(cr);
    SetColor(cr, kOpenTile);
    cairo_rectangle(cr, 4, 17, 24, 11);
    cairo_fill(cr);
}

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// One 32 x 32 image of 32 bits a pixel with an empty mask.
bool WriteIcon(cairo_surface_t* surface, const std::string& path)
{
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const uint32_t maskBytes = kIconSize * 4;
    const uint32_t imageBytes = 40 + kIconSize * kIconSize * 4 + maskBytes;
    std::vector<uint8_t> out;
    PutLE(out, 0, 2);
    PutLE(out, 1, 2);  // an icon
    PutLE(out, 1, 2);  // one image
    out.push_back(kIconSize);
    out.push_back(kIconSize);
    out.push_back(0);
    out.push_back(0);
    PutLE(out, 1, 2);
    PutLE(out, 32, 2);
    PutLE(out, imageBytes, 4);
    PutLE(out, 6 + 16, 4);
    PutLE(out, 40, 4);
    PutLE(out, kIconSize, 4);
    PutLE(out, kIconSize * 2, 4);  // the image and its mask
    PutLE(out, 1, 2);
    PutLE(out, 32, 2);
    for (int i = 0; i < 6; ++i)
        PutLE(out, 0, 4);
    for (int y = kIconSize - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < kIconSize; ++x)
            PutLE(out, row[x], 4);
    }
    out.insert(out.end(), maskBytes, 0);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

cairo_surface_t* Draw(cairo_format_t format, int width, int height, void (*draw)(cairo_t*))
{
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

bool WriteBitmap(int width, int height, void (*draw)(cairo_t*), const std::string& path)
{
    return WritePicture(Draw(CAIRO_FORMAT_RGB24, width, height, draw), path);
}

// The picture as a C++ array of the packed bitmap (the BMP file without its
// file header), the form the program loads it from.
bool WritePictureSource(const std::filesystem::path& bmp, const std::filesystem::path& source)
{
    std::ifstream in(bmp, std::ios::binary);
    in.seekg(kBmpFileHeader);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream out(source.string() + ".tmp");
    out << "// Generated at build time: the launcher's picture. Do not edit.\n"
        << "#include <cstddef>\n\n"
        << "extern const unsigned char kLauncherPicture[];\n"
        << "extern const std::size_t kLauncherPictureSize;\n\n"
        << "const unsigned char kLauncherPicture[] = {";
    for (size_t i = 0; i < bytes.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : " ") << unsigned(bytes[i]) << ",";
    out << "\n};\nconst std::size_t kLauncherPictureSize = sizeof(kLauncherPicture);\n";
    out.close();
    if (!out || bytes.empty())
        return false;
    std::filesystem::rename(source.string() + ".tmp", source);
    return true;
}

// The toolbar (its buttons and their pictures) and the icon.
std::string ScriptLines(const std::string& toolbar, const std::string& icon)
{
    std::ostringstream lines;
    lines << IDR_LAUNCHER_FRAME << " TOOLBAR " << kToolbarImageWidth << ", " << kToolbarImageHeight << "\nBEGIN\n"
          << "    BUTTON " << ID_NEW_LADDER << "\n    BUTTON " << ID_NEW_FBD << "\n    BUTTON 57601\n"
          << "    SEPARATOR\n    BUTTON 57664\nEND\n"
          << BitmapLine(IDR_LAUNCHER_FRAME, toolbar) << IDR_LAUNCHER_FRAME << " ICON \"" << icon << "\"\n";
    return lines.str();
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    const std::filesystem::path pictures = *out / "launcher";
    std::filesystem::create_directories(pictures);
    const std::string toolbar = (pictures / "toolbar.bmp").string();
    const std::string icon = (pictures / "icon.ico").string();
    const std::filesystem::path picture = pictures / "picture.bmp";
    cairo_surface_t* iconSurface = Draw(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize, DrawIcon);
    const bool iconWritten = WriteIcon(iconSurface, icon);
    cairo_surface_destroy(iconSurface);
    if (!iconWritten || !WriteBitmap(4 * kToolbarImageWidth, kToolbarImageHeight, DrawToolbar, toolbar)
        || !WriteBitmap(kPictureWidth, kPictureHeight, DrawPicture, picture.string())) {
        std::fprintf(stderr, "cannot write the launcher's pictures\n");
        return 1;
    }
    if (!WriteScript(*out, "launcher_pictures", "SuiteLauncher's toolbar and icon.", ScriptLines(toolbar, icon)))
        return 1;
    // Written last, so the program's source is never older than the script.
    if (!WritePictureSource(picture, *out / "launcher_picture.cpp")) {
        std::fprintf(stderr, "cannot write the launcher's picture source\n");
        return 1;
    }
    return 0;
}
