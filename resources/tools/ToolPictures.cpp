/*
 * Draws toolbar pictures with cairo, one function to a button, in a 24 x 24 space whose origin the
 * caller has already moved to the button's corner. Shapes are painted back to front, so later ones
 * cover what they overlap. A picture needs an empty path to start with, as WriteStrip leaves it
 * after its clip; an arc added to a leftover point would gain a joining line. Many coordinates end
 * in .5 so that a one-pixel outline fills whole pixels instead of blurring over two.
 */
#include "ToolPictures.h"
#include "ButtonPainting.h"

#include <cmath>
#include <initializer_list>

using namespace buttonpainting;

namespace toolpictures {

namespace {

// Channels run from 0 to 1. Some colours serve beyond their names: kReadBlue also fills the iris
// in Monitor and kRunGreen the arrow in Quit.
const Colour kReadBlue{0.15, 0.4, 0.85};
const Colour kWriteRed{0.85, 0.2, 0.15};
const Colour kRunGreen{0.15, 0.65, 0.2};
const Colour kStopRed{0.85, 0.12, 0.1};
const Colour kNoteYellow{1, 0.95, 0.55};
const Colour kScreenBlue{0.1, 0.15, 0.35};
const Colour kSignalGreen{0.3, 0.95, 0.35};
const Colour kTextGrey{0.35, 0.35, 0.35};

// A connection point of the diagram: a small filled square.
void ConnectionPoint(cairo_t* cr, double cx, double cy)
{
    cairo_rectangle(cr, cx - 2, cy - 2, 4, 4);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

// A block box of the diagram.
void BlockBox(cairo_t* cr, double x, double y, double w, double h)
{
    // Half a pixel in on each side keeps a one-pixel outline inside the given box: x 2 with w 9
    // puts the edges at 2.5 and 10.5.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    FillAndStroke(cr, kWhite);
}

// A stack of palette cards: `behind` outlines peeping out above and left
// of the front card, which is returned for its picture.
void CardStack(cairo_t* cr, int behind, double& frontX, double& frontY)
{
    const double step = 3;
    // Goes from the rearmost card forward, each 3 further right and down. With behind 1 the back
    // card starts at 2.5 and the front position becomes 5, 5.
    for (int card = 0; card < behind; ++card) {
        const double offset = card * step;
        cairo_rectangle(cr, 2.5 + offset, 2.5 + offset, 14, 15);
        FillAndStroke(cr, kWhite);
    }
    frontX = 2 + behind * step;
    frontY = 2 + behind * step;
    cairo_rectangle(cr, frontX + 0.5, frontY + 0.5, 14, 15);
    FillAndStroke(cr, kWhite);
}

// A small clock face: the timer among the function blocks.
void ClockFace(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    FillAndStroke(cr, kWhite);
    // One path from the upper tip through the centre to the right. The hands are radius - 1.5 and
    // radius - 2 long (3.5 and 3 for radius 5), so the radius must stay above 2.
    cairo_move_to(cr, cx, cy - radius + 1.5);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + radius - 2, cy);
    Stroke(cr, 1.2);
}

void CircledLetter(cairo_t* cr, const char* letter, Colour colour)
{
    cairo_arc(cr, 12, 12, 9.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
    Text(cr, letter, 12, 12, 14, kWhite);
}

} // namespace

void NewPage(cairo_t* cr)
{
    Page(cr, 5.5, 2.5, 13, 19);
}

void OpenFolder(cairo_t* cr)
{
    cairo_move_to(cr, 2.5, 6.5);
    cairo_line_to(cr, 8.5, 6.5);
    cairo_line_to(cr, 10.5, 8.5);
    cairo_line_to(cr, 19.5, 8.5);
    cairo_line_to(cr, 19.5, 19.5);
    cairo_line_to(cr, 2.5, 19.5);
    cairo_close_path(cr);
    FillAndStroke(cr, {0.95, 0.8, 0.35});
}

void SaveDisk(cairo_t* cr)
{
    cairo_rectangle(cr, 3.5, 3.5, 17, 17);
    FillAndStroke(cr, {0.2, 0.3, 0.6});
    cairo_rectangle(cr, 7.5, 3.5, 9, 6);
    FillAndStroke(cr, kWhite);
    cairo_rectangle(cr, 6.5, 13.5, 11, 7);
    FillAndStroke(cr, kWhite);
}

void Help(cairo_t* cr)
{
    CircledLetter(cr, "?", {0.1, 0.35, 0.75});
}

void About(cairo_t* cr)
{
    CircledLetter(cr, "i", {0.1, 0.5, 0.3});
}

void Connect(cairo_t* cr)
{
    cairo_move_to(cr, 4, 6);
    cairo_line_to(cr, 12, 6);
    cairo_line_to(cr, 12, 18);
    cairo_line_to(cr, 20, 18);
    Stroke(cr, 2, kWireBlue);
    // After the wire, so that the squares cover its ends.
    ConnectionPoint(cr, 4, 6);
    ConnectionPoint(cr, 20, 18);
}

void Cutter(cairo_t* cr)
{
    // The wire, already parted where the blades meet it.
    cairo_move_to(cr, 1, 7);
    cairo_line_to(cr, 9, 7);
    cairo_move_to(cr, 15, 7);
    cairo_line_to(cr, 23, 7);
    Stroke(cr, 2, kWireBlue);
    // The blades cross at 12, 9 and pass the wire's height of 7 at x 11 and 13, inside the gap
    // from 9 to 15.
    cairo_move_to(cr, 9, 3);
    cairo_line_to(cr, 15, 15);
    cairo_move_to(cr, 15, 3);
    cairo_line_to(cr, 9, 15);
    Stroke(cr, 1.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 8, 18.5, 3, 0, 2 * M_PI);
    // Without a new figure the stroke would also join the two rings.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16, 18.5, 3, 0, 2 * M_PI);
    Stroke(cr, 1.5);
}

void Comment(cairo_t* cr)
{
    cairo_move_to(cr, 3.5, 3.5);
    cairo_line_to(cr, 20.5, 3.5);
    cairo_line_to(cr, 20.5, 15.5);
    cairo_line_to(cr, 14.5, 20.5);
    cairo_line_to(cr, 3.5, 20.5);
    cairo_close_path(cr);
    FillAndStroke(cr, kNoteYellow);
    for (double y : {7.5, 11.5}) {
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 18, y);
    }
    // The last line stops at 13, clear of the corner cut off between 20.5, 15.5 and 14.5, 20.5.
    cairo_move_to(cr, 6, 15.5);
    cairo_line_to(cr, 13, 15.5);
    Stroke(cr, 1, kTextGrey);
}

void ZoomBack(cairo_t* cr)
{
    Magnifier(cr, 10, 10, 7.5);
    Text(cr, "1:1", 10, 10, 7);
}

void FbdView(cairo_t* cr)
{
    // The wires go first and run under the boxes: the middle one starts at 10 and ends at 14,
    // while the boxes span 2 to 11 and 13 to 22.
    cairo_move_to(cr, 0, 7.5);
    cairo_line_to(cr, 2, 7.5);
    cairo_move_to(cr, 10, 7.5);
    cairo_line_to(cr, 12.5, 7.5);
    cairo_line_to(cr, 12.5, 16.5);
    cairo_line_to(cr, 14, 16.5);
    cairo_move_to(cr, 22, 16.5);
    cairo_line_to(cr, 24, 16.5);
    Stroke(cr, 1.5, kWireBlue);
    BlockBox(cr, 2, 2, 9, 11);
    BlockBox(cr, 13, 11, 9, 11);
}

void KeyPad(cairo_t* cr)
{
    RelayFront(cr, 3, 1, 18, 22, 2);
}

void Simulator(cairo_t* cr)
{
    cairo_rectangle(cr, 1.5, 2.5, 21, 15);
    FillAndStroke(cr, kScreenBlue);
    // y grows downwards, so 13.5 is the low level and 6.5 the high one: the pulse is high from 7.5
    // to 12 and again from 16.5.
    cairo_move_to(cr, 4, 13.5);
    cairo_line_to(cr, 7.5, 13.5);
    cairo_line_to(cr, 7.5, 6.5);
    cairo_line_to(cr, 12, 6.5);
    cairo_line_to(cr, 12, 13.5);
    cairo_line_to(cr, 16.5, 13.5);
    cairo_line_to(cr, 16.5, 6.5);
    cairo_line_to(cr, 20, 6.5);
    Stroke(cr, 1.5, kSignalGreen);
    cairo_rectangle(cr, 9.5, 17.5, 5, 3);
    cairo_rectangle(cr, 5.5, 20.5, 13, 2);
    FillAndStroke(cr, {0.6, 0.6, 0.6});
}

void Link(cairo_t* cr)
{
    RelayFront(cr, 11, 1, 12, 22, 2);
    // The cable from the left, its plug going into the relay's side.
    cairo_move_to(cr, 0, 21.5);
    cairo_curve_to(cr, 3, 21.5, 2, 12, 4, 12);
    Stroke(cr, 2);
    cairo_rectangle(cr, 3.5, 9.5, 4, 5);
    FillAndStroke(cr, {0.3, 0.3, 0.3});
    cairo_move_to(cr, 7.5, 10.5);
    cairo_line_to(cr, 11, 10.5);
    cairo_move_to(cr, 7.5, 13.5);
    cairo_line_to(cr, 11, 13.5);
    Stroke(cr);
}

void Read(cairo_t* cr)
{
    RelayFront(cr, 3, 1, 18, 12, 1);
    VerticalArrow(cr, 12, 12.5, 23, kReadBlue);
}

void Write(cairo_t* cr)
{
    RelayFront(cr, 3, 1, 18, 12, 1);
    // The arrow of Read with its ends swapped, which turns it towards the relay.
    VerticalArrow(cr, 12, 23, 12.5, kWriteRed);
}

void Monitor(cairo_t* cr)
{
    RelayFront(cr, 3, 1, 18, 12, 1);
    // The eye that watches it.
    cairo_move_to(cr, 2.5, 17.5);
    // The curves only approach their control points: the upper lid peaks at y 12.25 and the lower
    // one at about 22.4, which leaves room for the iris from 14 to 21.
    cairo_curve_to(cr, 8, 10.5, 16, 10.5, 21.5, 17.5);
    cairo_curve_to(cr, 16, 24, 8, 24, 2.5, 17.5);
    cairo_close_path(cr);
    FillAndStroke(cr, kWhite);
    cairo_arc(cr, 12, 17.5, 3.5, 0, 2 * M_PI);
    FillAndStroke(cr, kReadBlue);
    cairo_arc(cr, 12, 17.5, 1.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

void Run(cairo_t* cr)
{
    cairo_move_to(cr, 6.5, 3.5);
    cairo_line_to(cr, 19.5, 12);
    cairo_line_to(cr, 6.5, 20.5);
    cairo_close_path(cr);
    FillAndStroke(cr, kRunGreen);
}

void Stop(cairo_t* cr)
{
    cairo_rectangle(cr, 5.5, 5.5, 13, 13);
    FillAndStroke(cr, kStopRed);
}

void Quit(cairo_t* cr)
{
    // A door frame with the door open, and the way out.
    cairo_rectangle(cr, 2.5, 2.5, 11, 19);
    FillAndStroke(cr, {0.25, 0.25, 0.25});
    cairo_move_to(cr, 2.5, 2.5);
    cairo_line_to(cr, 8.5, 5.5);
    cairo_line_to(cr, 8.5, 23);
    cairo_line_to(cr, 2.5, 21.5);
    cairo_close_path(cr);
    FillAndStroke(cr, {0.75, 0.55, 0.3});
    // The arrow starts at 11, in the dark opening between the door's edge at 8.5 and the frame's
    // at 13.5.
    cairo_move_to(cr, 11, 10.5);
    cairo_line_to(cr, 17, 10.5);
    cairo_line_to(cr, 17, 7);
    cairo_line_to(cr, 22.5, 12.5);
    cairo_line_to(cr, 17, 18);
    cairo_line_to(cr, 17, 14.5);
    cairo_line_to(cr, 11, 14.5);
    cairo_close_path(cr);
    FillAndStroke(cr, kRunGreen);
}

void ConstantsPalette(cairo_t* cr)
{
    OperandTag(cr, "I", {1.5, 2.5, 10, 8}, true, 4, 7);
    OperandTag(cr, "Q", {12.5, 13.5, 10, 8}, false, 4, 7);
}

void LogicPalette(cairo_t* cr)
{
    double x = 0, y = 0;
    CardStack(cr, 1, x, y);
    // CardStack gave 5, 5, so the inputs lie at y 10.5 and 15.5 from x 2 to 5, and the output at y
    // 13.5 from x 20 to 23.
    cairo_move_to(cr, x - 3, y + 5.5);
    cairo_line_to(cr, x, y + 5.5);
    cairo_move_to(cr, x - 3, y + 10.5);
    cairo_line_to(cr, x, y + 10.5);
    cairo_move_to(cr, x + 15, y + 8.5);
    cairo_line_to(cr, x + 18, y + 8.5);
    Stroke(cr);
    Text(cr, "&", x + 7.5, y + 8, 10);
}

void FunctionPalette(cairo_t* cr)
{
    double x = 0, y = 0;
    CardStack(cr, 1, x, y);
    ClockFace(cr, x + 7.5, y + 8, 5);
}

void AllPalettes(cairo_t* cr)
{
    // What the three palettes hold, side by side: operands, a logic gate
    // and a timer.
    OperandTag(cr, "I", {0.5, 1.5, 8, 8}, true, 3, 6);
    cairo_rectangle(cr, 13.5, 1.5, 9, 9);
    FillAndStroke(cr, kWhite);
    Text(cr, "&", 18, 6, 7);
    OperandTag(cr, "Q", {4.5, 13.5, 8, 8}, false, 3, 6);
    cairo_rectangle(cr, 13.5, 12.5, 9, 10);
    FillAndStroke(cr, kWhite);
    ClockFace(cr, 18, 17.5, 3.5);
}

void ParametersList(cairo_t* cr)
{
    Page(cr, 3.5, 1.5, 17, 21);
    for (double y : {6.5, 11.5, 16.5}) {
        cairo_rectangle(cr, 6.5, y - 2, 4, 4);
        // Stroked apart from the text line, since one stroke takes one colour.
        Stroke(cr);
        cairo_move_to(cr, 12.5, y);
        cairo_line_to(cr, 18, y);
        Stroke(cr, 1, kTextGrey);
    }
}

} // namespace toolpictures
