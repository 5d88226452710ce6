#pragma once
// What the tool windows both editors share ask of the view they serve: the
// status panel's values and whether a relay owns them.
#include "core/Types.h"

class CStatusBits;

class CToolWindowView {
public:
    virtual CStatusBits& StatusBits() = 0;
    // While a relay is monitored the relay owns the status values.
    virtual BOOL IsMonitoringRelay() const = 0;

protected:
    ~CToolWindowView() = default;
};
