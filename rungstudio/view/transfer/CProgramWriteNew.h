#pragma once
// One write of the view's program into a relay of firmware above 2.5, run
// in one tick of timer 12 after the Write command cleared the relay's
// program: the rows, then the parameters of the elements the program uses
// and the user set, the screens, the analog settings, the registers, the end
// mark, the user characters, the password and the station number. Blank
// rows and untouched or unused elements are not sent. The first failed
// exchange ends it (the transaction has reported it), leaving the progress
// window as it was.
#include "view/transfer/CProgramWriteSteps.h"

class CProgramWriteNew : public CProgramWriteSteps {
public:
    explicit CProgramWriteNew(CQM5LADDERView& view);

    // TRUE when every frame went in.
    BOOL Run();

private:
    BOOL RefreshFirmwareVersion();
    BOOL WriteRows();
    BOOL WriteBitElements();
    BOOL WriteScreens();
    BOOL WritePwm();
    BOOL WriteFunctionElements();
    BOOL WriteRegisters();
    BOOL WriteTail();

    BOOL WriteElement(int kind, int number) override;
};
