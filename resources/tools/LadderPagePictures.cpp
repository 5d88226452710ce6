// Build-time generator of the mode pictures of RungStudio's element pages:
// one 302 x 115 timing chart per mode, written with a colour table and named
// in a resource script.
//
// Usage: ladder_page_pictures <output directory>
// Writes <output directory>/ladder_page_pictures/<id>.bmp and
// <output directory>/ladder_page_pictures.rc.
//
// A new picture is one entry of Pictures() and the function that draws it.
#include "PictureScript.h"
#include "TimingChart.h"
#include "rungstudio_element_ids.h"

#include <string>
#include <vector>

namespace {

using timingchart::Chart;

// Mode 0 of the timer and counter pages: the element only passes its input
// through.
cairo_surface_t* DrawPassThrough()
{
    return timingchart::Draw(Chart{"Mode 0: output follows the input",
                                   {{"Input", {10, 30, 45, 75}}, {"Output", {10, 30, 45, 75}, {}, true}}});
}

Picture Entry(int id, cairo_surface_t* (*draw)())
{
    return {id, std::to_string(id) + ".bmp", draw, true};
}

std::vector<Picture> Pictures()
{
    return {
        Entry(IDB_ELEMENT_MODE_PASS, DrawPassThrough),
    };
}

} // namespace

int main(int argc, char** argv)
{
    return GeneratePictures(argc, argv, "ladder_page_pictures", "the mode pictures of the element pages.",
                            "element page pictures", Pictures());
}
