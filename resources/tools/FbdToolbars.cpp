// Build-time generator of BlockStudio's toolbars: the button lists and the
// picture strip of each toolbar.
//
// Usage: fbd_toolbars <output directory>
// Writes one 24-bit BMP per toolbar into <output directory>/fbd_toolbars/ and
// the resource-script lines (TOOLBAR and BITMAP) into
// <output directory>/fbd_toolbars.rc.
//
// Pictures are 24 x 24 on the classic toolbar grey RGB(192, 192, 192), which
// the toolbar shows as its own face colour. File and view commands get small
// drawings; palette buttons show the block in the usual function block way
// (a box with its kind in it), operands a short label.
#include "ToolbarStrip.h"
#include "fbd_app_ids.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const int kSize = toolbarstrip::kButtonSize;

enum class Look {
    Label,     // a short text
    Block,     // a box with the kind written in it
    Source,    // an operand that feeds the diagram: its name, a pin on the right
    Sink,      // an operand the diagram drives: a pin on the left, its name
    NewPage,
    OpenFolder,
    SaveDisk,
    CutScissors,
    CopyPages,
    PasteBoard,
    Printer,
    Preview,
    Help,
    About,
    ZoomIn,
    ZoomOut,
    Arrow,
};

using Button = toolbarstrip::Button<Look>;
using Toolbar = toolbarstrip::Toolbar<Look>;

const Button kSep{0, Look::Label, ""};

const std::vector<Toolbar>& Toolbars()
{
    static const std::vector<Toolbar> toolbars = {
        {IDR_TOOLBAR_START,
         {{ID_FILE_NEW_FBD, Look::NewPage, ""}, {0xE101, Look::OpenFolder, ""}, kSep,
          {ID_HELP_TOPICS, Look::Help, ""}, {0xE140, Look::About, ""}}},
        {IDR_TOOLBAR_FILE,
         {{ID_FILE_NEW_FBD, Look::NewPage, ""}, {0xE101, Look::OpenFolder, ""}, {0xE103, Look::SaveDisk, ""}, kSep,
          {0xE123, Look::CutScissors, ""}, {0xE122, Look::CopyPages, ""}, {0xE125, Look::PasteBoard, ""}, kSep,
          {0xE107, Look::Printer, ""}, {0xE109, Look::Preview, ""}, kSep, {ID_HELP_TOPICS, Look::Help, ""}}},
        {IDR_TOOLBAR_EDIT,
         {{ID_SELECT_TOOL, Look::Arrow, ""}, {ID_CONNECT_TOOL, Look::Label, "Con"},
          {ID_CUTTER_TOOL, Look::Label, "Cut"}, {ID_COMMENT_TOOL, Look::Label, "Txt"}, kSep,
          {ID_ZOOM_IN, Look::ZoomIn, ""}, {ID_ZOOM_OUT, Look::ZoomOut, ""}, {ID_ZOOM_BACK, Look::Label, "1:1"}, kSep,
          {ID_FBD_VIEW, Look::Label, "FBD"}, {ID_KEY_PAD, Look::Label, "Pad"}, kSep,
          {ID_SIMULATOR, Look::Label, "Sim"}, {ID_LINK_COM_PORT, Look::Label, "Link"}, {ID_READ, Look::Label, "Rd"},
          {ID_WRITE, Look::Label, "Wr"}, {ID_MONITOR, Look::Label, "Mon"}, kSep, {ID_RUN, Look::Label, "Run"},
          {ID_STOP, Look::Label, "Stop"}, {ID_QUIT, Look::Label, "Quit"}}},
        {IDR_TOOLBAR_PALETTES,
         {{ID_BAR_CONSTANTS, Look::Label, "CO"}, {ID_BAR_LOGIC, Look::Label, "Lb"},
          {ID_BAR_FUNCTION, Look::Label, "Fb"}, {ID_BAR_ALL, Look::Label, "All"}, kSep,
          {ID_PARAMETERS_LIST, Look::Label, "Par"}}},
        {IDR_TOOLBAR_CONSTANTS,
         {{ID_TOOL_INPUT, Look::Source, "I"}, {ID_TOOL_AINPUT, Look::Source, "AI"}, {ID_TOOL_HSINPUT, Look::Source, "HS"},
          {ID_TOOL_ZINPUT, Look::Source, "Z"}, {ID_TOOL_VINPUT, Look::Source, "V"}, {ID_TOOL_XINPUT, Look::Source, "X"},
          {ID_TOOL_AT, Look::Source, "AT"}, kSep, {ID_TOOL_OUTPUT, Look::Sink, "Q"},
          {ID_TOOL_YOUTPUT, Look::Sink, "Y"}, {ID_TOOL_AQ, Look::Sink, "AQ"}, {ID_TOOL_MARKER, Look::Sink, "M"},
          {ID_TOOL_NMARKER, Look::Sink, "N"}, {ID_TOOL_PWM, Look::Sink, "P"}, kSep,
          {ID_TOOL_HMI, Look::Sink, "H"}, {ID_TOOL_SHIFT, Look::Sink, "S"}, {ID_TOOL_DATALINK, Look::Sink, "L"},
          kSep, {ID_TOOL_HIGH, Look::Source, "Hi"}, {ID_TOOL_LOW, Look::Source, "Lo"}}},
        {IDR_TOOLBAR_LOGIC,
         {{ID_TOOL_AND, Look::Block, "&"}, {ID_TOOL_ANDEDGE, Look::Block, "&\u2191"}, {ID_TOOL_NAND, Look::Block, "&o"},
          {ID_TOOL_NANDEDGE, Look::Block, "&\u2193"}, {ID_TOOL_OR, Look::Block, "\u22651"},
          {ID_TOOL_NOR, Look::Block, "\u22651o"}, {ID_TOOL_XOR, Look::Block, "=1"}, {ID_TOOL_NOT, Look::Block, "1o"},
          kSep, {ID_TOOL_RISING, Look::Block, "D"}, {ID_TOOL_FALLING, Look::Block, "d"},
          {ID_TOOL_PULSE, Look::Block, "PR"}, {ID_TOOL_RS, Look::Block, "RS"}, {ID_TOOL_BL, Look::Block, "BL"}}},
        {IDR_TOOLBAR_FUNCTION,
         {{ID_TOOL_TIMER, Look::Block, "T"}, {ID_TOOL_COUNTER, Look::Block, "C"}, {ID_TOOL_RTC, Look::Block, "R"},
          {ID_TOOL_ACOMPARE, Look::Block, "G"}, kSep, {ID_TOOL_AS, Look::Block, "AS"}, {ID_TOOL_MD, Look::Block, "MD"},
          {ID_TOOL_PID, Look::Block, "PI"}, {ID_TOOL_MX, Look::Block, "MX"}, {ID_TOOL_AR, Look::Block, "AR"},
          {ID_TOOL_DR, Look::Block, "DR"}, {ID_TOOL_MU, Look::Block, "MU"}}},
    };
    return toolbars;
}

