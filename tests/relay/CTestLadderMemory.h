#pragma once
// What a relay in ladder edit mode keeps beside the status and settings it
// shares with the block diagram mode: its own station number ("IR", "IW"),
// the code of its last error ("ER") and its clock ("BRR01", "BWR010"),
// answered at the ladder's reply lengths.
#include <string>

class CTestLadderMemory {
public:
    // The data of the accepted reply; false for a request it does not know.
    bool Answer(const std::string& payload, std::string& data);

    int m_nStation = 1;
    int m_nErrorCode = 0;
    bool m_bClockRunning = true;
    // Weekday digit, then hour, minute, second, year, month and day as two
    // decimal digits each.
    std::string m_strClock = "3140509051231";
};
