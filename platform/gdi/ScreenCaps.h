#pragma once
// The screen stand-in's device capabilities (see CDC::SetScreenCaps).
int ScreenDeviceCaps(int index);
