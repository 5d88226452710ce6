/*
 * Draws the parts of a block's symbol onto a cairo context that the caller supplies: body shapes,
 * pin stubs, text and small pictures, all placed in bitmap pixels. Only pin positions arrive in
 * diagram units, and PinY turns them into pixel rows. The drawing methods share the context's
 * path, colour and line width, so they set the colour and width they need before painting. Later
 * drawing covers earlier drawing, so a filled body has to come before the text and pictures inside
 * it.
 */
#include "SymbolPainter.h"

#include <cmath>

namespace {

// A stroke straddles its path, so a body's path lies half of this, one pixel, inside the edge the
// outline should reach.
constexpr double kOutline = 2.0;
constexpr double kStub = 1.0;
constexpr double kNegationRadius = 2.5;

// Body colours of a block that is on. They stay visible when the symbol is
// combined with the page by AND: saturated, clearly darker than white, and
// light enough for the black text on them.
void StateFill(cairo_t* cr, SymbolState state)
{
    switch (state) {
    case SymbolState::Normal: cairo_set_source_rgb(cr, 1, 1, 1); break;
    case SymbolState::Simulation: cairo_set_source_rgb(cr, 1.0, 0.33, 0.33); break;
    case SymbolState::Monitoring: cairo_set_source_rgb(cr, 0.25, 0.78, 0.25); break;
    }
}

} // namespace

// The context is kept as a plain pointer and not released here, so it must outlive the painter.
// unitsHigh is a divisor and must not be zero.
SymbolPainter::SymbolPainter(cairo_t* cr, int width, int height, int unitsHigh, SymbolState state)
    : m_cr(cr), m_nWidth(width), m_nHeight(height), m_dScale(double(height) / unitsHigh), m_state(state)
{
    // Mitred joins keep body corners sharp, and butt caps end a stub exactly at its last point.
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
}

// The closing 0.5 moves to the row's centre, so a one-pixel stub fills one row instead of
// straddling two. With 30 pixels for 60 units the scale is 0.5, and unit 20 gives floor(10.25) +
// 0.5 = 10.5.
double SymbolPainter::PinY(int units) const
{
    // A stretch by nearest pixel shows, at device row d, bitmap row
    // floor((d + 0.5) * scale); the wire to this pin runs on row d = units.
    return std::floor((units + 0.5) * m_dScale) + 0.5;
}

void SymbolPainter::SetBlack()
{
    cairo_set_source_rgb(m_cr, 0, 0, 0);
}

void SymbolPainter::FillAndOutline()
{
    StateFill(m_cr, m_state);
    // Preserving the path lets the stroke below reuse it; the stroke then clears it for the next
    // shape.
    cairo_fill_preserve(m_cr);
    SetBlack();
    cairo_set_line_width(m_cr, kOutline);
    cairo_stroke(m_cr);
}

void SymbolPainter::Box()
{
    // The path is inset by half the outline, so the stroke's outer edge falls on x 5 and 43 and
    // one pixel inside the bitmap's top and bottom.
    const double half = kOutline / 2;
    const double top = 1, bottom = m_nHeight - 1;
    cairo_rectangle(m_cr, kBodyLeft + half, top + half, kBodyRight - kBodyLeft - kOutline, bottom - top - kOutline);
    FillAndOutline();
}

// The outline needs at least one point; closing it joins the last point to the first.
void SymbolPainter::Shape(const Points& outline)
{
    cairo_move_to(m_cr, outline.front().first, outline.front().second);
    for (const auto& [x, y] : outline)
        cairo_line_to(m_cr, x, y);
    cairo_close_path(m_cr);
    FillAndOutline();
}

void SymbolPainter::InputFlag(double top, double bottom)
{
    const double left = kBodyLeft + 1, right = kBodyRight - 1, mid = (top + bottom) / 2;
    // Going back by half the height gives the point 45-degree sides: from top 10 to bottom 30 the
    // tip starts at 42 - 10 = 32.
    const double tip = right - (bottom - top) / 2;
    Shape({{left, top}, {tip, top}, {right, mid}, {tip, bottom}, {left, bottom}});
}

void SymbolPainter::OutputTerminal(double top, double bottom)
{
    const double left = kBodyLeft + 1, right = kBodyRight - 1, mid = (top + bottom) / 2;
    // The notch cuts in by a third of the height: 24 pixels high puts it at 6 + 8 = 14.
    const double notch = left + (bottom - top) / 3;
    Shape({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {notch, mid}});
}

void SymbolPainter::InputStubs(std::initializer_list<int> units)
{
    SetBlack();
    cairo_set_line_width(m_cr, kStub);
    for (int u : units) {
        cairo_move_to(m_cr, 0, PinY(u));
        // The stub runs one pixel into the body's edge so that it meets the outline without a gap.
        cairo_line_to(m_cr, kBodyLeft + 1, PinY(u));
    }
    cairo_stroke(m_cr);
}

