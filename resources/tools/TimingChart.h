#pragma once
// Timing charts for the mode pictures of the ladder element pages: a
// 302 x 115 picture, black on white (the pages paint it with AND, so the
// white takes the dialog's colour), with a title line and up to four signal
// rows. Drawn without antialiasing so that the picture keeps a few flat
// colours and fits a colour table.
#include <cairo.h>

#include <vector>

namespace timingchart {

inline constexpr int kWidth = 302;
inline constexpr int kHeight = 115;

// One row of the chart: a two-level signal that starts low and changes
// level at each of `edges` (0 to 100, across the trace area), or, with
// `level` set, a stepped value drawn through the heights of `steps` (0 to 1,
// one per span between two edges, the first before the first edge).
struct Signal {
    const char* label;
    std::vector<double> edges;
    std::vector<double> steps = {};
    bool output = false;   // drawn in the output colour
};

// A short text above a row at position x (0 to 100).
struct Note {
    int row;
    double x;
    const char* text;
};

// A dashed vertical line across every row at position x (0 to 100), such as
// the moment a preset is reached.
struct Marker {
    double x;
};

struct Chart {
    const char* title;
    std::vector<Signal> signals;
    std::vector<Note> notes = {};
    std::vector<Marker> markers = {};
};

// The chart as a new RGB24 surface of kWidth x kHeight.
cairo_surface_t* Draw(const Chart& chart);

} // namespace timingchart
