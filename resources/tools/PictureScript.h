#pragma once
// What the build-time picture generators share: the run `<tool> <output
// directory>`, pictures written as BMP files into a folder of their own, and
// the resource script naming them, written whole or not at all so that a
// failed run never leaves a script that names missing pictures.
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A picture of a generator: its resource id, its file in the picture folder
// and how it is drawn (nullptr when it cannot be).
struct Picture {
    int id;
    std::string file;
    std::function<cairo_surface_t*()> draw;
    bool colourTable = false;   // written with a colour table of its few colours
};

// The output directory of `<tool> <output directory>`; nothing after
// printing the usage.
std::optional<std::filesystem::path> OutputDirectory(int argc, char** argv);

// Writes the drawn surface as a BMP file and frees it.
bool WritePicture(cairo_surface_t* surface, const std::string& path, bool colourTable = false);

// The script line naming a bitmap resource.
std::string BitmapLine(int id, const std::string& path);

// Writes <out>/<name>.rc: a comment saying it was generated (`what` says
// what it holds), then `lines`.
bool WriteScript(const std::filesystem::path& out, const std::string& name, const std::string& what,
                 const std::string& lines);

// The whole run of a generator whose script names only bitmaps: draws the
// pictures into <out>/<name>/ and names them in <out>/<name>.rc. `pictures`
// says what they are in the error message. Returns the exit code.
int GeneratePictures(const std::filesystem::path& out, const std::string& name, const std::string& what,
                     const std::string& pictures, const std::vector<Picture>& list);
// The same run as `<tool> <output directory>`.
int GeneratePictures(int argc, char** argv, const std::string& name, const std::string& what,
                     const std::string& pictures, const std::vector<Picture>& list);
