/*
 * Builds native menus from CMenu trees and keeps them in step through two maps, from native id to
 * command and from native menu to layer menu. Fill writes both maps as it descends into submenus,
 * and CommandOf and LayerMenuOf read them. When a menu is synced, SameShape decides the path: a
 * match updates the items in place, a mismatch goes through Clear and Fill. Items are matched by
 * position, so SameShape has to hold before texts or states are copied.
 */
#include "backend/wx/WxMenuBarBuilder.h"
#include "backend/wx/WxMenuLetterOfPlace.h"
#include "backend/wx/WxText.h"

#include <wx/defs.h>
#include <wx/menu.h>

namespace {
BOOL IsEnabledItem(UINT flags)
{
    return !(flags & (MF_GRAYED | MF_DISABLED));
}

// A native menu whose items answer the letter of a key's place too, on a
// layout whose letters are not Latin.
wxMenu* NewMenu()
{
    wxMenu* menu = new wxMenu();
    ChooseItemsByLetterOfPlace(*menu);
    return menu;
}
}

WxMenuBarBuilder::WxMenuBarBuilder() : m_nNextId(wxID_HIGHEST + 1)
{
}

wxMenuBar* WxMenuBarBuilder::BuildMenuBar(CMenu* menu)
{
    // Menus built earlier are forgotten here, pop-ups included. The id counter runs on, so a new
    // item never shares an id with an older one, and the checkable commands are kept too.
    m_commands.clear();
    m_menus.clear();
    wxMenuBar* bar = new wxMenuBar();
    for (const CMenu::Item& item : menu->GetItems()) {
        if (!item.popup)
            continue;
        wxMenu* popup = NewMenu();
        Fill(popup, item.popup.get());
        bar->Append(popup, WindowTextToWx(item.text));
    }
    return bar;
}

wxMenu* WxMenuBarBuilder::BuildPopup(CMenu* menu)
{
    wxMenu* popup = NewMenu();
    Fill(popup, menu);
    return popup;
}

void WxMenuBarBuilder::Fill(wxMenu* target, CMenu* source)
{
    m_menus[target] = source;
    for (const CMenu::Item& item : source->GetItems()) {
        if (item.flags & MF_SEPARATOR) {
            target->AppendSeparator();
            continue;
        }
        // A submenu's item uses up an id as well but gets no entry in m_commands, so CommandOf
        // gives 0 for it.
        const int id = m_nNextId++;
        if (item.popup) {
            wxMenu* popup = NewMenu();
            Fill(popup, item.popup.get());
            target->Append(id, WindowTextToWx(item.text), popup);
        } else {
            // A native item's kind is chosen when it is appended. A command seen checked once is
            // therefore remembered, and each later fill makes it a check item even while it is
            // unchecked.
            if (item.flags & MF_CHECKED)
                m_checkable.insert(item.id);
            const wxItemKind kind = m_checkable.count(item.id) ? wxITEM_CHECK : wxITEM_NORMAL;
            target->Append(id, WindowTextToWx(item.text), wxString(), kind);
            m_commands[id] = item.id;
        }
    }
    SyncStates(target, *source);
}

void WxMenuBarBuilder::Clear(wxMenu* target)
{
    // The map entries go first, since their keys are read from the item that Destroy deletes along
    // with its submenu.
    while (target->GetMenuItemCount() > 0) {
        wxMenuItem* item = target->FindItemByPosition(0);
        if (wxMenu* sub = item->GetSubMenu())
            m_menus.erase(sub);
        m_commands.erase(item->GetId());
        target->Destroy(item);
    }
}

BOOL WxMenuBarBuilder::SameShape(wxMenu* target, const CMenu& source) const
{
    const std::vector<CMenu::Item>& items = source.GetItems();
    if (target->GetMenuItemCount() != items.size())
        return FALSE;
    for (size_t i = 0; i < items.size(); ++i) {
        const wxMenuItem* native = target->FindItemByPosition(i);
        const CMenu::Item& item = items[i];
        const bool separator = (item.flags & MF_SEPARATOR) != 0;
        if (native->IsSeparator() != separator || (native->GetSubMenu() != nullptr) != bool(item.popup))
            return FALSE;
        if (item.popup || (item.flags & MF_SEPARATOR))
            continue;
        const auto command = m_commands.find(native->GetId());
        if (command == m_commands.end() || command->second != item.id)
            return FALSE;
        // A normal item cannot show a check mark, so the first time a command is checked counts as
        // a change of shape; the refill then makes it a check item.
        if ((item.flags & MF_CHECKED) && !native->IsCheckable())
            return FALSE;
    }
    return TRUE;
}

void WxMenuBarBuilder::SyncTexts(wxMenu* target, const CMenu& source)
{
    const std::vector<CMenu::Item>& items = source.GetItems();
    for (size_t i = 0; i < items.size() && i < target->GetMenuItemCount(); ++i) {
        wxMenuItem* native = target->FindItemByPosition(i);
        if (items[i].flags & MF_SEPARATOR)
            continue;
        const wxString label = WindowTextToWx(items[i].text);
        // A label that already matches is not set again.
        if (native->GetItemLabel() != label)
            native->SetItemLabel(label);
    }
}

void WxMenuBarBuilder::SyncStates(wxMenu* target, const CMenu& source)
{
    SyncTexts(target, source);
    const std::vector<CMenu::Item>& items = source.GetItems();
    for (size_t i = 0; i < items.size() && i < target->GetMenuItemCount(); ++i) {
        wxMenuItem* native = target->FindItemByPosition(i);
        const CMenu::Item& item = items[i];
        if (item.flags & MF_SEPARATOR)
            continue;
        native->Enable(IsEnabledItem(item.flags));
        // wxWidgets allows Check only on checkable items.
        if (native->IsCheckable())
            native->Check((item.flags & MF_CHECKED) != 0);
    }
}

CMenu* WxMenuBarBuilder::LayerMenuOf(wxMenu* menu) const
{
    const auto found = m_menus.find(menu);
    return found == m_menus.end() ? nullptr : found->second;
}

void WxMenuBarBuilder::SyncMenu(wxMenu* menu)
{
    // On a mismatch SyncLayout refills the menu, and Fill ends by syncing the states, so both
    // branches leave them current. A menu not in the map is left untouched.
    CMenu* source = LayerMenuOf(menu);
    if (source && SameShape(menu, *source))
        SyncStates(menu, *source);
    else
        SyncLayout(menu);
}

void WxMenuBarBuilder::SyncLayout(wxMenu* menu)
{
    CMenu* source = LayerMenuOf(menu);
    if (!source)
        return;
    if (SameShape(menu, *source)) {
        SyncTexts(menu, *source);
        return;
    }
    Clear(menu);
    Fill(menu, source);
}

UINT WxMenuBarBuilder::CommandOf(int wxId) const
{
    const auto found = m_commands.find(wxId);
    return found == m_commands.end() ? 0 : found->second;
}
