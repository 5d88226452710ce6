#pragma once
// The communication settings file qm5comfile.ini: the port last opened, the
// network relay chosen, and the names the user gave the relays found.
//
//   line 1     the port as listed ("TCPIP" for the network)
//   line 2     the chosen relay's MAC text (only after "TCPIP")
//   next       the number n of relays found (only when some were)
//   2n lines   per relay its MAC text, then its name or a single blank
//
// It lives in the program directory when that is writable, else in the
// user's own configuration directory; it is written to a new file that then
// replaces the old one, and a symbolic link in its place is neither read nor
// written through.
#include "link/CNetDeviceRecord.h"

#include "core/CString.h"

#include <vector>

class CCommSettingsFile {
public:
    static constexpr const char* FILE_NAME = "qm5comfile.ini";

    explicit CCommSettingsFile(const CString& programDir);

    // The port of line 1; empty when there is no file.
    CString ReadPort() const;
    // The device part: the saved device (line 2 after "TCPIP") and the saved
    // names, given to the found relays of the same MAC text. A file of 3
    // bytes or less holds only the port.
    void ReadDevices(CString& savedDevice, std::vector<CNetDeviceRecord>& devices) const;
    // FALSE when neither place could be written.
    BOOL Save(const CString& port, const CString& device, const std::vector<CNetDeviceRecord>& devices) const;

    // The file read: the program directory's when it is there, else the
    // user's; empty when neither is a regular file.
    CString ReadPath() const;
    // Where a save goes; empty when nowhere.
    CString WritePath() const;

private:
    std::vector<CString> ReadLines() const;

    CString m_strProgramDir;
};
