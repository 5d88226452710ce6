#include "backend/wx/WxLayoutKey.h"
#include "backend/wx/WxGtkFunction.h"

#include <wx/event.h>
#include <wx/eventfilter.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// A key symbol at its place in the keymap.
struct KeymapEntry {
    KeymapPlace place;
    unsigned symbol;
};

// Every symbol the key of the key code gives, at its places in the
// keymap; none when the toolkit cannot tell.
std::vector<KeymapEntry> EntriesOfKey(unsigned keycode)
{
    using DisplayDefault = void* (*)();
    using KeymapOf = void* (*)(void*);
    using EntriesOf = int (*)(void*, unsigned, KeymapPlace**, unsigned**, int*);
    using Free = void (*)(void*);
    static const auto displayDefault = GtkFunction<DisplayDefault>("gdk_display_get_default");
    static const auto keymapOf = GtkFunction<KeymapOf>("gdk_keymap_get_for_display");
    static const auto entriesOf = GtkFunction<EntriesOf>("gdk_keymap_get_entries_for_keycode");
    static const auto release = GtkFunction<Free>("g_free");
    void* display = displayDefault && keymapOf && entriesOf && release ? displayDefault() : nullptr;
    void* keymap = display ? keymapOf(display) : nullptr;
    KeymapPlace* places = nullptr;
    unsigned* symbols = nullptr;
    int count = 0;
    if (!keymap || !entriesOf(keymap, keycode, &places, &symbols, &count))
        return {};
    std::vector<KeymapEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({places[i], symbols[i]});
    release(places);
    release(symbols);
    return entries;
}

// The layout group whose symbols for the key hold the one it gave: the
// group the key was pressed in (the first where none does).
int GroupOfSymbol(const std::vector<KeymapEntry>& entries, unsigned symbol)
{
    for (const KeymapEntry& entry : entries) {
        if (entry.symbol == symbol)
            return entry.place.group;
    }
    return 0;
}

// The key symbols the key gives at its levels (unshifted, Shift, AltGr,
// AltGr and Shift) in the layout group; 0 at a level that gives none.
std::vector<unsigned> LevelsInGroup(const std::vector<KeymapEntry>& entries, int group)
{
    std::vector<unsigned> levels;
    for (const KeymapEntry& entry : entries) {
        if (entry.place.group != group || entry.place.level < 0)
            continue;
        if (levels.size() <= size_t(entry.place.level))
            levels.resize(size_t(entry.place.level) + 1, 0);
        levels[size_t(entry.place.level)] = entry.symbol;
    }
    return levels;
}

// The key symbols the event's key gives at its levels in the layout group
// it was pressed in; empty when the toolkit cannot tell.
std::vector<unsigned> SymbolsOfKey(const wxKeyEvent& event)
{
    const std::vector<KeymapEntry> entries = EntriesOfKey(unsigned(event.GetRawKeyFlags()));
    return LevelsInGroup(entries, GroupOfSymbol(entries, unsigned(event.GetRawKeyCode())));
}

// The character (its Unicode code) a key symbol gives; 0 for none.
unsigned CharacterOfSymbol(unsigned symbol)
{
    using ToUnicode = unsigned (*)(unsigned);
    static const auto toUnicode = GtkFunction<ToUnicode>("gdk_keyval_to_unicode");
    return toUnicode ? toUnicode(symbol) : 0;
}

bool IsPrintable(unsigned character)
{
    return character >= 0x20 && character != 0x7F;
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

// What a printable character typed while the accent waits gives: the
// character with the accent on it; the accent alone for Space; the accent
// and then the character where no character has both.
std::u32string Accented(unsigned character, const DeadAccent& accent)
{
    using Compose = int (*)(unsigned, unsigned, unsigned*);
    static const auto compose = GtkFunction<Compose>("g_unichar_compose");
    unsigned accented = 0;
    if (character == ' ')
        return std::u32string(1, char32_t(accent.alone));
    if (compose && compose(character, accent.mark, &accented))
        return std::u32string(1, char32_t(accented));
    return {char32_t(accent.alone), char32_t(character)};
}

// Takes the waiting accent away at the user's first click, change of the
// focus or of the active window: it belongs to the very next key press.
class WaitingAccentEnd : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        static const wxEventType ending[] = {
            wxEVT_LEFT_DOWN,    wxEVT_MIDDLE_DOWN,    wxEVT_RIGHT_DOWN, wxEVT_AUX1_DOWN, wxEVT_AUX2_DOWN,
            wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DCLICK,  wxEVT_RIGHT_DCLICK, wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS,
            wxEVT_ACTIVATE,
        };
        if (std::find(std::begin(ending), std::end(ending), event.GetEventType()) != std::end(ending))
            g_waitingAccent = nullptr;
        return Event_Skip;
    }
};

// The accent waits for the next key press. The filter that ends it is
// installed with the first accent and stays: taking it out while the
// toolkit runs the filters would skip the others for that event.
void AwaitKeyForAccent(const DeadAccent& accent)
{
    static const bool endInstalled = (wxEvtHandler::AddFilter(new WaitingAccentEnd), true);
    g_waitingAccent = endInstalled ? &accent : nullptr;
}

