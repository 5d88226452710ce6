// The operand letters and numbers the LCD shows, read back from its cells.
#include "view/panel/elements/LcdOperandCells.h"

#include "view/panel/CLadderPanelState.h"

#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

#include <cctype>
#include <initializer_list>

namespace {

// Turns the characters shown in LCD cells back into operand numbers and element kinds. CellChar
// reads one cell and HexNumber builds a two-digit number from two such reads, while
// ElementNameKind and OperandLettersKind work on characters their caller passes in. Both kind
// functions use KindOfPair for two-letter names and separate tests for single letters, and the
// order of those tests decides the result, because a pair such as AT ends in a letter that names a
// kind by itself.
struct LetterPair {
    char first;
    char second;
    int kind;
};

bool Is(char a, char b, const LetterPair& pair)
{
    return a == pair.first && b == pair.second;
}

// The comparison is case-sensitive and the first matching pair in the list wins.
int KindOfPair(char first, char second, std::initializer_list<LetterPair> pairs)
{
    for (const LetterPair& pair : pairs)
        if (Is(first, second, pair))
            return pair.kind;
    return kKindNone;
}

} // namespace

namespace LcdOperandCells {

char CellChar(const int* cells, int cell)
{
    // The range check comes before the read, so HexNumber may ask for the cell after the last one
    // and gets a blank.
    if (cell < 0 || cell >= CLadderPanelState::kLcdCells)
        return ' ';
    return GlyphToChar(cells[cell]);
}

int HexNumber(const int* cells, int first)
{
    const int high = HexDigitValue(CellChar(cells, first));
    const int low = HexDigitValue(CellChar(cells, first + 1));
    // Both digits are checked before they are combined: "1F" gives 16 * 1 + 15 = 31, and the
    // result stays within 0 to 255 or is -1.
    return high < 0 || low < 0 ? -1 : 16 * high + low;
}

int ElementNameKind(char before, char letter, char after)
{
    if (before == ' ' && letter == 'P')
        return kKindPwm;
    // Pairs go before the single letters below; otherwise AT would come out as a timer and AR as a
    // clock.
    const int pair = KindOfPair(before, letter,
                                {{'A', 'T', kKindAnalogTemp}, {'A', 'Q', kKindAnalogOut}, {'A', 'S', kKindAddSub},
                                 {'M', 'D', kKindMulDiv}, {'M', 'U', kKindModbus}, {'P', 'I', kKindPid},
                                 {'M', 'X', kKindMux}, {'A', 'R', kKindRamp}, {'D', 'R', kKindDataReg}});
    if (pair != kKindNone)
        return pair;
    switch (letter) {
    case 'A': return kKindAnalogIn;
    // "Lo" is the constant Low, no data link.
    case 'L': return after == 'o' ? kKindNone : kKindDataLink;
    case 'C': return kKindCounter;
    case 'G': return kKindCompare;
    case 'T': return kKindTimer;
    case 'R': return kKindClock;
    case 'H': return kKindHmi;
    case 'I': return kKindInput;
    case 'M': return kKindMarker;
    case 'N': return kKindMarker2;
    case 'X': return kKindExtInput;
    case 'Y': return kKindExtOutput;
    case 'Z': return kKindPanelKey;
    case 'Q': return kKindOutput;
    case 'V': return kKindScaledAnalog;
    default: return kKindNone;
    }
}

int OperandLettersKind(char first, char second, int firstCell, char after)
{
    // In the program editor a letter at the start of a 4-cell group begins
    // a two-letter name, so the letter after it is no operand of its own.
    const bool single = first == ' ' || firstCell % 4 != 0;
    // Only the single-letter tests use this upper-case copy; the pair tests compare the characters
    // as they were passed.
    const char letter = char(std::toupper(static_cast<unsigned char>(second)));
    const auto singleKind = [single, letter](char wanted, int kind) {
        return single && letter == wanted ? kind : kKindNone;
    };
    int kind = singleKind('V', kKindScaledAnalog);
    if (kind == kKindNone)
        kind = KindOfPair(first, second,
                          {{'M', 'X', kKindMux}, {'A', 'S', kKindAddSub}, {'M', 'D', kKindMulDiv},
                           {'P', 'I', kKindPid}, {'A', 'R', kKindRamp}});
    if (kind == kKindNone)
        kind = singleKind('A', kKindAnalogIn);
    if (kind == kKindNone)
        kind = singleKind('Q', kKindOutput);
    if (kind == kKindNone && after != 'o')
        kind = singleKind('L', kKindDataLink);
    // This must precede the single T, or AT outside a group start would be taken for a timer.
    if (kind == kKindNone && first == 'A' && second == 'T')
        kind = kKindAnalogTemp;
    if (kind == kKindNone)
        kind = singleKind('T', kKindTimer);
    if (kind == kKindNone)
        kind = singleKind('C', kKindCounter);
    if (kind == kKindNone)
        kind = singleKind('G', kKindCompare);
    if (kind == kKindNone && first == 'D' && second == 'R')
        kind = kKindDataReg;
    struct LateLetter {
        char letter;
        int kind;
        bool always;    // counts after a two-letter group's first cell too
    };
    static const LateLetter kLateLetters[] = {
        {'R', kKindClock, false},   {'M', kKindMarker, false},    {'H', kKindHmi, true},
        {'N', kKindMarker2, true},  {'I', kKindInput, false},     {'Y', kKindExtOutput, false},
        {'X', kKindExtInput, false}, {'Z', kKindPanelKey, false}};
    for (const LateLetter& late : kLateLetters)
        if (kind == kKindNone && letter == late.letter && (single || late.always))
            kind = late.kind;
    // Tested after the single Q, so the position matters: with firstCell 4, AQ is an analog
    // output, but with firstCell 5 the Q has already matched as an output.
    if (kind == kKindNone && first == 'A' && second == 'Q')
        kind = kKindAnalogOut;
    if (kind == kKindNone && first == ' ' && second == 'P')
        kind = kKindPwm;
    return kind;
}

} // namespace LcdOperandCells
