// Write, then Read, through the commands, for every block kind and every
// mode: each input of the block fed by a source of its own, the block
// driving a coil. What comes back has the same blocks, the same stored
// parameters and the same connections; only positions may differ. The
// edge blocks D and d are not here: the relay has no record for them.
#include "ReadFixture.h"

#include "blockstudio/support/ConnectionPointTable.h"

#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/PinCaptions.h"
#include "core/CArchive.h"
#include "core/CFile.h"
#include "diagram/CItemList.h"
#include "dialogs/CConfirmDlg.h"
#include "document/BlockRecords.h"
#include "document/ProgramRecordIO.h"
#include "fbd_app_ids.h"
#include "link/CLinkedView.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

// The model with every kind of operand: PWM outputs, data links, AT and AQ.
constexpr int kFullModel = 7;
// Firmware that knows every block and mode (the AR's level mode, the newer
// MODBUS functions).
constexpr float kFullFirmware = 3.9f;

// One block under test. `inputs` has a letter per input, in order: 'D' a
// digital source (I01, I02, ...), 'A' an analog one (Ai01 to Ai04, then
// AT01 to AT04), 'H' the fast input HS-I01.
struct RoundTripCase {
    // Names the case in failure output and, through CaseName, in the test's own name, so it must
    // stay unique after punctuation becomes underscores.
    std::string what;
    int type;
    const char* name;
    // Given apart from `inputs` because it does not follow from them: AND has three inputs and 4
    // pins, while DR has two inputs and also 4 pins.
    int pinCount;
    const char* inputs;
    // Sets the block's parameters once it exists; it may be empty, and Build then leaves the block
    // as the factory made it.
    std::function<void(CItemBase&)> set;
};

// GoogleTest finds this by its name and argument types and prints the case as its title instead of
// as raw bytes.
void PrintTo(const RoundTripCase& test, std::ostream* out)
{
    *out << test.what;
}

// Wraps a setter for one block class so that cases of all classes fit the same field. The
// static_cast checks nothing: Block must be the class that the view's factory makes for the case's
// type.
template <class Block> std::function<void(CItemBase&)> With(std::function<void(Block&)> set)
{
    return [set](CItemBase& block) { set(static_cast<Block&>(block)); };
}

RoundTripCase Logic(std::string what, int type, int pinCount, const char* inputs)
{
    return { what, type, "B001", pinCount, inputs, nullptr };
}

// Input letters and pin count change with the mode: the twin flash has "DAA" and 6 pins, modes 0,
// 4 and no-preset have "DA" and 4, the rest "DDA" and 5.
RoundTripCase Timer(int mode)
{
    const bool twin = mode == CTimer::kTwinFlashMode;
    const bool twoInputs = mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode;
    return { "timer mode " + std::to_string(mode), BlockType::Timer, "B001", twin ? 6 : twoInputs ? 4 : 5,
             twin ? "DAA" : twoInputs ? "DA" : "DDA", With<CTimer>([mode, twin](CTimer& timer) {
                 timer.m_nMode = mode;
                 timer.m_nNumber = 3;
                 timer.m_nTimeBase1 = 2;
                 timer.m_fPreset1 = 12;
                 if (twin) {
                     // Only the twin flash gets a second number, time base and preset; in the
                     // other modes these fields keep what the factory gave them.
                     timer.m_nNumber2 = 4;
                     timer.m_nTimeBase2 = 1;
                     timer.m_fPreset2 = 7.5f;
                 }
             }) };
}

RoundTripCase Counter(int mode)
{
    const bool gate = mode == CCounter::kIntervalMode;
    // The interval mode counts as fast too, but `gate` is tested first below, so this flag really
    // picks "HDDA" for mode 6 alone.
    const bool fast = mode == 6 || gate;
    return { "counter mode " + std::to_string(mode), BlockType::Counter, "B001", gate ? 7 : 6,
             gate ? "HDAAA" : fast ? "HDDA" : "DDDA", With<CCounter>([mode, gate](CCounter& counter) {
                 counter.m_nMode = mode;
                 counter.m_nNumber = 5;
                 if (gate) {
                     // The interval mode works with a fixed time and two bounds in place of a
                     // preset, and the no-preset mode gets neither, so each mode sets only the
                     // fields it uses.
                     counter.m_fFixedTime = 1.5f;
                     counter.m_nUpper = 900;
                     counter.m_nLower = 100;
                 } else if (mode != CCounter::kNoPresetMode) {
                     counter.m_nPreset = 1234;
                 }
             }) };
}

