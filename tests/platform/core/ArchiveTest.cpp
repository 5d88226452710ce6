/*
 * Checks the bytes CArchive writes and how it refuses damaged or misused input. Two helpers carry
 * the tests: one stores through an archive into a scratch file and hands back its bytes, the other
 * writes given bytes to a file and loads from them. Format tests compare stored bytes with a
 * hand-written expectation and then read them back, while damaged input is passed straight to the
 * loading helper. The replaced global operator new works beneath them, so a load that trusts a
 * false length fails instead of taking the memory.
 */
#include "CoreTestSupport.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>

// No allocation of this test program may be huge: a reader that believed a
// lying length would ask for one, and fail the test with std::bad_alloc.
void* operator new(std::size_t size)
{
    // The limit is 256 MiB, 268435456 bytes, and a request of exactly that size still passes. Size
    // 0 asks malloc for 1 byte, because malloc(0) may return null, which would be taken here for a
    // failure.
    void* block = size <= (std::size_t(256) << 20) ? std::malloc(size ? size : 1) : nullptr;
    if (!block)
        throw std::bad_alloc();
    return block;
}
// Blocks from the replaced operator new come from malloc, so both forms of delete have to give
// them back to free. The default array forms call these too.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Stores through an archive into a file and gives the file's bytes.
std::string StoreToBytes(const ScratchDir& dir, const std::function<void(CArchive&)>& store)
{
    const std::string path = dir.Path("stored.bin");
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    store(ar);
    // The order matters: the archive hands its bytes to the file first, and the file's Close then
    // puts the new contents under the path. Reading the path before that would not give the stored
    // bytes.
    ar.Close();
    file.Close();
    return ScratchDir::ReadAll(path);
}

// Loads the given bytes through an archive.
void LoadFromBytes(const ScratchDir& dir, const std::string& bytes, const std::function<void(CArchive&)>& load)
{
    const std::string path = dir.Path("load.bin");
    ScratchDir::WriteAll(path, bytes);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    // Neither object is closed by hand. The destructors run in reverse order, also when load
    // throws, so the archive is gone before the file it points to.
    load(ar);
}

// Takes ints because a braced 0xFF would not fit a signed char without a narrowing error.
// Appending one char at a time keeps zero bytes, which a C string literal would end at.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(v);
    return out;
}

}  // namespace

TEST(CArchive, StringsUseTheThreeLengthFormsAndComeBackByteForByte)
{
    struct Case {
        int length;
        std::string prefix;
    };
    // A length up to 254 takes one byte, FF announces a 16-bit length and FF FF FF a 32-bit one.
    // 65534 fits 16 bits but would be stored as FF FE FF, the marker of a wide string, so it takes
    // the long form. 70000 is 0x00011170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string content;
        for (int i = 0; i < c.length; ++i)
            content += char(i * 7);   // every byte value, zero bytes included
        // The 42 behind the string is a guard: a reader that took too few or too many bytes would
        // load the int from the wrong place.
        const std::string stored = StoreToBytes(dir, [&](CArchive& ar) { ar << CString(content) << 42; });
        EXPECT_EQ(stored, c.prefix + content + Bytes({42, 0, 0, 0}));

        CString loaded;
        int after = 0;
        LoadFromBytes(dir, stored, [&](CArchive& ar) { ar >> loaded >> after; });
        EXPECT_EQ(loaded.str(), content);
        EXPECT_EQ(after, 42);
    }
}

TEST(CArchive, ValuesAreLittleEndianAndUnpadded)
{
    ScratchDir dir;
    const std::string stored = StoreToBytes(dir, [](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << short(-2) << int(-123456) << DWORD(0xDEADBEEF)
           << 1.5f << -2.25 << 'A';
    });
    // -123456 is 0xFFFE1DC0 and so gives C0 1D FE FF; 1.5f is 0x3FC00000 and -2.25 is
    // 0xC002000000000000. The WORD follows the single BYTE at once, with no byte between.
    EXPECT_EQ(stored, Bytes({0x12, 0x56, 0x34, 0xFE, 0xFF, 0xC0, 0x1D, 0xFE, 0xFF,
                             0xEF, 0xBE, 0xAD, 0xDE, 0x00, 0x00, 0xC0, 0x3F,
                             0, 0, 0, 0, 0, 0, 0x02, 0xC0, 'A'}));

    BYTE b = 0;
    WORD w = 0;
    short s = 0;
    int i = 0;
    DWORD d = 0;
    float f = 0;
    double g = 0;
    char c = 0;
    LoadFromBytes(dir, stored, [&](CArchive& ar) { ar >> b >> w >> s >> i >> d >> f >> g >> c; });
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(d, 0xDEADBEEFu);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, -2.25);
    EXPECT_EQ(c, 'A');
}

