#include "CoreTestSupport.h"

#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Little helpers to write compiled-resource bytes by hand.
void PutWord(std::string& out, unsigned v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void PutDword(std::string& out, unsigned v)
{
    PutWord(out, v & 0xFFFF);
    PutWord(out, v >> 16);
}

// One entry with numeric type and id; the header size can be given to lie.
std::string Entry(unsigned type, unsigned id, const std::string& data, unsigned headerSize = 32)
{
    std::string out;
    PutDword(out, unsigned(data.size()));
    PutDword(out, headerSize);
    PutWord(out, 0xFFFF);
    PutWord(out, type);
    PutWord(out, 0xFFFF);
    PutWord(out, id);
    out += std::string(16, '\0');
    out += data;
    out.resize((out.size() + 3) & ~size_t(3), '\0');
    return out;
}

std::string Signature()
{
    return Entry(0, 0, "");
}

// A string block whose entries are given as UTF-16 unit counts and ASCII text.
std::string StringBlock(const std::vector<std::pair<unsigned, std::string>>& entries)
{
    std::string out;
    for (const auto& [count, text] : entries) {
        PutWord(out, count);
        for (char c : text)
            PutWord(out, unsigned(static_cast<unsigned char>(c)));
    }
    return out;
}

class ResourceFiles : public ::testing::Test {
protected:
    BOOL LoadBytes(const std::string& bytes)
    {
        const std::string path = m_dir.Path("lib.res");
        ScratchDir::WriteAll(path, bytes);
        return m_library.Load(path.c_str());
    }

    ScratchDir m_dir;
    CResourceLibrary m_library;
};

TEST_F(ResourceFiles, ReadsStringsBitmapsAndDataOfACompiledScript)
{
    ASSERT_TRUE(m_library.Load(CORE_FIXTURE_RES));
    struct Case {
        UINT id;
        BOOL found;
        const char* text;
    };
    const Case cases[] = {
        {1, TRUE, "First"},
        {15, TRUE, "Last of its block"},
        {16, TRUE, "First of the next block"},
        {17, TRUE, "Gr\xFC\xDF" "e"},   // in the program's character set, Windows-1252
        {62104, TRUE, "Can not  find the relative files"},
        {2, FALSE, ""},        // an empty slot of a block that exists
        {40, FALSE, ""},       // no such block
        {70000, FALSE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CString text("stale");
        EXPECT_EQ(m_library.LoadString(c.id, text), c.found);
        EXPECT_EQ(text, c.text);
    }

    const std::vector<BYTE>* bitmap = m_library.FindBitmap(300);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->size(), 40u + 16u);   // the file header is gone: header and bits
    EXPECT_EQ((*bitmap)[0], 40);
    EXPECT_EQ((*bitmap)[4], 2);              // width
    EXPECT_EQ((*bitmap)[14], 24);            // bits per pixel

    const std::vector<BYTE>* raw = m_library.Find(10, 7);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(std::string(raw->begin(), raw->end()), std::string("raw\0", 4));
    EXPECT_EQ(m_library.Find(RT_BITMAP, 301), nullptr);
}

TEST_F(ResourceFiles, CurrentLibraryServesCStringLoadString)
{
    ASSERT_TRUE(m_library.Load(CORE_FIXTURE_RES));
    CString text;
    CResourceLibrary::SetCurrent(nullptr);
    EXPECT_FALSE(text.LoadString(1));
    CResourceLibrary::SetCurrent(&m_library);
    EXPECT_TRUE(text.LoadString(1));
    EXPECT_EQ(text, "First");
    EXPECT_FALSE(text.LoadString(3));
    EXPECT_TRUE(text.IsEmpty());
    CResourceLibrary::SetCurrent(nullptr);
}

TEST_F(ResourceFiles, RefusesDamagedFiles)
{
    const std::string good = Signature() + Entry(RT_BITMAP, 5, "abcdef");
    ASSERT_TRUE(LoadBytes(good));

    std::string hugeData = good;
    hugeData[32] = char(0xF0);
    hugeData[35] = char(0x7F);                   // DataSize far beyond the file
    std::string hugeHeader = good;
    hugeHeader[39] = char(0x7F);                 // HeaderSize far beyond the file
    const std::string cases[] = {
        "",
        "plain text that is no resource file at all....",
        Entry(RT_BITMAP, 5, "abcdef"),           // no signature entry first
        Signature() + Entry(RT_BITMAP, 5, "abcdef", 8),   // header smaller than its fields
        hugeData,
        hugeHeader,
    };
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(LoadBytes(bytes));
        EXPECT_FALSE(m_library.IsLoaded());
        EXPECT_EQ(m_library.Find(RT_BITMAP, 5), nullptr);
    }
    EXPECT_FALSE(m_library.Load(m_dir.Path("missing").c_str()));

    // Every cut of a real file either loads whole entries or is refused; none
    // reads outside the bytes it was given.
    const std::string real = ScratchDir::ReadAll(CORE_FIXTURE_RES);
    for (size_t cut = 0; cut < real.size(); ++cut) {
        const BOOL loaded = LoadBytes(real.substr(0, cut));
        EXPECT_EQ(loaded, m_library.IsLoaded());
    }
}

TEST_F(ResourceFiles, AStringBlockThatLiesYieldsNoText)
{
    const std::string block = StringBlock({{0, ""}, {2, "ok"}, {400, "short"}});
    ASSERT_TRUE(LoadBytes(Signature() + Entry(RT_STRING, 1, block)));
    CString text;
    EXPECT_TRUE(m_library.LoadString(1, text));
    EXPECT_EQ(text, "ok");
    EXPECT_FALSE(m_library.LoadString(2, text));
    EXPECT_FALSE(m_library.LoadString(3, text));
}

// A loaded library reads its resources when first asked for: a file replaced
// beside it (a new build or install renamed over it) changes nothing it
// serves, and one cut short in place loses only what was cut off.
TEST_F(ResourceFiles, ResourcesAskedForLaterComeFromTheLoadedFile)
{
    const std::string first = Signature() + Entry(RT_BITMAP, 5, "first") + Entry(RT_BITMAP, 6, "second");
    ASSERT_TRUE(LoadBytes(first));
    const std::string replacement = m_dir.Path("new.res");
    ScratchDir::WriteAll(replacement, Signature() + Entry(RT_BITMAP, 5, "other"));
    ASSERT_EQ(std::rename(replacement.c_str(), m_dir.Path("lib.res").c_str()), 0);
    const std::vector<BYTE>* bitmap = m_library.FindBitmap(5);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(std::string(bitmap->begin(), bitmap->end()), "first");

    ASSERT_TRUE(LoadBytes(first));
    const std::vector<BYTE>* kept = m_library.FindBitmap(5);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(truncate(m_dir.Path("lib.res").c_str(), off_t(first.size() - 8)), 0);
    EXPECT_EQ(m_library.FindBitmap(6), nullptr);
    EXPECT_EQ(m_library.FindBitmap(5), kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "first");
}

}  // namespace
