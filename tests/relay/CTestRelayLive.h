#pragma once
// What a running relay shows to monitoring: the states of its function
// blocks and operands, its timers, counters, analog inputs, registers and
// pulse settings, and, for older firmware, its block records. It answers
// the poll reads in the newer layouts, or in the older ones (firmware 2.5
// and lower) when asked so.
#include <map>
#include <set>
#include <string>

class CTestRelayLive {
public:
    // The data of the accepted reply to a poll read; false for a request
    // that is no poll read (or a record the relay does not hold).
    bool Answer(const std::string& payload, bool olderLayouts, std::string& data) const;
    // "CW", three characters of an operand's name and '1' or '0': the
    // operand is switched on or off as forced from the PC. False for any
    // other request.
    bool Force(const std::string& payload, std::string& data);
    // A ladder relay's "BRP" reply: a pulse train's period and pulses due
    // (22 bytes), or with m_bLongPulseReply the selected setting, its width
    // and period in five digits each (24 bytes).
    std::string LadderPulseSetting(const std::string& payload) const;

    std::set<int> m_OnBlocks;                // function blocks that are on, by number
    std::set<std::string> m_OnOperands;      // operands that are on, by name ("I01", "M3F", "P02")
    int m_anAnalogIn[8] = {};                // A01-A08 in hundredths of a volt
    std::map<int, int> m_Timers;             // elapsed value by timer number
    std::map<int, int> m_Counters;           // count by counter number
    std::map<int, int> m_GateElapsed;        // counters of the gate-time mode: elapsed hundredths
    // Register values by family letters ("AT", "AQ", "PI", "AR", "DR",
    // "AS", "MD", "MX") and number.
    std::map<std::string, std::map<int, int>> m_Registers;
    struct Pulse {
        char setting = '0';   // '0', or the setting's number from '1'
        int period = 0;
        int width = 0;
        int pulsesDue = 0;   // a ladder relay's pulse train
    };
    Pulse m_Pulses[2];                       // P01, P02; the older relays report P01's setting only
    bool m_bLongPulseReply = false;          // the 23-byte pulse layout of later firmware
    // Older block records: the reply data after "DR" by block number.
    std::map<int, std::string> m_OlderRecords;

private:
    std::string BlockStates(bool older) const;
    bool FamilyStates(char family, bool older, std::string& data) const;
    std::string AnalogInputs() const;
    std::string TimerValue(const std::string& payload, bool older) const;
    std::string CounterValue(const std::string& payload, bool older) const;
    std::string PulseSetting(const std::string& payload, bool older) const;
    std::string Registers(const std::string& payload) const;
};
