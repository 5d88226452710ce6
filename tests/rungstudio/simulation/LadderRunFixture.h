#pragma once
// A ladder program and its run state without a window: helpers that fill
// the grid, and one scan in the order the view's scan timer runs it.
#include "grid/CLadderGrid.h"
#include "simulation/CLadderRunState.h"
#include "simulation/CWallClock.h"

#include <gtest/gtest.h>

#include <cstring>

class LadderRunFixture : public ::testing::Test {
protected:
    void SetUp() override { UseFormat(0); }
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
    CLadderRunState m_run {m_grid};
    std::vector<FiredStimulusRule> m_fired;
};

class FixedClock : public CWallClock {
public:
    FixedClock() { Install(this); }
    ~FixedClock() override { Install(nullptr); }
    CTime Now() const override { return m_now; }
    CTime m_now;
};