RoundTripCase Clock(int mode)
{
    return { "clock mode " + std::to_string(mode), BlockType::Rtc, "B001", 2, "D", With<CRTC>([mode](CRTC& clock) {
                 clock.m_nMode = mode;
                 clock.m_nNumber = 2;
                 // The date mode sets months and days only and returns early, so the weekday and
                 // time fields below stay untouched.
                 if (mode == CRTC::kDateMode) {
                     clock.m_nOnMonth = 3;
                     clock.m_nOnDay = 14;
                     clock.m_nOffMonth = 11;
                     clock.m_nOffDay = 2;
                     return;
                 }
                 clock.m_nOnWeekday = 1;
                 clock.m_nOnHour = 7;
                 clock.m_nOnMinute = 30;
                 clock.m_nOffMinute = 45;
                 // With seconds the clock has one weekday and the off
                 // minute holds the second.
                 if (mode != CRTC::kSecondsMode) {
                     clock.m_nOffWeekday = 5;
                     clock.m_nOffHour = 18;
                 }
             }) };
}

RoundTripCase Comparator(int mode)
{
    // Modes 0 to 2 and the zero mode take three analog inputs after the digital one; the others
    // take two, with one pin fewer.
    const bool twoValues = mode <= 2 || mode == CAnalogCompare::kZeroMode;
    return { "comparator mode " + std::to_string(mode), BlockType::AnalogCompare, "B001", twoValues ? 5 : 4, twoValues ? "DAAA" : "DAA",
             With<CAnalogCompare>([mode](CAnalogCompare& compare) {
                 compare.m_nMode = mode;
                 compare.m_nNumber = 6;
                 compare.m_fReference = 2.5f;
             }) };
}

RoundTripCase Ramp(int mode)
{
    // The rate mode has a seventh analog input, which makes 12 pins instead of 11. Gain and offset
    // also differ by mode: 1.25 and 12 here, 2.5 and 0 otherwise.
    const bool rate = mode == CAR::kRateMode;
    return { "AR mode " + std::to_string(mode), BlockType::Ramp, "B001", rate ? 12 : 11, rate ? "DDDAAAAAAA" : "DDDAAAAAA",
             With<CAR>([mode, rate](CAR& ramp) {
                 ramp.m_nMode = mode;
                 ramp.m_nNumber = 2;
                 ramp.m_nLevel1 = 100;
                 ramp.m_nLevel2 = 200;
                 ramp.m_nLevel3 = 300;
                 ramp.m_nLevel4 = 400;
                 ramp.m_nRate = 50;
                 ramp.m_fGain = rate ? 1.25f : 2.5f;
                 ramp.m_nOffset = rate ? 12 : 0;
             }) };
}

RoundTripCase Pwm(int kind)
{
    // Kind 1 has four digital inputs and kind 2 one. The name begins with P, so Build adds no coil
    // behind it.
    return { "PWM kind " + std::to_string(kind), BlockType::Pwm, "P01", kind == 1 ? 4 : 1, kind == 1 ? "DDDD" : "D",
             With<CPWM>([kind](CPWM& pwm) {
                 pwm.m_nKind = kind;
                 pwm.m_nOption = 1;
                 // The pulse train has one setting.
                 for (int stage = 0; stage < (kind == 1 ? CPWM::kStages : 1); ++stage) {
                     // Every stage gets its own pair, so swapped stages would show: stage 0 has
                     // width 100 and period 1000, stage 1 has 200 and 1100.
                     pwm.m_nWidth[stage] = 100 * (stage + 1);
                     pwm.m_nPeriod[stage] = 1000 + 100 * stage;
                 }
             }) };
}

