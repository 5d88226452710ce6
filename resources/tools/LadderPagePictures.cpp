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
    };
}

} // namespace

int main(int argc, char** argv)
{
    return GeneratePictures(argc, argv, "ladder_page_pictures", "the mode pictures of the element pages.",
                            "element page pictures", Pictures());
}
