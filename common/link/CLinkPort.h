#pragma once
// The one link to a relay that an editor has: the link class with a guarded
// read and the search for relays on the network. It also holds what the
// transaction needs beside the port: the view that made the link and the way
// the link speaks to the user.
#include "link/CSerial.h"

#include <atomic>
#include <vector>

class CLinkedView;
class CLinkPrompts;

class CLinkPort : public CSerial {
public:
    // The longest read the link takes. A longer one could only be a stray
    // reply, which must not overrun the caller's buffer.
    static constexpr DWORD LONGEST_READ = 160;

    // Reads as CSerial::Read does. A read of more than LONGEST_READ bytes
    // empties the receive queue instead, reads nothing, leaves the buffer as
    // it is and reports LINK_ERROR_BAD_PARAMETER.
    LONG Read(void* buffer, DWORD count, DWORD* bytesRead = nullptr, OVERLAPPED* overlapped = nullptr,
              DWORD timeout = INFINITE) override;

    // Waits for the rest of a reply still on its way, so that the next
    // purge takes it away (after a switch of reply layout).
    virtual void LetStrayBytesArrive();

    // Refills devices with the relays that answer the device search, in
    // order of arrival (GetDeviceSearch() says where the query goes).
    // Returns their number, or -1 when the query could not be sent.
    int SearchDevices(std::vector<CNetDeviceRecord>& devices);

    // The view that made the link (nullptr: none); set by the Link command.
    void SetLinkedView(CLinkedView* view) { m_pLinkedView = view; }
    CLinkedView* GetLinkedView() const { return m_pLinkedView; }
    // How the link shows messages and asks questions (nullptr: the default
    // message boxes and main-window messages).
    void SetPrompts(CLinkPrompts* prompts) { m_pPrompts = prompts; }
    CLinkPrompts& GetPrompts() const;

private:
    std::atomic<CLinkedView*> m_pLinkedView { nullptr };
    std::atomic<CLinkPrompts*> m_pPrompts { nullptr };
};

// The editor's link, from start-up to exit.
extern CLinkPort g_LinkPort;
