#pragma once
// An accelerator table decoded from the bytes of a compiled resource: which
// key, with which modifiers, gives which command id.
#include "core/CResourceLibrary.h"

#include <vector>

// Accelerator flags as the table stores them.
enum : BYTE {
    FVIRTKEY = 0x01,
    FNOINVERT = 0x02,
    FSHIFT = 0x04,
    FCONTROL = 0x08,
    FALT = 0x10,
};

struct ResAccelerator {
    BYTE flags = 0;    // FVIRTKEY and the modifier flags
    WORD key = 0;      // a virtual key (FVIRTKEY) or a character
    WORD command = 0;
};

class ResAcceleratorTable {
public:
    // FALSE when the bytes are not a well-formed accelerator table.
    BOOL Parse(const std::vector<BYTE>& data);
    // Finds and parses table `id` of a library (the current one by default).
    BOOL Load(UINT id, const CResourceLibrary* library = nullptr);

    // The command of a virtual key pressed with the given modifiers (FSHIFT,
    // FCONTROL, FALT), or 0 when the table has none.
    WORD FindVirtualKey(UINT key, BYTE modifiers) const;
    // The command of a typed character (no modifiers beyond the character's
    // own), or 0.
    WORD FindCharacter(UINT ch) const;

    std::vector<ResAccelerator> m_entries;
};
