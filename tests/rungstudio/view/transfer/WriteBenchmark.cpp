// How long the write, the read and the compare's read of a full program
// take against a relay paced as a 19200 baud wire, beside the wire time of
// the bytes exchanged (disabled: run them by name with
// --gtest_also_run_disabled_tests). Goal: within 10% of the wire time.
#include "RelayProgramFixture.h"

#include "dialogs/find/CHitListDlg.h"
#include "operands/OperandKinds.h"

#include "rungstudio_edit_ids.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Changes one of the bytes that tell a set element from a new one.
void Touch(BYTE* record)
{
    record[2] ^= 0x01;
}

} // namespace

class WriteBenchmark : public RelayProgramFixture {
protected:
    // 75 blocks of rows whose coils use every element of every kind, each
    // set (the odd counters in mode 8; the PWM outputs in a plain mode, so
    // they travel in the short form), every data register, every screen
    // and user character.
    void FillProgram()
    {
        CQM5LADDERView& view = *m_view;
        m_doc->m_nModelCode = kModelWithPwmAndLinks;
        view.m_byModelCode = kModelWithPwmAndLinks;
        view.InitElementTables();
        const struct {
            const char* coil;
            int kind;
            int count;
        } kinds[] = {
            { "\x07" "T", kKindTimer, 31 }, { "\x07" "C", kKindCounter, 31 }, { "\x07" "G", kKindCompare, 31 },
            { "\x07" "R", kKindClock, 31 }, { "AS", kKindAddSub, 31 },     { "MD", kKindMulDiv, 31 },
            { "PI", kKindPid, 15 },      { "MX", kKindMux, 15 },         { "AR", kKindRamp, 15 },
            { "MU", kKindModbus, 15 },   { "\x07" "L", kKindDataLink, 8 }, { "\x07" "P", kKindPwm, 2 },
            { "\x07" "S", kKindShift, 1 },  { "DR", kKindDataReg, 240 },
        };
        int row = 0;
        for (const auto& kind : kinds) {
            for (int n = 1; n <= kind.count; ++n) {
                Touch(view.ElementRecord(kind.kind, n));
                if (row >= 300)
                    continue;
                char coil[8];
                std::snprintf(coil, sizeof coil, "%s%02X", kind.coil, n);
                std::memcpy(view.m_Text + row * 16, "I01-", 4);
                std::memcpy(view.m_Text + row * 16 + 12, coil, 4);
                ++row;
            }
        }
        for (int n = 1; n <= 31; n += 2)
            view.m_CounterTable.Record(n)[1] = 0x80;
        for (int n = 1; n <= 31; ++n)
            std::memset(view.m_HmiScreens[n - 1], 'A', CLadderGrid::kHmiScreenTextSize);
        for (int n = 1; n <= 8; ++n)
            view.m_AnalogInTable.Record(n)[4] = 5;
        view.m_AnalogOutTable.Record(1)[1] = 1;
        view.RebuildUsageTables();
        for (int n = 1; n <= 240; ++n)
            view.m_UsedDR.Mark(n);
    }
    void WriteProgram()
    {
        m_view->m_bWriting = TRUE;
        m_view->SetTimer(CLinkedView::TIMER_DOWNLOAD_STEP, 400, nullptr);
        m_backend.FireTimer(m_view, CLinkedView::TIMER_DOWNLOAD_STEP);
    }
};

TEST_F(WriteBenchmark, DISABLED_FullProgramAtWireSpeed)
{
    RelayIs(false, true, "32", "320");
    FillProgram();
    Measure("full program write", [this] { WriteProgram(); });
    EXPECT_EQ(m_relay.Memory().m_Ladder.m_nEndWrites, 1);
}

TEST_F(WriteBenchmark, DISABLED_FullProgramReadAndCompareAtWireSpeed)
{
    ClearedRelay("32", "320");
    FillProgram();
    WriteProgram();
    const std::string rows(m_view->m_Text, 16 * 300);
    std::memset(m_view->m_Text, ' ', 16 * 300);
    Measure("full program read", [this] {
        m_view->m_bReading = TRUE;
        m_view->SetTimer(CLinkedView::TIMER_UPLOAD_STEP, 200, nullptr);
        m_backend.FireTimer(m_view, CLinkedView::TIMER_UPLOAD_STEP);
    });
    EXPECT_EQ(std::string(m_view->m_Text, 16 * 300), rows);
    EXPECT_EQ(m_relay.RequestCount("FRC"), 31);
    Measure("compare's read", [this] { m_view->SendMessage(WM_COMMAND, ID_LADDER_COMPARE, 0); });
    EXPECT_TRUE(m_view->m_pHitListDlg->m_Hits.empty());
}
