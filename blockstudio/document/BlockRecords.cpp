// Block records: the common part, the part of each block class in its
// current and older forms, and the operand marking of the loaded blocks.
#include "document/BlockRecords.h"

#include "blocks/BlockTypes.h"
#include "document/CProgramFileVersion.h"
#include "document/CProgramImage.h"
#include "models/CResourceTable.h"
#include "blocks/HexText.h"
#include "document/ProgramRecordIO.h"

#include "blocks/CAQ.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/CAnd.h"
#include "blocks/CAndEdge.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/CDdif.h"
#include "blocks/CDif.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CHighInput.h"
#include "blocks/CInput.h"
#include "blocks/function/CLink.h"
#include "blocks/CLowInput.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/CMarker.h"
#include "blocks/CNAnd.h"
#include "blocks/CNAndEdge.h"
#include "blocks/CNMarker.h"
#include "blocks/CNOR.h"
#include "blocks/CNOT.h"
#include "blocks/COR.h"
#include "blocks/COutput.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/CPulse.h"
#include "blocks/CRSTrigger.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/CSplitBlock.h"
#include "blocks/function/CTimer.h"
#include "blocks/CV.h"
#include "blocks/CX.h"
#include "blocks/CXOR.h"
#include "blocks/CYOut.h"
#include "blocks/CZ.h"

#include <cmath>
#include <memory>

