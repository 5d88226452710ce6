#pragma once
// What the ladder view keeps of its link to a relay beside its run states:
// the relay's brand, the flags of a dropped link and of monitoring that a
// failed exchange ended, and the relay settings the device dialogs edit
// that the program file does not keep. The view holds it as a base, so
// these are members of the view.
#include "core/CString.h"
#include "core/Types.h"

class CLadderLinkState {
public:
    // The edition word of the linked relay ("Pravo" for the partner brand),
    // else empty.
    CString m_strRelayBrand;
    int m_bLinkFailed = 0;     // a failed exchange dropped the link
    int m_bMonitorAborted = 0; // a failed exchange ended monitoring
    // Bit n (1-13) hides status page n of the emulated relay.
    int m_nOptionMask = 0;
    // 1 for the editions whose relays take the edition flag, else 0.
    int m_nEditionFlag = 0;
    // The relay's marker range, sent back with the display settings.
    int m_nMarkerRange = 0;
    // 1: data registers hold -32768 to 32767; 0: 0 to 65535.
    int m_bSignedValues = 0;
    // The linked relay's firmware as the status bar shows it ("3.1").
    CString m_strFirmware;
    BYTE m_bLinkTcp = 0;       // the link runs over TCP/IP
    // The station numbers the Link command searched, smaller first.
    int m_nSearchFirst = 0;
    int m_nSearchLast = 99;
};

// Set while the Link command runs itself once more after the program took
// the relay's model: that run links without the Link Com Port dialog.
extern int g_bRelinkPending;
