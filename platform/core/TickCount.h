#pragma once
// Milliseconds since an arbitrary fixed start (the system's boot), from a
// clock that never jumps; wraps around after about 49.7 days like a DWORD.
#include "core/Types.h"

DWORD GetTickCount();
