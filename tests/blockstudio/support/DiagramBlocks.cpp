/*
 * Builds diagram blocks with predictable field values, and a whole program around them.
 * MakeFilledBlock gets an empty block from NewDiagramBlock, derives the common fields from the
 * seed and passes the block to FillClassFields, which chooses the concrete class by type code.
 * AddEveryBlockType does this for the type table with the table index as seed, and FillProgram
 * adds comments, pins, wires, table records and settings. Nothing is random, so equal arguments
 * give equal fields and a test can build the expected block a second time.
 */
#include "DiagramBlocks.h"
#include "view/editing/ItemNamePrefix.h"
#include "DiagramParts.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/CSplitBlock.h"
#include "view/CTamblePCView.h"
#include "blocks/function/CTimer.h"
#include "blocks/CV.h"

#include <iterator>

// An entry's position is also the seed AddEveryBlockType gives its block, so inserting or moving
// an entry changes the field values of the blocks after it.
const int kEveryBlockType[] = {
    BlockType::Input, BlockType::AnalogInput, BlockType::HighSpeedInput, BlockType::Output,
    BlockType::XInput, BlockType::YOutput, BlockType::Marker, BlockType::NMarker, BlockType::Hmi,
    BlockType::Pwm, BlockType::Shift, BlockType::DataLink, BlockType::High, BlockType::Low,
    BlockType::Pulse, BlockType::RSTrigger, BlockType::RisingEdge, BlockType::FallingEdge,
    BlockType::Timer, BlockType::Counter, BlockType::Rtc, BlockType::AnalogCompare, BlockType::And,
    BlockType::AndEdge, BlockType::Nand, BlockType::NandEdge, BlockType::Or, BlockType::Nor,
    BlockType::Xor, BlockType::Not, BlockType::ZInput, BlockType::VInput, BlockType::SplitPoint,
    BlockType::AtInput, BlockType::AqOutput, BlockType::DataRegister, BlockType::AddSubtract,
    BlockType::MulDiv, BlockType::Pid, BlockType::Multiplexer, BlockType::Ramp, BlockType::Modbus,
    BlockType::TruthTable,
};
// Taken from the array here because the header declares it without a bound, so other sources
// cannot measure it.
const int kEveryBlockTypeCount = int(std::size(kEveryBlockType));

