#pragma once
// The relay's system settings as its read replies carry them, each field
// checked by CRelayReply's decoders.

// "SR": the language digit (byte 7) and the four system flags (bytes 9-12).
struct CRelaySystemFlags {
    int m_nLanguage = 0;
    int m_anFlag[4] = {};   // bytes 9, 10, 11 and 12
};

// "XR": the expansion units (byte 7) and the extension flags (byte 8).
struct CRelayExtension {
    int m_nUnits = 0;
    int m_nFlags = 0;
};

// "SRM": four digits (bytes 8-11), a two-digit decimal value (bytes 12-13)
// and one digit (byte 14).
struct CRelaySystemValues {
    int m_anDigit[4] = {};
    int m_nTwoDigits = 0;
    int m_nLast = 0;
};

// "SR" with the selector 'U': four values of two hexadecimal digits from
// byte 8 on (the display language, the character set, ..., the marker scan).
struct CRelayDisplayValues {
    int m_anValue[4] = {};
};
