// Lamp clicks in the I/O status tool while a program runs on the PC, the
// run going on and paused: after every click the grid still draws one
// moment, until the next scan and after it, and every scan computes what it
// computes in a run whose operands were switched between the scans without
// the window: the same coils, edge pulses, power and registers.
#include "rungstudio/view/LadderWindowFixture.h"
#include "rungstudio/view/PowerFlowRungs.h"

#include "view/toolwindows/CLadderIOStatusDlg.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio/view/PaintColours.h"
#include "ScanTimer.h"

#include <iterator>

namespace {

const int kHighestMarkerRegister = 0xE0;
const int kRowCells = 4;

// A lamp of the tool and the operand it switches.
struct Lamp {
    int id;
    char family;
    int number;
};

const Lamp kI01{IDC_LIO_I_FIRST, 'I', 1};
const Lamp kI02{IDC_LIO_I_FIRST + 1, 'I', 2};
const Lamp kX01{IDC_LIO_X_FIRST, 'X', 1};
const Lamp kM01{IDC_LIO_M_FIRST + 1, 'M', 1};   // page 0 starts at M00
const Lamp kM05{IDC_LIO_M_FIRST + 5, 'M', 5};

struct LampClicks {
    const char* name;
    PowerRung rung;                           // its rows and links
    std::vector<std::vector<Lamp>> beforeScan;   // the lamps clicked before each scan
    bool paused;                              // the clicks come while the run is paused
    int markerRange = 0;                      // the highest-marker setting
};

void PrintTo(const LampClicks& run, std::ostream* os)
{
    *os << run.name;
}

const std::vector<LampClicks>& Runs()
{
    const PowerRung issueProgram = {
        "", {{{"I01", "-  ", "-  "}, "M01"}, {{"M32", "-  ", "-  "}, "Q07"}, {{"Q07", "-  ", "-  "}, "Q08"}}, {}, {}, {}};
    const PowerRung edges = {"", {{{"I01", "D  ", "-  "}, "Q01"}, {{"I02", "d  ", "-  "}, "Q02"}}, {}, {}, {}};
    const PowerRung branchAndNegated = {
        "", {{{"I01", "-  ", "-  "}, "Q01"}, {{"M01", "   ", "   "}, nullptr}, {{"x01", "-  ", "-  "}, "Q02"}}, {{0, 0}}, {}, {}};
    const PowerRung marker = {"", {{{"M05", "-  ", "-  "}, "Q01"}}, {}, {}, {}};
    static const std::vector<LampClicks> runs = {
        {"IssueProgramRunning", issueProgram, {{}, {kI01}, {}, {kI01}, {}}, false},
        {"IssueProgramPaused", issueProgram, {{}, {kI01}, {}, {kI01}, {}}, true},
        {"EdgeContactsRunning", edges, {{kI01}, {kI02}, {kI01, kI02}, {kI01, kI01}, {kI01}, {}}, false},
        {"EdgeContactsPaused", edges, {{kI01}, {kI02}, {kI01, kI02}, {kI01, kI01}, {kI01}, {}}, true},
        {"BranchMarkerAndNegatedInputPaused", branchAndNegated, {{kM01}, {kX01}, {kI01, kM01}, {kX01, kI01}, {}}, true},
        // A marker switched on and off again between two scans was never on
        // in a scan: the highest-marker register keeps what the scans put in.
        {"MarkerOnAndOffBetweenScans", marker, {{}, {kM05, kM05}, {}}, false, 1},
    };
    return runs;
}

// What a scan left: the coils, the highest-marker register, the cell
// states (the edge pulses among them), the power at every cell with the
// value before it, and the links' power.
struct ScanOutcome {
    std::vector<int> coils;
    int highestMarker = 0;
    std::vector<int> cells;
    std::vector<int> power;
};

class LampClickPower : public LadderWindowFixture, public ::testing::WithParamInterface<LampClicks> {
protected:
    void Start(const LampClicks& run)
    {
        CloseWindow();
        m_doc.reset();
        OpenWindow(900, 600);
        m_doc->m_nModelCode = 0x14;
        m_view->m_nSettingChoice = run.markerRange;
        PutPowerRung(*m_view, run.rung);
        m_view->RebuildAddressUsage();
        m_view->SendMessage(WM_COMMAND, ID_LADDER_SIMULATOR, 0);
        ASSERT_TRUE(m_view->m_bSimulating);
        // The clicks come once a scan drew its moment: before the first
        // one the grid holds the power every start resets.
        ASSERT_TRUE(m_backend.FireTimer(m_view, kScanTimer));
    }
    ScanOutcome Outcome(const LampClicks& run) const
    {
        const CQM5LADDERView& v = *m_view;
        ScanOutcome outcome;
        outcome.coils.assign(std::begin(v.m_QState), std::end(v.m_QState));
        outcome.coils.insert(outcome.coils.end(), std::begin(v.m_MState), std::end(v.m_MState));
        outcome.highestMarker = v.m_DRValues[kHighestMarkerRegister - 1][0];
        for (size_t row = 0; row < run.rung.rows.size(); ++row)
            for (int cell = 0; cell < kRowCells; ++cell) {
                outcome.cells.push_back(v.m_CellState[row][cell]);
                outcome.power.push_back(v.m_CellPower[row][cell][0]);
                outcome.power.push_back(v.m_CellPower[row][cell][1]);
                outcome.power.push_back(v.m_LinkPower[row][cell]);
            }
        return outcome;
    }
    // The run with each operand switched in its state before the scan.
    std::vector<ScanOutcome> SwitchedWithoutTheWindow(const LampClicks& run)
    {
        Start(run);
        std::vector<ScanOutcome> outcomes;
        for (const std::vector<Lamp>& lamps : run.beforeScan) {
            for (const Lamp& lamp : lamps) {
                int* states = lamp.family == 'I' ? m_view->m_IState : lamp.family == 'X' ? m_view->m_XState : m_view->m_MState;
                states[lamp.number - 1] = !states[lamp.number - 1];
            }
            EXPECT_TRUE(m_backend.FireTimer(m_view, kScanTimer));
            outcomes.push_back(Outcome(run));
        }
        return outcomes;
    }
    CWnd& Io() { return *m_view->m_pIoStatusDlg; }
    // Where the grid as painted now does not hold together.
    std::vector<std::string> Inconsistent(const LampClicks& run)
    {
        PaintNow();
        return InconsistentJunctions(m_backend.GetSurface(m_view), *m_view, run.rung, kGreen);
    }
    void Pause() { m_view->SendMessage(WM_COMMAND, ID_LADDER_PAUSE_SIM, 0); }
};

TEST_P(LampClickPower, EveryClickLeavesOneMomentAndTheScansAsWithoutIt)
{
    const LampClicks& run = GetParam();
    const std::vector<ScanOutcome> expected = SwitchedWithoutTheWindow(run);
    Start(run);
    m_view->SendMessage(WM_COMMAND, ID_LADDER_IO_STATUS_TOOL, 0);
    ASSERT_TRUE(Io().GetSafeHwnd());
    for (size_t scan = 0; scan < run.beforeScan.size(); ++scan) {
        if (run.paused) {
            Pause();
            EXPECT_FALSE(m_backend.FireTimer(m_view, kScanTimer)) << "no scan while paused";
        }
        for (const Lamp& lamp : run.beforeScan[scan]) {
            const int before = m_view->GetOperandBit(lamp.family, lamp.number - 1);
            CHeadlessBackend::ClickButton(&Io(), lamp.id);
            ASSERT_NE(m_view->GetOperandBit(lamp.family, lamp.number - 1), before) << lamp.family << lamp.number;
            EXPECT_EQ(Inconsistent(run), std::vector<std::string>{}) << "after a click before scan " << scan;
        }
        if (run.paused) {
            EXPECT_EQ(Inconsistent(run), std::vector<std::string>{}) << "still paused before scan " << scan;
            Pause();
        }
        ASSERT_TRUE(m_backend.FireTimer(m_view, kScanTimer));
        EXPECT_EQ(Inconsistent(run), std::vector<std::string>{}) << "scan " << scan;
        const ScanOutcome outcome = Outcome(run);
        EXPECT_EQ(outcome.coils, expected[scan].coils) << "scan " << scan;
        EXPECT_EQ(outcome.highestMarker, expected[scan].highestMarker) << "scan " << scan;
        EXPECT_EQ(outcome.cells, expected[scan].cells) << "scan " << scan;
        EXPECT_EQ(outcome.power, expected[scan].power) << "scan " << scan;
    }
}

INSTANTIATE_TEST_SUITE_P(Ladder, LampClickPower, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<LampClicks>& info) { return std::string(info.param.name); });

} // namespace
