#pragma once
// The launcher's picture (338 x 184): the ground of its window with the four
// tiles. It is carried by the program itself, not by the resource library.
#include "gdi/CBitmap.h"

BOOL LoadLauncherPicture(CBitmap& bitmap);
