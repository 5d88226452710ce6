#pragma once
// What one poll cycle reads of the view's settings that the link's poll
// rewrites on the user-interface thread every tick (the firmware and the
// model). The user-interface thread copies them before it starts a worker,
// so the worker never reads a value while it is being replaced.

struct MonitorCycleInputs {
    float firmwareVersion = 3.0f;   // the float version, to hundredths
    float firmwareText = 3.0f;      // the version text read as a number
    int dataLinks = 0;              // the model's data-link operands (L)
    int shiftRegisters = 0;         // the model's shift registers (S)
    int pulseOutputs = 0;           // the model's pulse outputs (P)
};
