#pragma once
// What a backend needs to show a pointer shape.
#include "core/Types.h"

#include <cstdint>
#include <vector>

struct CursorShape {
    WORD stockId = 0;        // an IDC_ number, or 0 for a picture
    UINT resourceId = 0;     // the picture's cursor id in the resource library
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> argb;   // width x height, top row first, premultiplied alpha
};
