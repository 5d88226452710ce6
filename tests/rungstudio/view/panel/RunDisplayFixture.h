#pragma once
// The ladder view of a document with a relay panel of the test's own: the
// run display's pages and the LCD program editor's writers worked on the
// panel state alone, with the run states, the live values and the PC's
// clock the test sets.
#include "rungstudio/support/HmiCellDump.h"
#include "rungstudio/support/LadderDocFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "simulation/CWallClock.h"

#include <cstring>
#include <memory>
#include <string>

class PanelTestClock : public CWallClock {
public:
    PanelTestClock() { Install(this); }
    ~PanelTestClock() override { Install(nullptr); }
    CTime Now() const override { return m_now; }
    DWORD Milliseconds() const override { return 0; }
    // Tuesday 7 May 2024, 09:05.
    CTime m_now{2024, 5, 7, 9, 5, 0};
};

class RunDisplayFixture : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
        m_view->BuildGlyphTable();
        m_view->InitElementTables();
        for (auto& screen : m_view->m_HmiScreens)
            std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        m_panel = std::make_unique<CLadderRelayPanel>(*m_view);
    }
    void TearDown() override
    {
        m_panel.reset();
        LadderDocFixture::TearDown();
    }
    int Cell(int cell) const { return m_view->m_anLcdGlyph[cell]; }
    // The first 64 cells as four lines of text (HmiCellDump's marks).
    std::string Lcd() const { return DumpHmiCells(m_view->m_anLcdGlyph); }
    std::string Line(int line) const { return Lcd().substr(size_t(17 * line), 16); }
    // Bytes into screen n (1 to 31) from the cell on.
    void PutScreen(int screen, int cell, const std::string& bytes)
    {
        std::memcpy(m_view->m_HmiScreens[screen - 1] + cell, bytes.data(), bytes.size());
    }

    PanelTestClock m_clock;
    std::unique_ptr<CLadderRelayPanel> m_panel;
};

inline int Digit(int d)
{
    return LcdGlyph::FirstDigit + d;
}
inline int Inverted(int glyph)
{
    return glyph - 55;
}
