// While a relay is monitored the grid draws magenta only where power
// reaches, from the states each poll cycle reads: each rung of the table
// through its cycles, the relay reporting the operands each step names,
// every cycle's picture holding together, the last one drawn as its
// probes say.
#include "MonitorFixture.h"

#include "rungstudio/view/PowerFlowRungs.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);

class MonitoredPower : public MonitorFixture, public ::testing::WithParamInterface<PowerRung> {};

TEST_P(MonitoredPower, MagentaOnlyWherePowerReaches)
{
    const PowerRung& rung = GetParam();
    PutPowerRung(*m_view, rung);
    m_view->RebuildAddressUsage();
    StartMonitoring();
    // The first paint widens the grid to the window; the later ones draw it there.
    m_backend.Paint(m_view);
    cairo_surface_t* surface = nullptr;
    for (size_t step = 0; step < rung.steps.size(); ++step) {
        RelayReports(rung.steps[step]);
        RunCycle();
        m_view->Invalidate(TRUE);
        m_backend.Paint(m_view);
        surface = m_backend.GetSurface(m_view);
        EXPECT_EQ(InconsistentJunctions(surface, *m_view, rung, kMagenta), std::vector<std::string>{})
            << "cycle " << step;
    }
    EXPECT_EQ(MisdrawnProbes(surface, *m_view, rung, kMagenta), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ladder, MonitoredPower, ::testing::ValuesIn(PowerRungs()),
                         [](const ::testing::TestParamInfo<PowerRung>& info) { return std::string(info.param.name); });

} // namespace
