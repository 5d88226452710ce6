/*
 * Fills the twelve bytes from first on in one of three layouts chosen by the mode digit. Bytes
 * that a layout skips are not touched, so the buffer must already hold '0' there.
 */
#include "view/transfer/ClockFields.h"

#include "blocks/function/CRTC.h"
#include "view/transfer/CRecordFields.h"

#include <cstdlib>

void WriteClockTimes(CRecordFields& fields, const CRTC& clock, int modeDigit, int first)
{
    if (modeDigit == 3) {
        // The years are kept as text; an empty one is read as 0 and sent as "00".
        fields.TwoDigits(first, std::atoi(clock.m_strOnYear));
        fields.TwoDigits(first + 2, std::atoi(clock.m_strOffYear));
        fields.TwoDigits(first + 4, clock.m_nOnMonth);
        fields.TwoDigits(first + 6, clock.m_nOnDay);
        fields.TwoDigits(first + 8, clock.m_nOffMonth);
        fields.TwoDigits(first + 10, clock.m_nOffDay);
        return;
    }
    if (modeDigit == 4) {
        // Week day 3, on at 08:30, off minute 45 gives "000308300045".
        fields.Text(first, first + 1, "00");
        fields.Hex(first + 3, clock.m_nOnWeekday);
        fields.TwoDigits(first + 4, clock.m_nOnHour);
        fields.TwoDigits(first + 6, clock.m_nOnMinute);
        fields.Text(first + 8, first + 9, "00");
        fields.TwoDigits(first + 10, clock.m_nOffMinute);
        return;
    }
    // Week days 1 to 5 from 08:00 to 17:30 give "010508001730"; the bytes at first and first + 2
    // keep their '0'.
    fields.Hex(first + 1, clock.m_nOnWeekday);
    fields.Hex(first + 3, clock.m_nOffWeekday);
    fields.TwoDigits(first + 4, clock.m_nOnHour);
    fields.TwoDigits(first + 6, clock.m_nOnMinute);
    fields.TwoDigits(first + 8, clock.m_nOffHour);
    fields.TwoDigits(first + 10, clock.m_nOffMinute);
}
