#pragma once
// The first step of delivering user input, as the event loop takes it: the
// windows from the message's target up to its top-level window may take
// the message in PreTranslateMessage (accelerators, a dialog's keys).
#include "core/Types.h"

struct MSG;

// TRUE when one of them took it: the target does not get it then, and a
// key taken so types no character.
BOOL PreTranslateInput(MSG& msg);
