#pragma once
// The tabs of the element dialog: one per element kind the relay model
// offers, in a fixed order, with the letters under which the element's
// symbol name is stored.
#include <vector>

// The blank coil: the last tab, with no page.
inline constexpr int kKindBlankCoil = 25;

struct ElementTab {
    int nKind;
    const char* pszLabel;
    const char* pszKeyLetters;     // the first two characters of the symbol name's key
};

// The kinds of the tabs in their order, for a program of compact capacity
// (the older relay series) or not, and a relay model code (bit 4: PWM
// elements; bit 0x20: data link and MODBUS elements).
std::vector<int> ElementTabKinds(bool compact, int modelCode);

// The tab of a kind; nullptr for a kind that has none.
const ElementTab* ElementTabOf(int kind);

// The coil mode of a coil's function character (normal 7, set 0xE2, reset
// 0xE3, toggle 'P') and back; any other character gives mode 0.
int CoilModeFromFunctionChar(int functionChar);
int FunctionCharFromCoilMode(int coilMode);
