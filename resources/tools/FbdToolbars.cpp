// Build-time generator of BlockStudio's toolbars: the button lists and the
// picture strip of each toolbar.
//
// Usage: fbd_toolbars <output directory>
// Writes one 24-bit BMP per toolbar into <output directory>/fbd_toolbars/ and
// the resource-script lines (TOOLBAR and BITMAP) into
// <output directory>/fbd_toolbars.rc.
//
// Pictures are 24 x 24 on the classic toolbar grey RGB(192, 192, 192), which
// the toolbar shows as its own face colour. Every command gets a small
// drawing of what it does; palette buttons show the block in the usual
// function block way (a box with its kind in it), operands the diagram's
// operand box with its pin.
#include "ButtonPainting.h"
#include "ToolPictures.h"
#include "ToolbarStrip.h"
#include "fbd_app_ids.h"

#include <cairo.h>

#include <cmath>
#include <vector>

using namespace buttonpainting;

namespace {

// Builds the data and the drawing routine for BlockStudio's toolbar pictures and hands both to
// toolbarstrip::GenerateToolbars, which main calls once. Each button in the static tables pairs a
// command id with a Look and a short text, and Draw turns that pair into cairo strokes on a 24 x
// 24 field. Some looks are drawn here with the ButtonPainting helpers, the others are passed on to
// toolpictures. A new picture therefore needs an enumerator, a case in Draw and a table entry that
// uses it.
enum class Look {
    Block,     // a box with the kind written in it
    Source,    // an operand that feeds the diagram: its name, a pin on the right
    Sink,      // an operand the diagram drives: a pin on the left, its name
    // From here down the look alone decides the picture: Draw reads the button's text just for the
    // three looks above, so the tables leave it empty for the rest.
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
    // Drawn by ToolPictures.
    Connect,
    Cutter,
    Comment,
    ZoomBack,
    FbdView,
    KeyPad,
    Simulator,
    Link,
    Read,
    Write,
    Monitor,
    Run,
    Stop,
    Quit,
    ConstantsPalette,
    LogicPalette,
    FunctionPalette,
    AllPalettes,
    ParametersList,
};

using Button = toolbarstrip::Button<Look>;
using Toolbar = toolbarstrip::Toolbar<Look>;

// Stands between groups of buttons in the lists below and carries id 0 instead of a command. Its
// look and text merely fill the remaining members.
const Button kSep{0, Look::Block, ""};

// Gives the tables by reference to one static object, built on the first call and kept until the
// program ends, so the caller may hold on to the reference. Entries keep the order written here,
// within a toolbar and between toolbars.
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
         {{ID_SELECT_TOOL, Look::Arrow, ""}, {ID_CONNECT_TOOL, Look::Connect, ""},
          {ID_CUTTER_TOOL, Look::Cutter, ""}, {ID_COMMENT_TOOL, Look::Comment, ""}, kSep,
          {ID_ZOOM_IN, Look::ZoomIn, ""}, {ID_ZOOM_OUT, Look::ZoomOut, ""}, {ID_ZOOM_BACK, Look::ZoomBack, ""}, kSep,
          {ID_FBD_VIEW, Look::FbdView, ""}, {ID_KEY_PAD, Look::KeyPad, ""}, kSep,
          {ID_SIMULATOR, Look::Simulator, ""}, {ID_LINK_COM_PORT, Look::Link, ""}, {ID_READ, Look::Read, ""},
          {ID_WRITE, Look::Write, ""}, {ID_MONITOR, Look::Monitor, ""}, kSep, {ID_RUN, Look::Run, ""},
          {ID_STOP, Look::Stop, ""}, {ID_QUIT, Look::Quit, ""}}},
        {IDR_TOOLBAR_PALETTES,
         {{ID_BAR_CONSTANTS, Look::ConstantsPalette, ""}, {ID_BAR_LOGIC, Look::LogicPalette, ""},
          {ID_BAR_FUNCTION, Look::FunctionPalette, ""}, {ID_BAR_ALL, Look::AllPalettes, ""}, kSep,
          {ID_PARAMETERS_LIST, Look::ParametersList, ""}}},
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

