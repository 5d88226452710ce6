#pragma once
// The glyph that points at the chosen line of a menu.
inline constexpr int kMenuCursor = 309;
