#pragma once
// The diagram the drawings belong to: one page of the default size.
#include "diagram/CProgramDiagram.h"

inline const CProgramDiagram kDiagram{};
