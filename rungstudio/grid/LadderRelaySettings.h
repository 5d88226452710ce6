#pragma once
// The relay's system settings by the names of the relay fields that carry
// them. They live among the values the program file keeps (CLadderGrid's
// m_RelaySettings, m_RelayOptions, m_nSettingChoice, m_nPanelGlyphSet and
// the daylight-saving rule); this is the one place that says where each one
// lies, so the write, the read, the device dialogs and the run share them.
#include "grid/CLadderGrid.h"

class CLadderRelaySettings {
public:
    // Values of the daylight-saving setting in the order of the "SWN" frame:
    // the rule, then its three groups of five.
    static constexpr int kDaylightSavingValues = 16;

    explicit CLadderRelaySettings(CLadderGrid& grid) : m_Grid(grid) {}

    // "SW" data digits 3 to 6.
    int& MarkerClear() { return m_Grid.m_RelaySettings[0]; }
    int& SwSetting3() { return m_Grid.m_RelaySettings[1]; }
    int& SwSetting4() { return m_Grid.m_RelaySettings[2]; }
    int& SwSetting5() { return m_Grid.m_RelaySettings[3]; }
    // "XW": the selector, and the two option bits of its second digit,
    // kept together as that digit holds them.
    int& XwSelector() { return m_Grid.m_RelaySettings[5]; }
    int XwBit0() const { return m_Grid.m_RelaySettings[4] & 1; }
    int XwBit1() const { return (m_Grid.m_RelaySettings[4] >> 1) & 1; }
    void SetXwBits(int bit0, int bit1) { m_Grid.m_RelaySettings[4] = (bit0 ? 1 : 0) | (bit1 ? 2 : 0); }
    // "SWM" fields 1-3, 5 and 6 (field 4 is the program's row format); the
    // option is the dialog's own and is not sent.
    int& SwmSetting1() { return m_Grid.m_RelayOptions[0]; }
    int& SwmSetting2() { return m_Grid.m_RelayOptions[1]; }
    int& SwmSetting3() { return m_Grid.m_RelayOptions[2]; }
    int& SwmOption() { return m_Grid.m_RelayOptions[3]; }
    int& SwmValue() { return m_Grid.m_RelayOptions[4]; }
    // 1: data registers hold -32768 to 32767; 0: 0 to 65535.
    int& SignedValues() { return m_Grid.m_RelayOptions[5]; }
    // "SW" 'U' fields 2 and 4.
    int& CharacterSet() { return m_Grid.m_nPanelGlyphSet; }
    int& MarkerRange() { return m_Grid.m_nSettingChoice; }

    void GetDaylightSaving(int values[kDaylightSavingValues]) const
    {
        values[0] = m_Grid.m_nDstMode;
        for (int group = 0; group < 3; ++group)
            for (int k = 0; k < 5; ++k)
                values[1 + group * 5 + k] = m_Grid.m_DstRules[group][k];
    }
    void SetDaylightSaving(const int values[kDaylightSavingValues])
    {
        m_Grid.m_nDstMode = values[0];
        for (int group = 0; group < 3; ++group)
            for (int k = 0; k < 5; ++k)
                m_Grid.m_DstRules[group][k] = values[1 + group * 5 + k];
    }

private:
    CLadderGrid& m_Grid;
};
