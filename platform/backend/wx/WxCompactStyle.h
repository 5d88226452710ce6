#pragma once
// Dialog templates size controls in dialog units of a small dialog font;
// the desktop theme's generous padding and minimum sizes would not fit
// into those rectangles. This style keeps the theme's look and drops the
// extra room, for this program only.
void InstallCompactControlStyle();
