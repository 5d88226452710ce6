#pragma once
// Calls made on the handle of an open link (CSerial::m_hPort, a file
// descriptor of a serial port or a TCP connection): discard what waits,
// ask how many received bytes wait, and read the time-outs the link uses.
#include "core/Types.h"

struct COMSTAT {
    DWORD cbInQue;   // received bytes waiting to be read
    DWORD cbOutQue;  // bytes waiting to be sent
};

// Milliseconds. A read ends when its total time (constant + multiplier x
// bytes asked) has passed, or when the interval passes between two bytes.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout;
    DWORD ReadTotalTimeoutMultiplier;
    DWORD ReadTotalTimeoutConstant;
    DWORD WriteTotalTimeoutMultiplier;
    DWORD WriteTotalTimeoutConstant;
};

enum : DWORD {
    PURGE_TXABORT = 0x0001,
    PURGE_RXABORT = 0x0002,
    PURGE_TXCLEAR = 0x0004,
    PURGE_RXCLEAR = 0x0008,
};

// Discards received (PURGE_RXCLEAR) and unsent (PURGE_TXCLEAR) bytes.
BOOL PurgeComm(int hPort, DWORD flags);
// Reports the queues; *errors is always 0 (the link reports no line errors).
BOOL ClearCommError(int hPort, DWORD* errors, COMSTAT* status);
// The time-outs the link set for this handle; FALSE for a handle it does not own.
BOOL GetCommTimeouts(int hPort, COMMTIMEOUTS* timeouts);
BOOL SetCommTimeouts(int hPort, const COMMTIMEOUTS* timeouts);
// Forgets the time-outs of a handle that is being closed.
void ReleaseCommTimeouts(int hPort);