TEST(CArchive, EveryTruncationThrowsEndOfFile)
{
    ScratchDir dir;
    // 300 characters need the three-byte length, so the whole is 4 + 3 + 300 + 8 = 315 bytes. The
    // cuts from 0 to 314 thus fall inside the int, the length itself, the text and the double.
    const std::string whole = StoreToBytes(dir, [](CArchive& ar) { ar << 7 << CString('x', 300) << 2.5; });
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(CauseOf<CArchiveException>([&] {
            LoadFromBytes(dir, whole.substr(0, cut), [](CArchive& ar) {
                int i;
                CString s;
                double d;
                ar >> i >> s >> d;
            });
        }), CArchiveException::endOfFile);
    }
}

TEST(CArchive, LyingStringLengthsThrowBeforeAllocating)
{
    struct Case {
        std::string bytes;
        int cause;
    };
    const int endOfFile = CArchiveException::endOfFile;
    const Case cases[] = {
        {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}), endOfFile},   // 4 GiB - 1 bytes
        {Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 'a'}), endOfFile},         // 2 GiB bytes
        {Bytes({0xFF, 0x00, 0x10, 'a', 'b'}), endOfFile},                            // 4096 bytes
        {Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}), endOfFile},  // 2 G units
        {Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01}), CArchiveException::genericException},  // two wide markers
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        // CauseOf catches just the named type, so a std::bad_alloc from the replaced operator new
        // would pass through it and fail the test.
        EXPECT_EQ(CauseOf<CArchiveException>([&] {
            LoadFromBytes(dir, c.bytes, [](CArchive& ar) {
                CString s;
                ar >> s;
            });
        }), c.cause);
    }
}

// A wide string is read into the program's character set, as everything
// shows a program's text: a character the set lacks becomes "?".
TEST(CArchive, ReadsWideStringsInTheProgramCharacterSet)
{
    ScratchDir dir;
    CString text;
    // The 04 after the wide marker counts two-byte units, not bytes: 4F 00, FC 00, AC 20 and 42
    // 01.
    LoadFromBytes(dir, Bytes({0xFF, 0xFE, 0xFF, 0x04, 'O', 0, 0xFC, 0, 0xAC, 0x20, 0x42, 0x01}),
                  [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(text, "O\xFC\x80?");   // "O", u-umlaut, euro sign; l-stroke has no byte
}

TEST(CArchive, RawReadsBytesLeftAndFlushPositionTheFile)
{
    ScratchDir dir;
    const std::string stored = StoreToBytes(dir, [](CArchive& ar) {
        ar.Write("abcdef", 6);
        ar.WriteString("one\r\ntwo\n");
    });
    EXPECT_EQ(stored, "abcdefone\r\ntwo\n");

    LoadFromBytes(dir, stored, [](CArchive& ar) {
        // 6 raw bytes and 9 of text: neither Write nor WriteString stores a length.
        EXPECT_EQ(ar.GetBytesLeft(), 15u);
        char head[2];
        EXPECT_EQ(ar.Read(head, 2), 2u);
        EXPECT_EQ(ar.GetBytesLeft(), 13u);
        ar.Flush();   // the file itself now stands right after what was read
        EXPECT_EQ(ar.GetFile()->GetPosition(), 2u);
        char more[4];
        // After Flush the archive holds nothing read ahead, so these 4 bytes move the file to 6
        // and the next ReadString goes on there with "one".
        EXPECT_EQ(ar.GetFile()->Read(more, 4), 4u);
        EXPECT_EQ(std::string(more, 4), "cdef");

        CString line;
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(line, "one");
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(line, "two");
        EXPECT_FALSE(ar.ReadString(line));
        char tail[4];
        EXPECT_EQ(ar.Read(tail, 4), 0u);   // a short raw read is no error
    });
}

TEST(CArchive, RefusesTheWrongDirection)
{
    ScratchDir dir;
    LoadFromBytes(dir, "xyz", [](CArchive& ar) {
        EXPECT_EQ(CauseOf<CArchiveException>([&] { ar << 1; }), CArchiveException::readOnly);
    });
}
