// Build-time generator of the mode pictures of RungStudio's element pages:
// one 302 x 115 timing chart per mode, written with a colour table and named
// in a resource script.
//
// Usage: ladder_page_pictures <output directory>
// Writes <output directory>/ladder_page_pictures/<id>.bmp and
// <output directory>/ladder_page_pictures.rc.
//
// A new picture is one entry of Pictures() and the function that draws it.
#include "PictureScript.h"
#include "TimingChart.h"
#include "rungstudio_element_ids.h"

#include <string>
#include <vector>

namespace {

using timingchart::Chart;

// Mode 0 of the timer and counter pages: the element only passes its input
// through.
cairo_surface_t* DrawPassThrough()
{
    return timingchart::Draw(Chart{"Mode 0: output follows the input",
                                   {{"Input", {10, 30, 45, 75}}, {"Output", {10, 30, 45, 75}, {}, true}}});
}

// Edges of `count` pulses of `width` every `period`, from `start` (0 to 100).
std::vector<double> Pulses(double start, double period, double width, int count)
{
    std::vector<double> edges;
    for (int i = 0; i < count; ++i) {
        edges.push_back(start + i * period);
        edges.push_back(start + i * period + width);
    }
    return edges;
}

// The count after each rising edge of the pulses, scaled to the chart's
// swing; `top` is the count drawn at full height.
std::vector<double> CountSteps(const std::vector<int>& counts, int top)
{
    std::vector<double> steps;
    for (int count : counts)
        steps.push_back(double(count) / top);
    return steps;
}

// The rising edges of pulses made by Pulses().
std::vector<double> RisingEdges(const std::vector<double>& pulses)
{
    std::vector<double> rising;
    for (size_t i = 0; i < pulses.size(); i += 2)
        rising.push_back(pulses[i]);
    return rising;
}

// Modes 1 to 4: the count runs to the preset (3); modes 1 and 3 stop there,
// 2 and 4 count on. The output stays on until the reset.
cairo_surface_t* DrawCountToPreset(const char* title, bool countsOn)
{
    const std::vector<double> input = Pulses(8, 12, 5, 5);
    std::vector<double> countEdges = RisingEdges(input);
    countEdges.push_back(80);
    const std::vector<int> counts = countsOn ? std::vector<int>{0, 1, 2, 3, 4, 5, 0} : std::vector<int>{0, 1, 2, 3, 3, 3, 0};
    return timingchart::Draw(Chart{title,
                                   {{"Count in", input},
                                    {"Count", countEdges, CountSteps(counts, 5)},
                                    {"Reset", {80, 86}},
                                    {"Output", {32, 80}, {}, true}},
                                   {{1, 33, "preset"}},
                                   {{32}}});
}

// Modes 5 and 6: counting never stops; the output is on while the count is
// at or above the preset and the reset is off.
cairo_surface_t* DrawCountWhileAbove(const char* title)
{
    const std::vector<double> input = Pulses(8, 12, 5, 6);
    std::vector<double> countEdges = RisingEdges(input);
    countEdges.push_back(84);
    return timingchart::Draw(Chart{title,
                                   {{"Count in", input},
                                    {"Count", countEdges, CountSteps({0, 1, 2, 3, 4, 5, 6, 0}, 6)},
                                    {"Reset", {84, 90}},
                                    {"Output", {32, 84}, {}, true}},
                                   {{1, 33, "preset"}},
                                   {{32}}});
}

// Mode 7: while enabled, the pulses of I01 or I02 count up to the preset.
cairo_surface_t* DrawHighSpeed()
{
    const std::vector<double> input = Pulses(12, 5, 2.5, 12);
    return timingchart::Draw(Chart{"Mode 7: high-speed counter (I01, I02)",
                                   {{"Enable", {8, 92}},
                                    {"I01 / I02", input},
                                    {"Count", {12, 37, 62}, CountSteps({0, 1, 2, 3}, 3)},
                                    {"Output", {62, 92}, {}, true}},
                                   {{2, 63, "preset"}},
                                   {{62}}});
}

// Mode 8: the pulses counted in each gate time switch the output on at the
// on threshold and off below the off threshold, at the end of the gate.
cairo_surface_t* DrawFrequencyWindow()
{
    std::vector<double> input = Pulses(5, 2.5, 1.2, 23);
    for (double edge : Pulses(66, 6, 3, 4))
        input.push_back(edge);
    return timingchart::Draw(Chart{"Mode 8: frequency window",
                                   {{"Enable", {3, 97}},
                                    {"I01 / I02", input},
                                    {"Per gate", {34, 64, 94}, {0, 0.9, 0.9, 0.3}},
                                    {"Output", {34, 94}, {}, true}},
                                   {{0, 8, "gate time"}, {2, 36, ">= on"}, {2, 82, "< off"}},
                                   {{4}, {34}, {64}, {94}}});
}

// Timer mode 1: the output comes on once the input has been on for the
// preset time t.
cairo_surface_t* DrawTimerOnDelay()
{
    return timingchart::Draw(Chart{"Mode 1: on delay",
                                   {{"Input", {10, 45, 60, 90}}, {"Output", {30, 45, 80, 90}, {}, true}},
                                   {{0, 18, "t"}, {0, 68, "t"}},
                                   {{30}, {80}}});
}

// Timer mode 2: the input's on times add up to t; the reset clears them.
cairo_surface_t* DrawTimerAccumulating()
{
    return timingchart::Draw(Chart{"Mode 2: accumulating on delay",
                                   {{"Input", {8, 22, 40, 70}},
                                    {"Reset", {84, 90}},
                                    {"Output", {52, 84}, {}, true}},
                                   {{0, 11, "t1"}, {0, 43, "t2"}, {2, 56, "t1+t2 = t"}},
                                   {{52}}});
}

// Timer mode 3: the output follows the input on and goes off t after it;
// the reset ends the delay.
cairo_surface_t* DrawTimerOffDelay()
{
    return timingchart::Draw(Chart{"Mode 3: off delay",
                                   {{"Input", {8, 28, 62, 70}},
                                    {"Reset", {82, 88}},
                                    {"Output", {8, 50, 62, 82}, {}, true}},
                                   {{2, 36, "t"}},
                                   {{28}, {50}}});
}

// Timer mode 4: a pulse of t on each falling edge of the input; the reset
// ends it.
cairo_surface_t* DrawTimerPulse()
{
    return timingchart::Draw(Chart{"Mode 4: pulse on the input's falling edge",
                                   {{"Input", {8, 24, 56, 64}},
                                    {"Reset", {80, 86}},
                                    {"Output", {24, 46, 64, 80}, {}, true}},
                                   {{2, 32, "t"}},
                                   {{24}, {46}}});
}

// Timer mode 5: while the input is on the output is on and off for t each.
cairo_surface_t* DrawTimerFlasher()
{
    return timingchart::Draw(Chart{"Mode 5: flasher",
                                   {{"Input", {8, 86}}, {"Output", {8, 24, 40, 56, 72, 86}, {}, true}},
                                   {{1, 13, "t"}, {1, 29, "t"}}});
}

// Timer mode 6: a pulse of the input starts the flasher, the reset stops it.
cairo_surface_t* DrawTimerFlasherWithReset()
{
    return timingchart::Draw(Chart{"Mode 6: flasher started by the input",
                                   {{"Input", {8, 16}},
                                    {"Reset", {78, 86}},
                                    {"Output", {8, 24, 40, 56, 72, 78}, {}, true}},
                                   {{2, 13, "t"}, {2, 29, "t"}}});
}

// The timer pair (mode 7): on for the first timer's preset, off for the
// second's, in turn while the input is on.
cairo_surface_t* DrawTimerPair()
{
    return timingchart::Draw(Chart{"Timer pair: on for t1, off for t2",
                                   {{"Input", {8, 88}}, {"Output", {8, 32, 46, 70, 84, 88}, {}, true}},
                                   {{1, 16, "t1"}, {1, 36, "t2"}, {1, 54, "t1"}, {1, 74, "t2"}}});
}

// Clock mode 0: the element is not used.
cairo_surface_t* DrawClockUnused()
{
    return timingchart::Draw(Chart{"Mode 0: not used", {{"Output", {}, {}, true}}});
}

// Clock mode 1: on every weekday of the range from the on to the off time.
cairo_surface_t* DrawClockDaily()
{
    return timingchart::Draw(Chart{"Mode 1: each day from first to last day",
                                   {{"First day", {30, 70}, {}, true},
                                    {"Next days", {30, 70}, {}, true},
                                    {"Last day", {30, 70}, {}, true},
                                    {"Other days", {}, {}, true}},
                                   {{0, 26, "on"}, {0, 66, "off"}},
                                   {{30}, {70}}});
}

// Clock mode 2: one window from the first weekday's on time to the last
// weekday's off time.
cairo_surface_t* DrawClockWeekly()
{
    return timingchart::Draw(Chart{"Mode 2: from first day on to last day off",
                                   {{"First day", {30}, {}, true},
                                    {"Next days", {0}, {}, true},
                                    {"Last day", {0, 70}, {}, true},
                                    {"Other days", {}, {}, true}},
                                   {{0, 26, "on"}, {2, 66, "off"}},
                                   {{30}, {70}}});
}

// Clock mode 3: from the on date to the off date.
cairo_surface_t* DrawClockDates()
{
    return timingchart::Draw(Chart{"Mode 3: from the on date to the off date",
                                   {{"Date", {}}, {"Output", {25, 75}, {}, true}},
                                   {{0, 18, "on date"}, {0, 68, "off date"}},
                                   {{25}, {75}}});
}

// Clock mode 4: on for one second at one moment of the week.
cairo_surface_t* DrawClockMoment()
{
    return timingchart::Draw(Chart{"Mode 4: one second at one moment",
                                   {{"Week", {}}, {"Output", {50, 53}, {}, true}},
                                   {{0, 38, "day hh:mm:ss"}},
                                   {{50}}});
}

// Plain drawing for the pictures that are not timing charts: flat colours
// without antialiasing, so that they keep a colour table.
namespace plain {

struct Colour {
    double r, g, b;
};
const Colour kInk{0, 0, 0};
const Colour kOutput{0.0, 0.25, 0.75};
const Colour kGrid{0.6, 0.6, 0.6};
const Colour kLcd{0.75, 0.85, 0.55};

void Use(cairo_t* cr, Colour c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void Text(cairo_t* cr, double x, double y, double size, const char* text, bool bold = false,
          const char* face = "sans-serif")
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_stroke(cr);
}

void DashedLine(cairo_t* cr, double x0, double y, double x1)
{
    const double dash[] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    Line(cr, x0, y, x1, y);
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace plain

// Left half of picture 967: Ax crosses the window Ay - ref to Ay + ref, and
// the output (mode 1) is on while Ax is inside it.
void DrawComparatorHalf(cairo_t* cr)
{
    using namespace plain;
    Use(cr, kInk);
    Text(cr, 4, 12, 11, "Comparator G", true);
    const double left = 40, right = 146;
    cairo_set_line_width(cr, 1);
    Line(cr, left, 18, left, 78);
    Line(cr, left, 78, right, 78);
    Use(cr, kGrid);
    DashedLine(cr, left, 34, right);
    DashedLine(cr, left, 62, right);
    Use(cr, kInk);
    Line(cr, left, 48, right, 48);
    Text(cr, 2, 37, 9, "Ay+ref");
    Text(cr, 2, 51, 9, "Ay");
    Text(cr, 2, 65, 9, "Ay-ref");
    // Ax rises through the window and falls back: in it from x 70 to 96 and
    // again from 118 to 140.
    Use(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, left + 2, 74);
    cairo_line_to(cr, 70, 62);
    cairo_line_to(cr, 96, 34);
    cairo_line_to(cr, 104, 24);
    cairo_line_to(cr, 118, 34);
    cairo_line_to(cr, 140, 62);
    cairo_line_to(cr, right, 70);
    cairo_stroke(cr);
    Text(cr, 76, 30, 9, "Ax");
    // The output below, in the output colour.
    Text(cr, 2, 104, 9, "Output");
    Use(cr, kOutput);
    cairo_move_to(cr, left, 104.5);
    const double edges[] = {70, 96, 118, 140};
    bool high = false;
    for (double x : edges) {
        cairo_line_to(cr, x, high ? 92.5 : 104.5);
        high = !high;
        cairo_line_to(cr, x, high ? 92.5 : 104.5);
    }
    cairo_line_to(cr, right, 104.5);
    cairo_stroke(cr);
}

// Right half of picture 967: an H coil that is on shows its text screen on
// the relay's four-line display.
void DrawTextScreenHalf(cairo_t* cr)
{
    using namespace plain;
    const double left = 158;
    Use(cr, kInk);
    Text(cr, left, 12, 11, "Text screen H", true);
    Use(cr, kLcd);
    cairo_rectangle(cr, left + 6, 22, 124, 62);
    cairo_fill(cr);
    Use(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, left + 6.5, 22.5, 123, 61);
    cairo_stroke(cr);
    const char* lines[] = {"H01  LINE 1", "Ax   12.34", "Ay   56.78", "ON"};
    for (int i = 0; i < 4; ++i)
        Text(cr, left + 12, 36 + 14 * i, 10, lines[i], false, "monospace");
    Text(cr, left, 104, 9, "Coil on: the screen is shown");
}

// Picture 967, shared by the comparator and text screen pages whatever the
// mode: what each element does, side by side.
cairo_surface_t* DrawComparatorAndScreen()
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, timingchart::kWidth,
                                                          timingchart::kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    DrawComparatorHalf(cr);
    plain::Use(cr, plain::kGrid);
    plain::Line(cr, 152, 4, 152, 110);
    DrawTextScreenHalf(cr);
    cairo_destroy(cr);
    return surface;
}

Picture Entry(int id, cairo_surface_t* (*draw)())
{
    return {id, std::to_string(id) + ".bmp", draw, true};
}

std::vector<Picture> Pictures()
{
    return {
        Entry(IDB_ELEMENT_MODE_PASS, DrawPassThrough),
        Entry(IDB_COUNTER_MODE_FIRST, [] { return DrawCountToPreset("Mode 1: count to the preset", false); }),
        Entry(IDB_COUNTER_MODE_FIRST + 1, [] { return DrawCountToPreset("Mode 2: count past the preset", true); }),
        Entry(IDB_COUNTER_MODE_FIRST + 2, [] { return DrawCountToPreset("Mode 3: count to the preset", false); }),
        Entry(IDB_COUNTER_MODE_FIRST + 3, [] { return DrawCountToPreset("Mode 4: count past the preset", true); }),
        Entry(IDB_COUNTER_MODE_FIRST + 4, [] { return DrawCountWhileAbove("Mode 5: on at or above the preset"); }),
        Entry(IDB_COUNTER_MODE_FIRST + 5, [] { return DrawCountWhileAbove("Mode 6: on at or above the preset"); }),
        Entry(IDB_COUNTER_MODE_FIRST + 6, DrawHighSpeed),
        Entry(IDB_COUNTER_MODE_FIRST + 7, DrawFrequencyWindow),
        Entry(IDB_TIMER_ON_DELAY, DrawTimerOnDelay),
        Entry(IDB_TIMER_ACCUMULATING, DrawTimerAccumulating),
        Entry(IDB_TIMER_OFF_DELAY, DrawTimerOffDelay),
        Entry(IDB_TIMER_PULSE, DrawTimerPulse),
        Entry(IDB_TIMER_FLASHER, DrawTimerFlasher),
        Entry(IDB_TIMER_FLASHER_RESET, DrawTimerFlasherWithReset),
        Entry(IDB_TIMER_PAIR, DrawTimerPair),
        Entry(IDB_RTC_UNUSED, DrawClockUnused),
        Entry(IDB_RTC_DAILY, DrawClockDaily),
        Entry(IDB_RTC_WEEKLY, DrawClockWeekly),
        Entry(IDB_RTC_DATES, DrawClockDates),
        Entry(IDB_RTC_MOMENT, DrawClockMoment),
        Entry(IDB_COMPARE_SCREEN, DrawComparatorAndScreen),
    };
}

} // namespace

int main(int argc, char** argv)
{
    return GeneratePictures(argc, argv, "ladder_page_pictures", "the mode pictures of the element pages.",
                            "element page pictures", Pictures());
}
