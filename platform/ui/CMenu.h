#pragma once
// A menu: items with command ids, texts and states (checked, greyed), and
// pop-ups holding further menus. Loaded from a menu template of the
// resource library or built in code. A backend shows a window's menu bar
// from it (see CWnd::SetMenu and DrawMenuBar).
#include "core/ResMenuTemplate.h"
#include "ui/WinDefs.h"

#include <memory>
#include <vector>

class CWnd;

// TrackPopupMenu flags.
enum : UINT {
    TPM_LEFTALIGN = 0x0000,
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_RETURNCMD = 0x0100,
};

class CMenu {
public:
    struct Item {
        UINT id = 0;
        UINT flags = 0;  // MF_ flags: MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP
        CString text;
        std::unique_ptr<CMenu> popup;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // FALSE when the library has no such menu.
    BOOL LoadMenu(UINT nIDResource);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_bCreated ? reinterpret_cast<HMENU>(const_cast<CMenu*>(this)) : nullptr; }
    static CMenu* FromHandle(HMENU hMenu) { return reinterpret_cast<CMenu*>(hMenu); }

    UINT GetMenuItemCount() const { return UINT(m_items.size()); }
    // The command id at a position: 0 for a separator, -1 for a pop-up.
    UINT GetMenuItemID(int nPos) const;
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // MF_ state of an item (by command or MF_BYPOSITION); 0xFFFFFFFF when missing.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return DeleteMenu(nPosition, nFlags); }

    // Each returns the previous state (MF_CHECKED/MF_UNCHECKED, or
    // MF_ENABLED/MF_GRAYED/MF_DISABLED), or 0xFFFFFFFF when there is no item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);

    // Shows the menu as a pop-up at a screen point and runs the chosen
    // command on pWnd (or, with TPM_RETURNCMD, returns it). 0 when nothing
    // was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    const std::vector<Item>& GetItems() const { return m_items; }

private:
    // The item an id or position names (searching pop-ups for an id).
    Item* FindItem(UINT nIDOrPos, UINT nFlags);
    const Item* FindItem(UINT nIDOrPos, UINT nFlags) const;
    void Append(const ResMenuItem& source);
    // Sets the bits of nMask of an item to those of nFlags; returns the old bits.
    UINT ReplaceItemFlags(UINT nIDOrPos, UINT nFlags, UINT nMask);
    static Item MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem);

    std::vector<Item> m_items;
    BOOL m_bCreated = FALSE;
};