namespace {

// The smallest common part: four values, a point and two empty texts.
const int kMinBlockRecordBytes = 4 * 4 + 8 + 2;

// Gives every class a function of the same signature, so that the table below can hold the
// creation of a block as a plain pointer.
template <class Block> CItemBase* Make() { return new Block; }

struct RecordClass {
    int type;
    CItemBase* (*make)();
};

// The class of each type code a record may hold.
const RecordClass kRecordClasses[] = {
    {BlockType::Input, Make<CInput>},
    {BlockType::AnalogInput, Make<CAinput>},
    {BlockType::HighSpeedInput, Make<CHSInput>},
    {BlockType::Output, Make<COutput>},
    {BlockType::XInput, Make<CX>},
    {BlockType::YOutput, Make<CYOut>},
    {BlockType::Marker, Make<CMarker>},
    {BlockType::NMarker, Make<CNMarker>},
    {BlockType::Hmi, Make<CHMI>},
    {BlockType::Pwm, Make<CPWM>},
    {BlockType::Shift, Make<CShift>},
    {BlockType::DataLink, Make<CLink>},
    {BlockType::High, Make<CHighInput>},
    {BlockType::Low, Make<CLowInput>},
    {BlockType::Pulse, Make<CPulse>},
    {BlockType::RSTrigger, Make<CRSTrigger>},
    {BlockType::RisingEdge, Make<CDif>},
    {BlockType::FallingEdge, Make<CDdif>},
    {BlockType::Timer, Make<CTimer>},
    {BlockType::Counter, Make<CCounter>},
    {BlockType::Rtc, Make<CRTC>},
    {BlockType::AnalogCompare, Make<CAnalogCompare>},
    {BlockType::And, Make<CAnd>},
    {BlockType::AndEdge, Make<CAndEdge>},
    {BlockType::Nand, Make<CNAnd>},
    {BlockType::NandEdge, Make<CNAndEdge>},
    {BlockType::Or, Make<COR>},
    {BlockType::Nor, Make<CNOR>},
    {BlockType::Xor, Make<CXOR>},
    {BlockType::Not, Make<CNOT>},
    {BlockType::ZInput, Make<CZ>},
    {BlockType::VInput, Make<CV>},
    {BlockType::SplitPoint, Make<CSplitBlock>},
    {BlockType::AtInput, Make<CAT>},
    {BlockType::AqOutput, Make<CAQ>},
    {BlockType::DataRegister, Make<CDR>},
    {BlockType::AddSubtract, Make<CAS>},
    {BlockType::MulDiv, Make<CMD>},
    {BlockType::Pid, Make<CPID>},
    {BlockType::Multiplexer, Make<CMX>},
    {BlockType::Ramp, Make<CAR>},
    {BlockType::Modbus, Make<CMU>},
    {BlockType::TruthTable, Make<CBL>},
};

// A new block of the type code's class with its class defaults; nullptr
// for a code without a class.
CItemBase* MakeBlockOfType(int type)
{
    // The caller owns the block returned.
    for (const RecordClass& entry : kRecordClasses) {
        if (entry.type == type)
            return entry.make();
    }
    return nullptr;
}

// Like the exchange functions below, this serves both loading and storing: the same calls fill the
// fields or write them, depending on the mode of io. The order of the calls is therefore the
// layout of the record, and moving, adding or dropping one makes older files come out wrong from
// that field on. No count is written for an array, so the count passed here is part of the layout
// too.
void Ints(CProgramRecordIO& io, int* values, int count)
{
    for (int i = 0; i < count; ++i)
        io.Int(values[i]);
}

// ---- the part of each block class

void ExchangeHMI(CProgramRecordIO& io, CHMI& hmi, const BlockRecordForms& forms)
{
    io.Int(hmi.m_nShowFlag);
    // The older form holds only 48 cells, three lines of 16. On loading it, the cells beyond keep
    // what the new block was made with.
    const int cells = forms.bHmiAllLines ? CHMI::kCells : 48;
    for (int k = 0; k < cells; ++k) {
        // Character and glyph alternate cell by cell; they are not two separate arrays in the
        // file.
        io.Byte(hmi.m_chText[k]);
        io.Int(hmi.m_nGlyph[k]);
    }
}

void ExchangePWM(CProgramRecordIO& io, CPWM& pwm, const BlockRecordForms& forms)
{
    // The older form begins directly with the widths. A block loaded from it keeps its class
    // defaults for the kind, the options and the sources.
    if (forms.bPwmWithKind) {
        io.Int(pwm.m_nKind);
        io.Int(pwm.m_nOption);
        io.Int(pwm.m_nOption2);
        Ints(io, pwm.m_nWidthSource, CPWM::kStages);
        Ints(io, pwm.m_nPeriodSource, CPWM::kStages);
    }
    Ints(io, pwm.m_nWidth, CPWM::kStages);
    Ints(io, pwm.m_nPeriod, CPWM::kStages);
}

void ExchangeShift(CProgramRecordIO& io, CShift& shift)
{
    io.Int(shift.m_nFamily);
    io.Int(shift.m_nBits);
    io.Int(shift.m_nFirst);
}

void ExchangeLink(CProgramRecordIO& io, CLink& link)
{
    io.Int(link.m_nMode);
    io.Int(link.m_nFamily);
    io.Int(link.m_nFirst);
    io.Int(link.m_nStation);
    io.Int(link.m_nCount);
    io.Int(link.m_nLinkBit);
}

// The second number is exchanged in every mode, although MarkStoredNumber looks at it only in mode
// 6.
void ExchangeTimer(CProgramRecordIO& io, CTimer& timer)
{
    io.Int(timer.m_nMode);
    io.Int(timer.m_nTimeBase1);
    io.Int(timer.m_nTimeBase2);
    io.Float(timer.m_fPreset1);
    io.Float(timer.m_fPreset2);
    io.Int(timer.m_nNumber);
    io.Int(timer.m_nNumber2);
}

void ExchangeCounter(CProgramRecordIO& io, CCounter& counter)
{
    io.Int(counter.m_nMode);
    io.Int(counter.m_nPreset);
    io.Int(counter.m_nUpper);
    io.Int(counter.m_nLower);
    io.Float(counter.m_fFixedTime);
    io.Int(counter.m_nNumber);
}

// The order is irregular and must stay so: the on weekday comes before the off weekday, but the
// rest of the off time comes before the on time, and minutes come before hours. The years are
// texts, so the length of this part varies.
void ExchangeRTC(CProgramRecordIO& io, CRTC& rtc)
{
    io.Int(rtc.m_nMode);
    io.Int(rtc.m_nOnWeekday);
    io.Int(rtc.m_nOffWeekday);
    io.Int(rtc.m_nOffMinute);
    io.Int(rtc.m_nOffHour);
    io.Int(rtc.m_nOnMinute);
    io.Int(rtc.m_nOnHour);
    io.Int(rtc.m_nOffDay);
    io.Int(rtc.m_nOffMonth);
    io.Text(rtc.m_strOffYear);
    io.Int(rtc.m_nOnDay);
    io.Int(rtc.m_nOnMonth);
    io.Text(rtc.m_strOnYear);
    io.Int(rtc.m_nNumber);
}

void ExchangeCompare(CProgramRecordIO& io, CAnalogCompare& compare, const BlockRecordForms& forms)
{
    io.Int(compare.m_nMode);
    io.Float(compare.m_fReference);
    io.Int(compare.m_nFlag);
    io.Int(compare.m_nNumber);
    // The two values close the record, so in the older form the next record starts right after the
    // number.
    if (forms.bCompareWithValues) {
        io.Float(compare.m_fAxValue);
        io.Float(compare.m_fAyValue);
    }
}

void ExchangeDR(CProgramRecordIO& io, CDR& dr)
{
    io.Int(dr.m_nValue);
    io.Int(dr.m_nCurrent);
    io.Int(dr.m_nNumber);
    io.Int(dr.m_nPreset);
}

// The result comes last here but first in ExchangeMD, so the two functions cannot share one
// sequence.
void ExchangeAS(CProgramRecordIO& io, CAS& as)
{
    io.Int(as.m_nNumber);
    io.Int(as.m_nV1);
    io.Int(as.m_nV2);
    io.Int(as.m_nV3);
    io.Int(as.m_nResult);
}

void ExchangeMD(CProgramRecordIO& io, CMD& md)
{
    io.Int(md.m_nResult);
    io.Int(md.m_nNumber);
    io.Int(md.m_nV1);
    io.Int(md.m_nV2);
    io.Int(md.m_nV3);
}

void ExchangePID(CProgramRecordIO& io, CPID& pid)
{
    io.Int(pid.m_nSetValue);
    io.Int(pid.m_nSampleTime);
    io.Int(pid.m_nGain);
    io.Int(pid.m_nOption);
    io.Int(pid.m_nNumber);
    io.Int(pid.m_nIntegralTime);
    io.Int(pid.m_nDerivativeTime);
    io.Int(pid.m_nOutput);
    io.Int(pid.m_nProcessValue);
}

void ExchangeMX(CProgramRecordIO& io, CMX& mx)
{
    // Exchanged to hold its place: without it the seven integers that follow would each be read
    // one position too early.
    io.Int(mx.m_nSpare);
    io.Int(mx.m_nCurrent);
    io.Int(mx.m_nNumber);
    io.Int(mx.m_nMode);
    io.Int(mx.m_nPreset1);
    io.Int(mx.m_nPreset2);
    io.Int(mx.m_nPreset3);
    io.Int(mx.m_nPreset4);
}

void ExchangeAR(CProgramRecordIO& io, CAR& ar, const BlockRecordForms& forms)
{
    // The mode stands in front of the gain, so a wrong form flag would shift the whole rest of the
    // part, the gain included.
    if (forms.bRampWithMode)
        io.Int(ar.m_nMode);
    io.Float(ar.m_fGain);
    // The ramp divides by its gain and turns the quotient into an integer
    // level: a file whose gain is no number is damaged.
    if (!io.IsStoring() && !std::isfinite(ar.m_fGain))
        io.ThrowDamaged();
    io.Int(ar.m_nNumber);
    io.Int(ar.m_nOutput);
    io.Int(ar.m_nLevel1);
    io.Int(ar.m_nLevel2);
    io.Int(ar.m_nLevel3);
    io.Int(ar.m_nOffset);
    io.Int(ar.m_nOption);
    io.Int(ar.m_nRate);
    // The fourth level is stored apart from the other three, behind the offset, option and rate.
    io.Int(ar.m_nLevel4);
}

void ExchangeMU(CProgramRecordIO& io, CMU& mu)
{
    io.Int(mu.m_nNumber);
    io.Int(mu.m_nFunction);
    io.Int(mu.m_nSlaveId);
    io.Int(mu.m_nOperandReg);
    io.Int(mu.m_nOperandConst);
    io.Int(mu.m_nRegister);
}

// The fields of the block's own class, by its type code; types without a
// part exchange nothing.
void ExchangeClassFields(CProgramRecordIO& io, CItemBase& block, const BlockRecordForms& forms)
{
    // The casts are unchecked. They hold because a loaded block's class was chosen from this same
    // type code, so m_nType must be set before the call and must match the object's real class. A
    // new type with fields of its own needs a case here as well as an entry in kRecordClasses;
    // without the case its fields are silently neither stored nor loaded.
    switch (block.m_nType) {
    case BlockType::AnalogInput: io.Float(static_cast<CAinput&>(block).m_fValue); break;
    case BlockType::HighSpeedInput: io.Int(static_cast<CHSInput&>(block).m_nFrequency); break;
    case BlockType::Hmi: ExchangeHMI(io, static_cast<CHMI&>(block), forms); break;
    case BlockType::Pwm: ExchangePWM(io, static_cast<CPWM&>(block), forms); break;
    case BlockType::Shift: ExchangeShift(io, static_cast<CShift&>(block)); break;
    case BlockType::DataLink: ExchangeLink(io, static_cast<CLink&>(block)); break;
    case BlockType::Timer: ExchangeTimer(io, static_cast<CTimer&>(block)); break;
    case BlockType::Counter: ExchangeCounter(io, static_cast<CCounter&>(block)); break;
    case BlockType::Rtc: ExchangeRTC(io, static_cast<CRTC&>(block)); break;
    case BlockType::AnalogCompare:
        ExchangeCompare(io, static_cast<CAnalogCompare&>(block), forms);
        break;
    case BlockType::VInput: io.Float(static_cast<CV&>(block).m_fValue); break;
    case BlockType::SplitPoint: io.Int(static_cast<CSplitBlock&>(block).m_nKind); break;
    case BlockType::AtInput: io.Int(static_cast<CAT&>(block).m_nCurrent); break;
    case BlockType::AqOutput: io.Int(static_cast<CAQ&>(block).m_nOutput); break;
    case BlockType::DataRegister: ExchangeDR(io, static_cast<CDR&>(block)); break;
    case BlockType::AddSubtract: ExchangeAS(io, static_cast<CAS&>(block)); break;
    case BlockType::MulDiv: ExchangeMD(io, static_cast<CMD&>(block)); break;
    case BlockType::Pid: ExchangePID(io, static_cast<CPID&>(block)); break;
    case BlockType::Multiplexer: ExchangeMX(io, static_cast<CMX&>(block)); break;
    case BlockType::Ramp: ExchangeAR(io, static_cast<CAR&>(block), forms); break;
    case BlockType::Modbus: ExchangeMU(io, static_cast<CMU&>(block)); break;
    case BlockType::TruthTable: io.Int(static_cast<CBL&>(block).m_nTable); break;
    default: break;
    }
}

// ---- the common part

struct CommonFields {
    // The common part goes through this copy because on loading the type has to be read before
    // there is a block of the right class to put the fields in.
    int page = 0;
    int type = 0;
    int pinCount = 0;
    float scale = 0;
    int x = 0;
    int y = 0;
    CString name;
    CString label;
    // Filled only when a file with the extra text is read; otherwise it stays empty.
    CString extra;
};

// With both texts empty this comes to 4 x 4 + 8 + 2 = 26 bytes, the figure in
// kMinBlockRecordBytes. A change to the fixed fields here has to be carried over to that constant.
void ExchangeCommon(CProgramRecordIO& io, CommonFields& common, BOOL withExtraText)
{
    io.Int(common.page);
    io.Int(common.type);
    io.Int(common.pinCount);
    io.Float(common.scale);
    io.Int(common.x);
    io.Int(common.y);
    io.Text(common.name);
    io.Text(common.label);
    if (withExtraText)
        io.Text(common.extra);
}

// The extra text is left out, since StoreBlockSection writes records without it.
CommonFields CommonOf(const CItemBase& block)
{
    CommonFields common;
    common.page = block.m_nPage;
    common.type = block.m_nType;
    common.pinCount = block.m_nPinCount;
    common.scale = block.m_fScale;
    common.x = block.m_nX;
    common.y = block.m_nY;
    common.name = block.m_strName;
    common.label = block.m_strLabel;
    return common;
}

void SetCommon(CItemBase& block, const CommonFields& common)
{
    block.m_nPage = common.page;
    block.m_nType = common.type;
    block.m_fScale = common.scale;
    block.m_nPinCount = common.pinCount;
    block.m_nX = common.x;
    block.m_nY = common.y;
    block.m_strName = common.name;
    block.m_strLabel = common.label;
    block.m_strExtra = common.extra;
}

// ---- what loading adds

// A shown flag beyond "No display" is "Display"; a line that starts a
// clock field keeps a blank in its sixth cell.
void RepairLoadedHMI(CHMI& hmi)
{
    if (hmi.m_nShowFlag > 1)
        hmi.m_nShowFlag = 0;
    const int kLineCells = 16;
    const int kClockGapCell = 5;
    // Runs over all lines, including those an older record did not fill. For the third line the
    // first cell is 32 and the blank goes into cell 37.
    for (int line = 0; line < CHMI::kCells / kLineCells; ++line) {
        const int first = line * kLineCells;
        // The cast matters where char is signed: 0xF2 would then compare as -14 and never match.
        if (BYTE(hmi.m_chText[first]) == 0xF2 && hmi.m_chText[first + 1] == 'T') {
            hmi.m_chText[first + kClockGapCell] = ' ';
            hmi.m_nGlyph[first + kClockGapCell] = CHMI::kBlankGlyph;
        }
    }
}

// Operand n of a value table, from the last two characters of the block's
// name; names that give no entry of the table store nothing.
template <class Value> void StoreByOperandNumber(Value* table, const CString& name, Value value)
{
    // The two characters are read as hexadecimal: a name ending in 0A is operand 10 and goes to
    // entry 9.
    const int n = ParseHex(name.Right(2));
    if (n >= 1 && n <= CProgramDiagram::kAnalogChannels)
        table[n - 1] = value;
}

// Copies the value a loaded input block carries into the image's table for its kind. When two
// blocks have the same operand number, the record read later wins.
void StoreValueTables(CProgramImage& image, const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::AnalogInput:
        StoreByOperandNumber(image.m_fAnalogIn, block.m_strName,
                             static_cast<const CAinput&>(block).m_fValue);
        break;
    case BlockType::VInput:
        StoreByOperandNumber(image.m_fVValue, block.m_strName,
                             static_cast<const CV&>(block).m_fValue);
        break;
    case BlockType::HighSpeedInput: {
        // Only the last character counts here, as a decimal digit: 1 and 2 go to entries 0 and 1,
        // while an empty name or another character stores nothing.
        const CString last = block.m_strName.Right(1);
        const int d = last.IsEmpty() ? 0 : last[0] - '0';
        if (d >= 1 && d <= 2)
            image.m_nHsInputSetting[d - 1] = static_cast<const CHSInput&>(block).m_nFrequency;
        break;
    }
    default:
        break;
    }
}

