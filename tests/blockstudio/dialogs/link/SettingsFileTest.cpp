// The communication settings file: its lines, where it is kept, and that a
// symbolic link in its place is neither read nor written through.
#include "dialogs/link/CCommSettingsFile.h"

#include "core/UserDirs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Works with two places for the settings file: the test's own program directory, and the user's
// configuration directory, which is used when the first cannot be.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/comm-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_strDir = pattern;
        m_strPath = m_strDir + "/" + CCommSettingsFile::FILE_NAME;
        // The user's file lies outside the temporary directory, so it is removed before and after
        // each test; otherwise one test could read what another saved.
        std::remove(UserFile().c_str());
    }
    void TearDown() override
    {
        std::remove(UserFile().c_str());
        const std::string command = "rm -rf '" + m_strDir.str() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    static CString UserFile() { return GetUserConfigDir() + "/" + CCommSettingsFile::FILE_NAME; }
    static std::string Contents(const CString& path)
    {
        // A file that cannot be opened gives an empty string, not an error.
        std::ifstream file(path.c_str());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static CNetDeviceRecord Device(const char* mac, const char* name)
    {
        CNetDeviceRecord device;
        device.m_strMac = mac;
        device.m_strName = name;
        return device;
    }

    CString m_strDir;
    CString m_strPath;
};

TEST_F(SettingsFileTest, TheNetworkChoiceAndTheNamesGoRoundTheFile)
{
    const CCommSettingsFile file(m_strDir);
    ASSERT_TRUE(file.Save("TCPIP", "00-1a-2b-3c-4d-5e",
                          {Device("00-1a-2b-3c-4d-5e", "Pump house"), Device("00-1a-2b-3c-4d-5f", "")}));
    // The lines are port, chosen address, count, then address and name in pairs. An empty name is
    // written as one space, so its line is not empty, and it comes back as that space.
    EXPECT_EQ(Contents(m_strPath), "TCPIP\n00-1a-2b-3c-4d-5e\n2\n00-1a-2b-3c-4d-5e\nPump house\n00-1a-2b-3c-4d-5f\n \n");

    // The order is the reverse of the saved one, which shows that names are matched by address and
    // not by position.
    std::vector<CNetDeviceRecord> found = {Device("00-1a-2b-3c-4d-5f", ""), Device("00-1a-2b-3c-4d-5e", "")};
    CString saved;
    file.ReadDevices(saved, found);
    EXPECT_EQ(file.ReadPort(), "TCPIP");
    EXPECT_EQ(saved, "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(found[0].m_strName, " ");
    EXPECT_EQ(found[1].m_strName, "Pump house");
}

TEST_F(SettingsFileTest, AFileOfThreeBytesOrLessHoldsOnlyThePort)
{
    // "COM" is exactly three bytes, so no names are read from it. In the second case the count
    // follows the port directly: a serial port has no chosen address line, and saved stays empty.
    struct Case {
        const char* text;
        const char* port;
        const char* name;   // the name the found relay is given
    } const cases[] = {
        {"COM", "COM", ""},
        {"COM1\n1\n00-1a-2b-3c-4d-5e\nA\n", "COM1", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(m_strPath.c_str()) << c.text;
        const CCommSettingsFile file(m_strDir);
        std::vector<CNetDeviceRecord> found = {Device("00-1a-2b-3c-4d-5e", "")};
        CString saved;
        file.ReadDevices(saved, found);
        EXPECT_EQ(file.ReadPort(), c.port);
        EXPECT_TRUE(saved.IsEmpty());
        EXPECT_EQ(found[0].m_strName, c.name);
    }
}

TEST_F(SettingsFileTest, ALinkInItsPlaceIsNotFollowedAndAReadOnlyProgramDirectoryIsLeftAlone)
{
    const CString target = m_strDir + "/elsewhere";
    std::ofstream(target.c_str()) << "precious\n";
    ASSERT_EQ(symlink(target.c_str(), m_strPath.c_str()), 0);
    const CCommSettingsFile file(m_strDir);

    // The link is not followed, so nothing of the target's text is returned as a port.
    EXPECT_TRUE(file.ReadPort().IsEmpty());
    // Saving still succeeds, because it moves to the user's file; the target stays unchanged and
    // the next ReadPort finds the new value there.
    ASSERT_TRUE(file.Save("/dev/ttyUSB0", "", {}));
    EXPECT_EQ(Contents(target), "precious\n");
    EXPECT_EQ(file.WritePath(), UserFile());
    EXPECT_EQ(file.ReadPort(), "/dev/ttyUSB0");

    std::remove(m_strPath.c_str());
    std::remove(UserFile().c_str());
    // Mode 0500 takes away the right to create files in the directory. A privileged user can write
    // regardless, hence the access check before the expectation.
    ASSERT_EQ(chmod(m_strDir.c_str(), 0500), 0);
    if (access(m_strDir.c_str(), W_OK) != 0) {   // not when the tests run with every right
        EXPECT_EQ(file.WritePath(), UserFile());
    }
    // The write permission must be back before TearDown, since removing the files inside the
    // directory needs it.
    chmod(m_strDir.c_str(), 0700);
}

}  // namespace
