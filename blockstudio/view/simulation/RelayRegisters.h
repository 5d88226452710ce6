#pragma once
// The simulated relay's data registers DR201 to DR240, kept in the program's
// device data table (entry n - 201 for DR n), and the registers with a fixed
// use in the simulation.
namespace RelayRegisters {

constexpr int kFirst = 201;
constexpr int kLast = 240;

// The table entry of register n.
constexpr int Entry(int n)
{
    return n - kFirst;
}

constexpr bool InTable(int n)
{
    return n >= kFirst && n <= kLast;
}

constexpr int kPulseTotal = Entry(201);      // pulses the pulse train is due to have sent
constexpr int kAqModes = Entry(208);         // DR208-DR211: output modes of AQ01-AQ04
constexpr int kClock = Entry(217);           // DR217-DR223: year, month, day, hour, minute, second, weekday
constexpr int kSelected = Entry(224);        // DR224: the scanned marker, or a DR block's input
constexpr int kAnalogRawCounts = Entry(232); // DR232-DR235: raw counts of analog channels 1-4

} // namespace RelayRegisters
