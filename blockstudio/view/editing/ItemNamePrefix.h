#pragma once
#include "core/CString.h"
#include "view/editing/ItemNamePrefix.h"

// Prefix of the names of blocks of the type code ("I", "Ai", "HS-I", ...;
// "B" for function blocks).
CString GetItemNamePrefix(int type);
