#include "CoreTestSupport.h"

#include "core/CRegistry.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(dir.EntryCount(), 1u);   // no temporary files left behind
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
