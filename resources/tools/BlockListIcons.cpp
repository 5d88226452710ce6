// Build-time generator of the row icons of the block lists (the Parameters
// List and the HMI/Text editor's block list): one bitmap of 48-pixel-wide
// pictures, each a block symbol scaled to the icon's height and centred,
// white around it so the lists can leave the white out.
//
// Usage: fbd_list_icons <output directory>
// Reads the block symbols the symbol generator wrote into
// <output directory>/fbd_symbols/ and writes the icons into
// <output directory>/fbd_list_icons/ and <output directory>/fbd_list_icons.rc.
#include "BmpFile.h"
#include "PictureScript.h"
#include "fbd_block_list_ids.h"
#include "fbd_resource_ids.h"

#include <cairo.h>

#include <algorithm>
#include <string>

namespace {

const int kIconHeight = 32;

// The symbol of each icon, in the lists' icon order.
const int kIconSymbols[] = {
    IDB_TIMER,        // 0 timer with trigger and preset
    IDB_TIMER_RESET,  // 1 timer with reset
    IDB_COUNTER,      // 2 counter
    IDB_COUNTER_HS,   // 3 1 kHz compare counter
    IDB_RTC,          // 4 real-time clock
    IDB_ACOMPARE_REF, // 5 comparator against a reference
    IDB_ACOMPARE,     // 6 comparator of two values
    IDB_PULSE,        // 7
    IDB_RS,           // 8
    IDB_INPUT,        // 9
    IDB_AINPUT,       // 10
    IDB_HSINPUT,      // 11
    IDB_OUTPUT,       // 12
    IDB_MARKER,       // 13
    IDB_NMARKER,      // 14
    IDB_HIGH,         // 15
    IDB_LOW,          // 16
    IDB_XINPUT,       // 17
    IDB_YOUTPUT,      // 18
    IDB_HMI,          // 19
    IDB_PWM,          // 20
    IDB_DATALINK,     // 21
    IDB_AND,          // 22
    IDB_ANDEDGE,      // 23
    IDB_NAND,         // 24
    IDB_NANDEDGE,     // 25
    IDB_OR,           // 26
    IDB_NOR,          // 27
    IDB_XOR,          // 28
    IDB_NOT,          // 29
    IDB_SHIFT,        // 30
    IDB_ZINPUT,       // 31
    IDB_VINPUT,       // 32
    IDB_AS,           // 33
    IDB_MD,           // 34
    IDB_PID,          // 35
    IDB_MX,           // 36
    IDB_AR,           // 37
    IDB_DR,           // 38
    IDB_AT,           // 39
    IDB_AQ,           // 40
    IDB_MU,           // 41
    IDB_BL,           // 42
};
const int kIcons = int(sizeof kIconSymbols / sizeof kIconSymbols[0]);

// Draws the symbol scaled into icon k; false when its picture is missing.
bool DrawIcon(cairo_t* cr, const std::filesystem::path& symbols, int k)
{
    cairo_surface_t* symbol = ReadBmp24((symbols / (std::to_string(kIconSymbols[k]) + ".bmp")).string());
    if (!symbol)
        return false;
    const int width = cairo_image_surface_get_width(symbol);
    const int height = cairo_image_surface_get_height(symbol);
    const double scale = std::min(double(BLOCK_LIST_ICON_WIDTH) / width, double(kIconHeight) / height);
    cairo_save(cr);
    cairo_translate(cr, k * BLOCK_LIST_ICON_WIDTH + (BLOCK_LIST_ICON_WIDTH - width * scale) / 2,
                    (kIconHeight - height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, symbol, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(symbol);
    return true;
}

cairo_surface_t* DrawIcons(const std::filesystem::path& symbols)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kIcons * BLOCK_LIST_ICON_WIDTH,
                                                          kIconHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    bool drawn = true;
    for (int k = 0; k < kIcons && drawn; ++k)
        drawn = DrawIcon(cr, symbols, k);
    cairo_destroy(cr);
    if (!drawn) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    const std::filesystem::path symbols = *out / "fbd_symbols";
    return GeneratePictures(*out, "fbd_list_icons", "the row icons of the block lists.",
                            "block list icons (are the block symbols there?)",
                            {{IDB_BLOCK_LIST_ICONS, "list_icons.bmp", [symbols] { return DrawIcons(symbols); }}});
}
