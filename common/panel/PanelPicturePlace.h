#pragma once
// Where the panel picture and the expansion modules go, as CPanelLayout
// places them: also for a view that draws the picture without the rest of
// the layout.
#include "panel/CPanelLayout.h"

// The panel picture's rectangle.
CRect PanelPictureRectFor(const CPanelLayout::Setting& setting);
// The top-left of the expansion modules; (0, 0) unless running.
CPoint PanelExpansionOriginFor(const CPanelLayout::Setting& setting);
