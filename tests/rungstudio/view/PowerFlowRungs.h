#pragma once
// Rungs whose power the grid must draw, for a simulation and a monitored
// relay alike: a small program of 4-cell rows, the operands on after each
// step (one scan or one poll cycle), and after the last step the wires,
// links and coils that must be drawn in the run's colour and those that
// must stay idle blue. Every step's picture must also hold together: a
// contact drawn closed passes the power that reaches it on, one drawn open
// stops it. The pixels are read where each piece is drawn.
#include "grid/LadderGridLayout.h"
#include "view/CQM5LADDERView.h"
#include "view/drawing/LadderGridGeometry.h"
#include "rungstudio/view/SurfacePixel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <set>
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
    // The operands on after each step, by name: the inputs I are the
    // test's, the rest what the scan makes of them and what the relay
    // reports. An operand a rung's steps name is off in a step that does
    // not name it.
    std::vector<std::set<std::string>> steps;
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
        {"SeriesContactOn", {series}, {}, {{"I01"}},
         {{P::Wire, 0, 1, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"WireFromTheRail", {{{"-  ", "I01", "-  "}, "Q01"}}, {}, {{}},
         {{P::Wire, 0, 0, true}, {P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"ParallelBranchInputsOff", {series, branch}, {{0, 0}}, {{}},
         {{P::Link, 1, 0, false}, {P::Wire, 0, 1, false}, {P::Coil, 0, 0, false}}},
        {"ParallelBranchLowerInputOn", {series, branch}, {{0, 0}}, {{"I02"}},
         {{P::Link, 1, 0, true}, {P::Wire, 0, 1, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"ParallelBranchUpperInputOn", {series, branch}, {{0, 0}}, {{"I01"}},
         {{P::Link, 1, 0, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"BypassPowersOnlyWhereItsContactCloses", {bypassed, bypass}, {{0, 0}, {0, 1}}, {{"I01"}},
         {{P::Link, 1, 0, true}, {P::Link, 1, 1, false}, {P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"BypassClosed", {bypassed, bypass}, {{0, 0}, {0, 1}}, {{"I01", "I03"}},
         {{P::Link, 1, 0, true}, {P::Link, 1, 1, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"BypassWithoutPower", {bypassed, bypass}, {{0, 0}, {0, 1}}, {{"I03"}},
         {{P::Link, 1, 0, false}, {P::Link, 1, 1, false}, {P::Coil, 0, 0, false}}},
        {"NegatedContactWhileItsInputIsOff", {{{"i01", "-  ", "-  "}, "Q01"}}, {}, {{}},
         {{P::Wire, 0, 1, true}, {P::Coil, 0, 0, true}}},
        {"NegatedContactWhileItsInputIsOn", {{{"i01", "-  ", "-  "}, "Q01"}}, {}, {{"I01"}},
         {{P::Wire, 0, 1, false}, {P::Coil, 0, 0, false}}},
        {"RisingEdgeInTheStepItsPowerRises", {{{"I01", "D  ", "-  "}, "Q01"}}, {}, {{}, {"I01"}},
         {{P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"RisingEdgeOneStepLater", {{{"I01", "D  ", "-  "}, "Q01"}}, {}, {{}, {"I01"}, {"I01"}},
         {{P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"FallingEdgeInTheStepItsPowerFalls", {{{"I01", "d  ", "-  "}, "Q01"}}, {}, {{"I01"}, {}},
         {{P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"FallingEdgeOneStepLater", {{{"I01", "d  ", "-  "}, "Q01"}}, {}, {{"I01"}, {}, {}},
         {{P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"FallingEdgeSeesNoEdgeInTheFirstStep", {{{"I01", "d  ", "-  "}, "Q01"}}, {}, {{}},
         {{P::Wire, 0, 2, false}, {P::Coil, 0, 0, false}}},
        {"TimerCoilWhileItsRungIsTrue", {{{"I01", "-  ", "-  "}, "T01"}}, {}, {{"I01"}}, {{P::Coil, 0, 0, true}}},
        // Contacts that read what the scan writes: the blinking marker, a
        // coil of a rung above, a self-holding output, a timer at its
        // preset. A scan's contacts read the states from before its coils;
        // a relay reports them after its coils, so the probes stay where
        // both agree.
        {"BlinkMarkerDrivesAnOutputThatDrivesTheNextRung",
         {{{"M32", "-  ", "-  "}, "Q07"}, {{"Q07", "-  ", "-  "}, "Q08"}},
         {},
         {{"M32", "Q07"}, {"Q08"}, {"M32", "Q07"}, {"Q08"}},
         {{P::Wire, 0, 1, false}, {P::Coil, 0, 0, false}}},
        {"MarkerCoilReadByTheNextRung", {{{"I01", "-  ", "-  "}, "M01"}, {{"M01", "-  ", "-  "}, "Q01"}}, {},
         {{"I01", "M01"}, {"I01", "M01", "Q01"}, {"Q01"}, {}},
         {{P::Coil, 0, 0, false}, {P::Wire, 1, 1, false}, {P::Coil, 1, 0, false}}},
        {"SelfHoldingSwitchedOnAndOff", {{{"I01", "i02", "-  "}, "Q01"}, {{"Q01", "   ", "   "}, nullptr}}, {{0, 0}},
         {{}, {"I01", "Q01"}, {"Q01"}, {"I02"}, {}, {"I01", "Q01"}, {"Q01"}},
         {{P::Link, 1, 0, true}, {P::Wire, 0, 2, true}, {P::Coil, 0, 0, true}}},
        {"TimerContactAtItsPreset", {{{"I01", "-  ", "-  "}, "T01"}, {{"T01", "-  ", "-  "}, "Q01"}}, {},
         {{"I01"}, {"I01"}, {"I01", "T01"}, {"I01", "T01", "Q01"}, {"Q01"}, {}},
         {{P::Wire, 1, 1, false}, {P::Coil, 1, 0, false}}},
    };
    return rungs;
}

// The rung's rows from row 0, its links in both planes as the link tool
// leaves them; T01 is an on-delay timer of 0.8 s (two timer advances).
inline void PutPowerRung(CQM5LADDERView& view, const PowerRung& rung)
{
    const BYTE onDelay[] = {0x81, 0x12, 0x00, 0x08, 'L', 'o', 0};
    std::memcpy(view.m_TimerTable.Record(1), onDelay, sizeof onDelay);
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

// Reads how the pieces of a painted rung are drawn: in the run's colour
// without idle blue (powered), idle blue without it, or neither clearly.
class RungPicture {
public:
    enum Drawn { Powered, Idle, Unclear };

    RungPicture(cairo_surface_t* surface, const CQM5LADDERView& view, COLORREF runColour)
        : m_surface(surface), m_g(GridGeometryOf(0, view.m_rcWidestClient.Width())), m_runColour(runColour)
    {
    }
    // The wire into a contact, its bars, the wire out of it (the middle of
    // a wire cell too), the wire into the coil, the link above a row.
    Drawn LeadIn(int row, int cell) const { return AtContact(row, cell, -3, 29, 5); }
    Drawn Bars(int row, int cell) const { return AtContact(row, cell, 5, 20, 6); }
    Drawn LeadOut(int row, int cell) const { return AtContact(row, cell, 38, 29, 5); }
    Drawn CoilLead(int row) const { return At(CRect(m_g.coilBox - 12, 29, m_g.coilBox - 7, 34), row); }
    Drawn LinkAbove(int row, int cell) const { return At(CRect(m_g.LinkX(cell) - 2, 6, m_g.LinkX(cell) + 3, 9), row); }

private:
    // `height` pixels from `top` down in the rung's band, five wide from
    // `left` of the contact's symbol.
    Drawn AtContact(int row, int cell, int left, int top, int height) const
    {
        const int x = m_g.ContactX(cell) + left;
        return At(CRect(x, top, x + 5, top + height), row);
    }
    // `place` in the rung's band of display line `row`.
    Drawn At(CRect place, int row) const
    {
        place.OffsetRect(0, LineTop(row));
        int run = 0;
        int blue = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x) {
                const COLORREF p = SurfacePixel(m_surface, x, y);
                run += p == m_runColour;
                blue += p == RGB(0, 0, 255);
            }
        if (run > 0 && blue == 0)
            return Powered;
        return blue > 0 && run == 0 ? Idle : Unclear;
    }

    cairo_surface_t* m_surface;
    LadderGridGeometry m_g;
    COLORREF m_runColour;
};

// The probes of the painted surface that are not drawn as they must be:
// powered in the run's colour without idle blue, or idle without it.
inline std::vector<std::string> MisdrawnProbes(cairo_surface_t* surface, const CQM5LADDERView& view,
                                               const PowerRung& rung, COLORREF runColour)
{
    const RungPicture picture(surface, view, runColour);
    std::vector<std::string> misdrawn;
    for (const PowerProbe& probe : rung.probes) {
        const RungPicture::Drawn drawn = probe.kind == PowerProbe::Wire   ? picture.LeadOut(probe.row, probe.cell)
                                         : probe.kind == PowerProbe::Link ? picture.LinkAbove(probe.row, probe.cell)
                                                                          : picture.CoilLead(probe.row);
        if (drawn != (probe.powered ? RungPicture::Powered : RungPicture::Idle)) {
            static const char* const kKinds[] = {"wire", "link", "coil"};
            misdrawn.push_back(std::string(kKinds[probe.kind]) + " row " + std::to_string(probe.row) + " cell "
                               + std::to_string(probe.cell) + (probe.powered ? " not drawn powered" : " drawn powered"));
        }
    }
    return misdrawn;
}

// Where a painted rung does not hold together. At each junction after a
// cell (one row, or the rows its links join there) every piece that
// carries the power on (a contact's wire out, what follows in the row,
// the links) is drawn powered exactly when a contact there is drawn closed
// with power drawn into it, or a wire there is drawn powered. A
// falling-edge contact passes power that has just gone, so its junction is
// left out.
inline std::vector<std::string> InconsistentJunctions(cairo_surface_t* surface, const CQM5LADDERView& view,
                                                      const PowerRung& rung, COLORREF runColour)
{
    using Drawn = RungPicture::Drawn;
    const RungPicture picture(surface, view, runColour);
    const int rows = int(rung.rows.size());
    const auto letter = [&](int row, int cell) { return rung.rows[size_t(row)].contacts[cell][0]; };
    const auto isContact = [&](int row, int cell) {
        return std::isalpha(static_cast<unsigned char>(letter(row, cell))) != 0;
    };
    const auto linked = [&](int row, int cell) {
        return std::find(rung.links.begin(), rung.links.end(), std::make_pair(row, cell)) != rung.links.end();
    };
    std::vector<std::string> faults;
    for (int cell = 0; cell < 3; ++cell) {
        for (int first = 0, last = 0; first < rows; first = last + 1) {
            last = first;
            while (last + 1 < rows && linked(last, cell))
                ++last;
            bool passed = false;
            bool fallingEdge = false;
            // What carries the power on from this junction, and where.
            std::vector<std::pair<Drawn, std::string>> onward;
            for (int row = first; row <= last; ++row) {
                const std::string where = " row " + std::to_string(row) + " cell " + std::to_string(cell);
                fallingEdge = fallingEdge || letter(row, cell) == 'd';
                if (isContact(row, cell)) {
                    const Drawn in = picture.LeadIn(row, cell);
                    const Drawn bars = picture.Bars(row, cell);
                    if (in == RungPicture::Unclear || bars == RungPicture::Unclear)
                        faults.push_back("contact drawn in no one colour" + where);
                    passed = passed || (in == RungPicture::Powered && bars == RungPicture::Powered);
                    onward.emplace_back(picture.LeadOut(row, cell), "wire out of the contact" + where);
                } else if (letter(row, cell) == '-') {
                    passed = passed || picture.LeadOut(row, cell) == RungPicture::Powered;
                } else if (first == last) {
                    continue;   // an empty cell on its own: nothing drawn, nothing passed on
                }
                if (cell < 2 && isContact(row, cell + 1))
                    onward.emplace_back(picture.LeadIn(row, cell + 1), "wire into the next contact" + where);
                else if (cell < 2 && letter(row, cell + 1) == '-')
                    onward.emplace_back(picture.LeadOut(row, cell + 1), "next wire" + where);
                else if (cell == 2 && rung.rows[size_t(row)].coil)
                    onward.emplace_back(picture.CoilLead(row), "wire into the coil" + where);
                if (row > first)
                    onward.emplace_back(picture.LinkAbove(row, cell), "link" + where);
            }
            if (fallingEdge)
                continue;
            for (const auto& [drawn, what] : onward)
                if (drawn != (passed ? RungPicture::Powered : RungPicture::Idle))
                    faults.push_back(what + (passed ? " not drawn powered" : " drawn powered"));
        }
    }
    return faults;
}
