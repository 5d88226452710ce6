// Old program files (version 2.5 and below): read whole, brought to the
// current names and block layout, and written back in the current layout.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CDR.h"
#include "blocks/CHMI.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "blocks/CSplitBlock.h"
#include "blocks/function/CTimer.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Both are indices into m_nPanelSetup, not bit masks.
const int kSysFlag1 = 1;
const int kSysFlag5 = 6;

// An old file with one block of each class whose old record differs, a
// wire running back and two running forward, and offsets of the places
// the damage tests spoil.
struct OldFile {
    std::string bytes;
    // The offsets are taken while the file is written, so they follow any change to the records
    // before them. They hold for the bytes of this one file, since the version changes the length
    // of its head and records.
    size_t blockCount, firstBlockType, firstBlockName, wireCount, pinCount, diagramEnd;
};

// The file being written; the early variant ("Quav Ver:0.1") adds a third
// text to every block record and a value to every connection point.
struct OldFileWriter {
    FileBytes file;
    bool early;

    // Six four-byte values come before the name: the leading 1, the type, the 2, the scale-like
    // 1.0, x and y. Blocks relies on this order for its two offsets into the first record.
    void Common(int type, int x, const char* name, const char* label = "")
    {
        file.Int(1).Int(type).Int(2).Float(1.0f).Int(x).Int(60).Text(name).Text(label);
        if (early)
            file.Text("extra");
    }
    void Pin(int direction, const char* owner, const char* label, const char* source, int number,
             CPoint at, int sourcePin)
    {
        // The value after the source text is 1 when a source is named and 0 when it is empty, so
        // an input pin with a wire gets 1 and an output pin gets 0.
        file.Int(direction).Text(owner).Text(label).Text(source).Int(source[0] != '\0').Int(number);
        file.Int(at.x).Int(at.y).Int(direction).Int(sourcePin);
        if (early)
            file.Int(9);
    }
};

void OldHmiLines(FileBytes& file)
{
    const std::string first = "\xF2I05 Pump...";
    for (int k = 0; k < 48; ++k) {
        const char c = k < 12 ? first[size_t(k)] : '.';
        file.Byte(uint8_t(c)).Int(1000 + (unsigned char)c);
    }
}

// Writes the block section and records where its count and the first block's type and name lie.
// Values differ from record to record where possible, so that a field read from a neighbour's
// place shows up in the checks.
void Blocks(OldFile& old, OldFileWriter& writer, int hmiShowFlag)
{
    FileBytes& file = writer.file;
    old.blockCount = file.Size();
    // This must equal the number of Common calls below; otherwise the reader would take the wire
    // section for blocks or leave blocks unread.
    file.Int(19);
    // The type is the second value of the record, so its offset skips the leading 1; the name's
    // offset skips all six values. Both are computed before the first record is written.
    old.firstBlockType = file.Size() + 4;
    old.firstBlockName = file.Size() + 6 * 4;
    writer.Common(BlockType::Input, 60, "I01");
    writer.Common(BlockType::And, 200, "B03");
    writer.Common(BlockType::Output, 400, "Q01");
    writer.Common(BlockType::SplitPoint, 300, "B04", "B03/2");
    // The split point's kind follows its common part: 0 for B04 and 1 for B05.
    file.Int(0);
    writer.Common(BlockType::SplitPoint, 320, "B05", "B03");
    file.Int(1);
    writer.Common(BlockType::Ramp, 500, "B06");
    // The old ramp record holds neither number nor mode. Its fourth value, 14, is expected in
    // m_nLevel4, 15 in m_nRate, 2.5 in the gain and 16 in the offset.
    file.Int(11).Int(12).Int(13).Int(14).Int(15).Float(2.5f).Int(16);
    writer.Common(BlockType::DataRegister, 520, "B09");
    file.Int(77);
    writer.Common(BlockType::Hmi, 540, "H01");
    file.Int(hmiShowFlag);
    OldHmiLines(file);
    writer.Common(BlockType::Timer, 560, "B07");
    // The third value is the second time base and the sixth the number; both are 3 here. The last
    // 0 ends the record.
    file.Int(1).Int(2).Int(3).Float(1.5f).Float(2.5f).Int(3).Int(0);
    writer.Common(BlockType::AnalogCompare, 580, "B08");
    file.Int(2).Float(4.5f).Int(0).Int(2);
    writer.Common(BlockType::Pwm, 600, "P01");
    // The first eight values are the widths, 100 to 107, and the next eight the periods, 108 to
    // 115.
    for (int i = 0; i < 16; ++i)
        file.Int(100 + i);
    writer.Common(BlockType::Shift, 620, "S01");
    file.Int(2).Int(4);
    writer.Common(BlockType::AtInput, 640, "AT01");
    writer.Common(BlockType::AqOutput, 660, "AQ01");
    writer.Common(BlockType::AddSubtract, 680, "B10");
    file.Int(21).Int(22).Int(23);
    writer.Common(BlockType::MulDiv, 700, "B14");
    file.Int(31).Int(32).Int(33);
    writer.Common(BlockType::Pid, 720, "B11");
    file.Int(41).Int(42).Int(43).Int(44).Int(45).Int(46).Int(47);
    writer.Common(BlockType::Multiplexer, 740, "B13");
    file.Int(51).Int(52).Int(53).Int(54);
    writer.Common(BlockType::AnalogInput, 760, "Ai01");
    // This value is not checked in the block: loading is expected to put it into the view's
    // m_fAnalogIn[0].
    file.Float(2.5f);
}

