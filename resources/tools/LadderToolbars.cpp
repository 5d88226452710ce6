// Build-time generator of RungStudio's toolbars: the button lists and the
// picture strip of each toolbar.
//
// Usage: ladder_toolbars <output directory>
// Writes one 24-bit BMP per toolbar into <output directory>/ladder_toolbars/
// and the resource-script lines (TOOLBAR and BITMAP) into
// <output directory>/ladder_toolbars.rc.
//
// Pictures are 24 x 24 on the toolbar grey RGB(192, 192, 192). Contacts show
// the two plates of a contact with their letter, coils and elements a circle
// or a box with theirs, other commands a short label.
#include "ToolbarStrip.h"
#include "rungstudio_ids.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace {

const int kSize = toolbarstrip::kButtonSize;

enum class Look { Label, Contact, Coil, Element };

using Button = toolbarstrip::Button<Look>;
using Toolbar = toolbarstrip::Toolbar<Look>;

const Button kSep{0, Look::Label, ""};

const std::vector<Toolbar>& Toolbars()
{
    static const std::vector<Toolbar> toolbars = {
        {IDR_LADDER_MAINFRAME,
         {{ID_LADDER_FILE_NEW, Look::Label, "New"}, {ID_LADDER_FILE_OPEN, Look::Label, "Open"},
          {ID_LADDER_FILE_SAVE, Look::Label, "Save"}, kSep, {ID_LADDER_HELP_CONTENTS, Look::Label, "?"},
          {ID_LADDER_APP_ABOUT, Look::Label, "i"}}},
        {IDR_LADDER_TOOLBAR_EDIT,
         {{32789, Look::Contact, "I"}, {32791, Look::Contact, "X"}, {32793, Look::Contact, "Z"},
          {32790, Look::Contact, "D"}, kSep, {32796, Look::Label, "--"}, {32797, Look::Label, "|"}, kSep,
          {32798, Look::Label, "Del"}, {32799, Look::Label, "Row"}, {32800, Look::Label, "Txt"}}},
        {IDR_LADDER_TOOLBAR_COILS,
         {{32776, Look::Coil, "Q"}, {32778, Look::Coil, "Y"}, {32780, Look::Coil, "M"}, {32869, Look::Coil, "N"},
          kSep, {32782, Look::Element, "T"}, {32784, Look::Element, "C"}, {32786, Look::Element, "R"},
          {32788, Look::Element, "G"}, {32792, Look::Element, "H"}, {32794, Look::Element, "P"},
          {32795, Look::Element, "L"}, {32862, Look::Element, "S"}, kSep, {32864, Look::Element, "AS"},
          {32865, Look::Element, "MD"}, {32866, Look::Element, "PI"}, {32867, Look::Element, "MX"},
          {32868, Look::Element, "AR"}, {32880, Look::Element, "DR"}, {32882, Look::Element, "MU"}}},
        {IDR_LADDER_TOOLBAR_RUN,
         {{ID_LADDER_LINK_COM_PORT, Look::Label, "Link"}, {ID_LADDER_MONITOR, Look::Label, "Mon"},
          {ID_LADDER_SIMULATOR, Look::Label, "Sim"}, {ID_LADDER_RUN, Look::Label, "Run"},
          {ID_LADDER_STOP, Look::Label, "Stop"}}},
    };
    return toolbars;
}

void Stroke(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void CentredText(cairo_t* cr, const char* text, double size, double y)
{
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_set_source_rgb(cr, 0, 0, 0.5);
    cairo_move_to(cr, (kSize - extents.width) / 2 - extents.x_bearing, y);
    cairo_show_text(cr, text);
}

void Draw(cairo_t* cr, const Button& button)
{
    switch (button.look) {
    case Look::Label:
        CentredText(cr, button.text, 9, 16);
        break;
    case Look::Contact:
        cairo_move_to(cr, 1, 17.5);
        cairo_line_to(cr, 9.5, 17.5);
        cairo_move_to(cr, 9.5, 12);
        cairo_line_to(cr, 9.5, 23);
        cairo_move_to(cr, 14.5, 12);
        cairo_line_to(cr, 14.5, 23);
        cairo_move_to(cr, 14.5, 17.5);
        cairo_line_to(cr, 23, 17.5);
        Stroke(cr);
        CentredText(cr, button.text, 10, 10);
        break;
    case Look::Coil:
        cairo_arc(cr, 12, 15, 7.5, 0, 6.2832);
        Stroke(cr);
        CentredText(cr, button.text, 9, 18.5);
        break;
    case Look::Element:
        cairo_rectangle(cr, 2.5, 5.5, 19, 14);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        Stroke(cr);
        CentredText(cr, button.text, 9, 16);
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return toolbarstrip::GenerateToolbars(argc, argv, "ladder_toolbars", "RungStudio's", Toolbars(), Draw);
}
