/*
 * Checks CFile, CStdioFile and AfxFullPath against the real file system. The save tests rest on
 * one rule: the path keeps its old contents until a successful Close replaces them, and an
 * aborted, abandoned or failed save changes nothing. Several of them also count the directory's
 * entries, so a temporary file left behind shows. The rest cover the causes of failed calls,
 * writing in place, reading lines and making paths whole.
 */
#include "CoreTestSupport.h"

#include "core/CFile.h"
#include "core/CStdioFile.h"
#include "core/FullPath.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type. If stat
// fails, the zeroed struct gives 0.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Makes every write past the given size fail as on a full disk, for the
// lifetime of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, so this has to come before the
        // limit is lowered.
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Lowering just the soft limit lets an unprivileged process raise it again in the
        // destructor. The limit holds for the whole process, so keep the object's scope small.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the signal's old action does not return while
        // the low limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    sighandler_t m_oldHandler;
};

// The flags of a replacing save. With modeNoTruncate added, writes go into the existing file
// instead.
const UINT kSave = CFile::modeCreate | CFile::modeWrite;

}  // namespace

TEST(CFileSafeSave, CloseReplacesTheOldFileKeepingItsPermissions)
{
    ScratchDir dir;
    const std::string path = dir.Path("program.tbk");
    ScratchDir::WriteAll(path, "old contents");
    // 0640 is neither the 0644 a new file usually gets nor the 0600 of mkstemp, so finding it
    // afterwards shows that the mode was carried over.
    chmod(path.c_str(), 0640);

    CFile file(path.c_str(), kSave);
    file.Write("new", 3);
    EXPECT_EQ(ScratchDir::ReadAll(path), "old contents");   // untouched until Close
    // The length is that of the new contents being written, 3, while the path still shows the 12
    // old bytes.
    EXPECT_EQ(file.GetLength(), 3u);
    file.Close();

    EXPECT_EQ(ScratchDir::ReadAll(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(CFileSafeSave, AbortOrDestructionKeepsTheOldFile)
{
    ScratchDir dir;
    const std::string path = dir.Path("program.tbk");
    ScratchDir::WriteAll(path, "old");
    {
        CFile file(path.c_str(), kSave);
        file.Write("half", 4);
        file.Abort();
    }
    {
        CFile file(path.c_str(), kSave);
        file.Write("half", 4);
    }   // never closed: a save that did not finish
    EXPECT_EQ(ScratchDir::ReadAll(path), "old");
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(CFileSafeSave, AFailedWriteKeepsTheOldFileAndCloseReportsIt)
{
    ScratchDir dir;
    const std::string path = dir.Path("program.tbk");
    ScratchDir::WriteAll(path, "old");
    CFile file(path.c_str(), kSave);
    // Twice the limit below: the first 4096 bytes fit and the rest do not, so the failure can
    // leave a partly written file.
    const std::string big(8192, 'x');
    {
        FileSizeLimit limit(4096);
        EXPECT_EQ(CauseOf<CFileException>([&] { file.Write(big.data(), UINT(big.size())); }), CFileException::diskFull);
    }
    // Even when the caller goes on and closes, the incomplete file is refused.
    EXPECT_EQ(CauseOf<CFileException>([&] { file.Close(); }), CFileException::diskFull);
    // The size limit ended with its block, so the diskFull from Close reports the earlier failure.
    // The file is closed even though Close threw.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ScratchDir::ReadAll(path), "old");
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(CFileSafeSave, ALinkStaysAndItsTargetGetsTheNewContents)
{
    ScratchDir dir;
    const std::string real = dir.Path("real.tbk"), link = dir.Path("link.tbk");
    ScratchDir::WriteAll(real, "old");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    CFile file(link.c_str(), kSave);
    file.Write("new", 3);
    file.Close();
    struct stat info {};
    // lstat looks at the link itself where stat would follow it. A save that renamed its new file
    // over the link would leave a regular file here and "old" in the target.
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ScratchDir::ReadAll(real), "new");
}

TEST(CFile, OpenFailuresSayWhy)
{
    ScratchDir dir;
    struct Case {
        std::string path;
        UINT flags;
        int cause;
    };
    // A missing folder on the way counts as fileNotFound, like a missing file. The directory case
    // needs a check by CFile, since the system lets a directory be opened for reading.
    const Case cases[] = {
        {dir.Path("missing"), CFile::modeRead, CFileException::fileNotFound},
        {dir.Path("no/such/dir/file"), kSave, CFileException::fileNotFound},
        {dir.Root(), CFile::modeRead, CFileException::accessDenied},
        {"", CFile::modeRead, CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error));
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_strFileName, c.path.c_str());
        EXPECT_FALSE(error.GetErrorMessage().IsEmpty());
    }
    EXPECT_EQ(CauseOf<CFileException>([&] { CFile::Remove(dir.Path("missing").c_str()); }), CFileException::fileNotFound);
}

TEST(CFile, NoTruncateWritesInPlaceAndSeeks)
{
    ScratchDir dir;
    const std::string path = dir.Path("log.txt");
    ScratchDir::WriteAll(path, "abc");
    // modeNoTruncate keeps the 3 bytes already there, so SeekToEnd gives 3 and "def" lands behind
    // them.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(file.SeekToEnd(), 3u);
    file.Write("def", 3);
    file.SeekToBegin();
    char head[2];
    EXPECT_EQ(file.Read(head, 2), 2u);
    EXPECT_EQ(file.GetPosition(), 2u);
    // From position 2, going back 10 would end at -8, before the start of the file.
    EXPECT_EQ(CauseOf<CFileException>([&] { file.Seek(-10, CFile::current); }), CFileException::badSeek);
    file.Close();
    EXPECT_EQ(ScratchDir::ReadAll(path), "abcdef");
    EXPECT_EQ(file.GetFileName(), "log.txt");

    CFileStatus status;
    EXPECT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_size, 6u);
    EXPECT_FALSE(CFile::GetStatus(dir.Path("missing").c_str(), status));
}

TEST(CStdioFile, ReadsLinesEndingInEitherFormAndKeepsPositions)
{
    ScratchDir dir;
    const std::string path = dir.Path("lines.txt");
    // The sample mixes "\r\n", a bare "\n", an empty line and a last line without an end; the
    // empty line must still count as a line read.
    ScratchDir::WriteAll(path, "Total=3\r\nunix\n\nlast");
    CStdioFile file(path.c_str(), CFile::modeRead);
    CString line;
    const char* expected[] = {"Total=3", "unix", "", "last"};
    for (const char* text : expected) {
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line, text);
    }
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());

    // The buffer form keeps the line end, as "\n", and stops at the size.
    file.SeekToBegin();
    char buffer[16];
    ASSERT_NE(file.ReadString(buffer, sizeof(buffer)), nullptr);
    EXPECT_STREQ(buffer, "Total=3\n");
    // Positions count the bytes of the file: "Total=3\r\n" is 9, though the buffer received 8
    // characters.
    EXPECT_EQ(file.GetPosition(), 9u);
    // The size includes the terminating zero, so 3 leaves room for "un". The raw Read below goes
    // on at byte 11, with no characters lost between the two ways of reading.
    ASSERT_NE(file.ReadString(buffer, 3), nullptr);
    EXPECT_STREQ(buffer, "un");
    char raw[3];
    EXPECT_EQ(file.Read(raw, 3), 3u);
    EXPECT_EQ(std::string(raw, 3), "ix\n");
}

