/*
 * Adds a key handler to a native GTK menu that turns a key's place into a Latin letter and looks
 * for items underlining it. OnMenuKeyPress asks UsLetterOfPlace for the letter, ItemsUnderlining
 * gathers the matching items, and ChooseItemUnderlining activates one or moves the selection. The
 * GTK functions are looked up by name once and kept in statics; where a needed one is not found,
 * the key is left to the toolkit.
 */
#include "backend/wx/WxMenuLetterOfPlace.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxLayoutKey.h"

#include <wx/menu.h>

#include <vector>

namespace {
// The letter (its lower-case key symbol) the menu item underlines; 0 for
// none.
unsigned MnemonicOfItem(void* item)
{
    static const auto childOf = GtkFunction<void* (*)(void*)>("gtk_bin_get_child");
    static const auto labelType = GtkFunction<unsigned long (*)()>("gtk_label_get_type");
    static const auto isA = GtkFunction<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto mnemonicOf = GtkFunction<unsigned (*)(void*)>("gtk_label_get_mnemonic_keyval");
    // An item whose child is not a label, such as a box, counts as underlining nothing.
    void* label = childOf && labelType && isA && mnemonicOf ? childOf(item) : nullptr;
    return label && isA(label, labelType()) ? mnemonicOf(label) : 0;
}

// The menu's items a user can choose now that underline the letter.
std::vector<void*> ItemsUnderlining(void* menu, unsigned letter)
{
    static const auto childrenOf = GtkFunction<void* (*)(void*)>("gtk_container_get_children");
    static const auto isSensitive = GtkFunction<int (*)(void*)>("gtk_widget_is_sensitive");
    static const auto isVisible = GtkFunction<int (*)(void*)>("gtk_widget_get_visible");
    static const auto listFree = GtkFunction<void (*)(void*)>("g_list_free");
    // Laid out as GLib's GList, whose cells the pointer returned by GTK is read through; the order
    // of the fields must stay.
    struct List {
        void* data;
        List* next;
        List* previous;
    };
    std::vector<void*> items;
    if (!childrenOf || !isSensitive || !isVisible || !listFree)
        return items;
    List* children = static_cast<List*>(childrenOf(menu));
    for (List* child = children; child; child = child->next) {
        if (isSensitive(child->data) && isVisible(child->data) && MnemonicOfItem(child->data) == letter)
            items.push_back(child->data);
    }
    // Frees the list cells only; the widgets still belong to the menu, so the returned pointers
    // must not be kept beyond the key press.
    listFree(children);
    return items;
}

// Chooses the menu's item that underlines the letter as the toolkit's own
// mnemonic does; FALSE when none does.
bool ChooseItemUnderlining(void* menu, unsigned letter)
{
    static const auto selectedOf = GtkFunction<void* (*)(void*)>("gtk_menu_shell_get_selected_item");
    static const auto activate = GtkFunction<int (*)(void*, int)>("gtk_widget_mnemonic_activate");
    const std::vector<void*> items = ItemsUnderlining(menu, letter);
    if (items.empty() || !selectedOf || !activate)
        return false;
    // The second argument tells GTK whether several items share the letter: false activates the
    // item, true only selects it.
    if (items.size() == 1)
        return activate(items.front(), false) != 0;
    // The search wraps round: of three items with the last selected, next is 2 and (2 + 1) % 3
    // gives the first.
    size_t next = 0;
    while (next < items.size() && items[next] != selectedOf(menu))
        ++next;
    return activate(items[(next + 1) % items.size()], true) != 0;
}

// Returning true ends GTK's handling of the key; false lets the menu's own key handling go on.
int OnMenuKeyPress(void* menu, void* event, void*)
{
    static const auto keyvalOf = GtkFunction<int (*)(void*, unsigned*)>("gdk_event_get_keyval");
    static const auto keycodeOf = GtkFunction<int (*)(void*, unsigned short*)>("gdk_event_get_keycode");
    static const auto stateOf = GtkFunction<int (*)(void*, unsigned*)>("gdk_event_get_state");
    const unsigned kControlMask = 1u << 2, kAltMask = 1u << 3;
    unsigned symbol = 0, state = 0;
    unsigned short keycode = 0;
    if (!keyvalOf || !keycodeOf || !stateOf || !keyvalOf(event, &symbol) || !keycodeOf(event, &keycode)
        || !stateOf(event, &state) || (state & (kControlMask | kAltMask)))
        return false;
    // For lower-case Latin letters the key symbol equals the ASCII code, so 'Q' (81) becomes 81 -
    // 65 + 97 = 113, 'q'.
    const UINT letter = UsLetterOfPlace(keycode, symbol);
    return letter && ChooseItemUnderlining(menu, letter - 'A' + 'a');
}
} // namespace

void ChooseItemsByLetterOfPlace(wxMenu& menu)
{
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    // With flags 0 the handler runs before the menu's own default one, so it sees the key first.
    static const auto connect = GtkFunction<Connect>("g_signal_connect_data");
    if (connect && menu.m_menu)
        connect(menu.m_menu, "key-press-event", reinterpret_cast<void (*)()>(&OnMenuKeyPress), nullptr, nullptr, 0);
}
