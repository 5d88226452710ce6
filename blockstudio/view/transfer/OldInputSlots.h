#pragma once
// The frames of the download for older firmware by their command indexes,
// and where each input of such a frame writes its operand: the slot of an
// input ordinal by the frame's command index (and, for timers, counters and
// comparators, by the block's mode).
class CItemBase;

enum OldCommandIndex : int {
    kOldLogicRecord = 23,
    kOldTimerRecord = 24,
    kOldTwoTimersRecord = 25,      // a timer of the two-time mode
    kOldCounterRecord = 26,
    kOldTwoInputCounterRecord = 27,
    kOldGateCounterRecord = 28,    // a counter of the gate-time mode
    kOldClockRecord = 29,
    kOldCompareRecord = 30,
    kOldCoilWrite = 31,            // Q, M, N and Y
    kOldTextScreenWrite = 35,
    kOldDataLinkWrite = 36,
    kOldPwmWrite = 37,
    kOldCharacterWrite = 65,
    kOldShiftWrite = 67,
};

struct OldInputSlot {
    bool found = false;
    int pos = 0;              // first of the slot's three bytes
    bool analog = false;      // takes the operand text of an analog source
    int blankFirst = 0;       // bytes of the number field the operand replaces
    int blankLast = -1;
    bool highSpeedLetter = false; // 'I' goes to pos first (a counter's input 1)
};

// The slot of the block's input with the ordinal (from 1) in a frame of the
// command index; found is false when the frame has none for it.
OldInputSlot FindOldInputSlot(const CItemBase& block, int commandIndex, int ordinal);
