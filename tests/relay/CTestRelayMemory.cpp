/*
 * Answers request payloads on behalf of a simulated relay. A request passes along a chain of
 * handlers joined by ||, chosen by the edit mode, and the first that returns true has filled the
 * reply data. Writes are kept as whole frames under a name, number or letters, and the reads give
 * them back from those same maps. Where no handler returns true, the request counts as refused.
 */
#include "CTestRelayMemory.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool Begins(const std::string& text, const char* prefix)
{
    // A text shorter than the prefix compares unequal, so short payloads need no length check
    // here.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string Hex2(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

int HexValue(const std::string& digits)
{
    return int(std::strtol(digits.c_str(), nullptr, 16));
}

constexpr size_t kRegisterField = 6;

} // namespace

bool CTestRelayMemory::Answer(const std::string& payload, std::string& data)
{
    // Handlers such as those for "ST", "EW" and "CL" return true without touching data, so their
    // replies rely on it being empty.
    data.clear();
    if (!m_bFbdMode)
        return AnswerInLadderMode(payload, data);
    // Reads come first: a stored "SW" frame must answer "SR" before AnswerStatus gives its
    // default, and downloaded registers must win over the live ones.
    return AnswerReads(payload, data) || AnswerStatus(payload, data) || AnswerProgram(payload, data)
        || AnswerSettings(payload, data) || m_Live.Answer(payload, OlderLayouts(), data)
        || m_Live.Force(payload, data);
}

bool CTestRelayMemory::AnswerInLadderMode(const std::string& payload, std::string& data)
{
    // Clear() leaves the ladder memory alone, so both are emptied here.
    if (Begins(payload, "CL")) {
        Clear();
        m_Ladder.ClearProgram();
        return true;
    }
    return m_Ladder.Answer(payload, data, OlderProgramLayouts()) || AnswerSettingsRead(payload, data) || AnswerStatus(payload, data)
        || AnswerSettings(payload, data) || AnswerLadderLive(payload, data);
}

// A running ladder relay's states for monitoring: the family reads, the
// value reads, the forcing of an operand and, on older firmware, P01's
// current step.
bool CTestRelayMemory::AnswerLadderLive(const std::string& payload, std::string& data)
{
    constexpr size_t kOlderStepFill = 13;
    if (payload == "BRP01" && OlderLayouts()) {
        data = m_Live.m_Pulses[0].setting + std::string(kOlderStepFill, '0');
        return true;
    }
    if (Begins(payload, "BRP") && !OlderLayouts()) {
        data = m_Live.LadderPulseSetting(payload);
        return true;
    }
    const bool familyRead = payload.size() == 5 && Begins(payload, "CR") && payload.substr(3) == "FF";
    // "BRP" is left out because the branches above deal with it; on older layouts a pulse read
    // other than P01 is thus refused.
    const bool valueRead = payload == "BRG01" || Begins(payload, "BRT") || Begins(payload, "BRC") || Begins(payload, "HR");
    return ((familyRead || valueRead) && m_Live.Answer(payload, OlderLayouts(), data)) || m_Live.Force(payload, data);
}

bool CTestRelayMemory::OlderLayouts() const
{
    // The digits compare as one number: "25" is still older, "31" is newer.
    return std::atoi(m_strFirmware.c_str()) <= 25;
}

bool CTestRelayMemory::OlderProgramLayouts() const
{
    return std::atoi(m_strVersion.c_str()) <= 250;
}

