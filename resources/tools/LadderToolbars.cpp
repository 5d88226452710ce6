// Build-time generator of RungStudio's toolbars: the button lists and the
// picture strip of each toolbar.
//
// Usage: ladder_toolbars <output directory>
// Writes one 24-bit BMP per toolbar into <output directory>/ladder_toolbars/
// and the resource-script lines (TOOLBAR and BITMAP) into
// <output directory>/ladder_toolbars.rc.
//
// Pictures are 24 x 24 on the toolbar grey RGB(192, 192, 192), drawn with
// the same pieces as BlockStudio's: the file, help, link and run commands
// as there; contacts as the two plates of a contact with their letter,
// coils a circle and elements a box with theirs; the grid tools a picture
// of what they draw or remove between the ladder's two rails.
#include "ButtonPainting.h"
#include "ToolPictures.h"
#include "ToolbarStrip.h"
#include "rungstudio_ids.h"

#include <cairo.h>

#include <cmath>
#include <vector>

using namespace buttonpainting;

namespace {

enum class Look {
    NewPage,
    OpenFolder,
    SaveDisk,
    Help,
    About,
    Contact,
    Coil,
    Element,
    Wire,
    VerticalLink,
    Delete,
    InsertRow,
    CommentLine,
    Link,
    Monitor,
    Simulator,
    Run,
    Stop,
};

using Button = toolbarstrip::Button<Look>;
using Toolbar = toolbarstrip::Toolbar<Look>;

const Button kSep{0, Look::Element, ""};

const std::vector<Toolbar>& Toolbars()
{
    static const std::vector<Toolbar> toolbars = {
        {IDR_LADDER_MAINFRAME,
         {{ID_LADDER_FILE_NEW, Look::NewPage, ""}, {ID_LADDER_FILE_OPEN, Look::OpenFolder, ""},
          {ID_LADDER_FILE_SAVE, Look::SaveDisk, ""}, kSep, {ID_LADDER_HELP_CONTENTS, Look::Help, ""},
          {ID_LADDER_APP_ABOUT, Look::About, ""}}},
        {IDR_LADDER_TOOLBAR_EDIT,
         {{32789, Look::Contact, "I"}, {32791, Look::Contact, "X"}, {32793, Look::Contact, "Z"},
          {32790, Look::Contact, "D"}, kSep, {32796, Look::Wire, ""}, {32797, Look::VerticalLink, ""}, kSep,
          {32798, Look::Delete, ""}, {32799, Look::InsertRow, ""}, {32800, Look::CommentLine, ""}}},
        {IDR_LADDER_TOOLBAR_COILS,
         {{32776, Look::Coil, "Q"}, {32778, Look::Coil, "Y"}, {32780, Look::Coil, "M"}, {32869, Look::Coil, "N"},
          kSep, {32782, Look::Element, "T"}, {32784, Look::Element, "C"}, {32786, Look::Element, "R"},
          {32788, Look::Element, "G"}, {32792, Look::Element, "H"}, {32794, Look::Element, "P"},
          {32795, Look::Element, "L"}, {32862, Look::Element, "S"}, kSep, {32864, Look::Element, "AS"},
          {32865, Look::Element, "MD"}, {32866, Look::Element, "PI"}, {32867, Look::Element, "MX"},
          {32868, Look::Element, "AR"}, {32880, Look::Element, "DR"}, {32882, Look::Element, "MU"}}},
        {IDR_LADDER_TOOLBAR_RUN,
         {{ID_LADDER_LINK_COM_PORT, Look::Link, ""}, {ID_LADDER_MONITOR, Look::Monitor, ""},
          {ID_LADDER_SIMULATOR, Look::Simulator, ""}, {ID_LADDER_RUN, Look::Run, ""},
          {ID_LADDER_STOP, Look::Stop, ""}}},
    };
    return toolbars;
}

const Colour kRemoveRed{0.85, 0.12, 0.1};
const Colour kAddGreen{0.15, 0.65, 0.2};
const Colour kNoteYellow{1, 0.95, 0.55};
const Colour kRungGrey{0.45, 0.45, 0.45};
const Colour kTextGrey{0.35, 0.35, 0.35};

// The two plates of a contact on its wire, the contact's letter above.
void ContactSymbol(cairo_t* cr, const char* letter)
{
    Line(cr, 1, 17.5, 9.5, 17.5);
    Line(cr, 9.5, 12, 9.5, 23);
    Line(cr, 14.5, 12, 14.5, 23);
    Line(cr, 14.5, 17.5, 23, 17.5);
    Stroke(cr);
    Text(cr, letter, 12, 6, 10);
}

void CoilSymbol(cairo_t* cr, const char* letter)
{
    cairo_arc(cr, 12, 12, 8.5, 0, 2 * M_PI);
    FillAndStroke(cr, kWhite);
    Text(cr, letter, 12, 12, 10);
}

void ElementSymbol(cairo_t* cr, const char* letters)
{
    cairo_rectangle(cr, 2.5, 4.5, 19, 15);
    FillAndStroke(cr, kWhite);
    Text(cr, letters, 12, 12, 9);
}

// The ladder's rails at both sides of the picture, with a rung at its top
// and its bottom: the row the picture is about lies between them.
void RailsAndRungs(cairo_t* cr)
{
    Line(cr, 1.5, 1, 1.5, 23);
    Line(cr, 22.5, 1, 22.5, 23);
    Line(cr, 2, 3.5, 22, 3.5);
    Line(cr, 2, 20.5, 22, 20.5);
    Stroke(cr, 1, kRungGrey);
}

// A horizontal wire through a cell, between two elements' ends.
void Wire(cairo_t* cr)
{
    cairo_rectangle(cr, 4.5, 6.5, 15, 11);
    const double dots[] = {1.5, 1.5};
    cairo_set_dash(cr, dots, 2, 0);
    Stroke(cr, 1, kRungGrey);
    cairo_set_dash(cr, nullptr, 0, 0);
    Line(cr, 0, 12, 24, 12);
    Stroke(cr, 2, kWireBlue);
}

// A link down from one rung to the next.
void VerticalLink(cairo_t* cr)
{
    Line(cr, 0, 5, 12, 5);
    Line(cr, 0, 19, 12, 19);
    Stroke(cr, 1, kRungGrey);
    Line(cr, 12, 5, 12, 19);
    Stroke(cr, 2.5, kWireBlue);
    VerticalArrow(cr, 18, 5, 19, kWireBlue);
}

// A contact struck out.
void Delete(cairo_t* cr)
{
    ContactSymbol(cr, "");
    Line(cr, 5, 6, 19, 20);
    Line(cr, 19, 6, 5, 20);
    Stroke(cr, 2.5, kRemoveRed);
}

// A new, empty rung pushed in between two others.
void InsertRow(cairo_t* cr)
{
    RailsAndRungs(cr);
    Line(cr, 2, 12, 22, 12);
    Stroke(cr, 1.5, kAddGreen);
    cairo_rectangle(cr, 8, 7, 8, 10);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_fill(cr);
    Line(cr, 12, 7.5, 12, 16.5);
    Line(cr, 7.5, 12, 16.5, 12);
    Stroke(cr, 2.5, kAddGreen);
}

// A line of text between the rails, where a comment line goes.
void CommentLine(cairo_t* cr)
{
    RailsAndRungs(cr);
    cairo_rectangle(cr, 3.5, 7.5, 17, 9);
    FillAndStroke(cr, kNoteYellow);
    Line(cr, 5.5, 10.5, 18.5, 10.5);
    Line(cr, 5.5, 13.5, 14, 13.5);
    Stroke(cr, 1, kTextGrey);
}

void Draw(cairo_t* cr, const Button& button)
{
    switch (button.look) {
    case Look::NewPage: toolpictures::NewPage(cr); break;
    case Look::OpenFolder: toolpictures::OpenFolder(cr); break;
    case Look::SaveDisk: toolpictures::SaveDisk(cr); break;
    case Look::Help: toolpictures::Help(cr); break;
    case Look::About: toolpictures::About(cr); break;
    case Look::Contact: ContactSymbol(cr, button.text); break;
    case Look::Coil: CoilSymbol(cr, button.text); break;
    case Look::Element: ElementSymbol(cr, button.text); break;
    case Look::Wire: Wire(cr); break;
    case Look::VerticalLink: VerticalLink(cr); break;
    case Look::Delete: Delete(cr); break;
    case Look::InsertRow: InsertRow(cr); break;
    case Look::CommentLine: CommentLine(cr); break;
    case Look::Link: toolpictures::Link(cr); break;
    case Look::Monitor: toolpictures::Monitor(cr); break;
    case Look::Simulator: toolpictures::Simulator(cr); break;
    case Look::Run: toolpictures::Run(cr); break;
    case Look::Stop: toolpictures::Stop(cr); break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return toolbarstrip::GenerateToolbars(argc, argv, "ladder_toolbars", "RungStudio's", Toolbars(), Draw);
}
