#pragma once
// The view's transfer progress window as the downloads and uploads move it:
// placed low in the view at the start, then a text and a range per step
// and a position per frame.
#include "core/Types.h"

class CTamblePCView;

// Focused when it is shown already; else placed a third of the way across
// the view and a fifth of its height above its bottom edge, keeping its
// size, and shown when show is TRUE.
void BeginTransferProgress(CTamblePCView& view, BOOL show);
void SetTransferProgressStep(CTamblePCView& view, UINT textId, int range);
void SetTransferProgressPosition(CTamblePCView& view, int position);
