#pragma once
// The first exchanges of Read and Monitor: the relay must be in ladder edit
// mode before its run state is asked.
#include "core/Types.h"

// Reads the system settings into system and, with the relay in ladder mode,
// its run state into status (frame buffers). False when an exchange failed
// (the transaction has said why) or the relay is not in ladder mode (said
// here).
bool ReadStatusInLadderMode(BYTE* system, BYTE* status);
