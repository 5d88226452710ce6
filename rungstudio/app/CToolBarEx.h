#pragma once
// RungStudio's toolbars. A floating bar's window would lose its close box
// here; the bars of this window layer stay docked along the frame's edges,
// so there is no floating window to change.
#include "ui/docview/CToolBar.h"

class CToolBarEx : public CToolBar {
public:
    BOOL m_bSysMenuRemoved = FALSE;
};
