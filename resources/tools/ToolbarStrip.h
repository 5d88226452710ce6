#pragma once
// What the build-time toolbar generators share: the picture strip of a
// toolbar, drawn button by button on the toolbar grey, and its resource-
// script lines (TOOLBAR and BITMAP). A toolbar is {id, buttons}; a button
// has an id, 0 for a separator.
#include "PictureScript.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace toolbarstrip {

const int kButtonSize = 24;

// A button of a toolbar, drawn in the generator's own looks.
template <class Look> struct Button {
    int id;            // 0: separator
    Look look;
    const char* text;  // a label or a kind written on the button
};

template <class Look> struct Toolbar {
    int id;
    std::vector<Button<Look>> buttons;
};

template <class Toolbar, class Draw>
bool WriteStrip(const Toolbar& toolbar, const std::string& path, Draw draw)
{
    int images = 0;
    for (const auto& button : toolbar.buttons)
        images += button.id != 0;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kButtonSize * images, kButtonSize);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 192 / 255.0, 192 / 255.0, 192 / 255.0);
    cairo_paint(cr);
    int index = 0;
    for (const auto& button : toolbar.buttons) {
        if (button.id == 0)
            continue;
        cairo_save(cr);
        cairo_translate(cr, kButtonSize * index++, 0);
        cairo_rectangle(cr, 0, 0, kButtonSize, kButtonSize);
        cairo_clip(cr);
        draw(cr, button);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return WritePicture(surface, path);
}

template <class Toolbar>
void WriteScript(std::ostream& rc, const Toolbar& toolbar, const std::string& bitmap)
{
    rc << toolbar.id << " TOOLBAR " << kButtonSize << ", " << kButtonSize << "\nBEGIN\n";
    for (const auto& button : toolbar.buttons) {
        if (button.id == 0)
            rc << "    SEPARATOR\n";
        else
            rc << "    BUTTON " << button.id << "\n";
    }
    rc << "END\n" << BitmapLine(toolbar.id, bitmap) << "\n";
}

// The generator's whole run: `<tool> <output directory>` writes one BMP per
// toolbar into <output directory>/<name>/ and the script into
// <output directory>/<name>.rc (whole, or not at all). Returns the exit code.
template <class Toolbar, class Draw>
int GenerateToolbars(int argc, char** argv, const char* name, const char* whose,
                     const std::vector<Toolbar>& toolbars, Draw draw)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    const std::filesystem::path pictures = *out / name;
    std::filesystem::create_directories(pictures);
    std::ostringstream lines;
    for (const Toolbar& toolbar : toolbars) {
        const std::string bitmap = (pictures / (std::to_string(toolbar.id) + ".bmp")).string();
        if (!WriteStrip(toolbar, bitmap, draw)) {
            std::fprintf(stderr, "cannot write %s\n", bitmap.c_str());
            return 1;
        }
        WriteScript(lines, toolbar, bitmap);
    }
    return ::WriteScript(*out, name, std::string(whose) + " toolbars.", lines.str()) ? 0 : 1;
}

} // namespace toolbarstrip
