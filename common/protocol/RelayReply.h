#pragma once
// Checks and reads the relay's reply frames. A reply is `length` bytes from
// the STX (the bytes received, or the reply buffer's size when the relay
// filled a zeroed buffer). A reply is accepted when it is at least as long as
// the expected layout and holds, at that layout's length, STX, '#', the
// command letters where given, the right checksum and ETX.
#include "protocol/RelaySettings.h"
#include "protocol/RelayStatus.h"
#include "core/Types.h"

class CRelayReply {
public:
    // replyLength is the expected layout's length; letters (may be null) the
    // two command letters the reply must echo in bytes 5-6.
    static BOOL IsAccepted(const BYTE* reply, int length, int replyLength,
                           const char* letters = nullptr);
    // STX and '%': the relay refused the request; the code is at byte 5.
    static BOOL IsRefusal(const BYTE* reply, int length);
    static char ErrorCode(const BYTE* reply, int length);

    // "MR": run state, firmware digits, model code, password flag, brand.
    static BOOL DecodeStatus(const BYTE* reply, int length, CRelayStatus& status);
    // "IR": the relay's station ID, two decimal digits at bytes 7-8.
    static BOOL DecodeStationId(const BYTE* reply, int length, int& station);
    // "SRV": the firmware version to hundredths, hexadecimal digits at
    // bytes 8, 9 and 10.
    static BOOL DecodeFirmwareVersion(const BYTE* reply, int length,
                                      CRelayFirmwareVersion& version);

    // The system settings replies; FALSE, with `settings` untouched, for a
    // reply not accepted or with any field that is no digit of its kind.
    static BOOL DecodeSystemFlags(const BYTE* reply, int length, CRelaySystemFlags& settings);
    static BOOL DecodeExtension(const BYTE* reply, int length, CRelayExtension& settings);
    static BOOL DecodeSystemValues(const BYTE* reply, int length, CRelaySystemValues& settings);
    static BOOL DecodeDisplayValues(const BYTE* reply, int length, CRelayDisplayValues& settings);

    // Decimal digits of the decoders: -1 for a character that is not one.
    static int DecimalDigitValue(BYTE ch);
    // Two decimal digits at pos; -1 unless both are digits.
    static int TwoDigitValue(const BYTE* reply, int pos);
};
