#include "operands/ContactLetters.h"

namespace {

// The newer series' list; the older series' is the same without N and n.
const char kContactLetters[] = "IXZQYMNTCRGixzqymntcrg";
const int kEntries = int(sizeof kContactLetters) - 1;
const int kCompactEntries = kEntries - 2;

bool IsMarker2(char letter)
{
    return letter == 'N' || letter == 'n';
}

} // namespace

int ContactEntryCount(bool compact)
{
    return compact ? kCompactEntries : kEntries;
}

char ContactLetterFromIndex(int entry, bool compact)
{
    if (entry < 1 || entry > kEntries)
        return ' ';
    if (!compact || entry > kCompactEntries)
        return kContactLetters[entry - 1];
    int seen = 0;
    for (const char letter : kContactLetters)
        if (!IsMarker2(letter) && ++seen == entry)
            return letter;
    return ' ';
}

int ContactIndexFromLetter(char letter, bool compact)
{
    // The smaller model has no N markers: its N and n take the places T and
    // c hold in its list, which no program of that model ever asks for.
    if (compact && IsMarker2(letter))
        return ContactIndexFromLetter(letter == 'N' ? 'T' : 'c', true);
    for (int entry = 1; entry <= ContactEntryCount(compact); ++entry)
        if (ContactLetterFromIndex(entry, compact) == letter)
            return entry;
    return 0;
}
