#pragma once
// A menu template (classic MENU or extended MENUEX layout) decoded from the
// bytes of a compiled resource into a tree of items.
#include "core/CResourceLibrary.h"
#include "core/CString.h"

#include <vector>

// Item flags, as menus keep them.
enum : UINT {
    MF_ENABLED = 0x0000,
    MF_STRING = 0x0000,
    MF_BYCOMMAND = 0x0000,
    MF_UNCHECKED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_MENUBARBREAK = 0x0020,
    MF_MENUBREAK = 0x0040,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
    MF_HELP = 0x4000,
};

struct ResMenuItem {
    UINT id = 0;        // command id; 0 for pop-ups and separators
    UINT flags = 0;     // MF_ flags
    CString text;
    std::vector<ResMenuItem> children;  // the items of a pop-up

    BOOL IsPopup() const { return (flags & MF_POPUP) != 0; }
    BOOL IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
};

class ResMenuTemplate {
public:
    // FALSE when the bytes are not a well-formed menu template.
    BOOL Parse(const std::vector<BYTE>& data);
    // Finds and parses menu `id` of a library (the current one by default).
    BOOL Load(UINT id, const CResourceLibrary* library = nullptr);

    std::vector<ResMenuItem> m_items;  // the top-level items (the menu bar)
};
