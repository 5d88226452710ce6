// The grid draws green only where the scan's power reaches: each rung of
// the table simulated step by step, every step's picture holding together
// and the operands it names as the table has them, the last one drawn as
// its probes say; and a picture of a parallel branch with its inputs off
// and then one on.
#include "rungstudio/view/LadderWindowFixture.h"
#include "rungstudio/view/PowerFlowRungs.h"
#include "support/TestPictures.h"

#include "protocol/HexDigits.h"

#include "rungstudio_ids.h"
#include "rungstudio/view/PaintColours.h"
#include "ScanTimer.h"

#include <algorithm>
#include <iterator>

namespace {

const UINT_PTR kTimerAdvance = 2;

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
    // The inputs of the step, then the timers' advance and the scan that
    // both come every 400 ms.
    void Step(const std::set<std::string>& on)
    {
        std::fill(std::begin(m_view->m_IState), std::end(m_view->m_IState), 0);
        for (const std::string& name : on)
            if (name[0] == 'I')
                m_view->m_IState[HexPairValue(name.c_str() + 1) - 1] = 1;
        ASSERT_TRUE(m_backend.FireTimer(m_view, kTimerAdvance));
        ASSERT_TRUE(m_backend.FireTimer(m_view, kScanTimer));
    }
    // The operands named in any step of the rung that are not as step
    // `step` has them.
    std::vector<std::string> OperandsNotAsListed(const PowerRung& rung, size_t step) const
    {
        std::vector<std::string> wrong;
        for (const std::set<std::string>& names : rung.steps)
            for (const std::string& name : names) {
                const bool on = m_view->GetOperandBit(name[0], HexPairValue(name.c_str() + 1) - 1) == 1;
                const bool listed = rung.steps[step].count(name) == 1;
                if (on != listed && std::find(wrong.begin(), wrong.end(), name) == wrong.end())
                    wrong.push_back(name);
            }
        return wrong;
    }
};

TEST_P(SimulatedPower, GreenOnlyWherePowerReaches)
{
    const PowerRung& rung = GetParam();
    Simulate(rung);
    cairo_surface_t* surface = nullptr;
    for (size_t step = 0; step < rung.steps.size(); ++step) {
        Step(rung.steps[step]);
        EXPECT_EQ(OperandsNotAsListed(rung, step), std::vector<std::string>{}) << "step " << step;
        PaintNow();
        surface = m_backend.GetSurface(m_view);
        EXPECT_EQ(InconsistentJunctions(surface, *m_view, rung, kGreen), std::vector<std::string>{}) << "step " << step;
    }
    EXPECT_EQ(MisdrawnProbes(surface, *m_view, rung, kGreen), std::vector<std::string>{});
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
    Step({"I02"});
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-simulated-branch-on.png")));
}

} // namespace
