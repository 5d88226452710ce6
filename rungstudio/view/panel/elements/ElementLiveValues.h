#pragma once
// The running values an element page shows, read from the working records
// the simulation scan and the monitor poll both write; one reader per
// element kind, each by element number (1 up, in range).
#include "simulation/CLadderRunState.h"

namespace ElementLive {

struct TimerValues {
    int current;
    int preset;
};
TimerValues Timer(const CLadderRunState& run, int number);

// Modes 1 to 7 show the count and preset; the gate-time mode its elapsed
// gate time in hundredths, its two thresholds and its output.
struct CounterValues {
    int count;
    int preset;
    int gateElapsed;
    int onThreshold;
    int offThreshold;
    int output;
};
CounterValues Counter(const CLadderRunState& run, int number);

// The comparator's two analog values and its reference, hundredths of a
// volt.
struct CompareValues {
    int first;
    int second;
    int reference;
};
CompareValues Compare(const CLadderRunState& run, int number);

// The PWM's running set, -1 for none.
int PwmSet(const CLadderRunState& run, int number);

// Four values of the rows 0 to 3 of an AS, MD, MX, AR or PI page.
struct FourValues {
    int row[4];
};
FourValues AddSub(const CLadderRunState& run, int number);
FourValues MulDiv(const CLadderRunState& run, int number);
FourValues Mux(const CLadderRunState& run, int number);
FourValues Ramp(const CLadderRunState& run, int number);
FourValues Pid(const CLadderRunState& run, int number);

// The values the second page of a labelled PI, AR or MX page shows: the
// PID's tuning, the ramp's further steps and its scale, the multiplexer's
// last two values. `selected` is the multiplexer's chosen value.
struct PidTuning {
    int gain;
    int integralTime;
    int derivativeTime;
};
PidTuning PidTuningOf(const CLadderRunState& run, int number);
struct RampSteps {
    int p4;
    int p5;
    float scale;
    int p7;
};
RampSteps RampStepsOf(const CLadderRunState& run, int number);
int MuxSelected(const CLadderRunState& run, int number);

struct ShiftValues {
    int active;
    int position;
};
ShiftValues Shift(const CLadderRunState& run);

// The register's value, and whether its coil is on (the page repeats the
// value then).
struct DataRegValues {
    int value;
    int enabled;
};
DataRegValues DataReg(const CLadderRunState& run, int number);

struct ModbusValues {
    int station;
    int address;
    int data;
};
ModbusValues Modbus(const CLadderRunState& run, int number);

} // namespace ElementLive
