/*
 * Checks reply frames and decodes their fixed positions into status, version and settings values.
 * Each reply decoder first has IsAccepted test the frame against the length the command table
 * gives, then converts the digits, and assigns the caller's object only once nothing more can
 * fail. A FALSE therefore leaves the output as it was. Refusals take a separate path through
 * IsRefusal and ErrorCode.
 */
#include "protocol/RelayReply.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

namespace {

// Positions count from the STX at 0. The two command letters fill bytes 5-6, so 7 is the first
// position after them.
enum : int {
    MR_RUN_STATE_POS = 7,
    MR_FIRMWARE_MAJOR_POS = 8,
    MR_FIRMWARE_MINOR_POS = 9,
    MR_MODEL_CODE_POS = 10,
    MR_PASSWORD_POS = 12,
    IR_STATION_POS = 7,
    SRV_VERSION_POS = 8,
    SR_LANGUAGE_POS = 7,
    SR_FLAGS_POS = 9,
    XR_UNITS_POS = 7,
    XR_FLAGS_POS = 8,
    SRM_DIGITS_POS = 8,
    SRM_TWO_DIGITS_POS = 12,
    SRM_LAST_POS = 14,
    SRU_VALUES_POS = 8,
    BRAND_POS = 4,
};

// Hexadecimal digits at pos; FALSE when any is none.
bool ReadHexDigits(const BYTE* reply, int pos, int* digits, int count)
{
    // Digits before a bad one are already stored when this fails, which is why the settings
    // decoders read into a local object.
    for (int i = 0; i < count; ++i) {
        digits[i] = HexDigitValue(char(reply[pos + i]));
        if (digits[i] < 0)
            return false;
    }
    return true;
}

} // namespace

BOOL CRelayReply::IsAccepted(const BYTE* reply, int length, int replyLength, const char* letters)
{
    // The least layout is 5 + 2 + 3 = 10 bytes. This keeps the reads of bytes 5-6 and of the
    // trailer inside the reply, also when the table gives a shorter length.
    if (!reply || replyLength < RELAY_HEADER_LENGTH + 2 + RELAY_TRAILER_LENGTH || length < replyLength)
        return FALSE;
    // ETX is looked for at the layout's end, not at the end of length: with a 200-byte buffer and
    // a 15-byte layout it must be at byte 14.
    if (reply[0] != RELAY_STX || reply[1] != RELAY_ACCEPTED_MARK || reply[replyLength - 1] != RELAY_ETX)
        return FALSE;
    if (letters && (reply[5] != BYTE(letters[0]) || reply[6] != BYTE(letters[1])))
        return FALSE;
    // ChecksumMatches compares only the two digits, so the ETX had to be tested above.
    return CRelayProtocol::ChecksumMatches(reply, replyLength);
}

BOOL CRelayReply::IsRefusal(const BYTE* reply, int length)
{
    // Six bytes are enough, the code at byte 5 being the last that ErrorCode reads; the layout of
    // the refused command does not matter.
    return reply && length > RELAY_ERROR_CODE_POS && reply[0] == RELAY_STX &&
           reply[1] == RELAY_REFUSED_MARK;
}

char CRelayReply::ErrorCode(const BYTE* reply, int length)
{
    return IsRefusal(reply, length) ? char(reply[RELAY_ERROR_CODE_POS]) : '\0';
}

BOOL CRelayReply::DecodeStatus(const BYTE* reply, int length, CRelayStatus& status)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_READ_MODE), "MR"))
        return FALSE;
    // Both digits are checked before status is touched, since nothing after them can fail.
    const int major = DecimalDigitValue(reply[MR_FIRMWARE_MAJOR_POS]);
    const int tenths = DecimalDigitValue(reply[MR_FIRMWARE_MINOR_POS]);
    if (major < 0 || tenths < 0)
        return FALSE;
    status.m_bRunning = reply[MR_RUN_STATE_POS] == '1';
    // This reply carries no hundredths: '3' and '1' give 310, so a 3.14 relay would read as 3.10
    // here.
    status.m_Firmware = CRelayFirmwareVersion::FromDigits(major, tenths);
    // Models are matched by this value: a '0' or a lower-case digit counts as 0.
    status.m_byModelCode = BYTE(HexCharPairValue(reply + MR_MODEL_CODE_POS));
    status.m_bPasswordSet = reply[MR_PASSWORD_POS] == '1';
    status.m_chBrand = char(reply[BRAND_POS]);
    return TRUE;
}

