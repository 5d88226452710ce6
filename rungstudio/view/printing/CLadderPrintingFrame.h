#pragma once
// What a print job tells the main frame: that a job or preview runs (the
// frame does not ask to save the program while it does).
#include "core/Types.h"

class CLadderPrintingFrame {
public:
    virtual ~CLadderPrintingFrame() = default;
    virtual void SetPrinting(BOOL printing) = 0;
};
