#pragma once
// A view with a small diagram and HMI screens written byte by byte, and the
// LCD cells a rendering leaves, spelt as rows of characters.
#include "blockstudio/view/simulation/SimulationDiagram.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/CHmiClock.h"

#include <array>
#include <string>
#include <vector>

// Test spelling of a cell: characters by the LCD character rule, and
// '#' placeholder, '^' and 'v' the limit marks, '*' the degree sign.
inline int SpeltGlyph(char c)
{
    switch (c) {
    case ' ': return LcdGlyph::Blank;
    case '#': return LcdGlyph::Placeholder;
    case '=': return LcdGlyph::Equals;
    case '^': return LcdGlyph::UpperLimit;
    case 'v': return LcdGlyph::LowerLimit;
    case '*': return LcdGlyph::Degree;
    default: return CharToGlyph(c);
    }
}

// Four rows of 16 spelt cells; missing rows are blank.
inline std::array<int, 64> SpeltScreen(const std::vector<std::string>& rows)
{
    std::array<int, 64> cells;
    cells.fill(LcdGlyph::Blank);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size() && c < 16; ++c)
            cells[16 * r + c] = SpeltGlyph(rows[r][c]);
    return cells;
}

class TestPcClock : public CHmiClock {
public:
    LcdClockTime Now() const override { return m_time; }
    LcdClockTime m_time;
};

class HmiScreenBench : public SimulationBench {
public:
    HmiScreenBench()
    {
        m_view.Panel().BuildGlyphTable();
        m_view.Panel().m_pPcClock = &m_clock;
    }

    // An HMI block for screen n with rows of bytes (row r from cell 16 r).
    CHMI& Screen(int n, const std::vector<std::string>& rows)
    {
        CString name;
        name.Format("H%.2X", unsigned(n));
        CHMI& hmi = Add<CHMI>(BlockType::Hmi, name);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size() && c < 16; ++c)
                hmi.m_chText[16 * r + c] = rows[r][c];
        return hmi;
    }

    std::array<int, 64> Cells()
    {
        std::array<int, 64> cells;
        for (int c = 0; c < 64; ++c)
            cells[size_t(c)] = m_view.Panel().m_Panel.LcdCell(c);
        return cells;
    }

    std::string Text(const CHMI& hmi, int row) const { return std::string(hmi.m_chText + 16 * row, 16); }

    TestPcClock m_clock;
};

// Row field and inline field records.
inline std::string RowField(char marker, const std::string& letterAndNumber, char sub = '1')
{
    std::string row = std::string(1, marker) + letterAndNumber + " " + sub;
    return row + std::string(16 - row.size(), ' ');
}
const char kParameter = '\xF0';
const char kCurrent = '\xF1';
const std::string kField = "\xF2";
