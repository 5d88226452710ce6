// How long the write of a full program takes against a relay paced as a
// 19200 baud wire, beside the wire time of the bytes exchanged (disabled:
// run it by name with --gtest_also_run_disabled_tests). Goal: within 10% of
// the wire time.
#include "TransferFixture.h"

#include "operands/OperandKinds.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kModel = 0x34;

// Changes one of the bytes that tell a set element from a new one.
void Touch(BYTE* record)
{
    record[2] ^= 0x01;
}

} // namespace

class WriteBenchmark : public TransferFixture {
protected:
    // 75 blocks of rows, every element of every kind used and set, every
    // data register, every screen and user character.
    void FillProgram()
    {
        CQM5LADDERView& view = *m_view;
        m_doc->m_nModelCode = kModel;
        view.m_byModelCode = kModel;
        view.InitElementTables();
        for (int row = 0; row < 300; ++row) {
            std::memcpy(view.m_Text + row * 16, "I01-", 4);
            std::memcpy(view.m_Text + row * 16 + 12, "\x07Q01", 4);
        }
        for (int n = 1; n <= 31; ++n) {
            for (auto* used : { &view.m_UsedT, &view.m_UsedC, &view.m_UsedG, &view.m_UsedR, &view.m_UsedAS, &view.m_UsedMD })
                used->Mark(n);
            for (int kind : { kKindTimer, kKindCounter, kKindCompare, kKindClock, kKindAddSub, kKindMulDiv })
                Touch(view.ElementRecord(kind, n));
            std::memset(view.m_HmiScreens[n - 1], 'A', CLadderGrid::kHmiScreenTextSize);
        }
        for (int n = 1; n <= 15; ++n) {
            for (auto* used : { &view.m_UsedPI, &view.m_UsedMX, &view.m_UsedAR, &view.m_UsedMU })
                used->Mark(n);
            for (int kind : { kKindPid, kKindMux, kKindRamp, kKindModbus })
                Touch(view.ElementRecord(kind, n));
        }
        for (int n = 1; n <= 8; ++n) {
            view.m_UsedL.Mark(n);
            Touch(view.m_LinkTable.Record(n));
            view.m_AnalogInTable.Record(n)[3] = 5;
        }
        for (int n = 1; n <= 2; ++n) {
            view.m_UsedP.Mark(n);
            Touch(view.m_PwmTable.Record(n));
        }
        view.m_bUsedS = TRUE;
        Touch(view.m_ShiftRecord.Record(1));
        for (int n = 1; n <= 240; ++n) {
            view.m_UsedDR.Mark(n);
            view.m_DataRegTable.Record(n)[3] = 0x12;
        }
        view.m_AnalogOutTable.Record(1)[1] = 1;
    }
};

TEST_F(WriteBenchmark, DISABLED_FullProgramAtWireSpeed)
{
    RelayIs(false, true, "32", "320");
    FillProgram();
    m_relay.SetWirePace(kBaud);
    const long bytesBefore = m_relay.BytesExchanged();
    m_view->m_bWriting = TRUE;
    m_view->SetTimer(CLinkedView::TIMER_DOWNLOAD_STEP, 400, nullptr);
    const auto start = std::chrono::steady_clock::now();
    m_backend.FireTimer(m_view, CLinkedView::TIMER_DOWNLOAD_STEP);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long bytes = m_relay.BytesExchanged() - bytesBefore;
    const double wireSeconds = double(bytes) * 10.0 / kBaud;
    std::printf("full program write: %d frames, %ld bytes, %.2f s; wire time %.2f s; %.1f%% over (goal: within 10%%)\n",
                m_relay.RequestCount(), bytes, seconds, wireSeconds, (seconds / wireSeconds - 1.0) * 100.0);
    EXPECT_EQ(m_relay.Memory().m_Ladder.m_nEndWrites, 1);
}
