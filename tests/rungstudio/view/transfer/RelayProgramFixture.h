#pragma once
// The test relay holding a ladder program: cleared as a relay of the
// document's model holds it (blank row blocks, default records), then
// written by the real write on timer 12 from a fixture program that uses
// every kind of element, a link, a screen, a glyph, registers and analog
// settings. The read and the compare then read it back.
#include "TransferFixture.h"

#include "rungstudio/support/LadderRelayFrames.h"

#include "grid/LadderRelaySettings.h"

#include "rungstudio_transfer_ids.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

class RelayProgramFixture : public TransferFixture {
protected:
    static constexpr int kModelWithPwmAndLinks = 0x34;
    static constexpr char kNormalCoil = 7;

    void SetUp() override
    {
        TransferFixture::SetUp();
        UseModel(kModelWithPwmAndLinks);
    }
    void UseModel(int modelCode)
    {
        m_doc->m_nModelCode = modelCode;
        m_view->m_byModelCode = BYTE(modelCode);
        m_view->InitElementTables();
    }

    // The relay as "CL" leaves it, in ladder mode with the firmware given,
    // its "SW" and "SWM" settings as given.
    void ClearedRelay(const char* firmware, const char* version, const char* swm = "SWM0000000")
    {
        RelayIs(false, true, firmware, version);
        m_memory = m_relay.Memory();
        m_memory.m_Settings["SW"] = "SW405000";
        m_memory.m_Settings["SWM"] = swm;
        m_memory.m_Ladder.ClearProgram();
        m_memory.m_Ladder.m_Cleared = ClearedFrames(m_doc->m_nModelCode, m_view->m_fFirmwareVersion);
        m_relay.UseMemory(m_memory);
    }

    // The frames of a cleared relay of the model.
    static std::map<std::string, std::string> ClearedFrames(int modelCode, float firmware)
    {
        auto defaults = std::make_unique<CLadderGrid>();
        defaults->m_byModelCode = BYTE(modelCode);
        defaults->InitElementTables();
        return LadderRelayFrames(*defaults, firmware);
    }

    void PutCell(CLadderGrid& grid, int row, int cell, const char* text) const
    {
        std::memcpy(grid.m_Text + row * 16 + cell * 4, text, std::strlen(text));
    }
    void PutCoil(CLadderGrid& grid, int row, const char* coil) const { PutCell(grid, row, 3, coil); }

    // A program of every element kind with parameters set, a vertical link
    // between rows 0 and 1, a screen, a glyph, register values, analog input
    // and output settings.
    void PutFixtureProgram(CLadderGrid& grid) const
    {
        PutCell(grid, 0, 0, "I01-");
        PutCoil(grid, 0, "\x07" "Q01");
        PutCell(grid, 1, 0, "M02-");
        grid.m_Link[1 * 16 + 2] = 3;
        grid.m_Text[0 * 16 + 3] = 0x03;
        grid.m_Text[1 * 16 + 3] = 0x0D;
        static const char* const coils[] = { "\x07" "T01", "\x07" "C02", "\x07" "G03", "\x07" "R01", "\x07" "H01", "AS01",
                                             "MD02",    "PI01",    "MX01",    "AR01",    "DR05",    "MU01",
                                             "\x07" "S01", "\x07" "P01", "\x07" "L01", "\x07" "T05" };
        int row = 1;
        for (const char* coil : coils)
            PutCoil(grid, row++, coil);
        grid.m_TimerTable.Record(1)[2] = 0x12;
        grid.m_TimerTable.Record(1)[3] = 0x34;
        grid.m_TimerTable.Record(5)[2] = 0x21;
        grid.m_CounterTable.Record(2)[1] = 0x80;
        grid.m_CounterTable.Record(2)[2] = 0x05;
        grid.m_CompareTable.Record(3)[2] = 0x20;
        grid.m_RtcTable.Record(1)[4] = 0x08;
        std::memcpy(grid.m_HmiScreens[0], "HELLO", 5);
        grid.m_AddSubTable.Record(1)[3] = 0x07;
        grid.m_MulDivTable.Record(2)[3] = 0x03;
        grid.m_PidTable.Record(1)[3] = 0x02;
        grid.m_MuxTable.Record(1)[3] = 0x04;
        grid.m_RampTable.Record(1)[3] = 0x06;
        grid.m_DataRegTable.Record(5)[3] = 0x09;
        grid.m_ModbusTable.Record(1)[4] = 0x02;
        grid.m_ShiftRecord.Record(1)[3] = 0x04;
        grid.m_LinkTable.Record(1)[4] = 0x03;
        grid.m_AnalogInTable.Record(2)[4] = 0x05;
        grid.m_AnalogOutTable.Record(1)[3] = 0x42;
        grid.m_UserGlyphs[3][0] = 0xF0;
        grid.m_UserGlyphs[3][31] = 0x0F;
    }

    // The fixture program written into the cleared relay by the write's
    // tick, with register values D0 and E3 set; or the view's program.
    void WriteFixture()
    {
        PutFixtureProgram(*m_view);
        m_view->m_DRValues[0xD0 - 1][0] = 1234;
        m_view->m_DRValues[0xE3 - 1][0] = -77;
        WriteProgramInView();
    }
    void WriteProgramInView()
    {
        m_view->RebuildUsageTables();
        m_view->m_bWriting = TRUE;
        m_view->SetTimer(kWriteTimer, 400, nullptr);
        m_backend.FireTimer(m_view, kWriteTimer);
        ASSERT_EQ(m_relay.Memory().m_Ladder.m_nEndWrites, 1);
    }

    int Count(const std::string& key, size_t first = 0) const
    {
        const std::vector<std::string> payloads = Payloads(first);
        return int(std::count_if(payloads.begin(), payloads.end(),
                                 [&](const std::string& p) { return p.compare(0, key.size(), key) == 0; }));
    }
    // Runs the step against the relay paced as a 19200 baud wire and prints
    // its figures beside the wire time (for the disabled benchmarks).
    void Measure(const char* what, const std::function<void()>& step)
    {
        m_relay.SetWirePace(kBaud);
        const int framesBefore = m_relay.RequestCount();
        const long bytesBefore = m_relay.BytesExchanged();
        const auto start = std::chrono::steady_clock::now();
        step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_relay.SetWirePace(0);
        const long bytes = m_relay.BytesExchanged() - bytesBefore;
        const double wireSeconds = double(bytes) * 10.0 / kBaud;
        std::printf("%s: %d frames, %ld bytes, %.2f s; wire time %.2f s; %.1f%% over (goal: within 10%%)\n", what,
                    m_relay.RequestCount() - framesBefore, bytes, seconds, wireSeconds,
                    (seconds / wireSeconds - 1.0) * 100.0);
    }
    // Changes the data of a frame the relay holds, at a place of its payload.
    void ChangeRelayFrame(const std::string& key, size_t at, char ch)
    {
        m_memory = m_relay.Memory();
        std::string& payload = m_memory.m_Ladder.m_Program.at(key);
        payload[at] = ch;
        m_relay.UseMemory(m_memory);
    }
};
