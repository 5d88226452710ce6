/*
 * Converts a counter record in place between the ordinary, high-speed and window layouts, which
 * use the same bytes for different fields.
 */
#include "grid/CounterRecord.h"

using namespace counterrecord;

namespace {

const BYTE kLow[2] = {'L', 'o'};

void SetNoContact(BYTE* record, int letter, int number)
{
    record[letter] = kLow[0];
    record[number] = kLow[1];
}

} // namespace

void ChangeCounterMode(BYTE* record, int mode)
{
    const int old = Mode(record);
    // Only the high nibble changes here: 0x10 switched to mode 3 gives 0x30.
    record[kMode] = BYTE(mode << 4 | (record[kMode] & 0x0F));
    if (old == kWindowMode && mode == kWindowMode) {
        record[kOffThresholdB0] = record[kOffThresholdB1] = record[kOffThresholdB2] = 0;
    } else if (old == kWindowMode) {
        // This copy must come first, because the next line overwrites the same byte with the reset
        // contact's letter.
        record[kPresetB2] = record[kOnThresholdB2];
        SetNoContact(record, kResetLetter, kResetNumber);
        if (mode == kHighSpeedMode) {
            record[kDirectionLetter] = record[kDirectionNumber] = ' ';
        } else {
            SetNoContact(record, kDirectionLetter, kDirectionNumber);
        }
    } else if (mode == kWindowMode) {
        // The two low value bytes stay at R2 and R3; only the third moves, from R8 to R6, before
        // R8 is cleared for the gate time.
        record[kOnThresholdB2] = record[kPresetB2];
        record[kPresetB2] = 0;
        record[kMode] = BYTE(kWindowMode << 4 | 1);
        record[kOffThresholdB0] = record[kOffThresholdB1] = record[kOffThresholdB2] = 0;
    } else if (mode == kHighSpeedMode) {
        record[kMode] = BYTE(kHighSpeedMode << 4 | 1);
    } else if (old == kHighSpeedMode) {
        SetNoContact(record, kDirectionLetter, kDirectionNumber);
    }
}
