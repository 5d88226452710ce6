// Reading a relay's program back: what the download wrote into the test
// relay comes back as the same blocks, wires and settings.
#include "blockstudio/support/AppFixture.h"
#include "blockstudio/support/DiagramParts.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CDownloadHost.h"
#include "view/transfer/CNewProgramDownload.h"

#include "fbd_read_ids.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

constexpr int kStation = 7;
constexpr DWORD kReplyMs = 3000;

class QuietHost : public CDownloadHost {
public:
    void BeginProgress(BOOL) override {}
    void SetProgressStep(UINT, int) override {}
    void SetProgressPosition(int) override {}
    void HideProgress() override {}
    void ShowMessage(UINT) override {}
    BOOL Confirm(UINT) override { return FALSE; }
    void RunRelay() override {}
    void Redraw() override {}
};

class QuietPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text.str()); }
    BOOL Confirm(const CString&) override { return FALSE; }
    std::vector<std::string> m_Shown;
};

// A wire as the program sees it: source block and output label, target
// block and input label.
using WireEnds = std::tuple<std::string, std::string, std::string, std::string>;

class ReadProgram : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_view = NewProgram();
        ASSERT_NE(m_view, nullptr);
        g_nStationNumber = kStation;
        g_strBrandCode = "T";
        m_view->GetDocument()->m_nStationId = kStation;
        m_view->m_fFirmwareVersion = 3.1f;
        m_view->m_strFirmware = "3.1";
        const std::string path = m_relay.StartPty();
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(g_LinkPort.Open(path.c_str(), 19200, 2048, 2048), CSerial::LINK_OK);
        g_LinkPort.Setup(19200, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
        g_LinkPort.SetupReadTimer(19200, kReplyMs);
        g_LinkPort.SetPrompts(&m_prompts);
        g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
        m_relay.UseMemory(CTestRelayMemory());
    }
    void TearDown() override
    {
        g_LinkPort.Close();
        g_LinkPort.SetPrompts(nullptr);
        g_LinkPort.SetLinkedView(nullptr);
        m_relay.Stop();
        g_nStationNumber = 0;
        AppFixture::TearDown();
    }

    template <class Block = CItemBase>
    Block& Add(int type, const char* name)
    {
        CItemBase* block = NewDiagramBlock(*m_view, type);
        block->m_nType = type;
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return dynamic_cast<Block&>(*block);
    }

    // Input `input` of target fed by output `output` of source, with a wire.
    void Feed(const char* target, int input, const char* source, int output = 0)
    {
        CPinList& pins = m_view->m_Pins;
        const int from = AppendPin(pins, pins.GetMaxPinNumber() + 1, source, output, 1);
        const int to = AppendPin(pins, pins.GetMaxPinNumber() + 1, target, input, 0);
        CPin& in = pins.m_pins.back();
        in.m_strSource = source;
        in.m_nSourcePin = from;
        in.m_bConnected = 1;
        CWire wire;
        wire.m_nSourcePin = from;
        wire.m_nTargetPin = to;
        m_view->m_Wires.m_wires.push_back(wire);
        ++m_view->m_Wires.m_nCount;
    }

    BOOL Download()
    {
        DownloadRelay relay;
        relay.firmware = m_view->m_fFirmwareVersion;
        relay.firmwareText = m_view->m_strFirmware;
        relay.station = kStation;
        return CNewProgramDownload(*m_view, m_host, relay).Run();
    }

    std::map<std::string, int> BlockTypes() const
    {
        std::map<std::string, int> types;
        for (const CItemBase* block : m_view->m_Items.m_items)
            types[block->m_strName.str()] = block->m_nType;
        return types;
    }

    // Every input that is fed, by the ends its source names.
    std::set<WireEnds> Wires() const
    {
        std::set<WireEnds> wires;
        const CPinList& pins = m_view->m_Pins;
        for (int i = 0; i < pins.m_nCount; ++i) {
            const CPin& in = pins.m_pins[size_t(i)];
            if (in.m_nDirection != 0 || in.m_nSourcePin == 0)
                continue;
            for (int j = 0; j < pins.m_nCount; ++j) {
                const CPin& out = pins.m_pins[size_t(j)];
                if (out.m_nNumber == in.m_nSourcePin)
                    wires.insert({ out.m_strOwner.str(), out.m_strLabel.str(), in.m_strOwner.str(),
                                   in.m_strLabel.str() });
            }
        }
        return wires;
    }

    CTamblePCView* m_view = nullptr;
    CTestRelay m_relay;
    QuietHost m_host;
    QuietPrompts m_prompts;
};