// Builds the parameter list: first the blocks written out one by one, then one case for each mode
// of the timer, counter, clock and comparator.
std::vector<RoundTripCase> AllCases()
{
    std::vector<RoundTripCase> cases = {
        Logic("AND", BlockType::And, 4, "DDD"),
        Logic("AND(Edge)", BlockType::AndEdge, 4, "DDD"),
        Logic("NAND", BlockType::Nand, 4, "DDD"),
        Logic("NAND(Edge)", BlockType::NandEdge, 4, "DDD"),
        Logic("OR", BlockType::Or, 4, "DDD"),
        Logic("NOR", BlockType::Nor, 4, "DDD"),
        Logic("XOR", BlockType::Xor, 3, "DD"),
        Logic("NOT", BlockType::Not, 2, "D"),
        Logic("pulse", BlockType::Pulse, 2, "D"),
        Logic("RS", BlockType::RSTrigger, 3, "DD"),
        { "truth table", BlockType::TruthTable, "B001", 5, "DDDD",
          With<CBL>([](CBL& table) { table.m_nTable = 0xB6E1; }) },
        { "AS", BlockType::AddSubtract, "B001", 6, "DAAA", With<CAS>([](CAS& as) {
              as.m_nNumber = 2;
              as.m_nV1 = 11;
              as.m_nV2 = -22;
              as.m_nV3 = 333;
          }) },
        { "MD", BlockType::MulDiv, "B001", 6, "DAAA", With<CMD>([](CMD& md) {
              md.m_nNumber = 3;
              md.m_nV1 = 4;
              md.m_nV2 = 5;
              md.m_nV3 = 6;
          }) },
        { "PID", BlockType::Pid, "B001", 9, "DAAAAAA", With<CPID>([](CPID& pid) {
              pid.m_nNumber = 1;
              pid.m_nOption = 1;
              pid.m_nSetValue = 500;
              pid.m_nProcessValue = 250;
              pid.m_nSampleTime = 10;
              pid.m_nGain = 120;
              pid.m_nIntegralTime = 30;
              pid.m_nDerivativeTime = 4;
          }) },
        { "MX", BlockType::Multiplexer, "B001", 9, "DDDAAAA", With<CMX>([](CMX& mux) {
              mux.m_nNumber = 2;
              mux.m_nPreset1 = 10;
              mux.m_nPreset2 = 20;
              mux.m_nPreset3 = 30;
              mux.m_nPreset4 = 40;
          }) },
        { "DR", BlockType::DataRegister, "B001", 4, "DA", With<CDR>([](CDR& reg) {
              reg.m_nNumber = 9;
              // A negative value, so the sign has to survive the trip along with the digits.
              reg.m_nPreset = -1234;
          }) },
        { "MU", BlockType::Modbus, "B001", 2, "D", With<CMU>([](CMU& modbus) {
              modbus.m_nNumber = 1;
              modbus.m_nFunction = 3;
              modbus.m_nSlaveId = 17;
              modbus.m_nOperandConst = 4;
              modbus.m_nRegister = 0x120;
          }) },
        { "output Q", BlockType::Output, "Q02", 2, "D", nullptr },
        { "output Y", BlockType::YOutput, "Y01", 2, "D", nullptr },
        { "marker M", BlockType::Marker, "M01", 2, "D", nullptr },
        { "marker N", BlockType::NMarker, "N01", 2, "D", nullptr },
        { "text screen", BlockType::Hmi, "H01", 1, "D", With<CHMI>([](CHMI& screen) {
              screen.m_nShowFlag = 1;
              // Copies the five letters alone, without the terminating null of the literal.
              for (int i = 0; i < 5; ++i)
                  screen.m_chText[i] = "HELLO"[i];
          }) },
        { "data link", BlockType::DataLink, "L01", 1, "D", With<CLink>([](CLink& link) {
              link.m_nMode = 1;
              link.m_nFamily = 2;
              link.m_nFirst = 3;
              link.m_nCount = 4;
          }) },
        { "shift register", BlockType::Shift, "S01", 2, "DD", With<CShift>([](CShift& shift) {
              shift.m_nFamily = 2;
              shift.m_nBits = 5;
              shift.m_nFirst = 3;
          }) },
        { "analog output", BlockType::AqOutput, "AQ01", 2, "A", With<CAQ>([](CAQ& aq) { aq.m_nOutput = 750; }) },
        Pwm(1),
        Pwm(2),
        Ramp(1),
        Ramp(2),
    };
    // The mode loops start at 0 and include their upper limit. A mode added above that limit is
    // not tested until the limit is raised.
    for (int mode = 0; mode <= CTimer::kNoPresetMode; ++mode)
        cases.push_back(Timer(mode));
    for (int mode = 0; mode <= CCounter::kNoPresetMode; ++mode)
        cases.push_back(Counter(mode));
    for (int mode = 0; mode <= CRTC::kZeroMode; ++mode)
        cases.push_back(Clock(mode));
    for (int mode = 0; mode <= 7; ++mode)
        cases.push_back(Comparator(mode));
    return cases;
}

