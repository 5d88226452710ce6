#include "CTestLadderMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

bool Begins(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string Dec2(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

constexpr size_t kClockFields = 13;

// A program frame: its letters, the characters of its key after them, and
// the characters its reply echoes after the first two letters.
struct ProgramFrame {
    const char* letters;
    size_t keyLength;
    size_t echoLength;
};
const ProgramFrame kProgramFrames[] = {
    { "LW", 2, 2 }, { "lW", 2, 2 }, { "FW", 3, 3 }, { "HWDR", 2, 6 }, { "GW", 4, 4 },
    { "PWAQ", 0, 6 }, { "UW", 2, 2 }, { "AW", 1, 0 },
};

} // namespace

void CTestLadderMemory::ClearProgram()
{
    m_Program.clear();
    m_nEndWrites = 0;
}

bool CTestLadderMemory::Answer(const std::string& payload, std::string& data)
{
    for (const ProgramFrame& frame : kProgramFrames) {
        const size_t letters = std::char_traits<char>::length(frame.letters);
        if (!Begins(payload, frame.letters) || payload.size() < std::max(letters + frame.keyLength, 2 + frame.echoLength))
            continue;
        m_Program[payload.substr(0, letters + frame.keyLength)] = payload;
        data = payload.substr(2, frame.echoLength);
        return true;
    }
    if (payload == "EW") {
        ++m_nEndWrites;
        return true;
    }
    // The password is kept, then checked as the status requests check it.
    if (Begins(payload, "PA"))
        m_Program["PA"] = payload;
    if (payload == "IR") {
        data = Dec2(m_nStation) + "00";
        return true;
    }
    if (Begins(payload, "IW") && payload.size() >= 4) {
        m_Program["IW"] = payload;
        m_nStation = std::atoi(payload.substr(2, 2).c_str());
        return true;
    }
    if (payload == "ER") {
        data = Dec2(m_nErrorCode);
        return true;
    }
    if (payload == "BRR01") {
        data = std::string(m_bClockRunning ? "1" : "0") + m_strClock;
        return true;
    }
    if (Begins(payload, "BWR010") && payload.size() >= 6 + kClockFields) {
        m_strClock = payload.substr(6, kClockFields);
        m_bClockRunning = true;
        data = "R01";
        return true;
    }
    return false;
}
