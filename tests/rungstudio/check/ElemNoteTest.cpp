/*
 * Tests the store of operand comments: its type numbers, its key-ordered lists, its archive form
 * and the view's lookups into it. A comment is found by a list type, taken from the operand's
 * letters, and a key one below the operand's number, so T05 is type 8, key 4. The archive tests
 * build the expected bytes by hand with ArchiveBytes and pass them through a real CFile and
 * CArchive in a ScratchFile, so the layout is checked independently of the code that writes it.
 * The view tests write operands straight into the text grid and ask for their comments by byte
 * index.
 */
#include "comments/CElemNote.h"
#include "view/CQM5LADDERView.h"
#include "operands/OperandKinds.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A private scratch file for one archive, removed afterwards.
class ScratchFile {
public:
    ScratchFile()
    {
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer. m_dir is set only once the directory exists.
        std::string pattern = (std::filesystem::temp_directory_path() / "elemnote-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_dir = pattern;
    }
    ~ScratchFile()
    {
        // The error_code form reports a failed removal without throwing a filesystem_error, which
        // would end the test program if it left this destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string Path() const { return m_dir + "/notes.bin"; }

    // Runs the callback on a storing archive and returns the bytes that reached the disk. Each
    // call recreates the file, so one ScratchFile can serve several stores in turn.
    std::string Store(const std::function<void(CArchive&)>& store) const
    {
        {
            CFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            store(ar);
            // The archive buffers its output, so it is closed before the file under it; the block
            // ends before the file is read back.
            ar.Close();
            file.Close();
        }
        std::ifstream in(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Writes the bytes to the scratch file and runs the callback on a loading archive over them.
    // An exception from the callback passes through to the caller, which the damaged-archive test
    // relies on.
    void Load(const std::string& bytes, const std::function<void(CArchive&)>& load) const
    {
        // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
        // and the file closed before CFile opens it.
        std::ofstream(Path(), std::ios::binary) << bytes;
        CFile file(Path().c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        load(ar);
    }

private:
    std::string m_dir;
};

// Little-endian 32-bit ints and raw text, as the archive form lays them out.
class ArchiveBytes {
public:
    ArchiveBytes& Int(int value)
    {
        // The low byte goes first: 9 becomes 09 00 00 00. The cast to unsigned gives negative
        // values a defined pattern, so -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i)
            m_bytes += char((unsigned(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    // A text is its length as an int, then its characters with no terminator, so "sum" takes 4 + 3
    // = 7 bytes.
    ArchiveBytes& Text(const std::string& text)
    {
        Int(int(text.size()));
        m_bytes += text;
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Returns the keys in stored order, without sorting, so that comparisons also check the list's
// ordering.
std::vector<int> Keys(const CElemNoteList& list)
{
    std::vector<int> keys;
    for (const CElemNoteEntry& entry : list.m_entries)
        keys.push_back(entry.m_nKey);
    return keys;
}

} // namespace

TEST(ElemNoteTypes, LettersToTypeAndBack)
{
    struct Case { const char* letters; int type; };
    const Case named[] = {
        {"I", 1}, {"X", 2}, {"Z", 3}, {"Q", 4}, {"Y", 5}, {"M", 6}, {"N", 7}, {"T", 8},
        {"C", 9}, {"R", 10}, {"G", 11}, {"H", 12}, {"P", 13}, {"L", 14}, {"AS", 20},
        {"MD", 21}, {"PI", 22}, {"MX", 23}, {"AR", 24}, {"S", 25}, {"DR", 26}, {"MU", 27},
    };
    for (const Case& c : named) {
        // A one-letter name has its terminator at index 1. A '0' stands in for it, as the first
        // digit would in an operand such as T05.
        const char second = c.letters[1] ? c.letters[1] : '0';
        EXPECT_EQ(CElemNote::TypeFromLetters(c.letters[0], second), c.type) << c.letters;
        EXPECT_EQ(std::string(CElemNote::LettersFromType(c.type)), c.letters) << c.type;
    }
}

// M, P, A and D look at the second character, and the match is case-sensitive: 'M','d' stays plain
// M, type 6. A with anything but S gives 24 in these cases. Where no kind matches, the result is
// the second character's own code, so 't','0' gives 48, the code of '0'.
TEST(ElemNoteTypes, SecondLetterDecidesOnlyForTheTwoLetterKinds)
{
    struct Case { char first; char second; int type; };
    const Case cases[] = {
        {'M', '0', 6},  {'M', 'D', 21}, {'M', 'X', 23}, {'M', 'U', 27}, {'M', 'd', 6},
        {'P', '1', 13}, {'P', 'I', 22}, {'A', 'S', 20}, {'A', '0', 24}, {'A', 'Q', 24},
        {'D', 'R', 26}, {'D', '5', '5'}, {'t', '0', 48}, {'?', 'Q', 'Q'}, {'T', 'T', 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CElemNote::TypeFromLetters(c.first, c.second), c.type) << c.first << c.second;
    // Numbers without letters of their own fall back to "I", so the letters alone cannot tell such
    // a type from type 1.
    EXPECT_EQ(std::string(CElemNote::LettersFromType(15)), "I");
    EXPECT_EQ(std::string(CElemNote::LettersFromType(0)), "I");
}

// SetText returns true when the key holds a text afterwards. An empty text removes the key, or
// does nothing if the key is missing, and returns false both times. Removing a missing key, as
// with 7 below, changes nothing.
TEST(ElemNoteList, SetReplaceAndRemoveKeepKeyOrder)
{
    CElemNoteList list(8);
    EXPECT_TRUE(list.SetText(5, "five"));
    EXPECT_TRUE(list.SetText(2, "two"));
    EXPECT_TRUE(list.SetText(9, "nine"));
    EXPECT_EQ(Keys(list), (std::vector<int>{2, 5, 9}));

    EXPECT_TRUE(list.SetText(5, "FIVE"));
    EXPECT_EQ(Keys(list), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(std::string(list.GetText(5)), "FIVE");

    EXPECT_FALSE(list.SetText(2, ""));
    EXPECT_EQ(Keys(list), (std::vector<int>{5, 9}));
    EXPECT_EQ(std::string(list.GetText(2)), "");
    EXPECT_FALSE(list.SetText(3, "")) << "an empty text for a missing key adds nothing";
    EXPECT_EQ(Keys(list), (std::vector<int>{5, 9}));

    list.RemoveKey(9);
    list.RemoveKey(7);
    EXPECT_EQ(Keys(list), (std::vector<int>{5}));
}

// AddList adds a new list even when one of that type exists, while FindList returns the first, so
// a text put in the second list would not be found by type.
TEST(ElemNote, ListsByType)
{
    CElemNote notes;
    EXPECT_EQ(notes.FindList(8), nullptr);
    CElemNoteList* timers = notes.AddList(8);
    CElemNoteList* second = notes.AddList(8);
    EXPECT_NE(timers, second);
    EXPECT_EQ(notes.FindList(8), timers) << "the first list of a type is found";
    EXPECT_EQ(notes.FindList(9), nullptr);
    notes.RemoveAll();
    EXPECT_TRUE(notes.m_lists.empty());
    EXPECT_EQ(notes.FindList(8), nullptr);
}

// The operand must have its full two hexadecimal digits: T5 is too short and G is no digit. T04 is
// well formed, but its key 3 has no entry. A01 and AR01 both reach type 24, while the lower-case
// t05 matches no timer list.
TEST(ElemNote, CommentsByOperand)
{
    CElemNote notes;
    notes.AddList(8)->SetText(4, "pump delay");
    notes.AddList(20)->SetText(2, "sum");
    notes.AddList(24)->SetText(0, "ramp");
    notes.AddList(27)->SetText(2, "meter");

    struct Case { const char* operand; const char* comment; };
    const Case cases[] = {
        {"T05", "pump delay"}, {"T5", ""}, {"T0G", ""}, {"T04", ""}, {"t05", ""},
        {"AS03", "sum"}, {"A01", "ramp"}, {"AR01", "ramp"}, {"MU03", "meter"},
        {"C05", ""}, {"", ""}, {"T", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(notes.GetComment(c.operand)), c.comment) << c.operand;
}

TEST(ElemNote, ArchiveRoundTripIsByteForByte)
{
    CElemNote notes;
    CElemNoteList* counters = notes.AddList(9);
    counters->SetText(3, "batch");
    // Key 0 is set after key 3 but is expected first in the bytes, since entries are stored in key
    // order.
    counters->SetText(0, "parts");
    // 1999 characters is the longest text accepted; the damaged-archive test has one of 2000
    // refused.
    notes.AddList(26)->SetText(9, std::string(1999, 'x'));
    notes.AddList(1);    // a list left empty stays

    // The layout is the number of lists, then for each list its entry count, its type and its
    // entries, each a key and a text. The last pair, 0 and 1, is the empty list of type 1.
    const std::string expected = ArchiveBytes()
                                     .Int(3)
                                     .Int(2).Int(9).Int(0).Text("parts").Int(3).Text("batch")
                                     .Int(1).Int(26).Int(9).Text(std::string(1999, 'x'))
                                     .Int(0).Int(1)
                                     .Bytes();
    ScratchFile file;
    const std::string stored = file.Store([&](CArchive& ar) { notes.SaveToArchive(ar); });
    ASSERT_EQ(stored, expected);

    // Storing the loaded copy again and comparing bytes covers counts, types, keys and texts in
    // one check.
    CElemNote loaded;
    file.Load(stored, [&](CArchive& ar) { loaded.LoadFromArchive(ar); });
    EXPECT_EQ(file.Store([&](CArchive& ar) { loaded.SaveToArchive(ar); }), expected);
}

TEST(ElemNote, LoadSortsKeysKeepsTheLastOfARepeatedKeyAndSkipsEmptyTexts)
{
    // One list of four entries of type 9, with keys 3, 1, 3 and 2. The second 3 replaces "third"
    // with "again", and key 2 is dropped for its empty text, which leaves keys 1 and 3.
    const std::string bytes = ArchiveBytes()
                                  .Int(1)
                                  .Int(4).Int(9)
                                  .Int(3).Text("third").Int(1).Text("first").Int(3).Text("again").Int(2).Text("")
                                  .Bytes();
    CElemNote notes;
    notes.AddList(4)->SetText(0, "kept");
    ScratchFile file;
    file.Load(bytes, [&](CArchive& ar) { notes.LoadFromArchive(ar); });

    ASSERT_EQ(notes.m_lists.size(), 2u) << "lists already in the store stay";
    const CElemNoteList* counters = notes.FindList(9);
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(Keys(*counters), (std::vector<int>{1, 3}));
    EXPECT_EQ(std::string(counters->GetText(3)), "again");
    EXPECT_EQ(std::string(notes.GetComment("Q01")), "kept");
}

// A damaged store in a program file fails the load with an archive error
// and leaves the store as it was; nothing huge is allocated on a lying count.
TEST(ElemNote, DamagedArchiveFailsCleanly)
{
    struct Case { const char* what; std::string bytes; };
    // The ints run in archive order: list count, entry count, type, key, text length. In the third
    // case the length claims 50 bytes but only the 5 of "short" follow.
    const Case cases[] = {
        {"negative text length", ArchiveBytes().Int(1).Int(1).Int(8).Int(0).Int(-1).Bytes()},
        {"text longer than a comment may be",
         ArchiveBytes().Int(1).Int(1).Int(8).Int(0).Text(std::string(2000, 'x')).Bytes()},
        {"text longer than the file", ArchiveBytes().Int(1).Int(1).Int(8).Int(0).Int(50).Bytes() + "short"},
        {"more entries than bytes", ArchiveBytes().Int(1).Int(0x10000000).Int(8).Int(0).Text("a").Bytes()},
        {"more lists than bytes", ArchiveBytes().Int(0x7FFFFFFF).Int(0).Int(8).Bytes()},
        {"negative list count", ArchiveBytes().Int(-1).Bytes()},
        {"negative entry count", ArchiveBytes().Int(1).Int(-5).Int(8).Bytes()},
    };
    for (const Case& c : cases) {
        CElemNote notes;
        notes.AddList(4)->SetText(0, "kept");
        ScratchFile file;
        // Stays -1 if the load throws nothing, so a damaged store that is quietly accepted fails
        // the check below.
        int cause = -1;
        try {
            file.Load(c.bytes, [&](CArchive& ar) { notes.LoadFromArchive(ar); });
        } catch (const CArchiveException& e) {
            cause = e.m_cause;
        }
        EXPECT_TRUE(cause == CArchiveException::badIndex || cause == CArchiveException::endOfFile) << c.what;
        EXPECT_EQ(notes.m_lists.size(), 1u) << c.what;
        EXPECT_EQ(std::string(notes.GetComment("Q01")), "kept") << c.what;
    }
}

// The view's lookups name the operand of a cell or of an element kind.
TEST(ElemNoteView, CommentsOfCellsAndKinds)
{
    auto view = std::make_unique<CQM5LADDERView>();
    view->m_pElemNotes->AddList(27)->SetText(2, "meter");
    view->m_pElemNotes->AddList(1)->SetText(4, "start button");
    view->m_pElemNotes->AddList(8)->SetText(0, "first timer");

    // A row here is 16 bytes in four-byte cells, so row 0's coil cell starts at 12 and row 1 at
    // 16. A coil's operand letter is its second byte, which is why the lookups below use 13 and
    // 29, but 16 for the contact.
    std::memcpy(view->m_Text + 12, "MU03", 4);    // coil cell of row 0
    std::memcpy(view->m_Text + 16, "i05", 3);     // negated contact of row 1
    std::memcpy(view->m_Text + 28, "mu03", 4);    // a lower-case coil names nothing
    EXPECT_EQ(std::string(view->GetCellOperandComment(13)), "meter");
    EXPECT_EQ(std::string(view->GetCellOperandComment(16)), "start button");
    EXPECT_EQ(std::string(view->GetCellOperandComment(29)), "");
    // Neither index can hold an operand: -1 lies before the grid, and at its last byte the two
    // digits would not fit.
    EXPECT_EQ(std::string(view->GetCellOperandComment(-1)), "");
    EXPECT_EQ(std::string(view->GetCellOperandComment(kGridPlaneSize - 1)), "");

    EXPECT_EQ(std::string(view->GetCellBytesComment("MU03")), "meter");
    EXPECT_EQ(std::string(view->GetCellBytesComment(" I05")), "start button");

    EXPECT_EQ(std::string(view->GetOperandComment(kKindTimer, 0)), "first timer");
    EXPECT_EQ(std::string(view->GetOperandComment(kKindModbus, 2)), "meter");
    EXPECT_EQ(std::string(view->GetOperandComment(11, 0)), "");
}

// A contact in a row's first cell has no function character before it: the
// byte in front is the last digit of the row above's coil, and must not make
// R01 after a Q0A coil read as AR01.
TEST(ElemNoteView, FirstCellContactIgnoresTheRowAbove)
{
    auto view = std::make_unique<CQM5LADDERView>();
    view->m_pElemNotes->AddList(10)->SetText(0, "clock one");
    view->m_pElemNotes->AddList(24)->SetText(0, "ramp one");

    // Bytes 15 to 18 now read "AR01" across the row boundary, although the A is the last digit of
    // Q0A. At 28 the A belongs to the coil's own cell, so there AR01 is the right reading.
    std::memcpy(view->m_Text + 12, "\x07Q0A", 4);   // coil of row 0
    std::memcpy(view->m_Text + 16, "R01", 3);        // first cell of row 1
    std::memcpy(view->m_Text + 28, "AR01", 4);       // coil of row 1
    EXPECT_EQ(std::string(view->GetCellOperandComment(16)), "clock one");
    EXPECT_EQ(std::string(view->GetCellOperandComment(29)), "ramp one");
}
