#pragma once
// What several file tests put into the program files they build.
#include "blockstudio/support/FileBytes.h"

// The header of a file in the current version.
inline constexpr char kHeader[] = "Quav Ver:3.6";

// The start of a block's record: the block of that type and name at
// (60, 80), unlabelled.
inline void AppendCommon(FileBytes& file, int type, const char* name)
{
    file.Int(1).Int(type).Int(1).Float(1.0f).Int(60).Int(80).Text(name).Text("");
}
