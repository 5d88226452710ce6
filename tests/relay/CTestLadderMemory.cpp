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
// the characters its reply echoes after the first two letters (by a relay
// of newer and of older firmware).
struct ProgramFrame {
    const char* letters;
    size_t keyLength;
    size_t echoLength;
    size_t olderEchoLength;
};
const ProgramFrame kProgramFrames[] = {
    { "LW", 2, 2, 2 }, { "lW", 2, 2, 2 }, { "FW", 3, 3, 3 }, { "HWDR", 2, 6, 6 }, { "GW", 4, 4, 4 },
    { "PWAQ", 0, 6, 6 }, { "UW", 2, 2, 0 }, { "AW", 1, 0, 0 },
    // One element's setting ("PWT01"), after "PWAQ", which it would take.
    { "PW", 3, 3, 3 },
};

// A read and the write whose frame it answers from: the write's key is its
// letters and keyLength characters of the read after the read's letters;
// the reply's data are the write's payload from dataFrom.
struct ReadFrame {
    const char* letters;
    const char* writeLetters;
    size_t keyLength;
    size_t dataFrom;
};
const ReadFrame kReadFrames[] = {
    { "LR", "LW", 2, 2 },     { "lR", "lW", 2, 2 }, { "FR", "FW", 3, 2 },   { "GR", "GW", 4, 2 },
    { "HRDR", "HWDR", 2, 2 }, { "PRAQ", "PWAQ", 0, 2 }, { "UR", "UW", 2, 2 }, { "AR", "AW", 1, 3 },
};

// "PRDR": sixteen registers from the start, each the operand field of its
// "GWDR" write (seven characters after the letters and number).
constexpr size_t kRegisterFieldAt = 6;
constexpr size_t kRegisterFieldLength = 7;
constexpr int kRegistersPerRead = 16;

} // namespace

bool CTestLadderMemory::AnswerRead(const std::string& payload, std::string& data) const
{
    const auto written = [this](const std::string& key) -> const std::string* {
        auto found = m_Program.find(key);
        if (found != m_Program.end())
            return &found->second;
        found = m_Cleared.find(key);
        return found != m_Cleared.end() ? &found->second : nullptr;
    };
    if (Begins(payload, "PRDR") && payload.size() >= 8) {
        const int start = std::strtol(payload.substr(4, 2).c_str(), nullptr, 16);
        data = payload.substr(2);
        for (int k = 0; k < kRegistersPerRead; ++k) {
            char key[8];
            std::snprintf(key, sizeof key, "GWDR%02X", (start + k) & 0xFF);
            const std::string* frame = written(key);
            if (!frame || frame->size() < kRegisterFieldAt + kRegisterFieldLength)
                return false;
            data += frame->substr(kRegisterFieldAt, kRegisterFieldLength);
        }
        return true;
    }
    for (const ReadFrame& frame : kReadFrames) {
        const size_t letters = std::char_traits<char>::length(frame.letters);
        if (!Begins(payload, frame.letters) || payload.size() < letters + frame.keyLength)
            continue;
        const std::string* found = written(frame.writeLetters + payload.substr(letters, frame.keyLength));
        if (!found || found->size() < frame.dataFrom)
            return false;
        data = found->substr(frame.dataFrom);
        return true;
    }
    return false;
}

void CTestLadderMemory::ClearProgram()
{
    m_Program.clear();
    m_nEndWrites = 0;
}

bool CTestLadderMemory::Answer(const std::string& payload, std::string& data, bool olderLayouts)
{
    if (AnswerRead(payload, data))
        return true;
    for (const ProgramFrame& frame : kProgramFrames) {
        const size_t letters = std::char_traits<char>::length(frame.letters);
        const size_t echo = olderLayouts ? frame.olderEchoLength : frame.echoLength;
        if (!Begins(payload, frame.letters) || payload.size() < std::max(letters + frame.keyLength, 2 + echo))
            continue;
        m_Program[payload.substr(0, letters + frame.keyLength)] = payload;
        data = payload.substr(2, echo);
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