// The target comes before the source, and an old wire stores two points where a loaded one has
// four.
void Wire(FileBytes& file, const char* target, int targetPin, const char* source, int sourcePin,
          CPoint p0, CPoint p1)
{
    file.Text(target).Int(targetPin).Text(source).Int(sourcePin);
    file.Int(p0.x).Int(p0.y).Int(p1.x).Int(p1.y);
}

// Builds a whole file of the version in the order the reader takes it: settings head, comment,
// blocks, wires, connection points and, from the versions that hold them, titles and analog rows.
OldFile MakeOldFile(const std::string& version, int hmiShowFlag = 1)
{
    OldFile old{};
    OldFileWriter writer{ProgramFileFixture::NewFileHead("Quav Ver:" + version), version == "0.1"};
    FileBytes& file = writer.file;
    file.Int(1).Int(10).Int(20).Text("Old pump").Int(0).Int(0).Int(50).Int(12);
    file.Int(0).Int(0).Int(1).Float(1.0f);
    Blocks(old, writer, hmiShowFlag);
    old.wireCount = file.Size();
    file.Int(3);
    Wire(file, "B03", 2, "I01", 1, CPoint(100, 60), CPoint(180, 60));
    Wire(file, "Q01", 4, "B03", 3, CPoint(280, 60), CPoint(380, 60));
    // This wire runs from x 520 back to 170, which gives it a different route from the two before
    // it. Its pin numbers, 6 and 7, name the connection points at (190, 80) and (730, 100).
    Wire(file, "B03", 6, "B14", 7, CPoint(520, 140), CPoint(170, 140));
    old.pinCount = file.Size();
    file.Int(6);
    // The number after the source is the pin's own, the last one that of the pin it is wired to:
    // pin 2 of B03 has source pin 1 on I01, as the first wire says.
    writer.Pin(1, "I01", "", "", 1, CPoint(90, 60), 0);
    writer.Pin(0, "B03", "1", "I01", 2, CPoint(190, 60), 1);
    writer.Pin(1, "B03", "", "", 3, CPoint(260, 60), 0);
    writer.Pin(0, "Q01", "1", "B03", 4, CPoint(390, 60), 3);
    writer.Pin(0, "B03", "2", "B14", 6, CPoint(190, 80), 7);
    writer.Pin(1, "B14", "", "", 7, CPoint(730, 100), 0);
    // Taken before the titles, so a cut a little past this offset still leaves a 1.6 file
    // incomplete.
    old.diagramEnd = file.Size();
    // Versions 0.1 and 1.5 end with the connection points. The comparison is by exact text, so
    // another version without titles has to be added here.
    if (version != "1.5" && !writer.early) {
        file.Int(1);
        for (const char* title : {"Plant", "Line 2", "", "", "", "Old"})
            file.Fixed(title, 1000);
        // Four groups of three values follow, for indices 4 to 7. The first of each is the gain,
        // so m_nAnalogGain[7] is 20 + 7 = 27.
        file.Int(1);
        for (int i = 4; i < 8; ++i)
            file.Int(20 + i).Int(i).Int(1);
    }
    old.bytes = file.bytes;
    return old;
}

