#pragma once
// What the build-time toolbar generators share: the picture strip of a
// toolbar, drawn button by button on the toolbar grey, and its resource-
// script lines (TOOLBAR and BITMAP). A toolbar is {id, buttons}; a button
// has an id, 0 for a separator.
#include "BmpFile.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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
    cairo_surface_flush(surface);
    const bool written = WriteBmp24(surface, path);
    cairo_surface_destroy(surface);
    return written;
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
    rc << "END\n" << toolbar.id << " BITMAP \"" << bitmap << "\"\n\n";
}

// The generator's whole run: `<tool> <output directory>` writes one BMP per
// toolbar into <output directory>/<name>/ and the script into
// <output directory>/<name>.rc (whole, or not at all). Returns the exit code.
template <class Toolbar, class Draw>
int GenerateToolbars(int argc, char** argv, const char* name, const char* whose,
                     const std::vector<Toolbar>& toolbars, Draw draw)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    const std::filesystem::path pictures = out / name;
    std::filesystem::create_directories(pictures);
    const std::filesystem::path script = out / (std::string(name) + ".rc");
    const std::filesystem::path partial = out / (std::string(name) + ".rc.tmp");
    std::ofstream rc(partial);
    rc << "/* Generated at build time: " << whose << " toolbars. Do not edit. */\n";
    for (const Toolbar& toolbar : toolbars) {
        const std::string bitmap = (pictures / (std::to_string(toolbar.id) + ".bmp")).string();
        if (!WriteStrip(toolbar, bitmap, draw)) {
            std::fprintf(stderr, "cannot write %s\n", bitmap.c_str());
            return 1;
        }
        WriteScript(rc, toolbar, bitmap);
    }
    rc.close();
    if (!rc) {
        std::fprintf(stderr, "cannot write the toolbar script\n");
        return 1;
    }
    std::filesystem::rename(partial, script);
    return 0;
}

} // namespace toolbarstrip
