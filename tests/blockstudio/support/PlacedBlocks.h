#pragma once
// Blocks put on a view's diagram as the palette puts them: with their own
// connection points laid out on the symbol.
class CItemBase;
class CTamblePCView;

CItemBase& PlaceBlock(CTamblePCView& view, int type, const char* name, int x, int y);
// Index in the view's connection-point list of the owner's point with the
// label; -1 when there is none.
int PinIndexOf(const CTamblePCView& view, const char* owner, const char* label);