// Finds a block by its current name. A missing one fails the test but returns a default block, so
// the later checks go on without a null pointer. The cast is not checked at run time: the caller
// has to ask for the class that belongs to the name.
template <class Block> const Block& BlockNamed(const CTamblePCView& view, const char* name)
{
    const CItemBase* block = view.m_Items.FindByName(name);
    EXPECT_NE(block, nullptr) << name;
    static const Block missing;
    return block ? static_cast<const Block&>(*block) : missing;
}

// Copies the points into a plain vector so that routes compare with a list of expected points in
// one step.
std::vector<CPoint> Route(const CWire& wire)
{
    return std::vector<CPoint>(wire.m_points.begin(), wire.m_points.end());
}

}  // namespace

using OldProgramFileTest = ProgramFileFixture;

TEST_F(OldProgramFileTest, OldDiagramIsReadWithCurrentNamesAndRoutes)
{
    Program program;
    ASSERT_TRUE(Load(program, MakeOldFile("1.6").bytes)) << m_strError;
    const CTamblePCView& view = *program.view;

    // Converted to std::string so that the whole list, order included, is compared at once.
    std::vector<std::string> names;
    for (const CItemBase* block : view.m_Items.m_items)
        names.push_back(block->m_strName.c_str());
    // Names of "B" and two digits gain a zero, as in "B03" to "B003"; I01, Q01, P01, AT01 and Ai01
    // keep their form.
    EXPECT_EQ(names, (std::vector<std::string>{"I01", "B003", "Q01", "B004", "B005", "B006", "B009",
                                               "H01", "B007", "B008", "P01", "S01", "AT01", "AQ01",
                                               "B010", "B014", "B011", "B013", "Ai01"}));
    EXPECT_EQ(view.m_Items.m_nCount, 19);
    EXPECT_EQ(BlockNamed<CSplitBlock>(view, "B004").m_strLabel, "B003/2");
    EXPECT_EQ(BlockNamed<CSplitBlock>(view, "B005").m_strLabel, "B003");
    EXPECT_EQ(BlockNamed<CSplitBlock>(view, "B005").m_nKind, 1);
    ASSERT_EQ(view.m_Comments.m_comments.size(), 1u);
    EXPECT_EQ(view.m_Comments.m_comments[0].m_strText, "Old pump");

    ASSERT_EQ(view.m_Wires.m_wires.size(), 3u);
    EXPECT_EQ(view.m_Wires.m_nCount, 3);
    const CWire& forward = view.m_Wires.m_wires[0];
    EXPECT_EQ(forward.m_strSource, "I01");
    EXPECT_EQ(forward.m_strTarget, "B003");
    // A wire running forward keeps its stored points, with both ends doubled to make four: the
    // pins at x 90 and 190 do not move the ends.
    EXPECT_EQ(Route(forward), (std::vector<CPoint>{CPoint(100, 60), CPoint(100, 60),
                                                   CPoint(180, 60), CPoint(180, 60)}));
    const CWire& back = view.m_Wires.m_wires[2];
    EXPECT_EQ(back.m_strSource, "B014");
    // A wire running back takes its ends from its connection points: pin 7 at (730, 100) and pin 6
    // at (190, 80), with the two stored points between them.
    EXPECT_EQ(Route(back), (std::vector<CPoint>{CPoint(730, 100), CPoint(520, 140),
                                                CPoint(170, 140), CPoint(190, 80)}));

    ASSERT_EQ(view.m_Pins.m_pins.size(), 6u);
    // Pins name blocks both as owner and as source, and both texts have to follow the renaming, or
    // the pins would no longer match their blocks.
    EXPECT_EQ(view.m_Pins.m_pins[1].m_strOwner, "B003");
    EXPECT_EQ(view.m_Pins.m_pins[3].m_strSource, "B003");
    EXPECT_EQ(view.m_Pins.m_pins[4].m_strSource, "B014");
    EXPECT_EQ(view.m_Pins.m_pins[0].m_strOwner, "I01");
}