CItemBase* ReadBlockRecord(CProgramRecordIO& io, CProgramImage& image,
                           const BlockRecordForms& forms, BOOL withExtraText,
                           OwnClassPartReader readOwnPart)
{
    // Reads one record in the order of the file: the common part, which tells the class, then the
    // part of that class. Only then are the common fields copied into the block and its value
    // entered in the image's tables.
    CommonFields common;
    ExchangeCommon(io, common, withExtraText);
    // Held by a unique_ptr so that the block is freed when a later read throws; release at the end
    // hands it to the caller.
    std::unique_ptr<CItemBase> block(MakeBlockOfType(common.type));
    // A type code without a class leaves no way to tell how long the record is, so reading cannot
    // go on to the next one. The lines below use block unchecked and rely on ThrowDamaged not
    // returning.
    if (!block)
        io.ThrowDamaged();
    // Set ahead of the other common fields because ExchangeClassFields selects the part by it.
    block->m_nType = common.type;
    // A reader that returns true has read the class part itself, and the HMI repair is then
    // skipped too. One that returns false must have read nothing, because the regular form is then
    // read from the current position.
    if (!readOwnPart || !readOwnPart(io, *block)) {
        ExchangeClassFields(io, *block, forms);
        if (common.type == BlockType::Hmi)
            RepairLoadedHMI(static_cast<CHMI&>(*block));
    }
    // Comes after the class part, so the record's common values win over anything set until then,
    // and before StoreValueTables, which takes the operand number from the name.
    SetCommon(*block, common);
    StoreValueTables(image, *block);
    return block.release();
}

