#pragma once
// One write of the view's program into a relay of firmware above 2.5, run
// in one tick of timer 12 after the Write command cleared the relay's
// program: the rows, then the parameters of the elements the program uses
// and the user set, the screens, the analog settings, the registers, the end
// mark, the user characters, the password and the station number. Blank
// rows and untouched or unused elements are not sent. The first failed
// exchange ends it (the transaction has reported it), leaving the progress
// window as it was.
#include "grid/CUntouchedElements.h"

#include "core/Types.h"
#include "protocol/RelayFrame.h"

class CQM5LADDERView;
class CProgressDlg;

class CProgramWriteNew {
public:
    explicit CProgramWriteNew(CQM5LADDERView& view);

    // TRUE when every frame went in.
    BOOL Run();

private:
    BOOL RefreshFirmwareVersion();
    BOOL WriteRows();
    BOOL WriteBitElements();
    BOOL WriteScreens();
    BOOL WriteAnalogInputs();
    BOOL WritePwm();
    BOOL WriteDataLinks();
    BOOL WriteFunctionElements();
    BOOL WriteRegisters();
    BOOL WriteTail();

    // One step of the progress window and the elements 1 to last of a kind
    // that are used and touched.
    template <class Usage>
    BOOL WriteUsedElements(UINT caption, int range, int kind, int last, const Usage& used);
    BOOL WriteElement(int kind, int number);
    BOOL Send(int commandIndex);
    void Step(UINT caption, int range);
    void Position(int position);

    CQM5LADDERView& m_View;
    CProgressDlg& m_Progress;
    CUntouchedElements m_Untouched;
    BYTE m_Frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
