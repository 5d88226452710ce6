#pragma once
// RungStudio's toolbars. A floating bar's window would lose its close box;
// the bars of this window layer stay docked along the frame's edges, so
// there is no floating window to change and the class adds nothing yet.
#include "ui/docview/CToolBar.h"

class CToolBarEx : public CToolBar {
};
