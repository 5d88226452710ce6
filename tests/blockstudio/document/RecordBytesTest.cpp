// The record layouts of the program file, pinned byte for byte: every field
// gets a value no other field has, and the bytes are written out here from
// the documented field order. Swapping any two fields of a record changes
// the bytes, which a save-reload-save round trip would not notice.
#include "blockstudio/support/DiagramBlocks.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CSplitBlock.h"
#include "blocks/CV.h"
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
#include "ProgramFileBytes.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One stored field: how it is encoded and how a block gets the k-th
// distinct value.
struct Field {
    // Selects the encoding AppendValue uses on the expected side, so it has to agree with the type
    // of the member that set writes. kByte is one bare byte with no length in front, unlike kText.
    enum Kind { kInt, kFloat, kText, kByte } kind;
    // Writes the k-th value into the block. AppendValue derives its bytes from the same k, which
    // is the field's position in the layout's list.
    std::function<void(CItemBase&, int)> set;
};

// Strictly rising in k, so two int fields of one record never get the same number: k = 0 gives
// 1000, k = 3 gives 1021.
int IntValue(int k) { return 1000 + 7 * k; }
// Halves such as 0.5, 1.5 and 2.5 are exact in a float, so no rounding can disturb the byte
// comparison.
float FloatValue(int k) { return 0.5f + float(k); }
CString TextValue(int k)
{
    CString text;
    text.Format("t%d", k);
    return text;
}
// Stays within the letters A to Z by wrapping: k = 25 gives Z and k = 26 gives A again.
char ByteValue(int k) { return char('A' + k % 26); }

// Block is deduced from the class that declares the member, so a member of CItemBase works here
// too. The cast is unchecked: the setter may only be run on a block that really is a Block, which
// is why a layout's type and its member pointers must belong together.
template <class Block> Field Int(int Block::*member)
{
    return {Field::kInt, [member](CItemBase& b, int k) { static_cast<Block&>(b).*member = IntValue(k); }};
}
template <class Block> Field Float(float Block::*member)
{
    return {Field::kFloat, [member](CItemBase& b, int k) { static_cast<Block&>(b).*member = FloatValue(k); }};
}
template <class Block> Field Text(CString Block::*member)
{
    return {Field::kText, [member](CItemBase& b, int k) { static_cast<Block&>(b).*member = TextValue(k); }};
}
// Makes one field per array element, in index order, with N deduced from the array. The index is
// captured by value because the setters run long after the loop has ended.
template <class Block, size_t N> std::vector<Field> Ints(int (Block::*member)[N])
{
    std::vector<Field> fields;
    for (size_t i = 0; i < N; ++i) {
        fields.push_back({Field::kInt, [member, i](CItemBase& b, int k) {
                              (static_cast<Block&>(b).*member)[i] = IntValue(k);
                          }});
    }
    return fields;
}

