/*
 * Keeps a menu as a tree in which an item owns its pop-up as a nested menu. Items come from a
 * resource template through Append, or from MakeItem, which the calls that add or modify an item
 * share. The state calls go through FindItem, which takes the number as a position in this menu or
 * as a command id. TrackPopupMenu leaves the display to the backend, then returns the choice or
 * sends it as WM_COMMAND. A menu handle is the address of the menu object, so it is good only
 * while that object lives.
 */
#include "ui/CMenu.h"
#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"

namespace {
const UINT kNoItem = 0xFFFFFFFF;
const UINT kEnableMask = MF_GRAYED | MF_DISABLED;
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    ResMenuTemplate menuTemplate;
    // Nothing is cleared until the template has loaded, so a failed load keeps the present items.
    if (!menuTemplate.Load(nIDResource))
        return FALSE;
    m_items.clear();
    for (const ResMenuItem& item : menuTemplate.m_items)
        Append(item);
    m_bCreated = TRUE;
    return TRUE;
}

void CMenu::Append(const ResMenuItem& source)
{
    Item item;
    item.id = source.id;
    item.flags = source.flags;
    item.text = source.text;
    if (source.IsPopup()) {
        item.popup = std::make_unique<CMenu>();
        item.popup->m_bCreated = TRUE;
        for (const ResMenuItem& child : source.children)
            item.popup->Append(child);
    }
    m_items.push_back(std::move(item));
}

BOOL CMenu::CreateMenu()
{
    m_items.clear();
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    return CreateMenu();
}

BOOL CMenu::DestroyMenu()
{
    const BOOL existed = m_bCreated;
    m_items.clear();
    m_bCreated = FALSE;
    return existed;
}

// A position out of range and a pop-up give the same value; GetSubMenu tells them apart.
UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || nPos >= int(m_items.size()))
        return kNoItem;
    const Item& item = m_items[size_t(nPos)];
    return item.popup ? kNoItem : item.id;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (nPos < 0 || nPos >= int(m_items.size()))
        return nullptr;
    return m_items[size_t(nPos)].popup.get();
}

CMenu::Item* CMenu::FindItem(UINT nIDOrPos, UINT nFlags)
{
    return const_cast<Item*>(static_cast<const CMenu*>(this)->FindItem(nIDOrPos, nFlags));
}

const CMenu::Item* CMenu::FindItem(UINT nIDOrPos, UINT nFlags) const
{
    // A position counts this menu's own items only, separators and pop-ups included.
    if (nFlags & MF_BYPOSITION)
        return nIDOrPos < m_items.size() ? &m_items[nIDOrPos] : nullptr;
    for (const Item& item : m_items) {
        if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == nIDOrPos)
            return &item;
        // The search goes into a pop-up before it moves on to the next item, so the first match in
        // menu order wins when an id occurs twice.
        if (item.popup) {
            if (const Item* found = item.popup->FindItem(nIDOrPos, nFlags))
                return found;
        }
    }
    return nullptr;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const Item* item = FindItem(nIDItem, nFlags);
    rString = item ? item->text : CString();
    return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const Item* item = FindItem(nID, nFlags);
    if (!item)
        return kNoItem;
    // The pop-up's item count is put into the bits from 8 upward: 3 items add 0x300.
    if (item->popup)
        return (item->flags & ~MF_POPUP) | (item->popup->GetMenuItemCount() << 8) | MF_POPUP;
    return item->flags;
}

CMenu::Item CMenu::MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    Item item;
    // MF_BYPOSITION says how to find a place and is no state of the item, so it is not stored.
    item.flags = nFlags & ~MF_BYPOSITION;
    item.text = lpszNewItem ? lpszNewItem : "";
    if (nFlags & MF_POPUP) {
        // The pop-up is given as the handle of a menu the caller built;
        // this menu takes over a copy of its items.
        CMenu* source = FromHandle(reinterpret_cast<HMENU>(nIDNewItem));
        item.popup = std::make_unique<CMenu>();
        item.popup->m_bCreated = TRUE;
        // The swap leaves the caller's menu empty but alive; destroying it later does not touch
        // the items taken from it.
        if (source)
            item.popup->m_items.swap(source->m_items);
    } else {
        item.id = UINT(nIDNewItem);
    }
    return item;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    m_items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    // When no position or id matches, the item goes to the end.
    size_t index = m_items.size();
    if (nFlags & MF_BYPOSITION) {
        index = nPosition < m_items.size() ? nPosition : m_items.size();
    } else {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i].popup && m_items[i].id == nPosition)
                index = i;
        }
    }
    m_items.insert(m_items.begin() + long(index), MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

// The whole item is replaced: flags not passed again are lost, and an old pop-up is destroyed
// together with the object GetSubMenu gave out for it.
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    Item* item = FindItem(nPosition, nFlags);
    if (!item)
        return FALSE;
    *item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        const BOOL match = (nFlags & MF_BYPOSITION) ? i == nPosition
                                                    : (!m_items[i].popup && m_items[i].id == nPosition);
        if (match) {
            m_items.erase(m_items.begin() + long(i));
            return TRUE;
        }
    }
    // A position refers to this menu alone. An id is looked for in the pop-ups too, but only after
    // this level, so a match here wins over one deeper down.
    if (nFlags & MF_BYPOSITION)
        return FALSE;
    for (Item& item : m_items) {
        if (item.popup && item.popup->DeleteMenu(nPosition, nFlags))
            return TRUE;
    }
    return FALSE;
}

UINT CMenu::ReplaceItemFlags(UINT nIDOrPos, UINT nFlags, UINT nMask)
{
    Item* item = FindItem(nIDOrPos, nFlags);
    if (!item)
        return kNoItem;
    const UINT previous = item->flags & nMask;
    // nFlags also carries MF_BYPOSITION for FindItem; the mask keeps that bit, and any other
    // outside it, from reaching the item.
    item->flags = (item->flags & ~nMask) | (nFlags & nMask);
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ReplaceItemFlags(nIDCheckItem, nCheck, MF_CHECKED);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    // The mask covers both the greyed and the disabled bit, so MF_ENABLED, which has neither,
    // clears both.
    return ReplaceItemFlags(nIDEnableItem, nEnable, kEnableMask);
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    BOOL found = FALSE;
    // Ids without an item are skipped. With the range 10 to 12 and 11 chosen, 10 and 12 lose their
    // check mark and 11 gets it. If 11 has no item, the others are still cleared and the result is
    // FALSE.
    for (UINT id = nIDFirst; id <= nIDLast; ++id) {
        if (Item* item = FindItem(id, nFlags)) {
            item->flags = (item->flags & ~MF_CHECKED) | (id == nIDItem ? UINT(MF_CHECKED) : 0);
            found = found || id == nIDItem;
        }
    }
    return found;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    CUiBackend* backend = AfxGetBackend();
    const UINT chosen = backend ? backend->TrackPopupMenu(this, nFlags, CPoint(x, y), pWnd) : 0;
    // The caller acts on the returned id itself; sending WM_COMMAND as well would run the command
    // twice.
    if (nFlags & TPM_RETURNCMD)
        return BOOL(chosen);
    if (chosen && pWnd)
        pWnd->SendMessage(WM_COMMAND, chosen);
    return chosen != 0;
}