void SymbolPainter::InputStubsEvery(int step, int count)
{
    // Counting starts at 1, so step 10 and count 3 give pins at 10, 20 and 30.
    for (int b = 1; b <= count; ++b)
        InputStubs({step * b});
}

void SymbolPainter::OutputStubs(std::initializer_list<int> units)
{
    SetBlack();
    cairo_set_line_width(m_cr, kStub);
    for (int u : units) {
        cairo_move_to(m_cr, kBodyRight - 1, PinY(u));
        cairo_line_to(m_cr, m_nWidth, PinY(u));
    }
    cairo_stroke(m_cr);
}

void SymbolPainter::NegatedOutput(int units)
{
    // The centre falls at x = 45, so the circle spans 42.5 to 47.5 and slightly overlaps the
    // body's edge. The stub starts at its far side.
    const double cx = kBodyRight + kNegationRadius - 0.5;
    cairo_new_path(m_cr);
    cairo_arc(m_cr, cx, PinY(units), kNegationRadius, 0, 2 * M_PI);
    cairo_set_source_rgb(m_cr, 1, 1, 1);
    cairo_fill_preserve(m_cr);
    SetBlack();
    cairo_set_line_width(m_cr, 1.2);
    cairo_stroke(m_cr);
    cairo_set_line_width(m_cr, kStub);
    cairo_move_to(m_cr, cx + kNegationRadius, PinY(units));
    cairo_line_to(m_cr, m_nWidth, PinY(units));
    cairo_stroke(m_cr);
}

void SymbolPainter::Text(const char* text, double cx, double cy, double size, Font font)
{
    cairo_select_font_face(m_cr, font == Font::NarrowBold ? "Liberation Sans Narrow" : "Liberation Sans",
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_cr, text, &extents);
    SetBlack();
    // Centres the inked box of the text, not its advance width, and rounds to whole pixels. The
    // bearings are subtracted because the ink need not start at the origin.
    cairo_move_to(m_cr, std::round(cx - extents.x_bearing - extents.width / 2),
                  std::round(cy - extents.y_bearing - extents.height / 2));
    cairo_show_text(m_cr, text);
    // Showing text leaves a current point behind, which a following arc would join with a stray
    // line.
    cairo_new_path(m_cr);
}

void SymbolPainter::Line(const Points& points, double width)
{
    SetBlack();
    cairo_set_line_width(m_cr, width);
    cairo_move_to(m_cr, points.front().first, points.front().second);
    for (const auto& [x, y] : points)
        cairo_line_to(m_cr, x, y);
    cairo_stroke(m_cr);
}

void SymbolPainter::Arrow(double x, double yFrom, double yTo)
{
    const double dir = yTo < yFrom ? -1 : 1;
    // The shaft stops 2 pixels short of the tip so its blunt end stays inside the head. From 20 to
    // 10 it ends at 12, and the head spans 14 to 10.
    Line({{x, yFrom}, {x, yTo - dir * 2}});
    cairo_move_to(m_cr, x, yTo);
    cairo_line_to(m_cr, x - 3, yTo - dir * 4);
    cairo_line_to(m_cr, x + 3, yTo - dir * 4);
    cairo_close_path(m_cr);
    cairo_fill(m_cr);
}

void SymbolPainter::Clock(double cx, double cy, double r)
{
    SetBlack();
    cairo_set_line_width(m_cr, 1.5);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(m_cr);
    // One line through the centre makes both hands, upright and to the right, the latter a pixel
    // shorter.
    Line({{cx, cy - r + 2}, {cx, cy}, {cx + r - 3, cy}}, 1.5);
}

void SymbolPainter::Edge(double cx, double cy, double size, bool rising)
{
    const double half = size / 2;
    const double low = cy + half, high = cy - half;
    if (rising)
        Line({{cx - half, low}, {cx, low}, {cx, high}, {cx + half, high}});
    else
        Line({{cx - half, high}, {cx, high}, {cx, low}, {cx + half, low}});
    // The arrow head sits on the middle of the edge and points its way.
    const double dir = rising ? -1 : 1, tip = cy + dir * size / 5, head = size / 4;
    // Line has emptied the path and left the colour black, which this fill relies on.
    cairo_move_to(m_cr, cx, tip);
    cairo_line_to(m_cr, cx - head * 0.8, tip - dir * head);
    cairo_line_to(m_cr, cx + head * 0.8, tip - dir * head);
    cairo_close_path(m_cr);
    cairo_fill(m_cr);
}
