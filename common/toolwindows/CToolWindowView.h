#pragma once
// What the tool windows both editors share ask of the view they serve: the
// status panel's values and whether a relay owns them, and where the 1 kHz
// input settings window applies its two set values.
#include "core/Types.h"

class CStatusBits;

class CToolWindowView {
public:
    virtual CStatusBits& StatusBits() = 0;
    // While a relay is monitored the relay owns the status values.
    virtual BOOL IsMonitoringRelay() const = 0;
    // Applies both set values of the fast inputs to the program.
    virtual void ApplyHsInputSettings(int first, int second) = 0;

protected:
    ~CToolWindowView() = default;
};
