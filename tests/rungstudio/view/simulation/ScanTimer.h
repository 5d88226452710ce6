#pragma once
// The timer that runs a scan of the simulated program.
#include "core/Types.h"

inline constexpr UINT_PTR kScanTimer = 1;