// ---- operand marking

void MarkNumber(COperandFamily& family, int number, int taken = 1)
{
    // The number of operands taken is given apart from the mark, so that a caller marking two
    // numbers can count them in one call and pass 0 in the other.
    family.SetUsed(number, TRUE);
    family.m_nFree -= taken;
}

template <class Block> int NumberOf(const CItemBase& block)
{
    // The cast is unchecked, so each row of kNumberedKinds must pair a type code with the class
    // that kRecordClasses creates for it.
    return static_cast<const Block&>(block).m_nNumber;
}

struct NumberedKind {
    int type;
    int family;
    int (*number)(const CItemBase& block);
};

// Function blocks whose record stores the number they take.
const NumberedKind kNumberedKinds[] = {
    {BlockType::Timer, CResourceTable::FAMILY_TIMER, NumberOf<CTimer>},
    {BlockType::Counter, CResourceTable::FAMILY_COUNTER, NumberOf<CCounter>},
    {BlockType::Rtc, CResourceTable::FAMILY_RTC, NumberOf<CRTC>},
    {BlockType::AnalogCompare, CResourceTable::FAMILY_COMPARE, NumberOf<CAnalogCompare>},
    {BlockType::DataRegister, CResourceTable::FAMILY_DR, NumberOf<CDR>},
    {BlockType::AddSubtract, CResourceTable::FAMILY_AS, NumberOf<CAS>},
    {BlockType::MulDiv, CResourceTable::FAMILY_MD, NumberOf<CMD>},
    {BlockType::Pid, CResourceTable::FAMILY_PID, NumberOf<CPID>},
    {BlockType::Multiplexer, CResourceTable::FAMILY_MX, NumberOf<CMX>},
    {BlockType::Ramp, CResourceTable::FAMILY_AR, NumberOf<CAR>},
};

