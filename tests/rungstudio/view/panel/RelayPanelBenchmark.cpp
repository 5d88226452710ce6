// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// one panel-mode repaint of the large relay running, the LCD program
// editor on it with the pressed key, the terminal strip and the analog
// read-outs (goal under 16 ms, one frame), and the editor's power flow
// over all 300 rows (beside the scan's goal of well under 1 ms).
#include "RelayPanelFixture.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kRepeats = 50;

using RelayPanelBenchmark = RelayPanelFixture;

template <class Step>
double MillisecondsEach(Step step)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i)
        step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRepeats;
}

// The editor's rows: a wire, links down and up, a coil.
void FillEditor(CQM5LADDERView& view)
{
    const int row[16] = {296, 942, 942, 772, 942, 942, 942, 773, 942, 942, 942, 774, 771, 296, 300, 301};
    for (int r = 0; r < 300; ++r)
        for (int k = 0; k < 16; ++k)
            view.m_anLcdGlyph[16 * r + k] = row[k];
}

TEST_F(RelayPanelBenchmark, DISABLED_OnePanelRepaintOfTheLargeRelayRunning)
{
    FillEditor(*m_view);
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 1;
    m_view->m_nPanelEdit = 0;
    m_view->m_nExpansionModules = 3;
    LayOut(16, true);
    m_view->m_nHotKey = 4;
    m_view->m_bKeyHeld = 1;
    const double ms = MillisecondsEach([this] {
        m_view->m_bBlinkPhase = !m_view->m_bBlinkPhase;
        PaintNow();
    });
    std::printf("one panel repaint of model 16 running: %.3f ms (goal under 16 ms)\n", ms);
}

TEST_F(RelayPanelBenchmark, DISABLED_PowerFlowOverAllEditorRows)
{
    FillEditor(*m_view);
    LayOut(0, true);
    for (int r = 0; r < 300; r += 2)
        m_view->m_CellState[r][1] = 1;
    const double ms = MillisecondsEach([this] { m_panel->BlinkLcdGlyphs(); });
    std::printf("the editor's power flow over 300 rows: %.3f ms (the scan's goal is well under 1 ms)\n", ms);
}

} // namespace