TEST_F(ReadProgram, WhatTheDownloadWroteComesBack)
{
    Add(BlockType::Input, "I01");
    Add(BlockType::Input, "I02");
    Add(BlockType::And, "B001");
    Feed("B001", 1, "I01");
    Feed("B001", 2, "I02");
    auto& timer = Add<CTimer>(BlockType::Timer, "B002");
    timer.m_nMode = 0;
    timer.m_nNumber = 1;
    timer.m_nTimeBase1 = 2;
    timer.m_fPreset1 = 5;
    Feed("B002", 1, "B001");
    Add(BlockType::Output, "Q01");
    Feed("Q01", 1, "B002");
    Add(BlockType::Marker, "M01");
    Feed("M01", 1, "I02");
    m_view->m_CharPoints[0] = 0x80;
    m_view->m_CharPoints[39 * 32 + 31] = 0x01;
    m_view->m_nAnalogGain[2] = 25;
    m_view->m_nAnalogOffset[2] = -3;
    const std::map<std::string, int> types = BlockTypes();
    const std::set<WireEnds> wires = Wires();
    ASSERT_TRUE(Download());

    m_view->m_CharPoints[0] = 0;
    m_view->m_nAnalogGain[2] = 10;
    m_view->ReadProgramNew();

    EXPECT_EQ(BlockTypes(), types);
    EXPECT_EQ(Wires(), wires);
    EXPECT_EQ(m_view->m_Wires.m_nCount, int(wires.size()));
    const auto* read = dynamic_cast<const CTimer*>(m_view->m_Items.FindByName("B002"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nNumber, 1);
    EXPECT_EQ(read->m_nTimeBase1, 2);
    EXPECT_FLOAT_EQ(read->m_fPreset1, 5);
    EXPECT_EQ(m_view->m_CharPoints[0], 0x80);
    EXPECT_EQ(m_view->m_CharPoints[39 * 32 + 31], 0x01);
    EXPECT_EQ(m_view->m_nAnalogGain[2], 25);
    EXPECT_EQ(m_view->m_nAnalogOffset[2], -3);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
    EXPECT_TRUE(MessageTexts().empty());
}

// Registers 208-227 come four to a frame in six-character fields.
TEST_F(ReadProgram, RegistersFromTheirFields)
{
    CTestRelayMemory memory;
    memory.m_Registers[208] = "000123";
    memory.m_Registers[213] = "-00045";
    memory.m_Registers[227] = "999999";
    m_relay.UseMemory(memory);

    m_view->ReadProgramNew();

    EXPECT_EQ(m_relay.RequestCount("HRDR"), 5);
    EXPECT_EQ(m_view->m_nDeviceData[208 - 201], 123);
    EXPECT_EQ(m_view->m_nDeviceData[213 - 201], -45);
    EXPECT_EQ(m_view->m_nDeviceData[227 - 201], 999999);
    EXPECT_EQ(m_view->m_nDeviceData[209 - 201], 0);
}

TEST_F(ReadProgram, EmptyBitmapStillReadsOperandsAndSettings)
{
    m_view->ReadProgramNew();

    EXPECT_EQ(m_relay.RequestCount("DRB"), 1);
    EXPECT_GT(m_relay.RequestCount("ORQ"), 0);
    EXPECT_EQ(m_relay.RequestCount("UR"), 40);
    EXPECT_EQ(m_relay.RequestCount("XR"), 1);
    EXPECT_EQ(m_view->m_Items.m_nCount, 0);
}

// The bitmap's fifth and sixth digits stand where a record keeps its type:
// they must not switch the reply's length.
TEST_F(ReadProgram, BitmapDigitsAreNoRecordType)
{
    CTestRelayMemory memory;
    std::string record = "DW" "B021" "0" "1" "I01 " "I02 " " " "000";
    memory.m_Records["B021"] = record;
    m_relay.UseMemory(memory);

    m_view->ReadProgramNew();

    EXPECT_NE(m_view->m_Items.FindByName("B021"), nullptr);
    EXPECT_TRUE(m_prompts.m_Shown.empty());
}

TEST_F(ReadProgram, UnknownLogicKindEndsWithDataError)
{
    CTestRelayMemory memory;
    memory.m_Records["B001"] = "DW" "B001" "0" ":" "I01 " "I02 " " " "000";
    m_relay.UseMemory(memory);

    m_view->ReadProgramNew();

    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "module data error!");
    EXPECT_EQ(m_relay.RequestCount("OR"), 0);
}

TEST_F(ReadProgram, FailedAnalogChannelIsPassedOver)
{
    m_view->m_nAnalogGain[2] = 33;
    m_relay.InjectFault("AR3", CTestRelay::Fault::ErrorReply, -1);

    m_view->ReadProgramNew();

    EXPECT_EQ(m_view->m_nAnalogGain[2], 33);
    EXPECT_EQ(m_view->m_nAnalogGain[3], 10);
    EXPECT_EQ(m_relay.RequestCount("AR4"), 1);
    EXPECT_EQ(m_relay.RequestCount("UR"), 40);
}

} // namespace
