// Reading a relay's program back: what the download wrote into the test
// relay comes back as the same blocks, wires and settings.
#include "ReadFixture.h"

#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "dialogs/CMessageDlg.h"
#include "link/CLinkedView.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

namespace {

using ReadProgram = ReadFixture;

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
    m_view->m_Upload.ReadProgramNew();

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

// A relay may answer a clock's record in the short layout; it is read from
// the same one request as any other record.
TEST_F(ReadProgram, AShortRecordIsReadFromOneRequest)
{
    Add(BlockType::Input, "I01");
    Add(BlockType::Rtc, "B002");
    Feed("B002", 1, "I01");
    Add(BlockType::Output, "Q01");
    Feed("Q01", 1, "B002");
    const std::map<std::string, int> types = BlockTypes();
    const std::set<WireEnds> wires = Wires();
    ASSERT_TRUE(Download());
    CTestRelayMemory memory = m_relay.Memory();
    memory.m_ShortRecords = { "B002" };
    m_relay.UseMemory(memory);

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(m_relay.RequestCount("DRB002"), 1);
    EXPECT_EQ(BlockTypes(), types);
    EXPECT_EQ(Wires(), wires);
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

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(m_relay.RequestCount("HRDR"), 5);
    EXPECT_EQ(m_view->m_nDeviceData[208 - 201], 123);
    EXPECT_EQ(m_view->m_nDeviceData[213 - 201], -45);
    EXPECT_EQ(m_view->m_nDeviceData[227 - 201], 999999);
    EXPECT_EQ(m_view->m_nDeviceData[209 - 201], 0);
}

TEST_F(ReadProgram, EmptyBitmapStillReadsOperandsAndSettings)
{
    m_view->m_Upload.ReadProgramNew();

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

    m_view->m_Upload.ReadProgramNew();

    EXPECT_NE(m_view->m_Items.FindByName("B021"), nullptr);
    EXPECT_TRUE(m_prompts.m_Shown.empty());
}

TEST_F(ReadProgram, UnknownLogicKindEndsWithDataError)
{
    CTestRelayMemory memory;
    memory.m_Records["B001"] = "DW" "B001" "0" ":" "I01 " "I02 " " " "000";
    m_relay.UseMemory(memory);

    m_view->m_Upload.ReadProgramNew();

    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "module data error!");
    EXPECT_EQ(m_relay.RequestCount("OR"), 0);
}

TEST_F(ReadProgram, FailedAnalogChannelIsPassedOver)
{
    m_view->m_nAnalogGain[2] = 33;
    m_relay.InjectFault("AR3", CTestRelay::Fault::ErrorReply, -1);

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(m_view->m_nAnalogGain[2], 33);
    EXPECT_EQ(m_view->m_nAnalogGain[3], 10);
    EXPECT_EQ(m_relay.RequestCount("AR4"), 1);
    EXPECT_EQ(m_relay.RequestCount("UR"), 40);
}

// Timer and counter sources name their numbers in hexadecimal, as the
// download writes them; a number the program read does not use is none.
TEST_F(ReadProgram, TimerAndCounterSourcesByTheNumbersInUse)
{
    auto& counter = Add<CCounter>(BlockType::Counter, "B001");
    counter.m_nMode = 0;
    counter.m_nNumber = 10;
    ASSERT_TRUE(Download());
    CTestRelayMemory memory = m_relay.Memory();
    memory.m_Operands["Q01"] = "OW" "Q01" "C0A ";
    memory.m_Operands["Q02"] = "OW" "Q02" "C05 ";
    memory.m_Operands["Q03"] = "OW" "Q03" "T00 ";
    m_relay.UseMemory(memory);
    m_view->GetDocument()->m_pModel->m_nOutput = 4;

    m_view->m_Upload.ReadProgramNew();

    ASSERT_NE(InputOf("Q03", "1"), nullptr);
    EXPECT_EQ(InputOf("Q01", "1")->m_strSource, CString("C0A"));
    EXPECT_TRUE(InputOf("Q02", "1")->m_strSource.IsEmpty());
    EXPECT_TRUE(InputOf("Q03", "1")->m_strSource.IsEmpty());
}

