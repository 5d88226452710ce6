// While a relay is monitored the grid draws magenta only where power
// reaches, from the states each poll cycle reads: each rung of the table
// through its cycles, the relay reporting the operands each step names,
// every cycle's picture holding together, the last one drawn as its
// probes say; and an input forced from the I/O status tool between two
// cycles, the picture holding together after the click and after the next
// cycle.
#include "MonitorFixture.h"

#include "rungstudio/view/PowerFlowRungs.h"

#include "view/toolwindows/CLadderIOStatusDlg.h"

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

TEST_F(MonitoredPower, AnInputForcedByItsLampKeepsThePictureOneMoment)
{
    // I01 drives M01; the blinking marker drives Q07 and Q07 drives Q08, so
    // a contact reads a coil that changed in every cycle.
    const PowerRung rung = {"",
                            {{{"I01", "-  ", "-  "}, "M01"}, {{"M32", "-  ", "-  "}, "Q07"}, {{"Q07", "-  ", "-  "}, "Q08"}},
                            {}, {}, {}};
    PutPowerRung(*m_view, rung);
    m_view->RebuildAddressUsage();
    StartMonitoring();
    m_view->SendMessage(WM_COMMAND, ID_LADDER_IO_STATUS_TOOL, 0);
    ASSERT_TRUE(m_view->m_pIoStatusDlg->GetSafeHwnd());
    const auto inconsistent = [&] {
        m_view->Invalidate(TRUE);
        m_backend.Paint(m_view);
        return InconsistentJunctions(m_backend.GetSurface(m_view), *m_view, rung, kMagenta);
    };
    // The relay runs the program: each cycle reads what its scans made of
    // the forced input.
    const std::set<std::string> cycles[] = {{"M32", "Q07"}, {"Q08"}, {"I01", "M01", "M32", "Q07"}, {"I01", "M01", "Q08"}};
    m_backend.Paint(m_view);
    for (size_t cycle = 0; cycle < std::size(cycles); ++cycle) {
        if (cycle == 2) {
            CHeadlessBackend::ClickButton(m_view->m_pIoStatusDlg.get(), IDC_LIO_I_FIRST);
            ASSERT_EQ(m_view->m_IState[0], 1);
            EXPECT_EQ(inconsistent(), std::vector<std::string>{}) << "after the click";
        }
        RelayReports(cycles[cycle]);
        RunCycle();
        EXPECT_EQ(inconsistent(), std::vector<std::string>{}) << "cycle " << cycle;
    }
    EXPECT_EQ(m_view->m_CellState[0][0], 1);
    EXPECT_EQ(m_view->m_CellPower[0][3][0], 1) << "the forced input powers M01's coil";
}

} // namespace
