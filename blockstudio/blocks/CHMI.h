#pragma once
// HMI/TEXT screen: a page of the relay's 4 x 16 character display.
#include "blocks/CItemBase.h"

class CHMI : public CItemBase {
    DECLARE_SERIAL(CHMI)

public:
    static constexpr int kCells = 64;        // 4 lines of 16 cells, line after line
    static constexpr int kBlankGlyph = 279;

    CHMI();
    CItemBase* Clone() const override;

    int m_nShowFlag;          // 0 "Display", 1 "No display"
    int m_nGlyph[kCells];     // LCD glyph code of each cell
    char m_chText[kCells];    // text character of each cell
};
