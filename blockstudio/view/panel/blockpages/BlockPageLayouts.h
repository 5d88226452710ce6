#pragma once
// The layouts of the block parameter pages, one writer per block kind. Each
// writes its fields over the page the writer cleared and named; the cells
// are those of the kind's cell map.
#include "view/panel/CHmiClock.h"

class CAR;
class CAnalogCompare;
class CArithmeticBlock;
class CBlockPageWriter;
class CCounter;
class CDR;
class CHMI;
class CLink;
class CMU;
class CMX;
class CPID;
class CPWM;
class CRTC;
class CShift;
class CString;
class CTimer;

// The clock a running clock page shows: the relay's while monitoring, the
// PC's while simulating (whose weekday is spelt as its abbreviated name
// begins, "Mo").
struct PageClock {
    LcdClockTime now;
    bool fromRelay = false;
};

// base1 and base2: the time bases the presets are shown in (a pending
// choice, or the stored ones).
void WriteTimerPage(CBlockPageWriter& page, const CTimer& timer, int base1, int base2);
void WriteCounterPage(CBlockPageWriter& page, const CCounter& counter);
void WriteClockPage(CBlockPageWriter& page, const CRTC& clock, const PageClock& now);
void WriteComparePage(CBlockPageWriter& page, const CAnalogCompare& comparator);
void WriteRegisterPage(CBlockPageWriter& page, const CDR& reg);
// AS and MD: letters "AS" or "MD".
void WriteArithmeticPage(CBlockPageWriter& page, const CArithmeticBlock& block, const char* letters);
// Page 1 or 2 of the two-page blocks.
void WritePidPage(CBlockPageWriter& page, const CPID& pid, int pageNumber);
void WriteMultiplexerPage(CBlockPageWriter& page, const CMX& mx, int pageNumber);
void WriteRampPage(CBlockPageWriter& page, const CAR& ramp, int pageNumber);
void WriteModbusPage(CBlockPageWriter& page, const CMU& mu);

// The pages of HMI, PWM, shift and data-link blocks with a pending value
// shown in place of the stored one (the cursor's field, or -1 none).
void WriteHmiPage(CBlockPageWriter& page, const CHMI& hmi, int editValue);
// channel: 1-8, the channel shown.
void WritePwmPage(CBlockPageWriter& page, const CPWM& pwm, int outputNumber, int channel);
void WriteShiftPage(CBlockPageWriter& page, const CShift& shift, int cursorCell, int editValue);
void WriteDataLinkPage(CBlockPageWriter& page, const CLink& link, int cursorCell, int editValue);

// The name's last two characters, as the HMI, PWM, shift and data-link
// pages follow their word with them.
CString NameTail(const CString& name);
