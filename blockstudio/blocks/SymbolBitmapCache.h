#pragma once
// Block symbol bitmaps, decoded once per resource library: every paint draws
// every block's symbol, and decoding the resource each time cost more than
// all the rest of the paint.
#include "core/Types.h"

class CBitmap;

// The decoded bitmap resource of this id from the current resource library;
// nullptr when there is no such bitmap. Valid until the current library
// changes. Drawing runs on the user-interface thread only, so no lock.
CBitmap* FindSymbolBitmap(UINT id);