bool CTestRelayMemory::AnswerStatus(const std::string& payload, std::string& data)
{
    if (Begins(payload, "MR")) {
        // With the default members the data is "0310A0": stopped, firmware 31, model 0A, no
        // password.
        data = std::string(m_bRunning ? "1" : "0") + m_strFirmware + Hex2(m_nModel)
            + (m_nPassword >= 0 ? "1" : "0");
        return true;
    }
    if (Begins(payload, "SRV")) {
        data = "V" + m_strVersion;
        return true;
    }
    if (payload == "SR") {
        data = std::string("0") + (m_bFbdMode ? "1" : "0") + "0000";
        return true;
    }
    if (Begins(payload, "PA")) {
        // The four digits are read as hexadecimal, so "1234" matches 0x1234. A wrong password
        // still returns true; the refusal is the "1" in the data.
        const bool accepted = m_nPassword < 0 || HexValue(payload.substr(2, 4)) == m_nPassword;
        m_bUnlocked = m_bUnlocked || accepted;
        data = accepted ? "0" : "1";
        return true;
    }
    if (Begins(payload, "ST") || Begins(payload, "RU")) {
        m_bRunning = Begins(payload, "RU");
        return true;
    }
    return false;
}

bool CTestRelayMemory::AnswerProgram(const std::string& payload, std::string& data)
{
    if (Begins(payload, "CL")) {
        Clear();
        return true;
    }
    // Older firmware names blocks with two digits ("B05").
    const size_t nameLength = OlderLayouts() ? 3 : 4;
    // "DWB0051T" is filed under "B005" in the newer layouts. The whole payload is kept, as the
    // reads strip the two letters themselves.
    if (Begins(payload, "DW") && payload.size() >= 2 + nameLength) {
        m_Records[payload.substr(2, nameLength)] = payload;
        data = payload.substr(2, nameLength);
        return true;
    }
    if (Begins(payload, "OW") && payload.size() >= 5) {
        m_Operands[payload.substr(2, 3)] = payload;
        data = payload.substr(2, 3);
        return true;
    }
    if (Begins(payload, "PW") && payload.size() >= 6) {
        m_Operands[payload.substr(2, 4)] = payload;
        data = payload.substr(2, 6);
        return true;
    }
    // StoreRegisters cuts four fields at fixed offsets, so 32 characters must be present.
    if (Begins(payload, "HWDR") && payload.size() >= 8 + 4 * kRegisterField) {
        StoreRegisters(payload);
        data = payload.substr(2, 6);
        return true;
    }
    if (Begins(payload, "UW") && payload.size() >= 4 + 64) {
        m_Characters[HexValue(payload.substr(2, 2))] = payload.substr(4, 64);
        if (!OlderLayouts())
            data = payload.substr(2, 2);
        return true;
    }
    if (Begins(payload, "EW")) {
        ++m_nEndWrites;
        return true;
    }
    return false;
}

// The write replies that carry one status character after the letters.
bool CTestRelayMemory::AnswerSettings(const std::string& payload, std::string& data)
{
    // These must be tested before plain "SW", whose prefix they share, or they would overwrite its
    // entry.
    for (const char* letters : { "SWM", "SWN", "SWU" }) {
        if (Begins(payload, letters)) {
            m_Settings[letters] = payload;
            data = "0";
            return true;
        }
    }
    if (Begins(payload, "AW") && payload.size() >= 3) {
        m_Settings["AW" + payload.substr(2, 1)] = payload;
        return true;
    }
    for (const char* letters : { "SW", "XW", "IW" }) {
        if (Begins(payload, letters)) {
            m_Settings[letters] = payload;
            return true;
        }
    }
    return false;
}

// "HWDR", the first register as two hexadecimal digits, "04", four fields.
void CTestRelayMemory::StoreRegisters(const std::string& payload)
{
    // With first register "0A", the fields at offsets 8, 14, 20 and 26 go to registers 10 to 13.
    const int first = HexValue(payload.substr(4, 2));
    for (size_t k = 0; k < 4; ++k)
        m_Registers[first + int(k)] = payload.substr(8 + k * kRegisterField, kRegisterField);
}

// Settings, password, run state and live values survive.
void CTestRelayMemory::Clear()
{
    m_Records.clear();
    m_Operands.clear();
    m_Registers.clear();
    m_Characters.clear();
    m_nEndWrites = 0;
}
