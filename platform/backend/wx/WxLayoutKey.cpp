#include "backend/wx/WxLayoutKey.h"
#include "backend/wx/WxGtkFunction.h"

#include <wx/event.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
// The US keyboard's punctuation keys: what each gives unshifted and with
// Shift, and its virtual-key code.
const char kUsUnshifted[] = "`-=[]\\;',./";
const char kUsShifted[] = "~_+{}|:\"<>?";
const UINT kUsPunctuationKeys[] = {0xC0, 0xBD, 0xBB, 0xDB, 0xDD, 0xDC, 0xBA, 0xDE, 0xBC, 0xBE, 0xBF};
// The code of a key whose characters the US keyboard has no key for (the
// system's own code of such a key on many layouts).
const UINT kOtherCharacterKey = 0xDF;

// One place of a key in the keymap, as the toolkit gives it.
struct KeymapPlace {
    unsigned keycode;
    int group;
    int level;
};

// The characters the key gives at its levels (unshifted, Shift, AltGr,
// AltGr and Shift) in the layout group whose symbols hold the one the
// event carries: the group the key was pressed in. 0 at a level that gives
// none; empty when the toolkit cannot tell.
std::vector<unsigned> CharactersOfKey(const wxKeyEvent& event)
{
    using DisplayDefault = void* (*)();
    using KeymapOf = void* (*)(void*);
    using EntriesOf = int (*)(void*, unsigned, KeymapPlace**, unsigned**, int*);
    using ToUnicode = unsigned (*)(unsigned);
    using Free = void (*)(void*);
    static const auto displayDefault = GtkFunction<DisplayDefault>("gdk_display_get_default");
    static const auto keymapOf = GtkFunction<KeymapOf>("gdk_keymap_get_for_display");
    static const auto entriesOf = GtkFunction<EntriesOf>("gdk_keymap_get_entries_for_keycode");
    static const auto toUnicode = GtkFunction<ToUnicode>("gdk_keyval_to_unicode");
    static const auto release = GtkFunction<Free>("g_free");
    void* display = displayDefault && keymapOf && entriesOf && toUnicode && release ? displayDefault() : nullptr;
    void* keymap = display ? keymapOf(display) : nullptr;
    KeymapPlace* places = nullptr;
    unsigned* symbols = nullptr;
    int count = 0;
    if (!keymap || !entriesOf(keymap, unsigned(event.GetRawKeyFlags()), &places, &symbols, &count))
        return {};
    int group = -1;
    for (int i = 0; i < count && group < 0; ++i) {
        if (symbols[i] == unsigned(event.GetRawKeyCode()))
            group = places[i].group;
    }
    std::vector<unsigned> characters;
    for (int i = 0; i < count; ++i) {
        if (places[i].group != (group < 0 ? 0 : group) || places[i].level < 0)
            continue;
        if (characters.size() <= size_t(places[i].level))
            characters.resize(size_t(places[i].level) + 1, 0);
        characters[size_t(places[i].level)] = toUnicode(symbols[i]);
    }
    release(places);
    release(symbols);
    return characters;
}

bool IsLatinLetter(unsigned character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}
} // namespace

UINT VirtualKeyOfUsPunctuation(unsigned character)
{
    if (character == 0 || character > 0x7F)
        return 0;
    for (const char* keys : {kUsUnshifted, kUsShifted}) {
        if (const char* found = std::strchr(keys, int(character)))
            return kUsPunctuationKeys[found - keys];
    }
    return 0;
}

int WxKeyOfUsPunctuation(UINT virtualKey)
{
    for (size_t i = 0; i < std::size(kUsPunctuationKeys); ++i) {
        if (kUsPunctuationKeys[i] == virtualKey)
            return kUsUnshifted[i];
    }
    return 0;
}

UINT VirtualKeyOfLayoutKey(const wxKeyEvent& event)
{
    std::vector<unsigned> characters = CharactersOfKey(event);
    characters.resize(std::max<size_t>(characters.size(), 2), 0);
    const unsigned unshifted = characters[0], shifted = characters[1];
    if (IsLatinLetter(unshifted))
        return UINT(unshifted & ~0x20u);
    for (const unsigned character : {unshifted, shifted}) {
        if (character >= '0' && character <= '9')
            return UINT(character);
    }
    for (const unsigned character : {unshifted, shifted}) {
        if (const UINT key = VirtualKeyOfUsPunctuation(character))
            return key;
    }
    for (const unsigned character : characters) {
        if (character >= 0x20 && character != 0x7F)
            return kOtherCharacterKey;
    }
    return 0;
}
