/*
 * Chooses a place for the settings file, then reads or writes it whole. ReadPath and WritePath
 * choose separately, and neither accepts an existing entry that is not a regular file. ReadPort
 * and ReadDevices take the lines by position in the order Save writes them, so both sides must
 * change together. Nothing is cached: each call looks for the file again.
 */
#include "dialogs/link/CCommSettingsFile.h"

#include "core/CFileException.h"
#include "core/CStdioFile.h"
#include "core/UserDirs.h"
#include "link/CSerial.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a file that is no link is used, so the path cannot be turned into
// another file's.
bool IsRegularFile(const CString& path)
{
    struct stat info {};
    // lstat describes a link itself, so even a link to a regular file fails the test.
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsAbsent(const CString& path)
{
    struct stat info {};
    // A link whose target is gone still counts as present, which keeps WritePath from choosing it.
    return lstat(path.c_str(), &info) != 0;
}

bool IsWritableDir(const CString& dir)
{
    return !dir.IsEmpty() && access(dir.c_str(), W_OK) == 0;
}

CString InDir(const CString& dir)
{
    return dir.IsEmpty() ? CString() : dir + "/" + CCommSettingsFile::FILE_NAME;
}

// The file's device part starts after this many bytes.
const long kPortOnlyBytes = 3;

long FileSize(const CString& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? long(info.st_size) : 0;
}

} // namespace

CCommSettingsFile::CCommSettingsFile(const CString& programDir)
    : m_strProgramDir(programDir)
{
}

CString CCommSettingsFile::ReadPath() const
{
    for (const CString& path : { InDir(m_strProgramDir), InDir(GetUserConfigDir()) }) {
        if (!path.IsEmpty() && IsRegularFile(path))
            return path;
    }
    return CString();
}

CString CCommSettingsFile::WritePath() const
{
    const CString programFile = InDir(m_strProgramDir);
    // An existing program file in a directory without write access is passed over too, and the
    // user's directory is tried next.
    if (IsWritableDir(m_strProgramDir) && (IsRegularFile(programFile) || IsAbsent(programFile)))
        return programFile;
    const CString userFile = InDir(GetUserConfigDir());
    if (!userFile.IsEmpty() && (IsRegularFile(userFile) || IsAbsent(userFile)))
        return userFile;
    return CString();
}

std::vector<CString> CCommSettingsFile::ReadLines() const
{
    std::vector<CString> lines;
    const CString path = ReadPath();
    CStdioFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText))
        return lines;
    try {
        CString line;
        while (file.ReadString(line))
            lines.push_back(line);
    } catch (const CFileException&) {
        // An unreadable rest of the file is skipped: what was read counts.
    }
    file.Abort();
    return lines;
}

CString CCommSettingsFile::ReadPort() const
{
    const std::vector<CString> lines = ReadLines();
    return lines.empty() ? CString() : lines.front();
}

void CCommSettingsFile::ReadDevices(CString& savedDevice, std::vector<CNetDeviceRecord>& devices) const
{
    const std::vector<CString> lines = ReadLines();
    if (lines.empty() || FileSize(ReadPath()) <= kPortOnlyBytes)
        return;
    size_t next = 1;
    // The index moves on only after "TCPIP": with that port the count is the third line, with a
    // serial port the second.
    if (lines[0] == CSerial::TCPIP_PORT_NAME && next < lines.size())
        savedDevice = lines[next++];
    if (next >= lines.size())
        return;
    const long count = std::atol(lines[next++].c_str());
    // Both limits are needed: a count larger than the file stops at the last line, and a count
    // that is no number reads as 0.
    for (long entry = 0; entry < count && next < lines.size(); ++entry) {
        const CString& mac = lines[next++];
        const CString name = next < lines.size() ? lines[next++] : CString();
        // Names reach only relays already in the caller's list, so the list must be filled before
        // this call.
        for (CNetDeviceRecord& device : devices) {
            if (device.m_strMac == mac)
                device.m_strName = name;
        }
    }
}

BOOL CCommSettingsFile::Save(const CString& port, const CString& device,
                             const std::vector<CNetDeviceRecord>& devices) const
{
    const CString path = WritePath();
    CStdioFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return FALSE;
    try {
        file.WriteString(port + "\n");
        // ReadDevices tests the same name; a device line after another port would be taken for the
        // count.
        if (port == CSerial::TCPIP_PORT_NAME)
            file.WriteString(device + "\n");
        if (!devices.empty()) {
            CString count;
            count.Format("%d\n", int(devices.size()));
            file.WriteString(count);
            for (const CNetDeviceRecord& found : devices)
                file.WriteString(found.m_strMac + "\n" + (found.m_strName.IsEmpty() ? CString(" ") : found.m_strName) + "\n");
        }
        // Closed inside the try, so an error that shows only at closing also returns FALSE.
        file.Close();
        return TRUE;
    } catch (const CFileException&) {
        file.Abort();
        return FALSE;
    }
}
