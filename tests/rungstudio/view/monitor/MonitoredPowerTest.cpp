// While a relay is monitored the grid draws magenta only where power
// reaches, from the states each poll cycle reads: each rung of the table
// through its cycles, then painted.
#include "MonitorFixture.h"

#include "rungstudio/view/PowerFlowRungs.h"

#include <cstdio>

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);

class MonitoredPower : public MonitorFixture, public ::testing::WithParamInterface<PowerRung> {};

TEST_P(MonitoredPower, MagentaOnlyWherePowerReaches)
{
    const PowerRung& rung = GetParam();
    PutPowerRung(*m_view, rung);
    m_view->RebuildAddressUsage();
    StartMonitoring();
    for (const std::vector<int>& step : rung.steps) {
        std::set<std::string> on;
        for (int input : step) {
            char name[4];
            std::snprintf(name, sizeof name, "I%02X", input);
            on.insert(name);
        }
        RelayReports(on);
        RunCycle();
    }
    // The first paint widens the grid to the window; the second draws it there.
    m_backend.Paint(m_view);
    m_view->Invalidate(TRUE);
    m_backend.Paint(m_view);
    EXPECT_EQ(MisdrawnProbes(m_backend.GetSurface(m_view), *m_view, rung, kMagenta), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ladder, MonitoredPower, ::testing::ValuesIn(PowerRungs()),
                         [](const ::testing::TestParamInfo<PowerRung>& info) { return std::string(info.param.name); });

} // namespace