TEST(CStdioFile, WritesTextAsGiven)
{
    ScratchDir dir;
    const std::string path = dir.Path("out.txt");
    CStdioFile file(path.c_str(), kSave);
    file.WriteString("Total=2\n");
    file.WriteString("a\r\n");
    file.Close();
    EXPECT_EQ(ScratchDir::ReadAll(path), "Total=2\na\r\n");
}

// A path names its file one way: whole, without "." or ".." parts or doubled
// slashes, the links in it left as named.
TEST(AfxFullPath, NamesAFileOneWay)
{
    char started[4096];
    ASSERT_NE(getcwd(started, sizeof started), nullptr);
    // Relative names are completed from the current directory, so the test needs a known one:
    // "../p.rng" climbs from /tmp to the root and gives "/p.rng". An empty name stays empty.
    ASSERT_EQ(chdir("/tmp"), 0);
    const struct {
        const char* given;
        const char* whole;
    } cases[] = {
        {"/a/sub/../p.rng", "/a/p.rng"},
        {"/a/./b//c.rng", "/a/b/c.rng"},
        {"/../x.rng", "/x.rng"},
        {"/a/b/../../c/", "/c"},
        {"p.rng", "/tmp/p.rng"},
        {"./sub/../p.rng", "/tmp/p.rng"},
        {"../p.rng", "/p.rng"},
        {"", ""},
    };
    // EXPECT rather than ASSERT, so a wrong path does not leave the test before the old directory
    // is restored.
    for (const auto& c : cases)
        EXPECT_EQ(AfxFullPath(c.given), c.whole) << c.given;
    ASSERT_EQ(chdir(started), 0);
}