TEST_F(OldProgramFileTest, OldRecordsFillTheirFieldsAndKeepDefaultsForTheRest)
{
    Program program;
    // The show flag is 5 here. In the newer layout the same value loads as 0, so this covers a
    // difference between the two readers.
    ASSERT_TRUE(Load(program, MakeOldFile("1.6", 5).bytes)) << m_strError;
    const CTamblePCView& view = *program.view;

    const CAR& ramp = BlockNamed<CAR>(view, "B006");
    // Mode and number are not in the old record, so these two are the values of a new block.
    EXPECT_EQ(ramp.m_nMode, CAR::kRateMode);
    EXPECT_EQ(ramp.m_nNumber, 0);
    EXPECT_EQ(ramp.m_nLevel4, 14);
    EXPECT_EQ(ramp.m_nRate, 15);
    EXPECT_FLOAT_EQ(ramp.m_fGain, 2.5f);
    EXPECT_EQ(ramp.m_nOffset, 16);
    EXPECT_EQ(BlockNamed<CDR>(view, "B009").m_nPreset, 77);
    EXPECT_EQ(BlockNamed<CDR>(view, "B009").m_nNumber, 0);

    const CHMI& hmi = BlockNamed<CHMI>(view, "H01");
    EXPECT_EQ(hmi.m_nShowFlag, 5);   // kept as stored
    // The 12 stored cells become 13 when "I05" is widened to "I005", and three blanks fill the
    // line to 16. Glyph 295 in cell 2 belongs to the inserted zero.
    EXPECT_EQ(std::string(hmi.m_chText, 16), "\xF2I005 Pump...   ");
    EXPECT_EQ(hmi.m_nGlyph[2], 295);
    EXPECT_EQ(std::string(hmi.m_chText + 16, 16), "............    ");

    const CTimer& timer = BlockNamed<CTimer>(view, "B007");
    EXPECT_EQ(timer.m_nTimeBase2, 3);
    EXPECT_FLOAT_EQ(timer.m_fPreset2, 2.5f);
    EXPECT_EQ(timer.m_nNumber, 3);
    const CAnalogCompare& compare = BlockNamed<CAnalogCompare>(view, "B008");
    EXPECT_FLOAT_EQ(compare.m_fReference, 4.5f);
    EXPECT_EQ(compare.m_nNumber, 2);
    // The old compare record ends with the number, so the two values of later forms stay 0.
    EXPECT_FLOAT_EQ(compare.m_fAxValue, 0.0f);
    const CPWM& pwm = BlockNamed<CPWM>(view, "P01");
    EXPECT_EQ(pwm.m_nWidth[0], 100);
    EXPECT_EQ(pwm.m_nPeriod[7], 115);
    // Nothing in the old PWM record gives this option; it is the value left by loading.
    EXPECT_EQ(pwm.m_nOption, 1);
    const CShift& shift = BlockNamed<CShift>(view, "S01");
    EXPECT_EQ(shift.m_nFamily, 2);
    EXPECT_EQ(shift.m_nBits, 4);
    // The old record holds just family and bits, and the first number is expected to be 1.
    EXPECT_EQ(shift.m_nFirst, 1);
    EXPECT_EQ(BlockNamed<CAS>(view, "B010").m_nV3, 23);
    EXPECT_EQ(BlockNamed<CMD>(view, "B014").m_nV1, 31);
    const CPID& pid = BlockNamed<CPID>(view, "B011");
    // The seven stored values run from 41 to 47: the process value is the second and the option
    // the last. The number is not stored and stays 0.
    EXPECT_EQ(pid.m_nProcessValue, 42);
    EXPECT_EQ(pid.m_nOption, 47);
    EXPECT_EQ(pid.m_nNumber, 0);
    EXPECT_EQ(BlockNamed<CMX>(view, "B013").m_nPreset4, 54);
    EXPECT_FLOAT_EQ(view.m_fAnalogIn[0], 2.5f);
}

