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
        const int entries = compact ? 20 : 22;
        for (int entry = 1; entry <= entries; ++entry)
            EXPECT_EQ(ContactIndexFromLetter(ContactLetterFromIndex(entry, compact), compact), entry)
                << entry << " compact " << compact;
    }
}

TEST(ContactLetters, LettersOutsideTheListGiveNoEntry)
{
    for (bool compact : {false, true})
        for (char letter : {'L', 'o', ' ', '\0', 'A'})
            EXPECT_EQ(ContactIndexFromLetter(letter, compact), 0) << letter;
    EXPECT_EQ(ContactIndexFromLetter('N', true), 0);
    EXPECT_EQ(ContactIndexFromLetter('n', true), 0);
    EXPECT_EQ(ContactIndexFromLetter('n', false), 18);
}

} // namespace
