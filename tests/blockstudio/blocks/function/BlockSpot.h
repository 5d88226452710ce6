#pragma once
// Where the drawing tests of the function blocks place the block they draw.
inline constexpr int kBlockX = 40;
inline constexpr int kBlockY = 40;
