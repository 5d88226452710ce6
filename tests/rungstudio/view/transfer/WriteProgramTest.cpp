// The write on timer 12 against the test relay: which frames go, in which
// order, what the relay then holds, and how a refusal ends it.
#include "TransferFixture.h"

#include "operands/OperandKinds.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

constexpr int kModelWithPwmAndLinks = 0x34;
constexpr char kNormalCoil = 7;

} // namespace

class WriteProgram : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        m_doc->m_nModelCode = kModelWithPwmAndLinks;
        m_view->m_byModelCode = kModelWithPwmAndLinks;
        m_view->InitElementTables();
    }
    void PutCoil(int row, const char* cell)
    {
        std::memcpy(m_view->m_Text + row * 16 + 12, cell, 4);
    }
    void PutContact(int row, const char* cell)
    {
        std::memcpy(m_view->m_Text + row * 16, cell, 3);
    }
    // The write as the Write command leaves it armed, run by its tick.
    void RunWrite()
    {
        m_view->RebuildUsageTables();
        m_view->m_bWriting = TRUE;
        m_view->SetTimer(kWriteTimer, 400, nullptr);
        m_backend.FireTimer(m_view, kWriteTimer);
    }
    // The requests of the write with every user glyph frame taken as one.
    std::vector<std::string> Sent(size_t first = 0) const
    {
        std::vector<std::string> sent;
        for (const std::string& payload : Payloads(first)) {
            const bool selector = payload.compare(0, 2, "FW") == 0 || payload.compare(0, 2, "GW") == 0;
            std::string key = payload.substr(0, selector ? 5 : 2);
            if (payload.compare(0, 4, "GWDR") == 0 || payload.compare(0, 4, "HWDR") == 0)
                key = payload.substr(0, 6);
            if (key == "UW" && !sent.empty() && sent.back() == "UW")
                continue;
            sent.push_back(key);
        }
        return sent;
    }
    int Count(const std::string& key, size_t first = 0) const
    {
        const std::vector<std::string> payloads = Payloads(first);
        return int(std::count_if(payloads.begin(), payloads.end(),
                                 [&](const std::string& p) { return p.compare(0, key.size(), key) == 0; }));
    }
    bool Shown(UINT id) const
    {
        const auto& boxes = m_backend.GetMessageBoxes();
        return std::any_of(boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == Text(id).c_str(); });
    }
};

// Only what the program uses and the user set goes: rows 0-7 in blocks 1
// and 2, a set timer in use, a PWM output of a plain mode always; every
// write ends with the end mark, the 60 user characters, the password and
// the station number; the relay then holds exactly those frames.
TEST_F(WriteProgram, SendsWhatIsUsedAndSet)
{
    RelayIs(false, true, "32", "320");
    PutContact(0, "I01");
    PutCoil(7, "\x07Q01");
    PutCoil(3, "\x07T05");   // used, set
    m_view->m_TimerTable.Record(5)[2] = 0x10;
    PutCoil(4, "\x07T06");   // used, untouched
    m_view->m_TimerTable.Record(7)[2] = 0x10;   // set, unused
    m_view->m_PwmTable.Record(2)[1] = 0x20;     // a plain PWM mode, unused
    m_view->m_bLinkFailed = 1;
    m_view->m_nPassword = 0x0042;

    RunWrite();

    const std::vector<std::string> expected = { "SR", "LW", "LW", "FWT05", "FWP02", "HWDRD0", "HWDRD4", "HWDRD8",
                                                "HWDRDC", "HWDRE0", "HWDRD4", "EW", "UW", "PA", "IW" };
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(Count("UW"), 60);
    EXPECT_EQ(Count("LW01") + Count("LW02"), 2);
    EXPECT_TRUE(Shown(IDS_LADDER_WRITE_DONE));
    EXPECT_EQ(m_view->m_bLinkFailed, 0);
    EXPECT_FALSE(m_view->m_bWriting);
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());

    const CTestRelayMemory memory = m_relay.Memory();
    std::vector<std::string> held;
    for (const auto& [key, payload] : memory.m_Ladder.m_Program)
        if (key.compare(0, 2, "UW") != 0)
            held.push_back(key);
    EXPECT_EQ(held, (std::vector<std::string>{ "FWP02", "FWT05", "HWDRD0", "HWDRD4", "HWDRD8", "HWDRDC", "HWDRE0",
                                                "IW", "LW01", "LW02", "PA" }));
    EXPECT_EQ(memory.m_Ladder.m_nEndWrites, 1);
    EXPECT_EQ(memory.m_Ladder.m_Program.at("PA"), "PA0042");
    EXPECT_EQ(memory.m_Ladder.m_Program.at("IW"), "IW03");
}

