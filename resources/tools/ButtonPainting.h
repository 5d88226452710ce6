#pragma once
// Drawing pieces the pictures of BlockStudio's toolbar buttons share: black
// outlines on flat fills, small texts, pages, the magnifier and the relay's
// front, all in the coordinates of one 24 x 24 button.
#include <cairo.h>

namespace buttonpainting {

struct Colour {
    double r, g, b;
};

const Colour kBlack{0, 0, 0};
const Colour kWhite{1, 1, 1};
const Colour kWireBlue{0.1, 0.3, 0.8};

// Adds a straight segment from (x0, y0) to (x1, y1) to the path.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1);
// Strokes the current path in black (or the colour).
void Stroke(cairo_t* cr, double width = 1.0, Colour colour = kBlack);
// Fills the current path with the colour, then outlines it in black.
void FillAndStroke(cairo_t* cr, Colour fill);
// A text centred on (cx, cy), shrunk to fit the button's width.
void Text(cairo_t* cr, const char* text, double cx, double cy, double points, Colour colour = {0, 0, 0.5});
// A white sheet of paper with its top right corner folded.
void Page(cairo_t* cr, double x, double y, double w, double h);
// A magnifying glass whose lens is centred on (cx, cy).
void Magnifier(cairo_t* cr, double cx, double cy, double radius = 6);
// The relay seen from the front in the rectangle: its case, the green LCD
// window and under it `keyRows` rows of four keys.
void RelayFront(cairo_t* cr, double x, double y, double w, double h, int keyRows = 0);
// A rectangle in button coordinates.
struct Box {
    double x, y, w, h;
};

// An operand as the diagram draws it: a box with its name and the pin of
// the length by which it joins a wire, on its right for an operand that
// feeds the diagram, on its left for one the diagram drives.
void OperandTag(cairo_t* cr, const char* name, Box box, bool pinOnRight, double pin, double points);
// A filled arrow from (x, fromY) to (x, toY), pointing at toY.
void VerticalArrow(cairo_t* cr, double x, double fromY, double toY, Colour colour);

} // namespace buttonpainting
