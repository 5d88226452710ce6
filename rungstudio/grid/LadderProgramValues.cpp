// The settings that travel with a program, at their values for a new one.
#include "grid/CLadderGrid.h"

#include <algorithm>
#include <cstring>

namespace {
// The header text of the current file format (its version in characters 12
// and 13).
const UINT IDS_PROGRAM_HEADER = 61458;
} // namespace

void CLadderGrid::ResetProgramValues()
{
    static const int relaySettings[7] = {0, 1, 0, 0, 0, 1, 0};
    static const int relayOptions[6] = {0, 3, 0, 0, 0, 0};
    static const int dstRules[3][5] = {{3, 0, 1, 10, 0}, {3, 2, 2, 11, 1}, {1, 1, 1, 1, 1}};

    CString header;
    header.LoadString(IDS_PROGRAM_HEADER);
    std::memset(m_Header, ' ', sizeof m_Header);
    std::memcpy(m_Header, header.c_str(), std::min<size_t>(header.GetLength(), sizeof m_Header));
    m_TableRecords.clear();
    m_nPassword = 0;
    m_byPasswordSet = 0;
    m_byHeaderSpare = 0;
    std::memcpy(m_RelaySettings, relaySettings, sizeof m_RelaySettings);
    std::memcpy(m_RelayOptions, relayOptions, sizeof m_RelayOptions);
    m_nDstMode = 0;
    std::memcpy(m_DstRules, dstRules, sizeof m_DstRules);
    m_nSettingChoice = 0;
    m_nPanelLanguage = 1;
    m_nPanelGlyphSet = 0;
    m_nCapacityMode = 0;
    std::memset(m_AnalogValues, 0, sizeof m_AnalogValues);
}

int CLadderGrid::HeaderVersion() const
{
    return 10 * m_Header[12] + m_Header[13] - 528;
}
