#pragma once
// A toolbar resource decoded from the bytes of a compiled resource: the size
// of a button picture and the command id of every button, 0 for a separator.
// Both layouts in use are read: 16-bit fields behind a version word, and the
// 32-bit fields without a version that windres writes.
#include "core/CResourceLibrary.h"

#include <vector>

class ResToolbar {
public:
    // FALSE when the bytes are in neither layout.
    BOOL Parse(const std::vector<BYTE>& data);
    // Finds and parses toolbar `id` of a library (the current one by default).
    BOOL Load(UINT id, const CResourceLibrary* library = nullptr);

    int m_nButtonWidth = 0;
    int m_nButtonHeight = 0;
    std::vector<UINT> m_buttons;  // command ids; 0 marks a separator
};