// Paints one button's picture with coordinates that assume a 24 x 24 field starting at 0, 0.
// Shapes painted later cover earlier ones, so the order of calls within a case matters.
void Draw(cairo_t* cr, const Button& button)
{
    // There is no default case: an enumerator added without its own case would leave the picture
    // undrawn, and compilers can warn about it.
    switch (button.look) {
    case Look::Block:
        // Half coordinates let a line one unit wide fill whole pixels: the left edge at 4.5 covers
        // 4 to 5. The box ends at 19.5, so the pins below stop at 4 and start again at 20, just
        // touching its border.
        cairo_rectangle(cr, 4.5, 2.5, 15, 19);
        FillAndStroke(cr, kWhite);
        cairo_move_to(cr, 0, 8.5);
        cairo_line_to(cr, 4, 8.5);
        cairo_move_to(cr, 0, 15.5);
        cairo_line_to(cr, 4, 15.5);
        cairo_move_to(cr, 20, 12.5);
        cairo_line_to(cr, 24, 12.5);
        Stroke(cr);
        // 12, 12 is the middle of the box, from (4.5 + 19.5) / 2 and (2.5 + 21.5) / 2.
        Text(cr, button.text, 12, 12, 9);
        break;
    case Look::Source:
    case Look::Sink:
        // The tag is 16 wide, so a source spans 1.5 to 17.5 and leaves 6.5 free on the right,
        // while a sink spans 6.5 to 22.5 and leaves 6.5 free on the left. That gap is the same 6.5
        // passed after the side flag; change them together.
        OperandTag(cr, button.text, {button.look == Look::Source ? 1.5 : 6.5, 5.5, 16, 13},
                   button.look == Look::Source, 6.5, 9);
        break;
    // This look and the next two, like Help and About, also come from toolpictures, although they
    // stand above the enum's note about it.
    case Look::NewPage:
        toolpictures::NewPage(cr);
        break;
    case Look::OpenFolder:
        toolpictures::OpenFolder(cr);
        break;
    case Look::SaveDisk:
        toolpictures::SaveDisk(cr);
        break;
    case Look::CutScissors:
        // The two blades cross at 12, 10.5 and end at y 15, level with the tops of the rings,
        // whose centres lie at y 18 with radius 3.
        cairo_move_to(cr, 7, 3);
        cairo_line_to(cr, 15, 15);
        cairo_move_to(cr, 17, 3);
        cairo_line_to(cr, 9, 15);
        Stroke(cr, 1.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 7.5, 18, 3, 0, 2 * M_PI);
        // cairo_arc draws a line from the current point to the start of its arc. Without a new
        // sub-path the first ring, ending at 10.5, 18, would be joined to the second at 19.5, 18.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 16.5, 18, 3, 0, 2 * M_PI);
        Stroke(cr, 1.5);
        break;
    case Look::CopyPages:
        Page(cr, 2.5, 2.5, 11, 14);
        // Painted second so that it lies in front; the pages overlap from 9.5 to 13.5 across and
        // 7.5 to 16.5 down.
        Page(cr, 9.5, 7.5, 11, 14);
        break;
    case Look::PasteBoard:
        cairo_rectangle(cr, 3.5, 4.5, 14, 17);
        FillAndStroke(cr, {0.75, 0.55, 0.3});
        // Reaches 3 units past the board's right edge and shares its bottom line at 21.5.
        Page(cr, 10.5, 9.5, 10, 12);
        break;
    case Look::Printer:
        Page(cr, 6.5, 2.5, 11, 8);
        // The body meets the upper sheet at y 10.5. It has to come before the lower sheet, which
        // starts at 15.5, inside the body, and hangs out below its end at 18.5.
        cairo_rectangle(cr, 2.5, 10.5, 19, 8);
        FillAndStroke(cr, {0.6, 0.6, 0.6});
        Page(cr, 6.5, 15.5, 11, 6);
        break;
    case Look::Preview:
        Page(cr, 3.5, 2.5, 13, 18);
        Magnifier(cr, 12, 12);
        break;
    case Look::Help:
        toolpictures::Help(cr);
        break;
    case Look::About:
        toolpictures::About(cr);
        break;
    case Look::ZoomIn:
    case Look::ZoomOut:
        Magnifier(cr, 10, 10);
        // Both zoom looks share this bar, 3.5 to each side of the 10, 10 given to Magnifier.
        // Zooming in adds the upright to the same path, so the one Stroke below paints a minus or
        // a whole plus.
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
        // Closes the outline with the slanted edge from 18, 14 back to the tip at 7, 3.
        cairo_close_path(cr);
        FillAndStroke(cr, kWhite);
        break;
    case Look::Connect:
        toolpictures::Connect(cr);
        break;
    case Look::Cutter:
        toolpictures::Cutter(cr);
        break;
    case Look::Comment:
        toolpictures::Comment(cr);
        break;
    case Look::ZoomBack:
        toolpictures::ZoomBack(cr);
        break;
    case Look::FbdView:
        toolpictures::FbdView(cr);
        break;
    case Look::KeyPad:
        toolpictures::KeyPad(cr);
        break;
    case Look::Simulator:
        toolpictures::Simulator(cr);
        break;
    case Look::Link:
        toolpictures::Link(cr);
        break;
    case Look::Read:
        toolpictures::Read(cr);
        break;
    case Look::Write:
        toolpictures::Write(cr);
        break;
    case Look::Monitor:
        toolpictures::Monitor(cr);
        break;
    case Look::Run:
        toolpictures::Run(cr);
        break;
    case Look::Stop:
        toolpictures::Stop(cr);
        break;
    case Look::Quit:
        toolpictures::Quit(cr);
        break;
    case Look::ConstantsPalette:
        toolpictures::ConstantsPalette(cr);
        break;
    case Look::LogicPalette:
        toolpictures::LogicPalette(cr);
        break;
    case Look::FunctionPalette:
        toolpictures::FunctionPalette(cr);
        break;
    case Look::AllPalettes:
        toolpictures::AllPalettes(cr);
        break;
    case Look::ParametersList:
        toolpictures::ParametersList(cr);
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Draw goes in as the callback that paints a button, and the result of the call becomes the
    // exit code.
    return toolbarstrip::GenerateToolbars(argc, argv, "fbd_toolbars", "BlockStudio's", Toolbars(), Draw);
}
