#pragma once
// One undo step: the program as it stood after an edit. Every part is a
// fixed-size copy, so taking and restoring a step are plain block copies
// and allocate nothing. The operand comments, the user glyphs, the program
// information, the row layout and the comment-line count stay out: undoing
// leaves them as they are.
#include "grid/CLadderGrid.h"

struct CGridSnapshot {
    int m_CursorMap[kGridColumns][kMaxDisplayLines];
    int m_nLineCount;
    char m_Text[kGridPlaneSize];
    BYTE m_Link[kGridPlaneSize];
    BYTE m_LineFlags[kMaxDisplayLines];
    ElementParamTable<31, 10> m_TimerTable;
    ElementParamTable<31, 10> m_CounterTable;
    BYTE m_CounterExtra[31];
    ElementParamTable<31, 10> m_CompareTable;
    ElementParamTable<31, 10> m_RtcTable;
    ElementParamTable<31, 10> m_HmiTable;
    ElementParamTable<31, 10> m_LinkTable;
    ElementParamTable<2, 100> m_PwmTable;
    char m_CommentText[kMaxDisplayLines][kCommentTextsPerLine][kCommentTextSize];
    BYTE m_HmiScreens[CLadderGrid::kHmiScreenCount][CLadderGrid::kHmiScreenSize];
    // The other element tables, so that undoing an element's edit brings
    // its parameters back whatever its kind.
    ElementParamTable<31, 10> m_AnalogInTable;
    ElementParamTable<31, 20> m_AddSubTable;
    ElementParamTable<31, 20> m_MulDivTable;
    ElementParamTable<15, 20> m_MuxTable;
    ElementParamTable<15, 30> m_RampTable;
    ElementParamTable<15, 30> m_PidTable;
    ElementParamTable<1, 20> m_ShiftRecord;
    ElementParamTable<240, 10> m_DataRegTable;
    ElementParamTable<4, 10> m_AnalogOutTable;
    ElementParamTable<15, 10> m_ModbusTable;

    void Take(const CLadderGrid& grid);
    void RestoreInto(CLadderGrid& grid) const;
};
