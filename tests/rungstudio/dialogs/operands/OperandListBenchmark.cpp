// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// the time of one refresh of the operand list for data registers (240
// rows) and for markers (63 rows) over a full program. The goal is under
// 16 ms a refresh in an optimised build.
#include "rungstudio/view/LadderWindowFixture.h"

#include "dialogs/operands/COperandListDlg.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kRefreshes = 50;

class OperandListBenchmark : public LadderWindowFixture {};

TEST_F(OperandListBenchmark, DISABLED_RefreshOfTheLongestAndAMarkerCategory)
{
    OpenWindow(800, 600);
    for (int row = 0; row < 300; ++row) {
        char operand[4];
        std::snprintf(operand, sizeof operand, "M%.2X", row % 63 + 1);
        PutContact(row, 0, operand);
        std::snprintf(operand, sizeof operand, "R%.2X", row % 240 + 1);
        PutCoil(row, 'D', operand);
    }
    m_view->m_bSimulating = TRUE;
    m_view->ToggleOperandList(6);
    COperandListDlg& window = *m_view->m_pOperandListDlg;
    for (int code : {26, 6}) {
        window.m_nCategory = code;
        window.FillCategory(code);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRefreshes; ++i)
            window.SendMessage(WM_TIMER, COperandListDlg::kRefreshTimerId, 0);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRefreshes;
        std::printf("refresh of category %d (%d rows): %.3f ms (goal under 16 ms)\n", code,
                    window.m_List.GetItemCount(), ms);
    }
    m_view->m_bSimulating = FALSE;
}

} // namespace
