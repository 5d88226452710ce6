/*
 * Checks the mapping between the entries of a contact list and the letters stored for them, in
 * both directions and for the compact and the full list. Entries count from 1, capitals before
 * small letters; an entry outside the list gives a blank, and an unlisted letter gives 0.
 */
#include "operands/ContactLetters.h"

#include <gtest/gtest.h>

namespace {

struct LetterCase {
    int entry;
    bool compact;
    char letter;
};

TEST(ContactLetters, EntriesOfBothSeries)
{
    const LetterCase cases[] = {
        {1, false, 'I'},  {6, false, 'M'},  {7, false, 'N'},  {8, false, 'T'},  {11, false, 'G'},
        {12, false, 'i'}, {18, false, 'n'}, {22, false, 'g'}, {7, true, 'T'},   {10, true, 'G'},
        {11, true, 'i'},  {17, true, 't'},  {20, true, 'g'},  {21, true, 'r'},  {22, true, 'g'},
        {0, false, ' '},  {0, true, ' '},   {23, false, ' '}, {-1, true, ' '},
    };
    for (const LetterCase& c : cases)
        EXPECT_EQ(ContactLetterFromIndex(c.entry, c.compact), c.letter) << c.entry << " compact " << c.compact;
}

TEST(ContactLetters, IndexFromLetterInvertsEveryEntry)
{
    for (bool compact : {false, true}) {
        // The compact list has no N or n, which leaves 10 capitals and 10 small letters. The round
        // trip stops there because entries 21 and 22 still yield r and g, whose own compact
        // entries are 19 and 20.
        const int entries = compact ? 20 : 22;
        for (int entry = 1; entry <= entries; ++entry)
            EXPECT_EQ(ContactIndexFromLetter(ContactLetterFromIndex(entry, compact), compact), entry)
                << entry << " compact " << compact;
    }
}

// On the compact list N shares 7 with T and n shares 18 with c, so an entry found for N or n does
// not lead back to that letter.
TEST(ContactLetters, IndexOfEveryLetterInBothCapacities)
{
    // letter, entry on the compact list, entry otherwise
    const struct {
        char letter;
        int compact;
        int full;
    } cases[] = {
        {'I', 1, 1},   {'X', 2, 2},   {'Z', 3, 3},   {'Q', 4, 4},   {'Y', 5, 5},   {'M', 6, 6},
        {'N', 7, 7},   {'T', 7, 8},   {'C', 8, 9},   {'R', 9, 10},  {'G', 10, 11}, {'i', 11, 12},
        {'x', 12, 13}, {'z', 13, 14}, {'q', 14, 15}, {'y', 15, 16}, {'m', 16, 17}, {'n', 18, 18},
        {'t', 17, 19}, {'c', 18, 20}, {'r', 19, 21}, {'g', 20, 22}, {'H', 0, 0},   {'L', 0, 0},
        {'o', 0, 0},   {' ', 0, 0},   {'\0', 0, 0},  {'A', 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContactIndexFromLetter(c.letter, true), c.compact) << c.letter;
        EXPECT_EQ(ContactIndexFromLetter(c.letter, false), c.full) << c.letter;
    }
}

} // namespace
