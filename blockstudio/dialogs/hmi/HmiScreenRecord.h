#pragma once
// The HMI/Text editor's working copy of one screen: per cell the device
// code and the glyph the editor shows for it, the row continuation flags of
// multi-row value fields and the display mode. The editor changes only
// these copies until its OK writes them back into the HMI blocks.
#include "hmi/LcdGlyphCodes.h"

#include "core/Types.h"

struct HmiScreenRecord {
    static constexpr int kRows = 4;
    static constexpr int kColumns = 16;
    static constexpr int kCells = kRows * kColumns;

    HmiScreenRecord()
    {
        for (int c = 0; c < kCells; ++c)
            BlankCell(c);
    }

    void BlankCell(int c)
    {
        m_anGlyph[c] = LcdGlyph::Blank;
        m_achText[c] = ' ';
    }
    void BlankRow(int row)
    {
        for (int c = row * kColumns; c < (row + 1) * kColumns; ++c)
            BlankCell(c);
    }
    BYTE RowMarker(int row) const { return m_achText[row * kColumns]; }

    int m_nType = 0;             // reference list entries: the block type
    int m_nModePlus1 = 0;        // reference list entries: the block's mode + 1
    int m_anRowFlag[kRows] = {}; // the row continues a value field of the row above
    int m_anGlyph[kCells];
    BYTE m_achText[kCells];
    int m_nDisplayMode = 0;      // 0 shown, 1 not shown
};
