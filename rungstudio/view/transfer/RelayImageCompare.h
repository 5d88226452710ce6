#pragma once
// The compare of the program on screen with a relay's, read into an image:
// cell by cell, row after row, every difference a hit record {row, cell,
// kind}: 1 a contact's letter or number, 2 the coil cell's characters, 3 the
// parameters of the coil's element, 4 the vertical link at the cell. A cell
// gives at most one record of kind 1, 2 or 3, then at most one of kind 4.
#include "dialogs/find/CHitRecord.h"

#include "core/Types.h"

#include <deque>

class CLadderGrid;
class CLadderRelayImage;

// The records in row order with the program row in nLine. Both programs are
// taken in the image's row layout, which the compare has made sure is the
// program's.
std::deque<CHitRecord> CompareRelayImage(const CLadderRelayImage& image, const CLadderGrid& program);

// Turns each record's program row into its display line, over the comment
// lines the flags mark (1 for a comment line, 800 flags); a row past the
// flags keeps its number.
void MapHitsToDisplayLines(std::deque<CHitRecord>& hits, const BYTE* lineFlags);