namespace {

// Consecutive values from the seed into each of the ints.
void Fill(int seed, std::initializer_list<int*> fields)
{
    // The order of the list decides who gets which value: Fill(3, {&a, &b, &c}) leaves 3, 4 and 5.
    for (int* field : fields)
        *field = seed++;
}

// The casts are unchecked and rely on m_nType naming the block's real class, so the type must be
// set before the call. Types without a case have no fields filled here and keep what their
// constructor gave them.
void FillClassFields(CItemBase& block, int s)
{
    switch (block.m_nType) {
    case BlockType::AnalogInput: static_cast<CAinput&>(block).m_fValue = 2.5f; break;
    case BlockType::HighSpeedInput: static_cast<CHSInput&>(block).m_nFrequency = 500; break;
    case BlockType::Hmi: {
        CHMI& hmi = static_cast<CHMI&>(block);
        hmi.m_nShowFlag = 1;
        // The letters start again at A after 26 cells while the glyph numbers keep rising, so
        // cells with the same letter still differ. Glyphs from 300 up also need more than one
        // byte.
        for (int k = 0; k < CHMI::kCells; ++k) {
            hmi.m_chText[k] = char('A' + k % 26);
            hmi.m_nGlyph[k] = 300 + k;
        }
        break;
    }
    case BlockType::Pwm: {
        CPWM& pwm = static_cast<CPWM&>(block);
        Fill(s, {&pwm.m_nKind, &pwm.m_nOption, &pwm.m_nOption2});
        // Stages start 10 apart and use four values each, so no two stages share a value: with s =
        // 12, stage 0 gets 12 to 15 and stage 1 gets 22 to 25.
        for (int i = 0; i < CPWM::kStages; ++i)
            Fill(s + 10 * i, {&pwm.m_nWidth[i], &pwm.m_nPeriod[i], &pwm.m_nWidthSource[i],
                              &pwm.m_nPeriodSource[i]});
        break;
    }
    case BlockType::Shift: {
        CShift& shift = static_cast<CShift&>(block);
        Fill(s, {&shift.m_nFamily, &shift.m_nBits, &shift.m_nFirst});
        break;
    }
    case BlockType::DataLink: {
        CLink& link = static_cast<CLink&>(block);
        Fill(s, {&link.m_nMode, &link.m_nFamily, &link.m_nFirst, &link.m_nStation, &link.m_nCount,
                 &link.m_nLinkBit});
        break;
    }
    case BlockType::Timer: {
        CTimer& timer = static_cast<CTimer&>(block);
        Fill(s, {&timer.m_nMode, &timer.m_nTimeBase1, &timer.m_nTimeBase2});
        // The fractions used for float fields in this switch are exact in binary, so they can be
        // compared for equality after being written and read.
        timer.m_fPreset1 = 1.5f;
        timer.m_fPreset2 = 2.25f;
        timer.m_nNumber = 3;
        timer.m_nNumber2 = 4;
        break;
    }
    case BlockType::Counter: {
        CCounter& counter = static_cast<CCounter&>(block);
        Fill(s, {&counter.m_nMode, &counter.m_nPreset, &counter.m_nUpper, &counter.m_nLower});
        counter.m_fFixedTime = 0.5f;
        counter.m_nNumber = 2;
        break;
    }
    case BlockType::Rtc: {
        CRTC& rtc = static_cast<CRTC&>(block);
        // These numbers tell the fields apart and are no real date: in the full diagram the seed
        // is 20, s is 23, and the eleventh field, m_nOnMonth, gets 33.
        Fill(s, {&rtc.m_nMode, &rtc.m_nOnWeekday, &rtc.m_nOffWeekday, &rtc.m_nOffMinute,
                 &rtc.m_nOffHour, &rtc.m_nOnMinute, &rtc.m_nOnHour, &rtc.m_nOffDay,
                 &rtc.m_nOffMonth, &rtc.m_nOnDay, &rtc.m_nOnMonth});
        rtc.m_strOffYear = "26";
        rtc.m_strOnYear = "27";
        rtc.m_nNumber = 1;
        break;
    }
    case BlockType::AnalogCompare: {
        CAnalogCompare& compare = static_cast<CAnalogCompare&>(block);
        Fill(s, {&compare.m_nMode, &compare.m_nFlag});
        compare.m_fReference = 1.25f;
        compare.m_fAxValue = 3.5f;
        compare.m_fAyValue = 4.75f;
        compare.m_nNumber = 5;
        break;
    }
    case BlockType::VInput: static_cast<CV&>(block).m_fValue = 7.5f; break;
    case BlockType::SplitPoint: static_cast<CSplitBlock&>(block).m_nKind = 1; break;
    case BlockType::AtInput: static_cast<CAT&>(block).m_nCurrent = 253; break;
    case BlockType::AqOutput: static_cast<CAQ&>(block).m_nOutput = 900; break;
    case BlockType::DataRegister: {
        CDR& dr = static_cast<CDR&>(block);
        Fill(s, {&dr.m_nValue, &dr.m_nCurrent, &dr.m_nPreset});
        dr.m_nNumber = 7;
        break;
    }
    case BlockType::AddSubtract:
    case BlockType::MulDiv: {
        // Both arithmetic types are filled through the class they share, so one cast serves the
        // two cases.
        CArithmeticBlock& arithmetic = static_cast<CArithmeticBlock&>(block);
        Fill(s, {&arithmetic.m_nV1, &arithmetic.m_nV2, &arithmetic.m_nV3, &arithmetic.m_nResult});
        arithmetic.m_nNumber = 2;
        break;
    }
    case BlockType::Pid: {
        CPID& pid = static_cast<CPID&>(block);
        Fill(s, {&pid.m_nSetValue, &pid.m_nSampleTime, &pid.m_nGain, &pid.m_nOption,
                 &pid.m_nIntegralTime, &pid.m_nDerivativeTime, &pid.m_nOutput,
                 &pid.m_nProcessValue});
        pid.m_nNumber = 1;
        break;
    }
    case BlockType::Multiplexer: {
        CMX& mx = static_cast<CMX&>(block);
        Fill(s, {&mx.m_nSpare, &mx.m_nCurrent, &mx.m_nMode, &mx.m_nPreset1, &mx.m_nPreset2,
                 &mx.m_nPreset3, &mx.m_nPreset4});
        mx.m_nNumber = 2;
        break;
    }
    case BlockType::Ramp: {
        CAR& ar = static_cast<CAR&>(block);
        Fill(s, {&ar.m_nMode, &ar.m_nOutput, &ar.m_nLevel1, &ar.m_nLevel2, &ar.m_nLevel3,
                 &ar.m_nOffset, &ar.m_nOption, &ar.m_nRate, &ar.m_nLevel4});
        ar.m_fGain = 0.75f;
        ar.m_nNumber = 3;
        break;
    }
    case BlockType::Modbus: {
        CMU& mu = static_cast<CMU&>(block);
        // The number is part of the run here, so it changes with the seed, where the cases above
        // give m_nNumber a fixed value.
        Fill(s, {&mu.m_nNumber, &mu.m_nFunction, &mu.m_nSlaveId, &mu.m_nOperandReg,
                 &mu.m_nOperandConst, &mu.m_nRegister});
        break;
    }
    case BlockType::TruthTable: static_cast<CBL&>(block).m_nTable = 0xA5; break;
    default: break;
    }
}

}  // namespace

