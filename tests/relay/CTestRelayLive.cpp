#include "CTestRelayLive.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool Begins(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

int HexValue(const std::string& digits)
{
    return int(std::strtol(digits.c_str(), nullptr, 16));
}

std::string Digits(int value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

int ValueOf(const std::map<int, int>& values, int number)
{
    const auto found = values.find(number);
    return found == values.end() ? 0 : found->second;
}

// Operands each family's state reply covers.
int FamilySize(char family, bool older)
{
    switch (family) {
    case 'I': case 'X': case 'Y': return 12;
    case 'Q': case 'L': return 8;
    case 'M': case 'N': return older ? 15 : 63;
    case 'H': case 'T': case 'C': case 'G': case 'R': return older ? 15 : 31;
    case 'Z': return 4;
    case 'S': return 1;
    case 'P': return older ? 1 : 2;
    default: return 0;
    }
}

} // namespace

bool CTestRelayLive::Answer(const std::string& payload, bool olderLayouts, std::string& data) const
{
    if (payload == "CRBFF")
        data = BlockStates(olderLayouts);
    else if (payload.size() == 5 && Begins(payload, "CR") && payload.substr(3) == "FF")
        return FamilyStates(payload[2], olderLayouts, data);
    else if (payload == "BRG01")
        data = AnalogInputs();
    else if (Begins(payload, "BRT"))
        data = TimerValue(payload, olderLayouts);
    else if (Begins(payload, "BRC"))
        data = CounterValue(payload, olderLayouts);
    else if (Begins(payload, "BRP"))
        data = PulseSetting(payload, olderLayouts);
    else if (Begins(payload, "HR") && payload.size() >= 8)
        data = Registers(payload);
    else if (olderLayouts && Begins(payload, "DRB") && payload.size() >= 5) {
        const auto record = m_OlderRecords.find(std::atoi(payload.substr(3, 2).c_str()));
        if (record == m_OlderRecords.end())
            return false;
        data = record->second;
    } else
        return false;
    return true;
}

bool CTestRelayLive::Force(const std::string& payload, std::string& data)
{
    constexpr size_t kForceLength = 6;   // "CW", the name, the state
    if (payload.size() != kForceLength || !Begins(payload, "CW"))
        return false;
    const std::string name = payload.substr(2, 3);
    if (payload[5] == '1')
        m_OnOperands.insert(name);
    else
        m_OnOperands.erase(name);
    data.clear();
    return true;
}

// Each hexadecimal digit carries four blocks, the lowest number in its
// least significant bit.
std::string CTestRelayLive::BlockStates(bool older) const
{
    const int digits = older ? 25 : 65;
    std::string data;
    for (int d = 0; d < digits; ++d) {
        int value = 0;
        for (int bit = 0; bit < 4; ++bit)
            value |= m_OnBlocks.count(4 * d + bit + 1) ? 1 << bit : 0;
        data += "0123456789ABCDEF"[value];
    }
    return data;
}

bool CTestRelayLive::FamilyStates(char family, bool older, std::string& data) const
{
    const int size = FamilySize(family, older);
    if (size == 0)
        return false;
    data.clear();
    char name[8];
    for (int n = 1; n <= size; ++n) {
        std::snprintf(name, sizeof name, "%c%02X", family, n);
        data += m_OnOperands.count(name) ? '1' : '0';
    }
    return true;
}

std::string CTestRelayLive::AnalogInputs() const
{
    std::string data;
    for (int value : m_anAnalogIn)
        data += Digits(value, 4);
    return data;
}

// Newer: "BRT" and two hexadecimal digits, the value at bytes 11-14;
// older: "BRT0" and one digit, the value at bytes 8-11.
std::string CTestRelayLive::TimerValue(const std::string& payload, bool older) const
{
    const int number = HexValue(payload.substr(older ? 4 : 3, older ? 1 : 2));
    return (older ? "T" : "T" + payload.substr(3, 2) + "0") + Digits(ValueOf(m_Timers, number), 4);
}

// The count alone in the short layout; in the gate-time one the elapsed
// gate's hundredths before it. The newer layouts start three bytes later.
std::string CTestRelayLive::CounterValue(const std::string& payload, bool older) const
{
    const int number = HexValue(payload.substr(older ? 4 : 3, older ? 1 : 2));
    const std::string head = older ? "" : "C" + payload.substr(3, 2);
    const std::string count = Digits(ValueOf(m_Counters, number), 6);
    const auto gate = m_GateElapsed.find(number);
    return head + (gate == m_GateElapsed.end() ? count : Digits(gate->second, 4) + count);
}

// Newer: "P0n", the setting, then T and t in four digits each, or in the
// long layout t in five digits and T in four. Older: P01's setting alone.
std::string CTestRelayLive::PulseSetting(const std::string& payload, bool older) const
{
    if (older)
        return m_Pulses[0].setting + std::string(11, '0');
    const Pulse& pulse = m_Pulses[payload.size() > 4 && payload[4] == '2' ? 1 : 0];
    const std::string head = "P0" + payload.substr(4, 1) + pulse.setting;
    if (m_bLongPulseReply)
        return head + Digits(pulse.width, 5) + Digits(pulse.period, 4);
    return head + Digits(pulse.period, 4) + Digits(pulse.width, 4);
}

std::string CTestRelayLive::LadderPulseSetting(const std::string& payload) const
{
    const Pulse& pulse = m_Pulses[payload.size() > 4 && payload[4] == '2' ? 1 : 0];
    const std::string head = "P0" + payload.substr(4, 1);
    if (m_bLongPulseReply)
        return head + pulse.setting + Digits(pulse.width, 5) + Digits(pulse.period, 5);
    return head + Digits(pulse.period, 4) + Digits(pulse.pulsesDue, 5);
}

// "HR", the family, the first register and the count in hexadecimal: the
// request echoed, then six digits a register.
std::string CTestRelayLive::Registers(const std::string& payload) const
{
    const std::string family = payload.substr(2, 2);
    const int first = HexValue(payload.substr(4, 2));
    const int count = HexValue(payload.substr(6, 2));
    const auto values = m_Registers.find(family);
    std::string data = payload.substr(2, 6);
    for (int k = 0; k < count; ++k)
        data += Digits(values == m_Registers.end() ? 0 : ValueOf(values->second, first + k), 6);
    return data;
}
