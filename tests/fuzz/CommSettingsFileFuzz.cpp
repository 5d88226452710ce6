// The communication settings file: the port and the saved relay names are
// read from any bytes, line by line, naming only the relays found; what was
// read saves again.
#include "support/FuzzSupport.h"

#include "dialogs/link/CCommSettingsFile.h"

#include <vector>

namespace {

// The relays the device search found, named by the file when it knows them.
std::vector<CNetDeviceRecord> FoundDevices()
{
    std::vector<CNetDeviceRecord> devices(3);
    devices[0].m_strMac = "00-1a-2b-3c-4d-5e";
    devices[1].m_strMac = "00-1a-2b-3c-4d-5f";
    devices[2].m_strMac = " ";
    return devices;
}

bool HasLineEnd(const CString& text)
{
    return text.Find('\n') >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteScratchFile(CCommSettingsFile::FILE_NAME, data, size);
    const CCommSettingsFile file(fuzz::ScratchDir().c_str());
    const CString port = file.ReadPort();
    CString device;
    std::vector<CNetDeviceRecord> devices = FoundDevices();
    file.ReadDevices(device, devices);
    fuzz::Expect(!HasLineEnd(port) && !HasLineEnd(device), "a line ends at its line end");
    fuzz::Expect(devices.size() == FoundDevices().size(), "the file names only the relays found");
    for (const CNetDeviceRecord& found : devices)
        fuzz::Expect(!HasLineEnd(found.m_strName), "a name is one line");
    fuzz::Expect(file.Save(port, device, devices), "the settings save");
    return 0;
}
