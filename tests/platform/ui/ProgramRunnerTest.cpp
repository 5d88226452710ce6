// Starting another program and waiting for it: only an absolute path, no
// shell, no arguments, the caller's current directory.
#include "UiTestFixture.h"

#include "ui/CProgramRunner.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Gives "(none)" when the file cannot be opened, so a program that never ran shows up as a clear
// mismatch in the comparison instead of an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    return file ? std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()) : "(none)";
}
} // namespace

class ProgramRunnerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // mkdtemp replaces the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/program-runner-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        // The program notes its arguments and where it ran, then ends.
        m_program = m_dir + "/editor";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before it is started. Run without arguments, it writes "0", a space and its
        // directory.
        std::ofstream(m_program) << "#!/bin/sh\necho \"$# $(pwd)\" > \"" << m_dir << "/ran\"\n";
        ASSERT_EQ(chmod(m_program.c_str(), 0700), 0);
    }

    void TearDown() override
    {
        EXPECT_EQ(std::system(("rm -rf '" + m_dir + "'").c_str()), 0);
        UiTest::TearDown();
    }

    std::string m_dir;
    std::string m_program;
};

TEST_F(ProgramRunnerTest, StartsTheProgramWithoutArgumentsAndWaitsForItsEnd)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(m_dir.c_str()), 0);
    CProgramRunner* runner = AfxGetProgramRunner();
    const BOOL started = runner->Start(m_program.c_str());
    if (started)
        runner->WaitForEnd();
    // Go back before asserting on the start: a failed ASSERT leaves the test, and TearDown would
    // then remove the process's current directory.
    ASSERT_EQ(chdir(previous), 0);
    ASSERT_TRUE(started);
    EXPECT_EQ(ReadFile(m_dir + "/ran"), "0 " + m_dir + "\n");
}

TEST_F(ProgramRunnerTest, RefusesRelativeAndMissingPrograms)
{
    CProgramRunner* runner = AfxGetProgramRunner();
    // The last path is absolute and exists, but it is a directory.
    for (const std::string& path : {std::string("editor"), std::string("./editor"), m_dir + "/missing", m_dir})
        EXPECT_FALSE(runner->Start(path.c_str())) << path;
}
