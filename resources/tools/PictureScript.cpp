#include "PictureScript.h"

#include "BmpFile.h"

#include <cstdio>
#include <fstream>

std::optional<std::filesystem::path> OutputDirectory(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return std::nullopt;
    }
    return std::filesystem::path(argv[1]);
}

bool WritePicture(cairo_surface_t* surface, const std::string& path, bool colourTable)
{
    const bool written = colourTable ? WriteBmp8(surface, path) : WriteBmp24(surface, path);
    cairo_surface_destroy(surface);
    return written;
}

std::string BitmapLine(int id, const std::string& path)
{
    return std::to_string(id) + " BITMAP \"" + path + "\"\n";
}

bool WriteScript(const std::filesystem::path& out, const std::string& name, const std::string& what,
                 const std::string& lines)
{
    const std::filesystem::path partial = out / (name + ".rc.tmp");
    std::ofstream rc(partial);
    rc << "/* Generated at build time: " << what << " Do not edit. */\n" << lines;
    rc.close();
    if (!rc) {
        std::fprintf(stderr, "cannot write the resource script %s.rc\n", name.c_str());
        return false;
    }
    std::filesystem::rename(partial, out / (name + ".rc"));
    return true;
}

int GeneratePictures(const std::filesystem::path& out, const std::string& name, const std::string& what,
                     const std::string& pictures, const std::vector<Picture>& list)
{
    const std::filesystem::path folder = out / name;
    std::filesystem::create_directories(folder);
    std::string lines;
    for (const Picture& picture : list) {
        const std::string path = (folder / picture.file).string();
        cairo_surface_t* surface = picture.draw();
        if (!surface || !WritePicture(surface, path, picture.colourTable)) {
            std::fprintf(stderr, "cannot write the %s\n", pictures.c_str());
            return 1;
        }
        lines += BitmapLine(picture.id, path);
    }
    return WriteScript(out, name, what, lines) ? 0 : 1;
}

int GeneratePictures(int argc, char** argv, const std::string& name, const std::string& what,
                     const std::string& pictures, const std::vector<Picture>& list)
{
    const auto out = OutputDirectory(argc, argv);
    return out ? GeneratePictures(*out, name, what, pictures, list) : 2;
}
