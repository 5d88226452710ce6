#pragma once
// What the system settings and language dialogs send of the relay's
// display: the language code as the relay's firmware takes it, and the
// display values frame of newer firmware.
#include "core/CString.h"
#include "core/Types.h"

class CRelayDisplayView;

// Language 8 is not known to relays below firmware 3.2 except those of the
// alternate brand: they are sent 0 instead.
int RelayLanguageCode(int language, float firmware, const CString& brandWord);
// Relays above firmware 3.099 take their display values in one more frame:
// the language, the LCD character set, the view's edition value and its
// marker range. TRUE when it went through or was not needed.
BOOL SendDisplayValues(const CRelayDisplayView& view, int language);
