#pragma once
// One write of the view's program into a relay of firmware 2.5 or lower,
// run in one tick of timer 12 after the Write command cleared the relay's
// program, in the older layouts: the first 200 rows, the used and touched
// elements 1 to 15 of T, C, G, R, the screens of the used H elements that
// hold something, the analog settings, P01, the data links, 40 user glyphs,
// the password and the station number. The first failed exchange ends it
// (the transaction has reported it), leaving the progress window as it was.
#include "view/transfer/CProgramWriteSteps.h"

class CProgramWriteOld : public CProgramWriteSteps {
public:
    explicit CProgramWriteOld(CQM5LADDERView& view);

    // TRUE when every frame went in.
    BOOL Run();

private:
    BOOL WriteRows();
    BOOL WriteBitElements();
    BOOL WriteScreens();
    BOOL WritePwm();

    BOOL WriteElement(int kind, int number) override;
};