BOOL CRelayReply::DecodeStationId(const BYTE* reply, int length, int& station)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_READ_ID), "IR"))
        return FALSE;
    const int value = TwoDigitValue(reply, IR_STATION_POS);
    if (value < 0)
        return FALSE;
    station = value;
    return TRUE;
}

BOOL CRelayReply::DecodeFirmwareVersion(const BYTE* reply, int length, CRelayFirmwareVersion& version)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_SYSTEM_READ_VERSION), "SR"))
        return FALSE;
    // Three digits give the full version: '3', '2', '1' become 3 * 100 + 2 * 10 + 1 = 321
    // hundredths.
    int digits[3];
    for (int i = 0; i < 3; ++i) {
        digits[i] = HexDigitValue(char(reply[SRV_VERSION_POS + i]));
        if (digits[i] < 0)
            return FALSE;
    }
    version = CRelayFirmwareVersion::FromDigits(digits[0], digits[1], digits[2]);
    return TRUE;
}

int CRelayReply::DecimalDigitValue(BYTE ch)
{
    return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}

int CRelayReply::TwoDigitValue(const BYTE* reply, int pos)
{
    // No length is known here, so the caller must make sure that pos + 1 lies inside the reply.
    const int tens = DecimalDigitValue(reply[pos]);
    const int units = DecimalDigitValue(reply[pos + 1]);
    return tens < 0 || units < 0 ? -1 : tens * 10 + units;
}

BOOL CRelayReply::DecodeSystemFlags(const BYTE* reply, int length, CRelaySystemFlags& settings)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_SYSTEM_READ), "SR"))
        return FALSE;
    // Filled aside and copied at the end, so that a bad flag after a good language digit changes
    // nothing in settings. Byte 8 is passed over: the language is at 7, the four flags at 9-12.
    CRelaySystemFlags read;
    if (!ReadHexDigits(reply, SR_LANGUAGE_POS, &read.m_nLanguage, 1)
        || !ReadHexDigits(reply, SR_FLAGS_POS, read.m_anFlag, 4))
        return FALSE;
    settings = read;
    return TRUE;
}

BOOL CRelayReply::DecodeExtension(const BYTE* reply, int length, CRelayExtension& settings)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_X_READ), "XR"))
        return FALSE;
    CRelayExtension read;
    // Two neighbouring single digits, bytes 7 and 8, each worth 0-15.
    if (!ReadHexDigits(reply, XR_UNITS_POS, &read.m_nUnits, 1) || !ReadHexDigits(reply, XR_FLAGS_POS, &read.m_nFlags, 1))
        return FALSE;
    settings = read;
    return TRUE;
}

BOOL CRelayReply::DecodeSystemValues(const BYTE* reply, int length, CRelaySystemValues& settings)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_SYSTEM_READ_M), "SR"))
        return FALSE;
    CRelaySystemValues read;
    // The middle field is decimal among hexadecimal ones: "45" at bytes 12-13 means 45, not 0x45.
    // Its -1 is tested together with the digits at 8-11, before the last digit at 14 is read.
    read.m_nTwoDigits = TwoDigitValue(reply, SRM_TWO_DIGITS_POS);
    if (!ReadHexDigits(reply, SRM_DIGITS_POS, read.m_anDigit, 4) || read.m_nTwoDigits < 0
        || !ReadHexDigits(reply, SRM_LAST_POS, &read.m_nLast, 1))
        return FALSE;
    settings = read;
    return TRUE;
}

BOOL CRelayReply::DecodeDisplayValues(const BYTE* reply, int length, CRelayDisplayValues& settings)
{
    if (!IsAccepted(reply, length, CRelayCommandTable::ReplyLength(RELAY_CMD_SYSTEM_READ_ARG), "SR"))
        return FALSE;
    CRelayDisplayValues read;
    for (int k = 0; k < 4; ++k) {
        // Four pairs start at bytes 8, 10, 12 and 14, so the last one ends at byte 15. A pair "1A"
        // is worth 26; a negative value marks a pair that is not hexadecimal and rejects the whole
        // reply.
        read.m_anValue[k] = HexPairValue(reinterpret_cast<const char*>(reply) + SRU_VALUES_POS + 2 * k);
        if (read.m_anValue[k] < 0)
            return FALSE;
    }
    settings = read;
    return TRUE;
}
