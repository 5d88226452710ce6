#include "CTestLadderMemory.h"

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

} // namespace

bool CTestLadderMemory::Answer(const std::string& payload, std::string& data)
{
    if (payload == "IR") {
        data = Dec2(m_nStation) + "00";
        return true;
    }
    if (Begins(payload, "IW") && payload.size() >= 4) {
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