// Checks that loading also fills the resource table, which decides the numbers that are still free
// for new blocks.
TEST_F(OldProgramFileTest, NumbersOfOldBlocksAreMarked)
{
    Program program;
    ASSERT_TRUE(Load(program, MakeOldFile("1.6").bytes)) << m_strError;
    CResourceTable& table = *program.doc->m_pResourceTable;

    const COperandFamily& timers = table.GetFamily(CResourceTable::FAMILY_TIMER);
    EXPECT_TRUE(timers.IsUsed(3));
    // The register-family blocks of an old file have number 0: each lowers
    // its family's free count without a flag.
    const COperandFamily& ramps = table.GetFamily(CResourceTable::FAMILY_AR);
    EXPECT_EQ(ramps.m_nFree, ramps.GetSize() - 1);
    // Number 1 is still the lowest free one, although the count has already dropped by one.
    EXPECT_EQ(ramps.FindLowestFree(), 1);
    // Data registers are also counted by their names.
    const COperandFamily& registers = table.GetFamily(CResourceTable::FAMILY_DR);
    EXPECT_TRUE(registers.IsUsed(9));
    // The names are indexed from 0, so number 9 is at index 8. The table holds the name as the
    // file has it, while the block itself is now B009.
    EXPECT_EQ(registers.m_names[8], "B09");
    // One block lowers the count twice: once for its number 0 and once for the 9 in its name.
    EXPECT_EQ(registers.m_nFree, registers.GetSize() - 2);
}

TEST_F(OldProgramFileTest, EachOldVersionReadsTheRowsItHolds)
{
    struct VersionCase {
        const char* version;
        bool titles;
    };
    for (const VersionCase c : {VersionCase{"0.1", false}, VersionCase{"1.5", false},
                                VersionCase{"1.6", true}, VersionCase{"2.5", true}}) {
        SCOPED_TRACE(c.version);
        // This program loads nothing. It supplies the expected defaults for rows a version lacks,
        // so the test need not repeat their values.
        Program fresh;
        Program program;
        ASSERT_TRUE(Load(program, MakeOldFile(c.version).bytes)) << m_strError;
        const CTamblePCView& view = *program.view;
        EXPECT_EQ(view.m_Items.m_nCount, 19);
        // The last block and the last pin are read correctly only if the records before them had
        // the right length, including the added fields of version 0.1.
        EXPECT_EQ(view.m_Items.m_items[18]->m_strName, "Ai01");
        EXPECT_EQ(view.m_Pins.m_pins[5].m_strOwner, "B014");
        if (std::string(c.version) == "0.1") {
            EXPECT_EQ(view.m_Items.m_items[0]->m_strExtra, "extra");
            EXPECT_EQ(view.m_Pins.m_pins[0].m_nExtra, 9);
        }
        if (c.titles) {
            EXPECT_EQ(view.m_strTitle[0], "Plant");
            EXPECT_EQ(view.m_strTitle[5], "Old");
            EXPECT_EQ(view.m_nPanelSetup[kSysFlag1], 1);
            EXPECT_EQ(view.m_nPanelSetup[kSysFlag5], 1);
            EXPECT_EQ(view.m_nAnalogGain[7], 27);
        } else {
            // A file without titles must leave the rows as in a new program, not blank them.
            EXPECT_EQ(view.m_strTitle[0], fresh.view->m_strTitle[0]);
            EXPECT_EQ(view.m_nPanelSetup[kSysFlag1], fresh.view->m_nPanelSetup[kSysFlag1]);
            EXPECT_EQ(view.m_nPanelSetup[kSysFlag5], fresh.view->m_nPanelSetup[kSysFlag5]);
            EXPECT_EQ(view.m_nAnalogGain[7], fresh.view->m_nAnalogGain[7]);
        }
        // Old files hold no table records and no pages across.
        EXPECT_TRUE(view.m_TableRecords.empty());
        EXPECT_EQ(view.m_nPagesAcross, fresh.view->m_nPagesAcross);
    }
}

