/*
 * Connects a new program view to a test relay over a pseudo-terminal and gives the monitor tests
 * their diagrams and poll cycles. Blocks are added with their pins first, since wires are made by
 * looking those pins up. The relay's state is set in m_memory and reaches the relay through
 * UseMemory, which both cycle runners call before polling. The requests the relay received can
 * then be read back as bare payloads.
 */
#include "MonitorFixture.h"

#include "protocol/CRelayProtocol.h"

namespace {

constexpr int kStation = 7;
// Five bytes precede the payload and three follow it, so a ten-byte request carries two letters
// such as "ST".
constexpr size_t kPayloadAt = 5;
constexpr size_t kFrameTail = 3;

} // namespace

void MonitorFixture::SetUp()
{
    AppFixture::SetUp();
    m_windowThread.emplace();
    ASSERT_TRUE(Start());
    m_view = NewProgram();
    ASSERT_NE(m_view, nullptr);
    g_nStationNumber = kStation;
    g_strBrandCode = "T";
    const std::string path = m_relay.StartPty();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(g_LinkPort.Open(path.c_str(), 19200, 2048, 2048), CSerial::LINK_OK);
    g_LinkPort.Setup(19200, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
    g_LinkPort.SetPrompts(&m_prompts);
    g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
    Model() = CModelType();
    m_view->m_bLinked = 1;
    m_view->m_bMonitoring = 1;
    m_view->m_fFirmwareVersion = 3.1f;
    m_view->m_strFirmware = "3.1";
    m_memory.m_bRunning = true;
}

void MonitorFixture::TearDown()
{
    // g_LinkPort is global and outlives the test, so it must drop its pointers to the view and to
    // m_prompts.
    g_LinkPort.SetLinkedView(nullptr);
    g_LinkPort.SetPrompts(nullptr);
    g_LinkPort.Close();
    m_relay.Stop();
    if (m_view)
        m_view->m_bMonitoring = 0;
    g_nStationNumber = 0;
    m_windowThread.reset();
    AppFixture::TearDown();
}

void MonitorFixture::WaitForWorker(CWinThread& worker)
{
    // Holding the lock during an endless wait would block both threads for good; it is taken again
    // when this scope ends.
    const CUiDataLock::Suspend letWorkerStore;
    worker.Wait(INFINITE);
}

bool MonitorFixture::WaitForRelayRequests(int count)
{
    const CUiDataLock::Suspend letWorkerStore;
    return m_relay.WaitForRequests(count);
}

CItemBase& MonitorFixture::AddBlock(int type, const char* name, int inputs)
{
    CItemBase* block = m_view->CreateItem(type);
    block->m_nType = type;
    block->m_strName = name;
    m_view->m_Items.m_items.push_back(block);
    // The count is kept beside the list, so both must change together.
    ++m_view->m_Items.m_nCount;
    AddPin(name, 0, 1);
    for (int k = 1; k <= inputs; ++k)
        AddPin(name, k, 0);
    return *block;
}

CPin& MonitorFixture::AddPin(const char* owner, int label, int direction)
{
    CPin pin;
    pin.m_nNumber = m_view->m_Pins.GetMaxPinNumber() + 1;
    pin.m_strOwner = owner;
    pin.m_strLabel.Format("%d", label);
    pin.m_nDirection = direction;
    m_view->m_Pins.m_pins.push_back(pin);
    ++m_view->m_Pins.m_nCount;
    return m_view->m_Pins.m_pins.back();
}

CPin& MonitorFixture::FindPin(const char* owner, int label, int direction)
{
    CString text;
    text.Format("%d", label);
    for (CPin& pin : m_view->m_Pins.m_pins) {
        if (pin.m_strOwner == owner && pin.m_strLabel == text && pin.m_nDirection == direction)
            return pin;
    }
    // A missing pin fails the test, and the first pin is returned only to have a valid reference;
    // at least one pin must exist.
    ADD_FAILURE() << "no pin " << owner << " " << label;
    return m_view->m_Pins.m_pins.front();
}

void MonitorFixture::Link(const char* from, const char* to, int input)
{
    m_view->AddLink(FindPin(from, 0, 1), FindPin(to, input, 0), TRUE);
}

void MonitorFixture::RunNewerCycle()
{
    m_relay.UseMemory(m_memory);
    m_view->m_PollCycle.TakeMonitorCycleInputs();
    m_view->m_PollCycle.PollMonitorNew();
}

void MonitorFixture::RunOlderCycle()
{
    m_relay.UseMemory(m_memory);
    m_view->m_PollCycle.TakeMonitorCycleInputs();
    m_view->m_PollCycle.PollMonitorOld();
}

// Changes only m_memory and the view; the relay follows at the next UseMemory.
void MonitorFixture::UseOlderFirmware()
{
    m_memory.m_strFirmware = "25";
    m_view->m_fFirmwareVersion = 2.5f;
    m_view->m_strFirmware = "2.5";
}

std::vector<std::string> MonitorFixture::Payloads() const
{
    std::vector<std::string> payloads;
    for (const std::string& frame : m_relay.Requests()) {
        // Shorter frames are skipped, as the unsigned length below would wrap around.
        if (frame.size() >= kPayloadAt + kFrameTail)
            payloads.push_back(frame.substr(kPayloadAt, frame.size() - kPayloadAt - kFrameTail));
    }
    return payloads;
}

// The length counts the whole reply, and field positions are reply bytes from 7 on. Length 20
// gives 20 - 7 - 3 = 10 zeros, and "12" at byte 9 makes them "0012000000".
std::string MonitorFixture::OlderRecord(int length, const std::vector<std::pair<int, std::string>>& fields)
{
    constexpr int kDataAt = 7;
    std::string data(size_t(length) - kDataAt - kFrameTail, '0');
    for (const auto& [byte, text] : fields)
        data.replace(size_t(byte - kDataAt), text.size(), text);
    return data;
}
