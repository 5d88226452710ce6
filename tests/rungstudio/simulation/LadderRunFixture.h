#pragma once
// A ladder program and its run state without a window: helpers that fill
// the grid, and one scan in the order the view's scan timer runs it.
#include "grid/CLadderGrid.h"
#include "operands/AnalogOperand.h"
#include "simulation/CLadderRunState.h"
#include "simulation/CWallClock.h"
#include "toolwindows/CStatusBits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

// The run state with the window's side stood in for: element timers noted,
// link words of its own, a station and high-speed values the test sets.
class TestRunState : public CLadderRunState {
public:
    using CLadderRunState::CLadderRunState;
    void RunElementTimer(UINT_PTR id, BOOL run) override { m_Timers[id] = run; }
    BOOL ReadsRelayClock() const override { return m_bLinked; }
    int StationNumber() const override { return m_nStation; }
    CStatusBits* LinkWords() override { return &m_Words; }
    void RefreshLinkWordTools(BOOL operandsChanged) override
    {
        ++m_nRefreshes;
        m_nOperandRefreshes += operandsChanged ? 1 : 0;
    }
    int HighSpeedValue(int input) const override { return m_HighSpeed[input - 1]; }
    BOOL IsMonitoringRelay() const override { return m_bMonitoring; }

    std::map<UINT_PTR, BOOL> m_Timers;
    BOOL m_bLinked = FALSE;
    BOOL m_bMonitoring = FALSE;
    int m_nStation = 1;
    CStatusBits m_Words;
    int m_nRefreshes = 0;
    int m_nOperandRefreshes = 0;
    int m_HighSpeed[2] = {1, 1};
};

class LadderRunFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseFormat(0);
        m_grid.InitElementTables();
    }
    void TearDown() override { UseFormat(0); }

public:

    void UseFormat(int rowFormat)
    {
        m_grid.m_nRowFormat = rowFormat;
        m_grid.SetProgramFormat();
        m_grid.m_nLineCount = g_RowCount;
    }
    int RowWidth() const { return g_RowWidth; }
    void PutContact(int row, int cell, const char* text, char connector = '-')
    {
        char* place = m_grid.m_Text + row * RowWidth() + cell * kCellWidth;
        std::memcpy(place, text, 3);
        place[3] = connector;
    }
    // Contact `first` in cell 0, wires to the coil.
    void PutRung(int row, const char* first, char function, const char* coil)
    {
        PutContact(row, 0, first);
        for (int cell = 1; cell < RowWidth() / kCellWidth - 1; ++cell)
            PutContact(row, cell, "-  ");
        PutCoil(row, function, coil);
    }
    void PutCoil(int row, char function, const char* letterAndDigits)
    {
        char* coil = m_grid.m_Text + (row + 1) * RowWidth() - kCellWidth;
        coil[0] = function;
        std::memcpy(coil + 1, letterAndDigits, 3);
    }
    // Two decimal digits in one byte.
    static BYTE Bcd(int value) { return BYTE((value / 10 % 10) << 4 | value % 10); }
    // A signed field holding a constant or a reference of kind 2 to 13.
    static void PutSignedConstant(BYTE* field, int value)
    {
        const OperandField constant = AnalogConstant(value);
        field[0] = constant.b0;
        field[1] = constant.b1;
        field[2] = constant.b2;
    }
    static void PutSignedReference(BYTE* field, int kind, int number)
    {
        field[0] = BYTE(kind << 4);
        field[1] = BYTE(number);
        field[2] = 0;
    }
    // A contact operand of a record: letter and number.
    static void PutOperand(BYTE* place, char letter, int number)
    {
        place[0] = BYTE(letter);
        place[1] = BYTE(number);
    }
    // Timer advances (0.4 s each), as the view's timer 2 gives them.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            m_run.AdvanceTimers();
    }
    // Joins the right ends of cell `cell` in rows row and row + 1.
    void Link(int row, int cell) { m_grid.m_Link[(row + 1) * RowWidth() + cell * kCellWidth + 2] = kLinkToRowAbove; }

    void Scan()
    {
        m_run.BeginScan();
        m_run.ScanProgram();
        m_fired = m_run.FindFiredStimulusRules();
        m_run.EndFirstScan();
    }

    static constexpr char kNormal = 7;
    static constexpr char kToggle = 'P';
    static constexpr char kSet = char(0xE2);
    static constexpr char kReset = char(0xE3);

    CLadderGrid m_grid;
    TestRunState m_run {m_grid};
    std::vector<FiredStimulusRule> m_fired;
};

class FixedClock : public CWallClock {
public:
    FixedClock() { Install(this); }
    ~FixedClock() override { Install(nullptr); }
    CTime Now() const override { return m_now; }
    DWORD Milliseconds() const override { return m_ms; }
    CTime m_now;
    DWORD m_ms = 5000;
};