// A timer in mode 6 takes a second number, and both count as taken.
void MarkStoredNumber(CResourceTable& table, const CItemBase& block)
{
    const int kTwoTimerMode = 6;
    for (const NumberedKind& kind : kNumberedKinds) {
        if (kind.type != block.m_nType)
            continue;
        COperandFamily& family = table.GetFamily(kind.family);
        const bool isTimer = block.m_nType == BlockType::Timer;
        const CTimer* timer = isTimer ? static_cast<const CTimer*>(&block) : nullptr;
        // With numbers 3 and 4, both are marked used; the first call lowers the free count by 0
        // and the second by 2, so 10 free become 8.
        if (timer && timer->m_nMode == kTwoTimerMode) {
            MarkNumber(family, timer->m_nNumber2, 0);
            MarkNumber(family, timer->m_nNumber, 2);
        } else {
            MarkNumber(family, kind.number(block));
        }
        // A type has one row in the table, so the search ends at the first match; blocks of types
        // without a row leave the table unchanged.
        return;
    }
}

// Operand blocks take the number their name stands for: its position in
// the family's names list, which also covers the names a model gives out
// of order (I09 and I0A for the last inputs of some models).
void MarkNamedOperand(CResourceTable& table, const CItemBase& block)
{
    const int familyIndex = CResourceTable::FamilyOfOperandType(block.m_nType);
    // A negative index means the type belongs to no operand family, and there is nothing to mark.
    if (familyIndex < 0)
        return;
    COperandFamily& family = table.GetFamily(familyIndex);
    // Positions in the names list count from 0 and operand numbers from 1: a name at position 9
    // takes number 10.
    MarkNumber(family, family.FindName(block.m_strName) + 1);
}

}  // namespace

