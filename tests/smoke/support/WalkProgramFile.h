#pragma once
// The program the smoke walks of the main road open: I01 switches H01, I02
// starts T01 (on-delay, 0.1 s steps, 5.0 s), T01 switches Q01; H01 shows a
// line of text and T01's set value. Saved for a relay with the LCD and its
// keys.
#include "LadderProgramFile.h"

#include <cstring>
#include <string>

// FALSE when the file could not be written.
inline bool WriteWalkProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelCode = 8;
        PutRung(view, 0, "I01-", "\x07H01");
        PutRung(view, 1, "I02-", "\x07T01");
        PutRung(view, 2, "T01-", "\x07Q01");
        const BYTE timer[] = {0x81, 0x12, 0x00, 0x50, 'L', 'o', 0};
        std::memcpy(view->m_TimerTable.Record(1), timer, sizeof timer);
        BYTE* screen = view->m_HmiScreens[0];
        std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        std::memcpy(screen, "PUMP", 4);
        std::memcpy(screen + 16, "\xF0T01 1", 6);
    });
}