// The second output of a timer of two times is named by "b" and the block's
// number; it comes back as a wire from output "2".
TEST_F(ReadProgram, SecondOutputOfATimerOfTwoTimes)
{
    AddTwinTimer("B005", 1, 2);
    ASSERT_TRUE(Download());
    CTestRelayMemory memory = m_relay.Memory();
    memory.m_Operands["Q01"] = "OW" "Q01" "b005";
    m_relay.UseMemory(memory);

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(Wires(), std::set<WireEnds>({ { "B005", "2", "Q01", "1" } }));
}

// Written by the download and read back, the second output of a timer of
// two times keeps feeding what it fed: a coil and a block's input.
TEST_F(ReadProgram, SecondTimerOutputSurvivesTheRoundTrip)
{
    AddTwinTimer("B005", 1, 2);
    Add(BlockType::Input, "I01");
    Feed("B005", 1, "I01");
    Add(BlockType::And, "B006");
    Feed("B006", 1, "B005", 2);
    Add(BlockType::Output, "Q01");
    Feed("Q01", 1, "B005", 2);
    const std::set<WireEnds> wires = Wires();
    ASSERT_TRUE(Download());

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(Wires(), wires);
}

// A flag of the bitmap whose record turns out empty, and a function record
// of a kind this system does not know, make no block; the rest is read.
TEST_F(ReadProgram, EmptyAndUnknownRecordsMakeNothing)
{
    CTestRelayMemory memory;
    memory.m_Records["B003"] = "DW" "B003" "00";
    memory.m_Records["B004"] = "DW" "B004" "1Z" "01";
    memory.m_Records["B005"] = "DW" "B005" "0" "9" "I01 " "    " " " "000";
    m_relay.UseMemory(memory);

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(m_view->m_Items.FindByName("B003"), nullptr);
    EXPECT_EQ(m_view->m_Items.FindByName("B004"), nullptr);
    EXPECT_NE(m_view->m_Items.FindByName("B005"), nullptr);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(m_relay.RequestCount("XR"), 1);
}

// A fast input the model has no room for: the message once, at the end;
// the next upload starts without it.
TEST_F(ReadProgram, UnavailableElementIsReportedOncePerUpload)
{
    Add(BlockType::HighSpeedInput, "HS-I01");
    auto& counter = Add<CCounter>(BlockType::Counter, "B001");
    counter.m_nMode = 6;
    counter.m_nNumber = 1;
    Feed("B001", 1, "HS-I01");
    ASSERT_TRUE(Download());
    COperandFamily& fast = m_view->GetDocument()->m_pResourceTable->GetFamily(CResourceTable::FAMILY_HSI);
    fast.m_nFree = 0;

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(MessageTexts(), std::vector<CString>({ "Some element is unavailabe to this module!" }));
    EXPECT_EQ(m_view->m_Items.FindByName("HS-I01"), nullptr);
    EXPECT_NE(m_view->m_Items.FindByName("B001"), nullptr);

    fast.m_nFree = 1;
    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(m_view->m_Items.FindByName("HS-I01"), nullptr);
}

// An exchange of the upload that recovers ends the upload's flag and the
// poll goes on; a poll tick during the upload's message then finds a relay
// of another model. The upload keeps the document's model to its end; the
// next tick after it takes the relay's.
TEST_F(ReadProgram, TheUploadHoldsTheModelUntilItEnds)
{
    Add(BlockType::HighSpeedInput, "HS-I01");
    auto& counter = Add<CCounter>(BlockType::Counter, "B001");
    counter.m_nMode = 6;
    counter.m_nNumber = 1;
    Feed("B001", 1, "HS-I01");
    ASSERT_TRUE(Download());
    CTamblePCDoc& document = *m_view->GetDocument();
    const int modelIndex = document.m_nModelIndex;
    const CModelType* model = document.m_pModel.get();
    const int otherModel = modelIndex == 0 ? 1 : 0;
    CTestRelayMemory memory = m_relay.Memory();
    memory.m_nModel = CTamblePCView::GetBrandModelCode(otherModel);
    m_relay.UseMemory(memory);
    m_relay.InjectFault("DRB001", CTestRelay::Fault::BadChecksum, 3);
    m_relay.SetReply("IR", "0700");   // the relay's station: the program's
    document.m_pResourceTable->GetFamily(CResourceTable::FAMILY_HSI).m_nFree = 0;
    m_view->m_bLinked = 1;
    m_view->SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD);
    m_view->m_bReading = 1;
    int ticks = 0;
    m_backend.OnDialog(CMessageDlg::IDD, [&](CDialog& dialog) {
        ticks += m_backend.FireTimer(m_view, CLinkedView::TIMER_LINK_POLL) ? 1 : 0;
        EXPECT_EQ(document.m_pModel.get(), model);
        EXPECT_EQ(document.m_nModelIndex, modelIndex);
        dialog.EndDialog(IDOK);
    });

    m_view->RunUploadStep();

    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(m_relay.RequestCount("DRB001"), 4);
    EXPECT_GE(m_relay.RequestCount("MR"), 1);
    EXPECT_NE(m_view->m_Items.FindByName("B001"), nullptr);
    EXPECT_EQ(document.m_nModelIndex, modelIndex);
    ASSERT_TRUE(m_backend.FireTimer(m_view, CLinkedView::TIMER_LINK_POLL));
    EXPECT_EQ(document.m_nModelIndex, otherModel);
}