// Each form came in with a different file version, so the flags are decided one by one. A file of
// version 3.3 has all HMI lines, the PWM kind and the compare values, but no ramp mode. The ramp
// is tested with IsSingleAbove and the others with IsAbove; the two are separate comparisons and
// should not be exchanged for each other unchecked.
BlockRecordForms BlockRecordForms::ForVersion(const CProgramFileVersion& version)
{
    BlockRecordForms forms;
    forms.bHmiAllLines = version.IsAbove(3.2f);
    forms.bPwmWithKind = version.IsAbove(3.1f);
    forms.bCompareWithValues = version.IsAbove(3.0f);
    forms.bRampWithMode = version.IsSingleAbove(3.5f);
    return forms;
}

void StoreBlockSection(CProgramRecordIO& io, const CItemList& items)
{
    // Default constructed forms stand for the newest layout, so storing uses that one whatever
    // version the program was loaded from. A new form flag therefore needs its newest value as the
    // default.
    const BlockRecordForms newest;
    int count = int(items.m_items.size());
    io.Int(count);
    for (CItemBase* block : items.m_items) {
        // The exchange takes its fields by reference in both directions, so it is given a copy of
        // the block's common part.
        CommonFields common = CommonOf(*block);
        ExchangeCommon(io, common, FALSE);
        ExchangeClassFields(io, *block, newest);
    }
}

void ReadBlockSection(CProgramRecordIO& io, CProgramImage& image, const BlockRecordForms& forms,
                      BOOL withExtraText, OwnClassPartReader readOwnPart)
{
    const int count = io.ReadCount(kMinBlockRecordBytes);
    for (int i = 0; i < count; ++i) {
        // Blocks keep the order of the file. If a later record is damaged, those appended before
        // it are still in the image when the exception leaves this function.
        image.m_Items.Append(ReadBlockRecord(io, image, forms, withExtraText, readOwnPart));
    }
}

// Marks the operands the blocks occupy, first by stored number and then by name. Each mark lowers
// a family's free count from its present value, so this has to run once on a table that does not
// count these blocks yet; a second run would subtract them again.
void MarkBlockOperands(CResourceTable& table, const CItemList& items)
{
    for (const CItemBase* block : items.m_items)
        MarkStoredNumber(table, *block);
    for (const CItemBase* block : items.m_items)
        MarkNamedOperand(table, *block);
}