void Stroke(cairo_t* cr, double width = 1.0)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillWhiteAndStroke(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Stroke(cr);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double points, bool bold = true)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    std::string description = std::string("DejaVu Sans Condensed") + (bold ? " Bold " : " ") + std::to_string(points);
    PangoFontDescription* font = pango_font_description_from_string(description.c_str());
    pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // Shrink a label that would not fit the picture.
    if (width > kSize - 2) {
        pango_font_description_set_absolute_size(font, points * (kSize - 2) / width * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_get_pixel_size(layout, &width, &height);
    }
    cairo_set_source_rgb(cr, 0, 0, 0.5);
    cairo_move_to(cr, cx - width / 2.0, cy - height / 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

void Page(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w - 5, y);
    cairo_line_to(cr, x + w, y + 5);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    FillWhiteAndStroke(cr);
}

void Magnifier(cairo_t* cr, double cx, double cy)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
    FillWhiteAndStroke(cr);
    cairo_move_to(cr, cx + 4.5, cy + 4.5);
    cairo_line_to(cr, cx + 10, cy + 10);
    Stroke(cr, 2.5);
}

void CircledLetter(cairo_t* cr, const char* letter, double r, double g, double b)
{
    cairo_arc(cr, 12, 12, 9.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold");
    pango_font_description_set_absolute_size(font, 14 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, letter, -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 12 - width / 2.0, 12 - height / 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// An operand as the diagram draws it: a small box with its name and the
// pin by which it joins a wire.
void OperandTag(cairo_t* cr, const char* name, bool pinOnRight)
{
    const double boxX = pinOnRight ? 1.5 : 6.5;
    cairo_rectangle(cr, boxX, 5.5, 16, 13);
    FillWhiteAndStroke(cr);
    const double pinFrom = pinOnRight ? 17.5 : 0;
    cairo_move_to(cr, pinFrom, 12.5);
    cairo_line_to(cr, pinFrom + 6.5, 12.5);
    Stroke(cr, 1.5);
    Text(cr, name, boxX + 8, 12, 9);
}

void Draw(cairo_t* cr, const Button& button)
{
    switch (button.look) {
    case Look::Label:
        Text(cr, button.text, 12, 12, 11);
        break;
    case Look::Block:
        cairo_rectangle(cr, 4.5, 2.5, 15, 19);
        FillWhiteAndStroke(cr);
        cairo_move_to(cr, 0, 8.5);
        cairo_line_to(cr, 4, 8.5);
        cairo_move_to(cr, 0, 15.5);
        cairo_line_to(cr, 4, 15.5);
        cairo_move_to(cr, 20, 12.5);
        cairo_line_to(cr, 24, 12.5);
        Stroke(cr);
        Text(cr, button.text, 12, 12, 9);
        break;
    case Look::Source:
    case Look::Sink:
        OperandTag(cr, button.text, button.look == Look::Source);
        break;
    case Look::NewPage:
        Page(cr, 5.5, 2.5, 13, 19);
        break;
    case Look::OpenFolder:
        cairo_move_to(cr, 2.5, 6.5);
        cairo_line_to(cr, 8.5, 6.5);
        cairo_line_to(cr, 10.5, 8.5);
        cairo_line_to(cr, 19.5, 8.5);
        cairo_line_to(cr, 19.5, 19.5);
        cairo_line_to(cr, 2.5, 19.5);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.8, 0.35);
        cairo_fill_preserve(cr);
        Stroke(cr);
        break;
    case Look::SaveDisk:
        cairo_rectangle(cr, 3.5, 3.5, 17, 17);
        cairo_set_source_rgb(cr, 0.2, 0.3, 0.6);
        cairo_fill_preserve(cr);
        Stroke(cr);
        cairo_rectangle(cr, 7.5, 3.5, 9, 6);
        FillWhiteAndStroke(cr);
        cairo_rectangle(cr, 6.5, 13.5, 11, 7);
        FillWhiteAndStroke(cr);
        break;
    case Look::CutScissors:
        cairo_move_to(cr, 7, 3);
        cairo_line_to(cr, 15, 15);
        cairo_move_to(cr, 17, 3);
        cairo_line_to(cr, 9, 15);
        Stroke(cr, 1.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 7.5, 18, 3, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 16.5, 18, 3, 0, 2 * M_PI);
        Stroke(cr, 1.5);
        break;
    case Look::CopyPages:
        Page(cr, 2.5, 2.5, 11, 14);
        Page(cr, 9.5, 7.5, 11, 14);
        break;
    case Look::PasteBoard:
        cairo_rectangle(cr, 3.5, 4.5, 14, 17);
        cairo_set_source_rgb(cr, 0.75, 0.55, 0.3);
        cairo_fill_preserve(cr);
        Stroke(cr);
        Page(cr, 10.5, 9.5, 10, 12);
        break;
    case Look::Printer:
        Page(cr, 6.5, 2.5, 11, 8);
        cairo_rectangle(cr, 2.5, 10.5, 19, 8);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_fill_preserve(cr);
        Stroke(cr);
        Page(cr, 6.5, 15.5, 11, 6);
        break;
    case Look::Preview:
        Page(cr, 3.5, 2.5, 13, 18);
        Magnifier(cr, 12, 12);
        break;
    case Look::Help:
        CircledLetter(cr, "?", 0.1, 0.35, 0.75);
        break;
    case Look::About:
        CircledLetter(cr, "i", 0.1, 0.5, 0.3);
        break;
    case Look::ZoomIn:
    case Look::ZoomOut:
        Magnifier(cr, 10, 10);
        cairo_move_to(cr, 6.5, 10);
        cairo_line_to(cr, 13.5, 10);
        if (button.look == Look::ZoomIn) {
            cairo_move_to(cr, 10, 6.5);
            cairo_line_to(cr, 10, 13.5);
        }
        Stroke(cr, 1.5);
        break;
    case Look::Arrow:
        cairo_move_to(cr, 7, 3);
        cairo_line_to(cr, 7, 19);
        cairo_line_to(cr, 11, 15);
        cairo_line_to(cr, 14, 21);
        cairo_line_to(cr, 16, 20);
        cairo_line_to(cr, 13, 14);
        cairo_line_to(cr, 18, 14);
        cairo_close_path(cr);
        FillWhiteAndStroke(cr);
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return toolbarstrip::GenerateToolbars(argc, argv, "fbd_toolbars", "BlockStudio's", Toolbars(), Draw);
}
