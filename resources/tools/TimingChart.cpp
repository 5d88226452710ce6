/*
 * Renders a timing chart to a new image: a title, then one labelled row per signal with its trace
 * running left to right. Horizontal positions are percentages of the trace area, which X turns
 * into pixels, and Baseline gives the low level of each row. Draw paints markers first, then rows,
 * then notes, so traces lie over the dashed marker lines and notes over both.
 */
#include "TimingChart.h"

#include <algorithm>

namespace timingchart {
namespace {

const double kLabelWidth = 58;
const double kTraceLeft = kLabelWidth + 4;
const double kTraceRight = kWidth - 8;
const double kTitleHeight = 16;
const double kRowHeight = 24;
const double kSwing = 12;

struct Colour {
    double r, g, b;
};
const Colour kInk{0, 0, 0};
const Colour kOutput{0.0, 0.25, 0.75};
const Colour kGrid{0.6, 0.6, 0.6};

void Use(cairo_t* cr, Colour c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Positions outside 0 to 100 are held at the ends, so nothing runs into the labels or past the
// right margin.
double X(double at)
{
    return kTraceLeft + (kTraceRight - kTraceLeft) * std::clamp(at, 0.0, 100.0) / 100.0;
}

// The baseline (low level) of a row.
double Baseline(int row)
{
    // Row 0 has its baseline at 16 + 24 - 5 = 35 and row 1 at 59; a high level lies 12 pixels
    // above.
    return kTitleHeight + kRowHeight * (row + 1) - 5;
}

void Text(cairo_t* cr, double x, double y, double size, const char* text, bool bold = false)
{
    // The context's antialiasing setting does not govern text, so it is switched off again through
    // the font options.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void TwoLevelTrace(cairo_t* cr, const Signal& signal, double base)
{
    // The trace starts low and flips at each edge, so edges must be in ascending order. Edges 20
    // and 60 make it high between them; an odd number leaves it high to the end.
    bool high = false;
    cairo_move_to(cr, X(0), base);
    for (double edge : signal.edges) {
        cairo_line_to(cr, X(edge), high ? base - kSwing : base);
        high = !high;
        cairo_line_to(cr, X(edge), high ? base - kSwing : base);
    }
    cairo_line_to(cr, X(100), high ? base - kSwing : base);
}

void SteppedTrace(cairo_t* cr, const Signal& signal, double base)
{
    // Spans lie between edges, so n edges need n + 1 steps; if fewer are given, the last one
    // carries on. A step is a fraction of the full swing: 0.5 lies 6 pixels above the base. Steps
    // must not be empty, which Row checks.
    auto height = [&](size_t span) {
        const double step = span < signal.steps.size() ? signal.steps[span] : signal.steps.back();
        return base - kSwing * std::clamp(step, 0.0, 1.0);
    };
    cairo_move_to(cr, X(0), height(0));
    for (size_t i = 0; i < signal.edges.size(); ++i) {
        cairo_line_to(cr, X(signal.edges[i]), height(i));
        cairo_line_to(cr, X(signal.edges[i]), height(i + 1));
    }
    cairo_line_to(cr, X(100), height(signal.edges.size()));
}

void Row(cairo_t* cr, const Signal& signal, int row)
{
    const double base = Baseline(row);
    Use(cr, kInk);
    Text(cr, 4, base, 10, signal.label);
    Use(cr, signal.output ? kOutput : kInk);
    cairo_set_line_width(cr, signal.output ? 2 : 1);
    if (signal.steps.empty())
        TwoLevelTrace(cr, signal, base + 0.5);
    else
        SteppedTrace(cr, signal, base + 0.5);
    cairo_stroke(cr);
}

void DrawMarker(cairo_t* cr, const Marker& marker, int rows)
{
    const double dash[] = {2, 2};
    Use(cr, kGrid);
    cairo_set_line_width(cr, 1);
    cairo_set_dash(cr, dash, 2, 0);
    // Snapped to a pixel centre so the thin line fills one column.
    const double x = double(int(X(marker.x))) + 0.5;
    cairo_move_to(cr, x, kTitleHeight + 2);
    cairo_line_to(cr, x, Baseline(rows - 1) + 3);
    cairo_stroke(cr);
    // Without this reset the traces drawn afterwards would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

// The caller owns the returned surface and must destroy it; only the context is released here.
cairo_surface_t* Draw(const Chart& chart)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Use(cr, kInk);
    Text(cr, 4, 12, 11, chart.title, true);
    const int rows = int(chart.signals.size());
    // With no signals, the row count is raised to 1 so that markers still get a line of one row's
    // height.
    for (const Marker& marker : chart.markers)
        DrawMarker(cr, marker, std::max(rows, 1));
    for (int row = 0; row < rows; ++row)
        Row(cr, chart.signals[size_t(row)], row);
    Use(cr, kInk);
    for (const Note& note : chart.notes)
        Text(cr, X(note.x), Baseline(note.row) - kSwing - 2, 9, note.text);
    cairo_destroy(cr);
    return surface;
}

} // namespace timingchart