// Runs each test below once per case. Build makes the diagram, the test notes what it looks like,
// WriteThenRead sends it to the relay and fetches it back, and the test compares the same view
// with its notes.
class RoundTrip : public ReadFixture, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    void SetUp() override
    {
        ReadFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // looked for here before the view and document are used.
        if (HasFatalFailure())
            return;
        CTamblePCDoc& document = *m_view->GetDocument();
        // The index goes in before TakeModelFromTable, and the relay's memory below gets the code
        // of the same model, so that both ends agree.
        document.m_nModelIndex = kFullModel;
        document.TakeModelFromTable();
        CTestRelayMemory memory;
        memory.m_nModel = CTamblePCView::GetBrandModelCode(kFullModel);
        // The same firmware appears in several forms: "39" in the relay's memory, 3.9 as a number
        // and "3.9" as text in the view. Change them together.
        memory.m_strFirmware = "39";
        memory.m_strVersion = "390";
        m_relay.UseMemory(memory);
        m_view->m_fFirmwareVersion = kFullFirmware;
        m_view->m_strFirmware = "3.9";
        m_view->m_bLinked = 1;
        // Confirmation dialogs are accepted with OK and message boxes answered No, so no case
        // waits for a user. A box that does appear still fails the tests that expect
        // MessageTexts() to be empty.
        m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); });
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDNO; });
    }

    // The block of the case with its sources, and a coil it drives. Without
    // `feedAnalog` the analog inputs stay open, so that the values they
    // would replace are written.
    void Build(const RoundTripCase& test, bool feedAnalog)
    {
        CItemBase& block = Add(test.type, test.name);
        // Set before the case's setter runs, so a setter may still rely on it or change it.
        block.m_nPinCount = test.pinCount;
        if (test.set)
            test.set(block);
        // Digital and analog sources are numbered apart, and the fast input advances neither
        // count: "HDDA" is fed by HS-I01, I01, I02 and Ai01 in that order.
        int digital = 0;
        int analog = 0;
        for (int k = 0; test.inputs[k]; ++k) {
            CString source;
            switch (test.inputs[k]) {
            case 'D': source.Format("I%.2X", ++digital); break;
            case 'H': source = "HS-I01"; break;
            default:
                ++analog;
                // The fifth analog input goes over to the AT family and starts again at 1, so the
                // AR's seven analog inputs in rate mode use Ai01 to Ai04 and AT01 to AT03.
                source.Format(analog <= 4 ? "Ai%.2d" : "AT%.2d", analog <= 4 ? analog : analog - 4);
                break;
            }
            // Skips both the source block and the wire. A case without an 'A' is therefore built
            // the same way with either value of `feedAnalog`.
            if (!feedAnalog && test.inputs[k] == 'A')
                continue;
            if (!m_view->m_Items.FindByName(source))
                Add(SourceType(source), source.c_str());
            // Input ordinals start at 1 while k starts at 0; ordinal 0 is the output that Feed
            // takes from the source by default.
            Feed(test.name, k + 1, source.c_str());
        }
        // Only blocks named B... have an output to wire on. Coils, screens, links and the like end
        // the chain themselves.
        if (test.name[0] == 'B') {
            Add(BlockType::Output, "Q01");
            Feed("Q01", 1, test.name);
        }
    }

    // Tells the type from the first two letters, and any other name is a plain digital input, such
    // as I01.
    static int SourceType(const CString& name)
    {
        if (name.Left(2) == "HS")
            return BlockType::HighSpeedInput;
        if (name.Left(2) == "Ai")
            return BlockType::AnalogInput;
        if (name.Left(2) == "AT")
            return BlockType::AtInput;
        return BlockType::Input;
    }

    // Every block's stored fields as the program file keeps them, position
    // aside.
    std::map<std::string, std::string> StoredFields()
    {
        // Keyed by block name, so two blocks of the same name would leave a single entry.
        std::map<std::string, std::string> fields;
        const std::string path = (m_strDir + "/fields.bin").str();
        for (CItemBase* block : m_view->m_Items.m_items) {
            // Position and page are part of what is stored, yet a read may place blocks elsewhere.
            // They are zeroed for the store and put back afterwards, which leaves the view's block
            // unchanged.
            const int x = block->m_nX, y = block->m_nY, page = block->m_nPage;
            block->m_nX = block->m_nY = block->m_nPage = 0;
            // Storing a list of one block gives each block its own bytes. The list holds the same
            // pointer as the view's list, and its count is kept by hand beside the vector.
            CItemList one;
            one.m_items.push_back(block);
            one.m_nCount = 1;
            {
                // The same path serves every block; modeCreate empties it, so no bytes of the
                // previous block remain.
                CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
                CArchive ar(&file, CArchive::store);
                CProgramRecordIO io(ar);
                StoreBlockSection(io, one);
                // The archive buffers, so it is closed before its file; both must be closed before
                // the stream below reads the bytes back.
                ar.Close();
                file.Close();
            }
            block->m_nX = x;
            block->m_nY = y;
            block->m_nPage = page;
            std::ifstream in(path, std::ios::binary);
            std::ostringstream hex;
            for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
                char digits[4];
                // The BYTE cast keeps bytes from 0x80 up from being sign-extended to eight digits.
                // Two digits, a space and the null just fill the four characters.
                snprintf(digits, sizeof digits, "%.2X ", unsigned(BYTE(*it)));
                hex << digits;
            }
            fields[block->m_strName.str()] = hex.str();
        }
        return fields;
    }

    // Write from the menu and the download on its tick, then Read and the
    // upload on its tick.
    void WriteThenRead()
    {
        // SendMessage returns after the command has been handled, so the download timer must be
        // running by the next line; FireTimer then stands in for the tick. A failed ASSERT ends
        // this helper, not the test that called it.
        Main()->SendMessage(WM_COMMAND, ID_WRITE);
        ASSERT_TRUE(m_backend.FireTimer(m_view, CLinkedView::TIMER_DOWNLOAD_STEP));
        m_view->OnRead();
        ASSERT_TRUE(m_backend.FireTimer(m_view, CLinkedView::TIMER_UPLOAD_STEP));
    }
};

