#include "CoreTestSupport.h"

#include "core/CRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kRecent[] = "Software\\Quav\\BlockStudio\\Recent File List";
}

TEST(CRegistry, ValuesSurviveARoundTripThroughTheFile)
{
    ScratchDir dir;
    const std::string path = dir.Path("registry.ini");
    const CString awkward("line one\nline=two 100% [x]\t\x01");
    {
        CRegistry registry(path.c_str());
        EXPECT_TRUE(registry.SetString(kRecent, "File1", "/home/ann/pump.tbk"));
        EXPECT_TRUE(registry.SetString(kRecent, "odd=name]", awkward));
        EXPECT_TRUE(registry.SetDWORD("Software\\Quav\\BlockStudio\\Settings", "Count", 0xFFFFFFFF));
        EXPECT_TRUE(registry.CreateKey("Software\\Quav\\Empty"));
    }
    CRegistry registry(path.c_str());
    CString text;
    DWORD number = 0;
    EXPECT_TRUE(registry.GetString("software\\quav\\blockstudio\\recent file list", "file1", text));
    EXPECT_EQ(text, "/home/ann/pump.tbk");
    EXPECT_TRUE(registry.GetString(kRecent, "odd=name]", text));
    EXPECT_EQ(text, awkward);
    EXPECT_TRUE(registry.GetDWORD("Software\\Quav\\BlockStudio\\Settings", "Count", number));
    EXPECT_EQ(number, 0xFFFFFFFFu);
    EXPECT_TRUE(registry.KeyExists("Software\\Quav\\Empty"));
    EXPECT_FALSE(registry.KeyExists("Software\\Quav\\Other"));

    // The wrong kind or a missing value reads as missing.
    EXPECT_FALSE(registry.GetDWORD(kRecent, "File1", number));
    EXPECT_FALSE(registry.GetString(kRecent, "File2", text));

    // The file is plain text a person can read.
    const std::string file = ScratchDir::ReadAll(path);
    EXPECT_NE(file.find("[Software\\Quav\\BlockStudio\\Recent File List]\n"), std::string::npos);
    EXPECT_NE(file.find("File1=sz:/home/ann/pump.tbk\n"), std::string::npos);
    EXPECT_NE(file.find("Count=dword:4294967295\n"), std::string::npos);
}

TEST(CRegistry, DeleteValueAndChangesOfTwoWritersAreKept)
{
    ScratchDir dir;
    const std::string path = dir.Path("registry.ini");
    CRegistry blockStudio(path.c_str()), rungStudio(path.c_str());
    EXPECT_TRUE(blockStudio.SetString(kRecent, "File1", "a.tbk"));
    EXPECT_TRUE(rungStudio.SetString("Software\\Quav\\RungStudio", "LanguageName", "English"));
    EXPECT_TRUE(blockStudio.SetString(kRecent, "File2", "b.tbk"));

    CString text;
    EXPECT_TRUE(rungStudio.GetString(kRecent, "File2", text));
    EXPECT_TRUE(blockStudio.GetString("Software\\Quav\\RungStudio", "LanguageName", text));
    EXPECT_EQ(text, "English");

    EXPECT_TRUE(blockStudio.DeleteValue(kRecent, "File1"));
    EXPECT_FALSE(blockStudio.DeleteValue(kRecent, "File1"));
    EXPECT_FALSE(rungStudio.GetString(kRecent, "File1", text));
    EXPECT_TRUE(rungStudio.GetString(kRecent, "File2", text));
    EXPECT_EQ(dir.EntryCount(), 2u);   // the store and its lock file: no temporary files left behind
}

// A program's start and exit hold their writes: the changes are read back
// at once but reach the file together, with the next change or WriteHeld,
// and not at all when they leave it as it was.
TEST(CRegistry, HeldChangesReachTheFileTogetherAndOnlyWhenTheyChangeIt)
{
    ScratchDir dir;
    const std::string path = dir.Path("registry.ini");
    const char kShell[] = "HKEY_CLASSES_ROOT\\RungStudio.Document\\shell\\open\\command";
    CRegistry program(path.c_str()), other(path.c_str());
    ASSERT_TRUE(program.SetString(kShell, "", "RungStudio %1"));
    ASSERT_TRUE(program.SetString(kRecent, "File1", "a.rng"));
    const auto inode = [&path] {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t written = inode();

    // Every start rewrites the shell key, first empty, then its text.
    program.HoldWrites();
    EXPECT_TRUE(program.SetString(kShell, "", ""));
    EXPECT_TRUE(program.SetString(kShell, "", "RungStudio %1"));
    EXPECT_TRUE(program.WriteHeld());
    EXPECT_EQ(inode(), written);

    program.HoldWrites();
    EXPECT_TRUE(program.SetString(kRecent, "File1", "b.rng"));
    EXPECT_TRUE(program.DeleteValue(kShell, ""));
    EXPECT_FALSE(program.DeleteValue(kShell, ""));
    CString text;
    EXPECT_TRUE(program.GetString(kRecent, "File1", text));
    EXPECT_EQ(text, "b.rng");
    EXPECT_FALSE(program.GetString(kShell, "", text));
    program.ReleaseWrites();
    EXPECT_TRUE(other.GetString(kRecent, "File1", text));
    EXPECT_EQ(text, "a.rng");
    EXPECT_EQ(inode(), written);

    // The first change after the hold takes what was held with it.
    EXPECT_TRUE(other.SetString(kRecent, "File2", "c.rng"));
    EXPECT_TRUE(program.SetString(kRecent, "File3", "d.rng"));
    EXPECT_TRUE(other.GetString(kRecent, "File1", text));
    EXPECT_EQ(text, "b.rng");
    EXPECT_FALSE(other.GetString(kShell, "", text));
    EXPECT_TRUE(program.GetString(kRecent, "File2", text));
    EXPECT_EQ(text, "c.rng");
}

TEST(CRegistry, AFileThatCannotBeWrittenIsReportedAndNotHalfWritten)
{
    ScratchDir dir;
    CRegistry nowhere(dir.Path("no/such/folder/registry.ini").c_str());
    EXPECT_FALSE(nowhere.SetString(kRecent, "File1", "a.tbk"));
    CString text;
    EXPECT_FALSE(nowhere.GetString(kRecent, "File1", text));

    // A file that exists but cannot be read is never replaced by a write.
    CRegistry directory(dir.Root().c_str());
    EXPECT_FALSE(directory.SetString(kRecent, "File1", "a.tbk"));
}

// Two programs changing the store at the same moment: each change re-reads
// and rewrites the whole file, so without the lock one program's write
// drops values the other wrote in between.
TEST(CRegistry, TwoProgramsWritingAtOnceKeepEachOthersValues)
{
    ScratchDir dir;
    const std::string path = dir.Path("registry.ini");
    const int kWrites = 40;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            CRegistry registry(path.c_str());
            bool allWritten = true;
            for (int i = 0; i < kWrites; ++i) {
                const std::string name = "W" + std::to_string(w) + "_" + std::to_string(i);
                allWritten = registry.SetDWORD(kRecent, name.c_str(), DWORD(i)) && allWritten;
            }
            _exit(allWritten ? 0 : 1);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CRegistry registry(path.c_str());
    int kept = 0;
    for (int w = 0; w < 2; ++w) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string name = "W" + std::to_string(w) + "_" + std::to_string(i);
            DWORD value = 0;
            kept += registry.GetDWORD(kRecent, name.c_str(), value) && value == DWORD(i);
        }
    }
    EXPECT_EQ(kept, 2 * kWrites);
}