// The relay names an analog input "A0" and its number; read back, the
// name is the editor's again and the preset is wired from it.
TEST_F(ReadProgram, AnalogInputSourceComesBackByTheEditorsName)
{
    Add(BlockType::Input, "I01");
    Add(BlockType::AnalogInput, "Ai02");
    auto& timer = Add<CTimer>(BlockType::Timer, "B007");
    timer.m_nMode = 0;
    timer.m_nNumber = 1;
    Feed("B007", 1, "I01");
    Feed("B007", 2, "Ai02");
    const std::set<WireEnds> wires = Wires();
    ASSERT_TRUE(Download());

    m_view->m_Upload.ReadProgramNew();

    EXPECT_EQ(Wires(), wires);
    EXPECT_NE(m_view->m_Items.FindByName("Ai02"), nullptr);
}

// An older relay knows a timer's second output by the timer's second number.
TEST_F(ReadProgram, OlderRelayKeepsTheSecondTimerOutput)
{
    UseOlderFirmware();
    Add(BlockType::Input, "I01");
    AddTwinTimer("B016", 3, 4);
    Feed("B016", 1, "I01");
    Add(BlockType::Output, "Q03");
    Feed("Q03", 1, "B016", 2);
    const std::set<WireEnds> wires = Wires();
    ASSERT_TRUE(OldDownload());

    m_view->RunUploadStep();

    EXPECT_EQ(Wires(), wires);
}

