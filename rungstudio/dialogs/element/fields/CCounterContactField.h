#pragma once
// A contact of the counter page (direction 1029/1030, reset 1031/1032): its
// number is checked by the range of the chosen contact kind. In the
// high-speed modes the direction field names the counter's input instead:
// I01 or I02, kept in the low nibble of the mode byte.
#include "dialogs/element/fields/CContactField.h"

class CCounterContactField : public CContactField {
public:
    using CContactField::CContactField;

    // The mode byte while the counter counts a high-speed input; nullptr
    // otherwise.
    BYTE* m_pHighSpeedInput = nullptr;

    // Shows the high-speed input: the list on I, the input's number.
    void ShowHighSpeedInput();

protected:
    BOOL CheckNumber(CString& text, int caret) override;
    void WriteNumber(int number) override;
};
