/*
 * Guards the serial read against overlong requests and supplies default prompts when none are
 * installed.
 */
#include "link/CLinkPort.h"

#include "link/CLinkPrompts.h"

#include <chrono>
#include <thread>

namespace {

constexpr auto kStrayBytesPause = std::chrono::milliseconds(50);

} // namespace

CLinkPort g_LinkPort;

LONG CLinkPort::Read(void* buffer, DWORD count, DWORD* bytesRead, OVERLAPPED* overlapped, DWORD timeout)
{
    if (count <= LONGEST_READ)
        return CSerial::Read(buffer, count, bytesRead, overlapped, timeout);
    // Holds the port's mutex during the purge; being recursive, it also admits a thread that
    // already holds it.
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (bytesRead)
        *bytesRead = 0;
    PurgeComm(m_hPort, PURGE_RXCLEAR);
    return LINK_ERROR_BAD_PARAMETER;
}

void CLinkPort::LetStrayBytesArrive()
{
    std::this_thread::sleep_for(kStrayBytesPause);
}

int CLinkPort::SearchDevices(std::vector<CNetDeviceRecord>& devices)
{
    return GetDeviceSearch().Search(devices);
}

CLinkPrompts& CLinkPort::GetPrompts() const
{
    static CLinkPrompts defaultPrompts;
    // Loaded once, so the pointer tested is the one used even if SetPrompts runs meanwhile.
    CLinkPrompts* installed = m_pPrompts;
    return installed ? *installed : defaultPrompts;
}
