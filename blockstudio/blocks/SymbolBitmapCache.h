#pragma once
// Block symbol and LCD glyph bitmaps, decoded once per resource library and
// kept selected in a memory drawing context of their own: every paint draws
// every block's symbol, and decoding the resource and making a context for
// it each time cost more than all the rest of the paint.
#include "core/Types.h"

class CDC;

// A memory context holding the bitmap resource of this id from the current
// resource library, to copy or read from; nullptr when there is no such
// bitmap. Valid until the current library changes. Drawing runs on the
// user-interface thread only, so no lock.
CDC* FindSymbolPicture(UINT id);
