#pragma once
// The diagram of an old program file (version 2.5 and below): the blocks
// and the wires in their old layout, the connection points as in current
// files, and the wires routed through four bends once the points are read.
#include "core/Types.h"

class CProgramImage;
class CProgramRecordIO;

// `withExtraFields`: the records hold the third text and the extra pin
// value (one early file variant).
void ReadOldDiagramSections(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraFields);
