#pragma once
// A ladder view with helpers that put contacts and coils into its grid.
#include "view/CQM5LADDERView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class LadderViewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The row format is program-wide: leave the 4-cell layout behind.
        view->m_nRowFormat = 0;
        view->SetProgramFormat();
    }

    void UseSixCells()
    {
        view->m_nRowFormat = 1;
        view->SetProgramFormat();
    }

    int RowWidth() const { return view->m_nRowFormat == 1 ? 24 : 16; }

    // Four bytes into a contact cell.
    void PutContact(int row, int cell, const char* text)
    {
        std::memcpy(view->m_Text + row * RowWidth() + cell * kCellWidth, text, 3);
    }

    // A coil: function character (or first letter of a two-letter kind),
    // then the letter and two digits.
    void PutCoil(int row, char function, const char* letterAndDigits)
    {
        char* coil = view->m_Text + (row + 1) * RowWidth() - kCellWidth;
        coil[0] = function;
        std::memcpy(coil + 1, letterAndDigits, 3);
    }

    std::string Legend(int line) const { return view->m_LegendText[kLegendEditingSet + line].c_str(); }

    static constexpr char kNormal = 7;
    static constexpr char kSet = char(0xE2);
    static constexpr char kReset = char(0xE3);
    static constexpr char kPulse = 'P';

    std::unique_ptr<CQM5LADDERView> view = std::make_unique<CQM5LADDERView>();
};
