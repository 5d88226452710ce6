#pragma once
// One row of the Parameters List: the block's type and item index, a
// per-type number (the mode + 1 of timers, counters and clocks, the PWM
// kind) and ready-made texts of its parameters in numbered slots. Slot 7
// holds the label and slot 28 the caption of every row.
#include "core/CString.h"

class CParamListRow {
public:
    static const int kSlots = 59;
    static const int kLabelSlot = 7;
    static const int kCaptionSlot = 28;

    int m_nValue = 0;
    int m_nType = 0;
    int m_nItem = 0;
    CString m_strText[kSlots];
};
