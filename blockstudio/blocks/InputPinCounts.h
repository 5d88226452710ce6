#pragma once
// How many input pins a block of a type has in a mode: the one table that
// placing, linking and wire routing share.

// Timers, counters and analog comparators have as many inputs as their
// mode gives; the mode is ignored for every other type. A timer has two
// inputs in modes 0, 4 and 7, the modes its pins are laid out with two.
int InputPinCount(int type, int mode);
