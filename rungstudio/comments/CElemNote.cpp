/*
 * Finds an operand's comment in two steps: the first two characters select a list by type, and the
 * last two, read as a hexadecimal number, give the key within it. The type numbers come from one
 * table that serves both directions, letters to type and type to letters. Saving writes the lists
 * in their order; loading appends them and takes them back if the data proves damaged.
 */
#include "comments/CElemNote.h"
#include "comments/ArchiveCounts.h"
#include "protocol/HexDigits.h"

#include "core/CArchive.h"

IMPLEMENT_SERIAL(CElemNote, CObject, 0)

namespace {

// How the first two characters of an operand select a comment type.
enum class LetterMatch {
    FirstOnly,      // the first letter, whatever follows
    BothLetters,    // both letters exactly
};

struct CommentType {
    int type;
    const char* letters;
    LetterMatch match;
};

// The named comment types. A two-letter type matched on both letters wins
// over a first-letter match; AR is every 'A' operand that is not AS.
const CommentType kCommentTypes[] = {
    {1, "I", LetterMatch::FirstOnly},    {2, "X", LetterMatch::FirstOnly},
    {3, "Z", LetterMatch::FirstOnly},    {4, "Q", LetterMatch::FirstOnly},
    {5, "Y", LetterMatch::FirstOnly},    {6, "M", LetterMatch::FirstOnly},
    {7, "N", LetterMatch::FirstOnly},    {8, "T", LetterMatch::FirstOnly},
    {9, "C", LetterMatch::FirstOnly},    {10, "R", LetterMatch::FirstOnly},
    {11, "G", LetterMatch::FirstOnly},   {12, "H", LetterMatch::FirstOnly},
    {13, "P", LetterMatch::FirstOnly},   {14, "L", LetterMatch::FirstOnly},
    {20, "AS", LetterMatch::BothLetters}, {21, "MD", LetterMatch::BothLetters},
    {22, "PI", LetterMatch::BothLetters}, {23, "MX", LetterMatch::BothLetters},
    {24, "AR", LetterMatch::FirstOnly},  {25, "S", LetterMatch::FirstOnly},
    {26, "DR", LetterMatch::BothLetters}, {27, "MU", LetterMatch::BothLetters},
};

// The smallest archive form of a list: its entry count and its type.
constexpr DWORD kListHeaderBytes = 8;

} // namespace

CElemNoteList* CElemNote::FindList(int type) const
{
    // The earliest list wins when two share a type, which loading into a store that already holds
    // lists can bring about.
    for (const auto& list : m_lists)
        if (list->m_nType == type)
            return list.get();
    return nullptr;
}

CElemNoteList* CElemNote::AddList(int type)
{
    m_lists.push_back(std::make_unique<CElemNoteList>(type));
    // The pointer stays valid while further lists are added, because the vector moves only the
    // owning pointers, not the lists.
    return m_lists.back().get();
}

void CElemNote::RemoveAll()
{
    m_lists.clear();
}

int CElemNote::TypeFromLetters(char first, char second)
{
    // Exact pairs go first, or MD would end as M: "MD" gives 21, while "M0" falls through to the
    // second pass and gives 6.
    for (const CommentType& t : kCommentTypes)
        if (t.match == LetterMatch::BothLetters && t.letters[0] == first && t.letters[1] == second)
            return t.type;
    for (const CommentType& t : kCommentTypes)
        if (t.match == LetterMatch::FirstOnly && t.letters[0] == first)
            return t.type;
    return static_cast<unsigned char>(second);
}

CString CElemNote::LettersFromType(int type)
{
    for (const CommentType& t : kCommentTypes)
        if (t.type == type)
            return t.letters;
    return "I";
}

CString CElemNote::GetComment(const CString& operand) const
{
    const int length = operand.GetLength();
    if (length < 3)
        return CString();
    const CElemNoteList* list = FindList(TypeFromLetters(operand[0], operand[1]));
    if (!list)
        return CString();
    // For T0A the number is 10 and the key 9; a negative value means the two characters are not a
    // hexadecimal pair.
    const int number = HexPairValue(operand.c_str() + length - 2);
    if (number < 0)
        return CString();
    return list->GetText(number - 1);
}

void CElemNote::SaveToArchive(CArchive& ar) const
{
    ar << int(m_lists.size());
    for (const auto& list : m_lists)
        list->SaveToArchive(ar);
}

void CElemNote::LoadFromArchive(CArchive& ar)
{
    const size_t listsBefore = m_lists.size();
    try {
        // Each list needs at least 8 bytes, so with 40 bytes left a count above 5 is refused
        // before any list is made.
        const int count = ReadArchiveCount(ar, kListHeaderBytes);
        // Type 0 only holds the place until the list reads its own type.
        for (int i = 0; i < count; ++i)
            AddList(0)->LoadFromArchive(ar);
    } catch (const CException&) {
        m_lists.resize(listsBefore);
        throw;
    }
}