// Firmware text 1.6 knows four analog inputs; 2.8 is not asked its
// version again; the offer to run follows a write that stopped the relay.
TEST_F(WriteProgram, FirmwareDecidesAnalogInputsAndVersionRead)
{
    for (int channel = 1; channel <= 8; ++channel)
        m_view->m_AnalogInTable.Record(channel)[3] = 0x05;
    RelayIs(false, true, "16", "280");
    m_view->m_bSkipReadOffer = TRUE;
    RunWrite();
    EXPECT_EQ(Count("AW"), 4);
    EXPECT_EQ(Count("SRV"), 0);
    EXPECT_EQ(m_asked, std::vector<std::string>({ Text(IDS_LADDER_RUN_AFTER_WRITE) }));

    RelayIs(false, true, "32", "320");
    const size_t before = m_relay.Requests().size();
    m_view->m_bSkipReadOffer = FALSE;
    RunWrite();
    EXPECT_EQ(Count("AW", before), 8);
    EXPECT_EQ(Payloads(before).front(), "SRV");
}

// A refusal of the tenth timer ends the write there: no end mark, the
// relay's error and then, once, that the relay holds an incomplete program
// and is stopped, the progress window left, the link not marked good again.
TEST_F(WriteProgram, RefusalEndsTheWrite)
{
    RelayIs(false, true, "32", "320");
    for (int n = 1; n <= 10; ++n) {
        char coil[5] = { kNormalCoil, 'T', "0123456789A"[n / 16], "0123456789ABCDEF"[n % 16], 0 };
        PutCoil(n, coil);
        m_view->m_TimerTable.Record(n)[2] = 0x10;
    }
    m_view->m_bLinkFailed = 1;
    m_relay.InjectFault("FWT0A", CTestRelay::Fault::ErrorReply, -1);
    RunWrite();
    EXPECT_EQ(Count("FWT"), 9 + CRelayTransaction::MAX_ATTEMPTS);
    EXPECT_EQ(Count("EW"), 0);
    EXPECT_FALSE(Shown(IDS_LADDER_WRITE_DONE));
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0], CRelayProtocol::ErrorTextForCode('7'));
    EXPECT_EQ(m_messages[1], Text(IDS_LADDER_WRITE_INCOMPLETE).c_str());
    EXPECT_EQ(m_view->m_bLinkFailed, 1);
    EXPECT_FALSE(m_view->m_bWriting);
    EXPECT_EQ(Timer(kWriteTimer), 0u);
    EXPECT_EQ(m_view->m_pProgressDlg->m_strText, Text(IDS_WRITING_TIMERS).c_str());
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());
}

// The relay goes deaf once its program is cleared: the user reads the
// cause first, then what it left behind, one after the other, and no
// progress window stays to read as a write still under way.
TEST_F(WriteProgram, ARelayDeafAfterTheClearIsToldBeforeTheIncompleteProgram)
{
    RelayIs(false, true, "32", "320");
    g_LinkPort.SetupReadTimer(kBaud, 150);
    for (const char* deafTo : {"LW", "FW", "GW", "AW", "HW", "IR"})
        m_relay.InjectFault(deafTo, CTestRelay::Fault::Silence, -1);

    RunWrite();
    m_backend.PumpMessages();

    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_MONITOR_ERROR).c_str(),
                                                 Text(IDS_LADDER_WRITE_INCOMPLETE).c_str() }));
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());
    EXPECT_FALSE(m_view->m_bLinked);
    EXPECT_FALSE(m_view->m_bWriting);
}

