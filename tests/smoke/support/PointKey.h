#pragma once
#include "core/Types.h"

// The main keyboard's '.' key as a virtual-key code: '.' itself (0x2E) is
// the code of Delete.
const UINT kPointKey = 0xBE;
