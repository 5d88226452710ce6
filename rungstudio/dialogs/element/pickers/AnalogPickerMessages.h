#pragma once
// What the analog operand lists and their pickers tell the page that owns
// them, by posted messages (wParam and lParam 0). The owner id (1 to 7)
// tells the page which of its operands changed; other ids post nothing.
#include "core/Types.h"

class CWnd;

// The family list's choice changed: message 1074 + id - 1.
inline constexpr UINT kAnalogListChanged = 1074;
// A picker's choice changed: message 1061 + id - 1.
inline constexpr UINT kAnalogPickerChanged = 1061;
inline constexpr int kAnalogOwnerIds = 7;

// Posts `first` + id - 1 to the owner when the id is 1 to 7.
void PostToAnalogOwner(CWnd* owner, UINT first, int ownerId);
