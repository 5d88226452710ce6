#pragma once
// How many pins a block of a type has in a mode: the one table that placing,
// the parameter dialogs, linking and wire routing share.

// Timers, counters and analog comparators have as many inputs as their
// mode gives; the mode is ignored for every other type. A timer has two
// inputs in modes 0, 4 and 7, the modes its pins are laid out with two.
int InputPinCount(int type, int mode);

// Outputs are labelled from 0: timers have two (three in the twin mode 6),
// counters, data registers and the AS, MD, PID, MX and AR blocks two, the
// HMI, PWM, shift and data link blocks none, every other block one.
int OutputPinCount(int type, int mode);

// The pin count field of a timer, counter or analog comparator in a mode:
// its outputs and inputs together.
int ModePinCount(int type, int mode);
