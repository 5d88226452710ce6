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

// A dead key's accent: the key's symbol, the combining mark that goes onto
// a letter and the character that stands for the accent alone.
struct DeadAccent {
    unsigned symbol;
    unsigned mark;
    unsigned alone;
};
const DeadAccent kDeadAccents[] = {
    {0xFE50, 0x300, '`'},   {0xFE51, 0x301, 0xB4},  {0xFE52, 0x302, '^'},   {0xFE53, 0x303, '~'},
    {0xFE54, 0x304, 0xAF},  {0xFE55, 0x306, 0x2D8}, {0xFE56, 0x307, 0x2D9}, {0xFE57, 0x308, 0xA8},
    {0xFE58, 0x30A, 0x2DA}, {0xFE59, 0x30B, 0x2DD}, {0xFE5A, 0x30C, 0x2C7}, {0xFE5B, 0x327, 0xB8},
    {0xFE5C, 0x328, 0x2DB},
};

// The accent of the dead key pressed last, until a key takes it; the
// toolkit's thread alone presses keys.
const DeadAccent* g_waitingAccent = nullptr;

const DeadAccent* DeadAccentOf(unsigned symbol)
{
    for (const DeadAccent& accent : kDeadAccents) {
        if (accent.symbol == symbol)
            return &accent;
    }
    return nullptr;
}

bool IsPrintable(unsigned character)
{
    return character >= 0x20 && character != 0x7F;
}

// The character with the accent on it; the accent alone where no
// character has both.
unsigned Accented(unsigned character, const DeadAccent& accent)
{
    using Compose = int (*)(unsigned, unsigned, unsigned*);
    static const auto compose = GtkFunction<Compose>("g_unichar_compose");
    unsigned accented = 0;
    return compose && compose(character, accent.mark, &accented) ? accented : accent.alone;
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

unsigned TranslateLayoutKey(const wxKeyEvent& event)
{
    using ToUnicode = unsigned (*)(unsigned);
    static const auto toUnicode = GtkFunction<ToUnicode>("gdk_keyval_to_unicode");
    const unsigned symbol = unsigned(event.GetRawKeyCode());
    const DeadAccent* dead = DeadAccentOf(symbol);
    const unsigned character = toUnicode ? toUnicode(symbol) : 0;
    if (!dead && !IsPrintable(character))
        return character;
    const DeadAccent* waiting = g_waitingAccent;
    g_waitingAccent = waiting ? nullptr : dead;
    if (!waiting)
        return dead ? 0 : character;
    return dead ? waiting->alone : Accented(character, *waiting);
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
