#pragma once
// A logical palette. The surfaces drawn on are true colour, so a palette only
// keeps its entries; selecting and realizing it changes nothing drawn.
#include "gdi/CGdiObject.h"
#include <vector>

class CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* logPalette);
    int GetEntryCount() const { return int(m_entries.size()); }

protected:
    void ReleaseContents() override { m_entries.clear(); }

private:
    std::vector<PALETTEENTRY> m_entries;
};
