#pragma once
// The weekday of a clock page's two-letter word: "SU" 0 ... "SA" 6. The
// pages write these words; the keys and the apply read them back.
inline int WeekdayOfWord(char first, char second)
{
    switch (first) {
    case 'S': return second == 'U' ? 0 : 6;
    case 'M': return 1;
    case 'T': return second == 'U' ? 2 : 4;
    case 'W': return 3;
    case 'F': return 5;
    default: return 0;
    }
}