// Keeps the order of the parts, and that order decides each field's k. In the Pwm layout the three
// single ints take k = 0 to 2, so the first element of m_nWidthSource gets k = 3 and the value
// 1021.
std::vector<Field> Join(std::initializer_list<std::vector<Field>> parts)
{
    std::vector<Field> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The HMI screen: its show flag, then per cell its character and glyph.
std::vector<Field> HmiFields()
{
    std::vector<Field> fields{Int(&CHMI::m_nShowFlag)};
    // Characters and glyphs alternate, so cell c has its character at k = 2c + 1 and its glyph at
    // k = 2c + 2. Cell 0 therefore holds 'B' and 1014.
    for (int cell = 0; cell < CHMI::kCells; ++cell) {
        fields.push_back({Field::kByte, [cell](CItemBase& b, int k) {
                              static_cast<CHMI&>(b).m_chText[cell] = ByteValue(k);
                          }});
        fields.push_back({Field::kInt, [cell](CItemBase& b, int k) {
                              static_cast<CHMI&>(b).m_nGlyph[cell] = IntValue(k);
                          }});
    }
    return fields;
}

// The fields that follow the common part of a block's record, listed in file order. The type also
// picks the block that the setters are run on.
struct RecordLayout {
    int type;
    std::vector<Field> fields;
};

std::vector<RecordLayout> RecordLayouts()
{
    using namespace BlockType;
    // The order within each row is the expectation itself, so a change to what a block class
    // stores has to be made here too. An empty list means that the record ends after the common
    // part. Kinds may mix in a row: in Rtc the two year texts stand at k = 9 and k = 12 and become
    // "t9" and "t12".
    return {
        {Input, {}},
        {AnalogInput, {Float(&CAinput::m_fValue)}},
        {HighSpeedInput, {Int(&CHSInput::m_nFrequency)}},
        {Hmi, HmiFields()},
        {Pwm, Join({{Int(&CPWM::m_nKind), Int(&CPWM::m_nOption), Int(&CPWM::m_nOption2)},
                    Ints(&CPWM::m_nWidthSource), Ints(&CPWM::m_nPeriodSource), Ints(&CPWM::m_nWidth),
                    Ints(&CPWM::m_nPeriod)})},
        {Shift, {Int(&CShift::m_nFamily), Int(&CShift::m_nBits), Int(&CShift::m_nFirst)}},
        {DataLink, {Int(&CLink::m_nMode), Int(&CLink::m_nFamily), Int(&CLink::m_nFirst), Int(&CLink::m_nStation),
                    Int(&CLink::m_nCount), Int(&CLink::m_nLinkBit)}},
        {Timer, {Int(&CTimer::m_nMode), Int(&CTimer::m_nTimeBase1), Int(&CTimer::m_nTimeBase2),
                 Float(&CTimer::m_fPreset1), Float(&CTimer::m_fPreset2), Int(&CTimer::m_nNumber),
                 Int(&CTimer::m_nNumber2)}},
        {Counter, {Int(&CCounter::m_nMode), Int(&CCounter::m_nPreset), Int(&CCounter::m_nUpper),
                   Int(&CCounter::m_nLower), Float(&CCounter::m_fFixedTime), Int(&CCounter::m_nNumber)}},
        {Rtc, {Int(&CRTC::m_nMode), Int(&CRTC::m_nOnWeekday), Int(&CRTC::m_nOffWeekday), Int(&CRTC::m_nOffMinute),
               Int(&CRTC::m_nOffHour), Int(&CRTC::m_nOnMinute), Int(&CRTC::m_nOnHour), Int(&CRTC::m_nOffDay),
               Int(&CRTC::m_nOffMonth), Text(&CRTC::m_strOffYear), Int(&CRTC::m_nOnDay), Int(&CRTC::m_nOnMonth),
               Text(&CRTC::m_strOnYear), Int(&CRTC::m_nNumber)}},
        {AnalogCompare, {Int(&CAnalogCompare::m_nMode), Float(&CAnalogCompare::m_fReference),
                         Int(&CAnalogCompare::m_nFlag), Int(&CAnalogCompare::m_nNumber),
                         Float(&CAnalogCompare::m_fAxValue), Float(&CAnalogCompare::m_fAyValue)}},
        {And, {}},
        {VInput, {Float(&CV::m_fValue)}},
        {SplitPoint, {Int(&CSplitBlock::m_nKind)}},
        {AtInput, {Int(&CAT::m_nCurrent)}},
        {AqOutput, {Int(&CAQ::m_nOutput)}},
        {DataRegister, {Int(&CItemBase::m_nValue), Int(&CDR::m_nCurrent), Int(&CDR::m_nNumber), Int(&CDR::m_nPreset)}},
        {AddSubtract, {Int(&CAS::m_nNumber), Int(&CAS::m_nV1), Int(&CAS::m_nV2), Int(&CAS::m_nV3),
                       Int(&CAS::m_nResult)}},
        {MulDiv, {Int(&CMD::m_nResult), Int(&CMD::m_nNumber), Int(&CMD::m_nV1), Int(&CMD::m_nV2), Int(&CMD::m_nV3)}},
        {Pid, {Int(&CPID::m_nSetValue), Int(&CPID::m_nSampleTime), Int(&CPID::m_nGain), Int(&CPID::m_nOption),
               Int(&CPID::m_nNumber), Int(&CPID::m_nIntegralTime), Int(&CPID::m_nDerivativeTime),
               Int(&CPID::m_nOutput), Int(&CPID::m_nProcessValue)}},
        {Multiplexer, {Int(&CMX::m_nSpare), Int(&CMX::m_nCurrent), Int(&CMX::m_nNumber), Int(&CMX::m_nMode),
                       Int(&CMX::m_nPreset1), Int(&CMX::m_nPreset2), Int(&CMX::m_nPreset3), Int(&CMX::m_nPreset4)}},
        {Ramp, {Int(&CAR::m_nMode), Float(&CAR::m_fGain), Int(&CAR::m_nNumber), Int(&CAR::m_nOutput),
                Int(&CAR::m_nLevel1), Int(&CAR::m_nLevel2), Int(&CAR::m_nLevel3), Int(&CAR::m_nOffset),
                Int(&CAR::m_nOption), Int(&CAR::m_nRate), Int(&CAR::m_nLevel4)}},
        {Modbus, {Int(&CMU::m_nNumber), Int(&CMU::m_nFunction), Int(&CMU::m_nSlaveId), Int(&CMU::m_nOperandReg),
                  Int(&CMU::m_nOperandConst), Int(&CMU::m_nRegister)}},
        {TruthTable, {Int(&CBL::m_nTable)}},
    };
}

// The expected side of Field::set: both go through the same value functions, so they agree only
// when called with the same k.
void AppendValue(FileBytes& bytes, Field::Kind kind, int k)
{
    switch (kind) {
    case Field::kInt: bytes.Int(IntValue(k)); break;
    case Field::kFloat: bytes.Float(FloatValue(k)); break;
    case Field::kText: bytes.Text(TextValue(k).c_str()); break;
    case Field::kByte: bytes.bytes.push_back(ByteValue(k)); break;
    }
}

// Isolates one record by saving an empty program and one with a single added entry, then cutting
// out the difference. This needs a program that differs from an empty one in one section only; a
// changed setting stored earlier in the file would stop the scan too soon.
class RecordBytesTest : public ProgramFileFixture {
protected:
    // The bytes a program's sections take beyond those of an empty program:
    // the records the test put in, as they stand in the file.
    std::string AddedRecordBytes(Program& program)
    {
        Program empty;
        const std::string before = Save(empty);
        const std::string after = Save(program);
        size_t start = 0;
        while (start < before.size() && before[start] == after[start])
            ++start;
        // The first byte that differs is the low byte of the section's
        // count, which went from 0 to 1; the record follows the count.
        start += 4;
        // The growth in size is the length of the record. The comment record below, for example,
        // has nine 4-byte values and the text "Pump" with its length byte, which makes 45 bytes.
        return after.substr(start, after.size() - before.size());
    }
};

TEST_F(RecordBytesTest, BlockRecordsStoreTheirFieldsInTheDocumentedOrder)
{
    for (const RecordLayout& layout : RecordLayouts()) {
        SCOPED_TRACE(layout.type);
        // A fresh program for each layout keeps the section's count going from 0 to 1, as
        // AddedRecordBytes expects.
        Program program;
        CItemBase* block = MakeFilledBlock(layout.type, 0);
        // The common part gets fixed values of its own, small enough to stay apart from the
        // class's ints, which start at 1000.
        block->m_nPage = 2;
        block->m_nPinCount = 3;
        block->m_fScale = 1.25f;
        block->m_nX = 40;
        block->m_nY = 50;
        block->m_strName = "N01";
        block->m_strLabel = "L";
        for (size_t k = 0; k < layout.fields.size(); ++k)
            layout.fields[k].set(*block, int(k));
        program.view->m_Items.m_items.push_back(block);
        // The count is a separate member that push_back does not touch, so it has to be set along
        // with the list.
        program.view->m_Items.m_nCount = 1;

        FileBytes expected;
        // The type comes second, between page and pin count. With these two texts the common part
        // takes 30 bytes, and the class's fields start right after it.
        expected.Int(2).Int(layout.type).Int(3).Float(1.25f).Int(40).Int(50).Text("N01").Text("L");
        for (size_t k = 0; k < layout.fields.size(); ++k)
            AppendValue(expected, layout.fields[k].kind, int(k));
        EXPECT_EQ(AddedRecordBytes(program), expected.bytes);
    }
}

TEST_F(RecordBytesTest, CommentWireAndPinRecordsStoreTheirFieldsInTheDocumentedOrder)
{
    // Comments, wires and pins each get their own program, so that each comparison sees a single
    // changed section.
    Program comments;
    CComment comment;
    comment.m_nX = 11;
    comment.m_nY = 12;
    comment.m_strText = "Pump";
    comment.m_rcText.SetRect(13, 14, 15, 16);
    comment.m_nReserved1 = 17;
    comment.m_nReserved2 = 18;
    comment.m_nPage = 19;
    comment.m_fZoom = 0.75f;
    comments.view->m_Comments.m_comments = {comment};
    comments.view->m_Comments.m_nCount = 1;
    FileBytes commentBytes;
    // The second reserved value is stored ahead of the first, hence 18 before 17. The rectangle
    // goes out as left, top, right, bottom.
    commentBytes.Int(11).Int(12).Text("Pump").Int(13).Int(14).Int(15).Int(16).Int(18).Int(17).Int(19).Float(0.75f);
    EXPECT_EQ(AddedRecordBytes(comments), commentBytes.bytes);

    Program wires;
    CWire wire;
    wire.m_strTarget = "Q01";
    wire.m_nTargetPin = 21;
    wire.m_strSource = "I01";
    wire.m_nSourcePin = 22;
    // Exactly four points, the number a wire record holds: a wire without a route would be stored
    // with a default one, and points after the fourth are dropped.
    for (int i = 0; i < 4; ++i)
        wire.m_points.push_back(CPoint(30 + i, 40 + i));
    wires.view->m_Wires.m_wires = {wire};
    wires.view->m_Wires.m_nCount = 1;
    FileBytes wireBytes;
    // The target end precedes the source end, and the points follow as x, y pairs: 30, 40, 31, 41
    // and so on.
    wireBytes.Text("Q01").Int(21).Text("I01").Int(22);
    for (int i = 0; i < 4; ++i)
        wireBytes.Int(30 + i).Int(40 + i);
    EXPECT_EQ(AddedRecordBytes(wires), wireBytes.bytes);

    Program pins;
    CPin pin;
    pin.m_nDirection = 1;
    pin.m_strOwner = "B001";
    pin.m_strLabel = "0";
    pin.m_strSource = "I02";
    pin.m_bConnected = 1;
    pin.m_nNumber = 31;
    pin.m_nX = 32;
    pin.m_nY = 33;
    pin.m_nLinkCount = 34;
    pin.m_nSourcePin = 35;
    pins.view->m_Pins.m_pins = {pin};
    pins.view->m_Pins.m_nCount = 1;
    FileBytes pinBytes;
    // Here the file order is the order of the assignments above: seven ints and three texts, 39
    // bytes in all.
    pinBytes.Int(1).Text("B001").Text("0").Text("I02").Int(1).Int(31).Int(32).Int(33).Int(34).Int(35);
    EXPECT_EQ(AddedRecordBytes(pins), pinBytes.bytes);
}

TEST_F(RecordBytesTest, TableRecordsStoreTheirFieldsInTheDocumentedOrder)
{
    Program program;
    CTreeTableRecord record;
    // Each value equals the number in its member's name, so the expected line below can be read
    // directly as the order of the members.
    record.m_nValue1 = 1;
    record.m_nValue2 = 2;
    record.m_nValue3 = 3;
    record.m_nValue4 = 4;
    record.m_nValue5 = 5;
    record.m_nValue6 = 6;
    record.m_nValue7 = 7;
    record.m_nValue8 = 8;
    record.m_strText1 = "one";
    record.m_strText2 = "two";
    record.m_strText3 = "three";
    // Unlike the other sections, the table has no separate count to set here.
    program.view->m_TableRecords = {record};

    FileBytes expected;
    // The file order differs from the numbering: value 3 comes first, then 7 and 8, and the third
    // text precedes the first two.
    expected.Int(3).Int(7).Int(8).Int(1).Int(4).Int(2).Int(5).Int(6).Text("three").Text("one").Text("two");
    EXPECT_EQ(AddedRecordBytes(program), expected.bytes);
}

} // namespace
