#pragma once
// Native menus made from the layer's CMenu objects. Every native item
// remembers the layer item it shows, so a menu about to open shows the
// states the update handlers just gave the layer's items, and a chosen
// item gives back its command id. An opening menu whose layer menu changed
// shape (items added or removed by a handler) is filled again.
#include "ui/CMenu.h"

#include <map>
#include <set>

class wxMenu;
class wxMenuBar;

class WxMenuBarBuilder {
public:
    WxMenuBarBuilder();

    wxMenuBar* BuildMenuBar(CMenu* menu);
    // A pop-up menu (the caller owns it).
    wxMenu* BuildPopup(CMenu* menu);
    // The layer menu a native menu shows (nullptr when none).
    CMenu* LayerMenuOf(wxMenu* menu) const;
    // Shows the layer menu's current items and states.
    void SyncMenu(wxMenu* menu);
    // What sizes the menu: fills it again when the layer menu changed
    // shape, else gives its items their current texts (a recent file's
    // name in place of the placeholder); states are left as they are.
    void SyncLayout(wxMenu* menu);
    // The command of a native item id; 0 when none.
    UINT CommandOf(int wxId) const;

private:
    void Fill(wxMenu* target, CMenu* source);
    void Clear(wxMenu* target);
    BOOL SameShape(wxMenu* target, const CMenu& source) const;
    void SyncTexts(wxMenu* target, const CMenu& source);
    void SyncStates(wxMenu* target, const CMenu& source);

    std::map<int, UINT> m_commands;      // native id -> command id
    std::map<wxMenu*, CMenu*> m_menus;   // native menu -> layer menu
    std::set<UINT> m_checkable;          // commands ever shown checked
    int m_nNextId;
};