// The block outlives the local view that creates it; NewDiagramBlock has already cleared that
// view's pending pointer. The caller takes over the raw pointer.
CItemBase* MakeFilledBlock(int type, int seed)
{
    CTamblePCView maker;
    CItemBase* block = NewDiagramBlock(maker, type);
    block->m_nType = type;
    // Seed 22, the And block of the full diagram, gives page 2, pin count 4, scale 3.75 and
    // position (1320, 62). Pages stay within 1 to 3 and pin counts within 2 to 6; steps of an
    // eighth keep the scale exact.
    block->m_nPage = 1 + seed % 3;
    block->m_nPinCount = 2 + seed % 5;
    block->m_fScale = 1.0f + float(seed) / 8;
    block->m_nX = 60 * seed;
    block->m_nY = 40 + seed;
    // An even seed gives number 01 and an odd one 02, so blocks with the same prefix can share a
    // name; tests should not count on unique names here.
    block->m_strName.Format("%s%.2X", GetItemNamePrefix(type).c_str(), 1 + seed % 2);
    block->m_strLabel.Format("label %d", seed);
    // Starting three above the seed keeps the first class field off zero even for seed 0.
    FillClassFields(*block, 3 + seed);
    return block;
}

// All values but the position and text are fixed. The rectangle is not measured from the text; its
// four sides differ so that a swapped pair would show.
static CComment MakeComment(int x, const char* text)
{
    CComment comment;
    comment.m_nX = x;
    comment.m_nY = 2 * x;
    comment.m_strText = text;
    comment.m_rcText.SetRect(1, 2, 3, 4);
    comment.m_nReserved1 = 5;
    comment.m_nReserved2 = 6;
    comment.m_nPage = 2;
    comment.m_fZoom = 0.8f;
    return comment;
}

// The label follows the direction: "0" for an output, "1" for an input. Link fields are left to
// the caller.
static CPin MakePin(int number, int direction, const char* owner, int x, int y)
{
    CPin pin;
    pin.m_nNumber = number;
    pin.m_nDirection = direction;
    pin.m_strOwner = owner;
    pin.m_strLabel = direction ? "0" : "1";
    pin.m_nX = x;
    pin.m_nY = y;
    return pin;
}

// The wire has no route points until the caller adds some.
static CWire MakeWire(int sourcePin, int targetPin)
{
    CWire wire;
    wire.m_strSource = "I01";
    wire.m_strTarget = "Q01";
    wire.m_nSourcePin = sourcePin;
    wire.m_nTargetPin = targetPin;
    return wire;
}

