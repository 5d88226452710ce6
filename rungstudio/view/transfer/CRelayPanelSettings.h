#pragma once
// The relay's settings that its panel shows, as its system reads gave them:
// the display language and marker clear, and above firmware 3.099 its
// character set and marker range. The Read command holds them until the
// relay's program has been read whole.
class CRelayPanelSettings {
public:
    int m_nLanguage = 0;
    int m_nMarkerClear = 0;
    bool m_bHasValues = false;   // the "SRU" values below were read
    int m_nCharacterSet = 0;
    int m_nMarkerRange = 0;
};