TEST_F(OldProgramFileTest, SavedOldProgramReopensToTheSameDiagram)
{
    Program old;
    ASSERT_TRUE(Load(old, MakeOldFile("1.6").bytes)) << m_strError;
    // Saving writes the current layout, so the second load goes through the reader for current
    // files and not the conversion.
    const std::string saved = Save(old);

    Program reopened;
    ASSERT_TRUE(Load(reopened, saved)) << m_strError;
    const CTamblePCView& view = *reopened.view;
    EXPECT_EQ(view.m_Items.m_nCount, 19);
    EXPECT_EQ(view.m_Items.m_items[1]->m_strName, "B003");
    EXPECT_EQ(BlockNamed<CSplitBlock>(view, "B004").m_strLabel, "B003/2");
    // The route now has four stored points, and reading it back must not recompute or double them.
    EXPECT_EQ(Route(view.m_Wires.m_wires[2]), Route(old.view->m_Wires.m_wires[2]));
    EXPECT_EQ(std::string(BlockNamed<CHMI>(view, "H01").m_chText, 64),
              std::string(BlockNamed<CHMI>(*old.view, "H01").m_chText, 64));
    EXPECT_EQ(view.m_strTitle[1], "Line 2");
    // The names are not converted a second time, and nothing is lost.
    const std::string again = Save(reopened);
    // The size is checked first, as lost or added data shows there most plainly; the byte
    // comparison then names the first place that differs.
    EXPECT_EQ(again.size(), saved.size());
    EXPECT_TRUE(again == saved) << "the files differ from byte "
                                << std::mismatch(again.begin(), again.end(), saved.begin(), saved.end()).first - again.begin();
}

TEST_F(OldProgramFileTest, DamagedOldFilesFailAndLeaveTheProgramAsItWas)
{
    const OldFile good = MakeOldFile("1.6");
    // Overwrites as many bytes as the patch has, so the file keeps its length and the rest stays
    // in place. It works on a copy, which lets the good file serve all the cases.
    auto patched = [&](size_t offset, const FileBytes& patch) {
        std::string bytes = good.bytes;
        bytes.replace(offset, patch.Size(), patch.bytes);
        return bytes;
    };
    FileBytes longText;
    // Three marker bytes announce a text length in the following 32-bit value, here INT_MAX, far
    // more than the file holds.
    longText.Byte(0xFF).Raw("\xFF\xFF", 2).Int(INT_MAX);
    struct Damage {
        const char* name;
        std::string bytes;
    };
    // The counts cover negative values and values larger than the bytes left. The type cases use
    // one type that exists but does not belong in an old file, and one that has no class.
    const Damage damages[] = {
        {"negative block count", patched(good.blockCount, FileBytes().Int(-1))},
        {"block count beyond the file", patched(good.blockCount, FileBytes().Int(INT_MAX / 4))},
        {"negative wire count", patched(good.wireCount, FileBytes().Int(-3))},
        {"wire count beyond the file", patched(good.wireCount, FileBytes().Int(100000))},
        {"pin count beyond the file", patched(good.pinCount, FileBytes().Int(1 << 24))},
        {"block name longer than the file", patched(good.firstBlockName, longText)},
        {"block type of a later relay",
         patched(good.firstBlockType, FileBytes().Int(BlockType::Modbus))},
        {"block type without a class", patched(good.firstBlockType, FileBytes().Int(99))},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Program program;
        EXPECT_FALSE(Load(program, damage.bytes));
        EXPECT_FALSE(m_strError.IsEmpty());
        // A fresh program has no blocks, so an empty list shows that the blocks read before the
        // failure were not left in the view.
        EXPECT_TRUE(program.view->m_Items.m_items.empty());
    }
    // Steps of 3 bytes meet every field at each of its four byte positions.
    for (size_t cut = good.blockCount; cut < good.diagramEnd + 100; cut += 3) {
        Program program;
        EXPECT_FALSE(Load(program, good.bytes.substr(0, cut))) << "cut at " << cut;
        EXPECT_TRUE(program.view->m_Items.m_items.empty()) << "cut at " << cut;
    }
}
