#pragma once
// Values the panel tests hand to the panel or read from it.

// Which way a step key goes.
inline constexpr int kUp = 1;
inline constexpr int kDown = 0;

// The panel's edit state while a value is edited.
inline constexpr int kValueEditing = 10;

// The glyph that points at the chosen line of a menu.
inline constexpr int kMenuPointer = 309;
