#pragma once
// A fixed word of an emulated relay's pages, written as text into LCD
// cells: letters, digits, ' ', '-', '.' and ':' as their glyphs, "{n}" the
// built-in 16 x 16 glyph n over two cells (the glyph 1216 and n), "<n>" the
// glyph code n itself (a letter outside the printable characters).

// Writes `text` into cells from `first`; returns the cell after it.
int PutPanelText(int* cells, int first, const char* text);