// Meant for a fresh view: blocks are appended, but the comment, pin, wire and record lists are
// replaced. Each m_nCount is set by hand because assigning the vector does not update it.
void FillProgram(CTamblePCView& view)
{
    AddEveryBlockType(view);
    // As an archive text, 300 characters need the long length form, 0xFF and two bytes, while
    // "Pump" fits the one-byte form.
    view.m_Comments.m_comments = {MakeComment(10, "Pump"), MakeComment(20, std::string(300, 'c').c_str())};
    view.m_Comments.m_nCount = 2;

    CPin source = MakePin(1, 1, "I01", 100, 100);
    // Matches the two wires below, which both start at pin 1.
    source.m_nLinkCount = 2;
    CPin target = MakePin(2, 0, "Q01", 300, 200);
    target.m_bConnected = 1;
    target.m_strSource = "I01";
    target.m_nSourcePin = 1;
    view.m_Pins.m_pins = {source, target, MakePin(3, 0, "Q02", 300, 260)};
    view.m_Pins.m_nCount = 3;

    CWire routed = MakeWire(1, 2);
    // Six points from (100, 100), the source pin's position, to (150, 200).
    for (int i = 0; i < 6; ++i)
        routed.m_points.push_back(CPoint(100 + 10 * i, 100 + 20 * i));
    view.m_Wires.m_wires = {routed, MakeWire(1, 3)};
    view.m_Wires.m_nCount = 2;

    CTreeTableRecord record;
    Fill(1, {&record.m_nValue1, &record.m_nValue2, &record.m_nValue3, &record.m_nValue4,
             &record.m_nValue5, &record.m_nValue6, &record.m_nValue7, &record.m_nValue8});
    record.m_strText1 = "one";
    record.m_strText2 = "two";
    record.m_strText3 = "three";
    // The second record stays as constructed, so the list holds a filled and an untouched one.
    view.m_TableRecords = {record, CTreeTableRecord()};

    // A title row in the file is 1000 bytes, as AppendNewTitleAndTableRows lays it out, so the
    // first title fills its row with no padding left.
    view.m_strTitle[0] = CString('t', 1000);
    view.m_strTitle[1] = CString('u', 300);
    view.m_strTitle[5] = "Plant";
    view.m_nProgramPassword = 0x1234;
    view.m_nPagesDown = 3;
    view.m_nPagesAcross = 2;
    for (int i = 0; i < 9; ++i)
        view.m_nPanelSetup[i] = 20 + i;
    // Gains start at 11 because a new view has 10, so no channel keeps its default gain. Channel 1
    // gets gain 12, offset -1 and sign 1; the offsets also exercise negative numbers.
    for (int i = 0; i < CTamblePCView::kAnalogChannels; ++i) {
        view.m_nAnalogGain[i] = 11 + i;
        view.m_nAnalogOffset[i] = -i;
        view.m_nAnalogSign[i] = i % 2;
    }
    // The cast wraps at 256: index 36 gives 252 and index 37 gives 3. As 7 is odd, each run of 256
    // entries holds every byte value once.
    for (int i = 0; i < 1280; ++i)
        view.m_CharPoints[i] = BYTE(i * 7);
    for (int i = 0; i < 40; ++i)
        view.m_nDeviceData[i] = 100 + i;
    view.m_nPanelLanguage = 4;
    view.m_nPanelLanguageExtra = 2;
    view.m_SysSettings.m_nValues[0] = 9;
    view.m_SysSettings.m_nValues[1] = 8;
    view.m_SysSettings.m_nValues[5] = 7;
    // Not 0, which stands for no summer time in the file.
    view.m_SysSettings.m_nSummerTimeMode = 2;
}

// The count is read back from the vector, so it is right even when the view already holds blocks.
void AddEveryBlockType(CTamblePCView& view)
{
    for (int i = 0; i < kEveryBlockTypeCount; ++i) {
        view.m_Items.m_items.push_back(MakeFilledBlock(kEveryBlockType[i], i));
        view.m_Items.m_nCount = int(view.m_Items.m_items.size());
    }
}