// Every input fed by a source of its own: the same connections come back.
TEST_P(RoundTrip, EveryInputFedComesBackConnected)
{
    Build(GetParam(), true);
    // Taken before the trip, because the read works on the same view and the diagram as built
    // can't be looked up afterwards.
    const std::map<std::string, int> types = BlockTypes();
    const std::set<WireEnds> wires = Wires();

    WriteThenRead();

    EXPECT_EQ(BlockTypes(), types);
    // Stored fields are not compared here: a connected analog input goes out in place of the
    // block's own value, so that value need not come back.
    EXPECT_EQ(Wires(), wires);
    EXPECT_TRUE(MessageTexts().empty());
}

// With its analog inputs open, the block's values go in their place: they
// come back as they were stored.
TEST_P(RoundTrip, OpenInputsBringBackTheValues)
{
    Build(GetParam(), false);
    const std::map<std::string, int> types = BlockTypes();
    const std::set<WireEnds> wires = Wires();
    // The notes cover the sources and the coil as well, so a change in their stored fields fails
    // the test too.
    const std::map<std::string, std::string> fields = StoredFields();

    WriteThenRead();

    EXPECT_EQ(BlockTypes(), types);
    EXPECT_EQ(Wires(), wires);
    EXPECT_EQ(StoredFields(), fields);
    EXPECT_TRUE(MessageTexts().empty());
}

// Every block read back, the block under test and the sources and coils
// the read makes around it, has the points placing gives its type and
// mode, where placing puts them.
TEST_P(RoundTrip, EveryBlockComesBackWithThePointsOfPlacing)
{
    Build(GetParam(), true);

    WriteThenRead();

    // Without this an empty diagram would pass, as the loop would have nothing to check.
    ASSERT_FALSE(m_view->m_Items.m_items.empty());
    for (const CItemBase* block : m_view->m_Items.m_items) {
        // A PWM output's single input comes from the kind chosen in its
        // Properties, not from placing.
        if (block->m_nType == BlockType::Pwm && block->m_nPinCount == 1)
            continue;
        // The expected points depend on the mode read back as well as the type, since blocks of
        // one type differ in their inputs from mode to mode.
        EXPECT_EQ(PointsOf(m_view->m_Pins, *block), PlacedPoints(block->m_nType, GetCaptionMode(*block)))
            << block->m_strName.str();
    }
}

// GoogleTest accepts only letters, digits and underscores here, and no name twice: "AND(Edge)"
// becomes "AND_Edge_" and "timer mode 0" becomes "timer_mode_0".
std::string CaseName(const ::testing::TestParamInfo<RoundTripCase>& info)
{
    std::string name = info.param.what;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for a negative char.
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndMode, RoundTrip, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
