#pragma once
// Rungs whose power the grid must draw, for a simulation and a monitored
// relay alike: a small program of 4-cell rows, the inputs on in each step
// (one scan or one poll cycle), and after the last step the wires, links
// and coils that must be drawn in the run's colour and those that must stay
// idle blue. The pixels are read where each piece is drawn.
#include "grid/LadderGridLayout.h"
#include "view/CQM5LADDERView.h"
#include "view/drawing/LadderGridGeometry.h"
#include "rungstudio/view/SurfacePixel.h"

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct PowerRow {
    const char* contacts[3];
    const char* coil;        // a plain coil, or nullptr
};

struct PowerProbe {
    enum Kind { Wire, Link, Coil };
    Kind kind;
    int row;                 // the link's lower row
    int cell;                // the wire's cell, the cell a link follows
    bool powered;
};

struct PowerRung {
    const char* name;
    std::vector<PowerRow> rows;
    std::vector<std::pair<int, int>> links;   // {row, cell}: joins row and row + 1 after the cell
    std::vector<std::vector<int>> steps;      // the I numbers on in each step
    std::vector<PowerProbe> probes;           // after the last step
};

inline void PrintTo(const PowerRung& rung, std::ostream* os)
{
    *os << rung.name;
}

inline const std::vector<PowerRung>& PowerRungs()
{
    using P = PowerProbe;
    const PowerRow series = {{"I01", "-  ", "-  "}, "Q01"};
    const PowerRow bypassed = {{"I01", "I02", "-  "}, "Q01"};
    const PowerRow branch = {{"I02", "   ", "   "}, nullptr};
    const PowerRow bypass = {{"   ", "I03", "   "}, nullptr};
    static const std::vector<PowerRung> rungs = {
        {"SeriesContactOff", {series}, {}, {{}}, {{P::Wire, 0, 1, false}, {P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"SeriesContactOn", {series}, {}, {{1}}, {{P::Wire, 0, 1, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"WireFromTheRail", {{{"-  ", "I01", "-  "}, "Q01"}}, {}, {{}},
         {{P::Wire, 0, 0, true}, {P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"ParallelBranchInputsOff", {series, branch}, {{0, 0}}, {{}},
         {{P::Link, 1, 0, false}, {P::Wire, 0, 1, false}, {P::Coil, 0, 0, false}}},
        {"ParallelBranchLowerInputOn", {series, branch}, {{0, 0}}, {{2}},
         {{P::Link, 1, 0, true}, {P::Wire, 0, 1, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"ParallelBranchUpperInputOn", {series, branch}, {{0, 0}}, {{1}},
         {{P::Link, 1, 0, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"BypassPowersOnlyWhereItsContactCloses", {bypassed, bypass}, {{0, 0}, {0, 1}}, {{1}},
         {{P::Link, 1, 0, true}, {P::Link, 1, 1, false}, {P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"BypassClosed", {bypassed, bypass}, {{0, 0}, {0, 1}}, {{1, 3}},
         {{P::Link, 1, 0, true}, {P::Link, 1, 1, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"BypassWithoutPower", {bypassed, bypass}, {{0, 0}, {0, 1}}, {{3}},
         {{P::Link, 1, 0, false}, {P::Link, 1, 1, false}, {P::Coil, 0, 0, false}}},
        {"NegatedContactWhileItsInputIsOff", {{{"i01", "-  ", "-  "}, "Q01"}}, {}, {{}},
         {{P::Wire, 0, 1, true}, {P::Coil, 0, 0, true}}},
        {"NegatedContactWhileItsInputIsOn", {{{"i01", "-  ", "-  "}, "Q01"}}, {}, {{1}},
         {{P::Wire, 0, 1, false}, {P::Coil, 0, 0, false}}},
        {"RisingEdgeInTheStepItsPowerRises", {{{"I01", "D  ", "-  "}, "Q01"}}, {}, {{}, {1}},
         {{P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"RisingEdgeOneStepLater", {{{"I01", "D  ", "-  "}, "Q01"}}, {}, {{}, {1}, {1}},
         {{P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"FallingEdgeInTheStepItsPowerFalls", {{{"I01", "d  ", "-  "}, "Q01"}}, {}, {{1}, {}},
         {{P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"FallingEdgeOneStepLater", {{{"I01", "d  ", "-  "}, "Q01"}}, {}, {{1}, {}, {}},
         {{P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"FallingEdgeSeesNoEdgeInTheFirstStep", {{{"I01", "d  ", "-  "}, "Q01"}}, {}, {{}},
         {{P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"TimerCoilWhileItsRungIsTrue", {{{"I01", "-  ", "-  "}, "T01"}}, {}, {{1}}, {{P::Coil, 0, 0, true}}},
    };
    return rungs;
}

// The rung's rows from row 0, its links in both planes as the link tool
// leaves them.
inline void PutPowerRung(CQM5LADDERView& view, const PowerRung& rung)
{
    const int width = g_RowWidth;
    for (size_t r = 0; r < rung.rows.size(); ++r) {
        char* row = view.m_Text + int(r) * width;
        for (int k = 0; k < 3; ++k) {
            std::memcpy(row + kCellWidth * k, rung.rows[r].contacts[k], 3);
            row[kCellWidth * k + 3] = rung.rows[r].contacts[k][0] == ' ' ? kConnectorNone : kConnectorWire;
        }
        if (rung.rows[r].coil) {
            row[width - kCellWidth] = 7;
            std::memcpy(row + width - kCellWidth + 1, rung.rows[r].coil, 3);
        }
    }
    for (const auto& [row, cell] : rung.links) {
        const int upper = row * width + cell * kCellWidth;
        view.m_Link[upper + width + 2] = kLinkToRowAbove;
        view.m_Text[upper + 3] = kConnectorLinkDown;
        view.m_Text[upper + width + 3] = kConnectorLinkUp;
    }
}

// The probes of the painted surface that are not drawn as they must be:
// powered in the run's colour without idle blue, or idle without it.
inline std::vector<std::string> MisdrawnProbes(cairo_surface_t* surface, const CQM5LADDERView& view,
                                               const PowerRung& rung, COLORREF runColour)
{
    const COLORREF idle = RGB(0, 0, 255);
    const LadderGridGeometry g = GridGeometryOf(0, view.m_rcWidestClient.Width());
    std::vector<std::string> misdrawn;
    for (const PowerProbe& probe : rung.probes) {
        const int top = LineTop(probe.row);
        CRect place;
        if (probe.kind == PowerProbe::Wire)
            place = CRect(g.ContactX(probe.cell) + 38, top + 29, g.ContactX(probe.cell) + 43, top + 34);
        else if (probe.kind == PowerProbe::Link)
            place = CRect(g.LinkX(probe.cell) - 2, top + 6, g.LinkX(probe.cell) + 3, top + 9);
        else
            place = CRect(g.coilBox - 12, top + 29, g.coilBox - 7, top + 34);
        int run = 0;
        int blue = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x) {
                const COLORREF p = SurfacePixel(surface, x, y);
                run += p == runColour;
                blue += p == idle;
            }
        const bool drawnPowered = run > 0 && blue == 0;
        const bool drawnIdle = blue > 0 && run == 0;
        if (probe.powered ? !drawnPowered : !drawnIdle) {
            static const char* const kKinds[] = {"wire", "link", "coil"};
            misdrawn.push_back(std::string(kKinds[probe.kind]) + " row " + std::to_string(probe.row) + " cell "
                               + std::to_string(probe.cell) + (probe.powered ? " not drawn powered" : " drawn powered"));
        }
    }
    return misdrawn;
}