// The only dead keys' accents on a key, each as the character that stands
// for it alone: a key of those names none of the characters it gives.
std::vector<unsigned> AccentsOfDeadKey(const std::vector<unsigned>& symbols)
{
    std::vector<unsigned> accents;
    for (const unsigned symbol : symbols) {
        const DeadAccent* accent = DeadAccentOf(symbol);
        accents.push_back(accent ? accent->alone : 0);
    }
    return accents;
}

// Whether the character is a letter of a script other than Latin
// (Cyrillic, Greek).
bool IsLetterOfOtherScript(unsigned character)
{
    using IsAlpha = int (*)(unsigned);
    using ScriptOf = int (*)(unsigned);
    static const auto isAlpha = GtkFunction<IsAlpha>("g_unichar_isalpha");
    static const auto scriptOf = GtkFunction<ScriptOf>("g_unichar_get_script");
    const int kLatinScript = 25;   // GLib's G_UNICODE_SCRIPT_LATIN
    return isAlpha && scriptOf && isAlpha(character) && scriptOf(character) != kLatinScript;
}

// The US keyboard's main rows from their first key, by the X server's key
// codes (the numbering every X keyboard driver of today gives the keys),
// each key by what it gives unshifted.
struct UsKeyRow {
    unsigned firstKeycode;
    const char* keys;
};
const UsKeyRow kUsKeyRows[] = {
    {10, "1234567890-="},
    {24, "qwertyuiop[]"},
    {38, "asdfghjkl;'`"},
    {51, "\\zxcvbnm,./"},
};

// The virtual-key code of the US keyboard's key at the key code's place; 0
// off the main rows.
UINT UsKeyOfPlace(unsigned keycode)
{
    for (const UsKeyRow& row : kUsKeyRows) {
        if (keycode < row.firstKeycode || keycode >= row.firstKeycode + std::strlen(row.keys))
            continue;
        const unsigned character = static_cast<unsigned char>(row.keys[keycode - row.firstKeycode]);
        if (IsLatinLetter(character))
            return UINT(character & ~0x20u);
        if (character >= '0' && character <= '9')
            return UINT(character);
        return VirtualKeyOfUsPunctuation(character);
    }
    return 0;
}

// Whether the layout group writes a script other than Latin: its keys at
// the US keyboard's letters give more letters of another script (Cyrillic,
// Greek) than Latin letters.
bool IsGroupOfOtherScript(int group)
{
    int latin = 0, other = 0;
    for (const UsKeyRow& row : kUsKeyRows) {
        for (unsigned i = 0; row.keys[i]; ++i) {
            if (!IsLatinLetter(static_cast<unsigned char>(row.keys[i])))
                continue;
            const std::vector<unsigned> levels = LevelsInGroup(EntriesOfKey(row.firstKeycode + i), group);
            const unsigned character = levels.empty() ? 0 : CharacterOfSymbol(levels[0]);
            latin += IsLatinLetter(character);
            other += IsLetterOfOtherScript(character);
        }
    }
    return other > latin;
}
} // namespace

UINT UsLetterOfPlace(unsigned keycode, unsigned symbol)
{
    const UINT place = UsKeyOfPlace(keycode);
    if (place < 'A' || place > 'Z' || IsLatinLetter(CharacterOfSymbol(symbol)))
        return 0;
    return IsGroupOfOtherScript(GroupOfSymbol(EntriesOfKey(keycode), symbol)) ? place : 0;
}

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

std::u32string TranslateLayoutKey(const wxKeyEvent& event)
{
    const unsigned symbol = unsigned(event.GetRawKeyCode());
    if (IsModifierKey(KeySym(symbol)))
        return {};
    const DeadAccent* waiting = g_waitingAccent;
    g_waitingAccent = nullptr;
    if (const DeadAccent* dead = DeadAccentOf(symbol)) {
        if (waiting)
            return std::u32string(1, char32_t(waiting->alone));
        AwaitKeyForAccent(*dead);
        return {};
    }
    const unsigned character = CharacterOfSymbol(symbol);
    if (waiting && IsPrintable(character))
        return Accented(character, *waiting);
    return character ? std::u32string(1, char32_t(character)) : std::u32string();
}

UINT VirtualKeyOfLayoutKey(const wxKeyEvent& event)
{
    const std::vector<unsigned> symbols = SymbolsOfKey(event);
    std::vector<unsigned> characters;
    for (const unsigned symbol : symbols)
        characters.push_back(CharacterOfSymbol(symbol));
    if (std::none_of(characters.begin(), characters.end(), IsPrintable))
        characters = AccentsOfDeadKey(symbols);
    characters.resize(std::max<size_t>(characters.size(), 2), 0);
    const unsigned unshifted = characters[0], shifted = characters[1];
    if (IsLatinLetter(unshifted))
        return UINT(unshifted & ~0x20u);
    if (const UINT letter = UsLetterOfPlace(unsigned(event.GetRawKeyFlags()), unsigned(event.GetRawKeyCode())))
        return letter;
    if (IsLetterOfOtherScript(unshifted)) {
        if (const UINT place = UsKeyOfPlace(unsigned(event.GetRawKeyFlags())))
            return place;
    }
    for (const unsigned character : {unshifted, shifted}) {
        if (character >= '0' && character <= '9')
            return UINT(character);
    }
    for (const unsigned character : {unshifted, shifted}) {
        if (const UINT key = VirtualKeyOfUsPunctuation(character))
            return key;
    }
    for (const unsigned character : characters) {
        if (IsPrintable(character))
            return kOtherCharacterKey;
    }
    return 0;
}
