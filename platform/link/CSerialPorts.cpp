// The serial ports of this machine, as the port list offers them.
#include "link/CSerial.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Kinds in the order they are listed: built-in ports, USB adapters, USB modems.
const char* const PORT_KINDS[] = { "ttyS", "ttyUSB", "ttyACM" };

struct PortName {
    int kind;
    long number;
    std::string name;
};

bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// "ttyUSB3" gives kind 1, number 3; names of other kinds give false.
bool ParsePortName(const std::string& name, PortName& port)
{
    for (int kind = int(std::size(PORT_KINDS)) - 1; kind >= 0; --kind) {
        const std::string prefix = PORT_KINDS[kind];
        const std::string digits = name.substr(std::min(prefix.size(), name.size()));
        if (name.compare(0, prefix.size(), prefix) != 0 || digits.empty()
            || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        port = PortName { kind, std::atol(digits.c_str()), name };
        return true;
    }
    return false;
}

// The system keeps a node for every possible built-in port; only those whose
// UART type is known have hardware behind them.
bool HasUart(const std::string& ttyDir)
{
    std::ifstream typeFile(ttyDir + "/type");
    int type = 0;
    return typeFile >> type && type != 0;
}

bool IsPresent(const PortName& port, const std::string& classDir, const std::string& deviceDir)
{
    const std::string ttyDir = classDir + "/" + port.name;
    if (!Exists(ttyDir + "/device") || !Exists(deviceDir + "/" + port.name))
        return false;
    return port.kind != 0 || HasUart(ttyDir);
}

} // namespace

std::vector<CString> CSerial::ListPorts(const char* ttyClassDir, const char* deviceDir)
{
    std::vector<PortName> found;
    if (DIR* dir = opendir(ttyClassDir)) {
        while (const dirent* entry = readdir(dir)) {
            PortName port;
            if (ParsePortName(entry->d_name, port) && IsPresent(port, ttyClassDir, deviceDir))
                found.push_back(port);
        }
        closedir(dir);
    }
    std::sort(found.begin(), found.end(), [](const PortName& a, const PortName& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.number < b.number;
    });
    std::vector<CString> ports;
    for (const PortName& port : found)
        ports.push_back(CString(std::string(deviceDir) + "/" + port.name));
    return ports;
}
