// The grid draws green only where the scan's power reaches: each rung of
// the table simulated step by step, then painted; and a picture of a
// parallel branch with its inputs off and then one on.
#include "rungstudio/view/LadderWindowFixture.h"
#include "rungstudio/view/PowerFlowRungs.h"
#include "support/TestPictures.h"

#include "rungstudio_ids.h"

#include <algorithm>
#include <iterator>

namespace {

const COLORREF kGreen = RGB(0, 255, 0);

class SimulatedPower : public LadderWindowFixture, public ::testing::WithParamInterface<PowerRung> {
protected:
    void Simulate(const PowerRung& rung)
    {
        OpenWindow(900, 600);
        m_doc->m_nModelCode = 0x14;
        PutPowerRung(*m_view, rung);
        m_view->RebuildAddressUsage();
        m_view->SendMessage(WM_COMMAND, ID_LADDER_SIMULATOR, 0);
        ASSERT_TRUE(m_view->m_bSimulating);
    }
    void Step(const std::vector<int>& inputsOn)
    {
        std::fill(std::begin(m_view->m_IState), std::end(m_view->m_IState), 0);
        for (int input : inputsOn)
            m_view->m_IState[input - 1] = 1;
        ASSERT_TRUE(m_backend.FireTimer(m_view, 1));
    }
};

TEST_P(SimulatedPower, GreenOnlyWherePowerReaches)
{
    const PowerRung& rung = GetParam();
    Simulate(rung);
    for (const std::vector<int>& step : rung.steps)
        Step(step);
    PaintNow();
    EXPECT_EQ(MisdrawnProbes(m_backend.GetSurface(m_view), *m_view, rung, kGreen), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ladder, SimulatedPower, ::testing::ValuesIn(PowerRungs()),
                         [](const ::testing::TestParamInfo<PowerRung>& info) { return std::string(info.param.name); });

TEST_F(SimulatedPower, PictureOfAParallelBranchWithItsInputsOffThenOneOn)
{
    const PowerRung& rung = PowerRungs()[3];
    Simulate(rung);
    Step({});
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-simulated-branch-off.png")));
    Step({2});
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-simulated-branch-on.png")));
}

} // namespace