TEST_F(ReadProgram, OlderRelayGivesBackWhatTheOlderDownloadWrote)
{
    UseOlderFirmware();
    Add(BlockType::Input, "I01");
    Add(BlockType::Input, "I02");
    Add(BlockType::Not, "B012");
    Feed("B012", 1, "I01");
    Add(BlockType::Marker, "M01");
    Feed("M01", 1, "B012");
    Add(BlockType::And, "B013");
    Feed("B013", 1, "I01");
    Feed("B013", 2, "I02");
    Add(BlockType::Output, "Q01");
    Feed("Q01", 1, "B013");
    auto& counter = Add<CCounter>(BlockType::Counter, "B014");
    counter.m_nMode = 0;
    counter.m_nNumber = 1;
    counter.m_nPreset = 25;
    Feed("B014", 1, "I02");
    Add(BlockType::Output, "Q02");
    Feed("Q02", 1, "B014");
    auto& timer = Add<CTimer>(BlockType::Timer, "B015");
    timer.m_nMode = 0;
    timer.m_nNumber = 2;
    timer.m_nTimeBase1 = 1;
    timer.m_fPreset1 = 5.5f;
    Feed("B015", 1, "I01");
    Add(BlockType::Marker, "M02");
    Feed("M02", 1, "B015");
    m_view->m_CharPoints[5 * 32] = 0x40;
    const std::map<std::string, int> types = BlockTypes();
    const std::set<WireEnds> wires = Wires();
    ASSERT_TRUE(OldDownload());
    m_view->m_CharPoints[5 * 32] = 0;
    const int before = m_relay.RequestCount("DRB");

    m_view->RunUploadStep();

    EXPECT_EQ(BlockTypes(), types);
    EXPECT_EQ(Wires(), wires);
    const auto* read = dynamic_cast<const CCounter*>(m_view->m_Items.FindByName("B014"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nNumber, 1);
    EXPECT_EQ(read->m_nMode, 0);
    EXPECT_EQ(read->m_nPreset, 25);
    const auto* readTimer = dynamic_cast<const CTimer*>(m_view->m_Items.FindByName("B015"));
    ASSERT_NE(readTimer, nullptr);
    EXPECT_EQ(readTimer->m_nNumber, 2);
    EXPECT_EQ(readTimer->m_nTimeBase1, 1);
    EXPECT_FLOAT_EQ(readTimer->m_fPreset1, 5.5f);
    EXPECT_EQ(m_view->m_CharPoints[5 * 32], 0x40);
    // Slots 1 to 99, each asked once whatever its record's layout.
    EXPECT_EQ(m_relay.RequestCount("DRB") - before, 99);
    EXPECT_EQ(m_relay.RequestCount("DRB99"), 1);
    EXPECT_EQ(m_relay.RequestCount("UR"), 40);
    EXPECT_EQ(m_relay.RequestCount("UR05"), 1);
    EXPECT_EQ(m_relay.RequestCount("UR2C"), 1);
}

TEST_F(ReadProgram, OlderOperandReadsFollowTheModel)
{
    UseOlderFirmware();
    CModelType& model = *m_view->GetDocument()->m_pModel;
    model.m_nOutput = 4;
    model.m_nY = 0;

    m_view->m_Upload.ReadProgramOld();

    EXPECT_EQ(m_relay.RequestCount("ORQ"), 4);
    EXPECT_EQ(m_relay.RequestCount("ORQ04"), 1);
    EXPECT_EQ(m_relay.RequestCount("ORY"), 0);
    EXPECT_EQ(m_relay.RequestCount("ORM"), 15);
    EXPECT_EQ(m_relay.RequestCount("ORL"), 8);
    EXPECT_EQ(m_view->m_Items.m_nCount, 0);
}

TEST_F(ReadProgram, AnalogChannelsByTheVersionText)
{
    for (const auto& [text, channels] : { std::pair<const char*, int>("1.6", 4), { "1.7", 8 } }) {
        SCOPED_TRACE(text);
        UseOlderFirmware();
        m_view->m_strFirmware = text;
        const int before = m_relay.RequestCount("AR");
        m_view->m_Upload.ReadProgramOld();
        EXPECT_EQ(m_relay.RequestCount("AR") - before, channels);
    }
}

// Sources that name a timer by its number: the second number of a timer of
// two times is its output "2"; a number no block read carries is no source.
TEST_F(ReadProgram, OlderTimerSourcesByNumber)
{
    UseOlderRecords({
        { "B01", "B011T7 2 5   1050010150" },
        { "B02", "B0209T05      " },
        { "B03", "B0309T03      " },
    });

    m_view->m_Upload.ReadProgramOld();

    const CPin* fed = InputOf("B02", "1");
    ASSERT_NE(fed, nullptr);
    EXPECT_EQ(Wires().count({ "B01", "2", "B02", "1" }), 1u);
    const CPin* unfed = InputOf("B03", "1");
    ASSERT_NE(unfed, nullptr);
    EXPECT_TRUE(unfed->m_strSource.IsEmpty());
    EXPECT_EQ(unfed->m_nSourcePin, 0);
}

TEST_F(ReadProgram, OlderUploadStopsAtAFailedCharacterWithoutWires)
{
    UseOlderRecords({ { "B01", "B0109I01      " } });
    m_relay.InjectFault("UR0E", CTestRelay::Fault::ErrorReply, -1);

    m_view->m_Upload.ReadProgramOld();

    EXPECT_NE(m_view->m_Items.FindByName("B01"), nullptr);
    EXPECT_EQ(m_view->m_Items.FindByName("I01"), nullptr) << "no source blocks before the end";
    EXPECT_EQ(m_view->m_Wires.m_nCount, 0);
    EXPECT_EQ(m_relay.RequestCount("SR"), 0);
}

} // namespace
