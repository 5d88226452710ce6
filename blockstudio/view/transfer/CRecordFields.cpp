/*
 * Puts the characters and digits of a record through one pointer into the caller's buffer. Texts
 * and numbers are cut to their field before they reach Char, which itself checks no position, so
 * callers must pass positions inside the buffer. The two free functions turn float values into the
 * whole units that these fields take.
 */
#include "view/transfer/CRecordFields.h"

#include "protocol/CRelayProtocol.h"

void CRecordFields::Blanks(int first, int last)
{
    for (int pos = first; pos <= last; ++pos)
        Char(pos, ' ');
}

void CRecordFields::Hex(int pos, int value)
{
    Char(pos, CRelayProtocol::NibbleToHex(value));
}

void CRecordFields::TwoDigits(int pos, int value)
{
    // 47 becomes '4' then '7'; from 100 up the tens no longer fit a decimal digit.
    Hex(pos, value / 10);
    Hex(pos + 1, value % 10);
}

void CRecordFields::HexNumber(int first, int last, int value)
{
    CString text;
    // The precision pads with zeros, so 10 in a two-byte field gives "0A".
    text.Format("%.*X", last - first + 1, unsigned(value));
    RightAligned(first, last, text);
}

void CRecordFields::Decimal(int first, int last, int value, int minDigits)
{
    CString text;
    text.Format("%.*d", minDigits, value);
    RightAligned(first, last, text);
}

void CRecordFields::Text(int first, int last, const CString& text)
{
    for (int i = 0; i < text.GetLength() && first + i <= last; ++i)
        Char(first + i, text[i]);
}

void CRecordFields::RightAligned(int first, int last, const CString& text)
{
    const int width = last - first + 1;
    const CString fitted = text.GetLength() > width ? text.Right(width) : text;
    Text(last - fitted.GetLength() + 1, last, fitted);
}

int Hundredths(float value)
{
    // The added 0.1 makes up for floats stored slightly low: 0.29 times 100 is about 28.999999,
    // which would be cut to 28 rather than 29.
    return int(double(value) * 100 + 0.1);
}

int PresetInUnits(float preset, int unit)
{
    const double scale = unit == 0 ? 100 : unit == 1 ? 10 : 1;
    return int(double(preset) * scale + 0.1);
}
