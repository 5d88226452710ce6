#include "dialogs/element/fields/NumberTypeAhead.h"

#include "protocol/HexDigits.h"
#include "ui/KeyState.h"
#include "ui/controls/CComboBox.h"

namespace {

// The list entry a lone digit chooses: entry digit - 1, or the first entry
// when the list has no such entry.
int EntryOfDigit(int digit, int entries)
{
    return digit >= 1 && digit <= entries ? digit - 1 : 0;
}

// The entry two keys choose: the two-digit number's entry when the list has
// it, the first entry for 00, else what the second key alone chooses.
int EntryOfTwoDigits(int first, int second, int entries)
{
    const int value = 16 * first + second;
    if (value >= 1 && value <= entries)
        return value - 1;
    if (value == 0)
        return 0;
    return EntryOfDigit(second, entries);
}

const UINT kMainRowZero = '0';

} // namespace

BOOL TypeAheadNumberKey(CComboBox& list, UINT key, int& typeAheadKey)
{
    const int digit = IsCommandChordHeld() ? -1 : KeyToHexDigit(key);
    if (digit < 0)
        return FALSE;
    const int entries = list.GetCount();
    if (!list.GetDroppedState()) {
        typeAheadKey = int(key);
        if (key == kMainRowZero)
            return FALSE;
        list.SetCurSel(EntryOfDigit(digit, entries));
        list.ShowDropDown(TRUE);
    } else {
        list.ShowDropDown(FALSE);
        list.SetCurSel(EntryOfTwoDigits(KeyToHexDigit(UINT(typeAheadKey)), digit, entries));
    }
    return TRUE;
}
