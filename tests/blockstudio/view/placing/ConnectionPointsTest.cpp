// The connection points of every block as placing gives them, as the
// program file keeps them, and as a program saved while data registers and
// the AS, MD, PID and MX blocks had one output opens: as it was saved.
#include "PlacingFixture.h"

#include "blockstudio/support/ConnectionPointTable.h"
#include "blockstudio/support/PlacedBlocks.h"
#include "support/TestPictures.h"

#include "app/AppGlobals.h"

#include "blocks/BlockTypes.h"
#include "diagram/DiagramLookup.h"
#include "core/CArchive.h"
#include "core/CFile.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CAnalogCompareDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "fbd_app_ids.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

// The model with every kind of operand: AT and AQ among them.
constexpr int kFullModel = 7;

// A palette command, the block type it must place and the mode chosen in its dialog. The mode is 0
// for tools that have none; Ramp counts its modes from 1.
struct PlacedCase {
    UINT command;
    int type;
    int mode;
};

// The table holds the tools with a fixed layout and both Ramp modes. The loops add the types
// tested in many modes: 40 rows, 8 each for Timer and AnalogCompare and 9 for Counter make 65
// cases.
std::vector<PlacedCase> EveryToolAndMode()
{
    using namespace BlockType;
    std::vector<PlacedCase> cases = {
        {ID_TOOL_INPUT, Input, 0},        {ID_TOOL_AINPUT, AnalogInput, 0}, {ID_TOOL_HSINPUT, HighSpeedInput, 0},
        {ID_TOOL_OUTPUT, Output, 0},      {ID_TOOL_XINPUT, XInput, 0},      {ID_TOOL_YOUTPUT, YOutput, 0},
        {ID_TOOL_MARKER, Marker, 0},      {ID_TOOL_NMARKER, NMarker, 0},    {ID_TOOL_HMI, Hmi, 0},
        {ID_TOOL_PWM, Pwm, 0},            {ID_TOOL_SHIFT, Shift, 0},        {ID_TOOL_DATALINK, DataLink, 0},
        {ID_TOOL_HIGH, High, 0},          {ID_TOOL_LOW, Low, 0},            {ID_TOOL_PULSE, Pulse, 0},
        {ID_TOOL_RS, RSTrigger, 0},       {ID_TOOL_RISING, RisingEdge, 0},  {ID_TOOL_FALLING, FallingEdge, 0},
        {ID_TOOL_RTC, Rtc, 0},            {ID_TOOL_AND, And, 0},            {ID_TOOL_ANDEDGE, AndEdge, 0},
        {ID_TOOL_NAND, Nand, 0},          {ID_TOOL_NANDEDGE, NandEdge, 0},  {ID_TOOL_OR, Or, 0},
        {ID_TOOL_NOR, Nor, 0},            {ID_TOOL_XOR, Xor, 0},            {ID_TOOL_NOT, Not, 0},
        {ID_TOOL_ZINPUT, ZInput, 0},      {ID_TOOL_VINPUT, VInput, 0},      {ID_TOOL_AT, AtInput, 0},
        {ID_TOOL_AQ, AqOutput, 0},        {ID_TOOL_DR, DataRegister, 0},    {ID_TOOL_AS, AddSubtract, 0},
        {ID_TOOL_MD, MulDiv, 0},          {ID_TOOL_PID, Pid, 0},            {ID_TOOL_MX, Multiplexer, 0},
        {ID_TOOL_AR, Ramp, 1},            {ID_TOOL_AR, Ramp, 2},            {ID_TOOL_MU, Modbus, 0},
        {ID_TOOL_BL, TruthTable, 0},
    };
    for (int mode = 0; mode <= 7; ++mode) {
        cases.push_back({ID_TOOL_TIMER, Timer, mode});
        cases.push_back({ID_TOOL_ACOMPARE, AnalogCompare, mode});
    }
    for (int mode = 0; mode <= 8; ++mode)
        cases.push_back({ID_TOOL_COUNTER, Counter, mode});
    return cases;
}

// Points are compared as text made by PointsOf. Tests either place blocks through the palette,
// with the dialogs answered here, or put blocks down directly and rework their points into the
// one-output layout before saving.
class ConnectionPointsTest : public PlacingFixture {
protected:
    void SetUp() override
    {
        PlacingFixture::SetUp();
        // A fatal failure in the base setup only returns from that function, so without this check
        // the lines below would go on to use a document that may not be there.
        if (HasFatalFailure())
            return;
        // The index is set before the model is taken from the table, since the index says which
        // model that is.
        Doc().m_nModelIndex = kFullModel;
        Doc().TakeModelFromTable();
        // Every parameter dialog is closed with OK in the mode the test
        // chooses.
        m_backend.OnAnyDialog([this](CDialog& dialog) {
            // The mode is read when a dialog opens and not when the handler is installed, so a
            // test can change m_nMode between placements. Ramp's dialog keeps a zero-based index,
            // so modes 1 and 2 become 0 and 1.
            if (auto* timer = dynamic_cast<CTimerDlg*>(&dialog))
                timer->m_nMode = m_nMode;
            else if (auto* counter = dynamic_cast<CCounterDlg*>(&dialog))
                counter->m_nMode = m_nMode;
            else if (auto* comparator = dynamic_cast<CAnalogCompareDlg*>(&dialog))
                comparator->m_nMode = m_nMode;
            else if (auto* ramp = dynamic_cast<CARDlg*>(&dialog))
                ramp->m_nModeIndex = m_nMode - 1;
            // Dialogs without a mode fall through to here and are closed with OK as they opened.
            dialog.EndDialog(IDOK);
        });
    }

    // A missing block gives a text no layout can equal, so the comparison fails with the block's
    // name in the message instead of following a null pointer.
    std::string PointsOfBlock(const CTamblePCView& view, const char* name) const
    {
        const CItemBase* block = view.m_Items.FindByName(name);
        return block ? PointsOf(view.m_Pins, *block) : "no block " + std::string(name);
    }

    // The program file at path read into a new program's view through the
    // document's own reading, as the file holds it.
    CTamblePCView* ReadAsStored(const CString& path)
    {
        CTamblePCView* view = NewProgram();
        // The file is declared before the archive, so the archive is destroyed first and never
        // outlives the file it reads.
        CFile file(path.c_str(), CFile::modeRead);
        CArchive archive(&file, CArchive::load);
        view->GetDocument()->Serialize(archive);
        return view;
    }

    // Turns the block's output "1" into the input after its last, where the
    // one-output layout had it: at the foot of the block's left edge.
    void GiveOneOutputLayout(const CItemBase& block, int lastInput)
    {
        // Held by reference, because the pin is changed in place within the view's own list.
        CPin& lower = m_view->m_Pins.m_pins[size_t(PinIndexOf(*m_view, block.m_strName.c_str(), "1"))];
        // Direction 1 is an output and 0 an input. A failed assertion only leaves this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(lower.m_nDirection, 1);
        lower.m_nDirection = 0;
        // The new input carries the next free label: AS with last input 4 gets "5", Pid with last
        // input 7 gets "8".
        lower.m_strLabel = LabelText(lastInput + 1);
        lower.m_nX = block.m_nX;
        // The foot of the left edge lies 120 below the top for the taller Pid and Multiplexer and
        // 60 for the others.
        lower.m_nY = block.m_nY + (block.m_nType == BlockType::Pid || block.m_nType == BlockType::Multiplexer ? 120 : 60);
    }

    CTamblePCView* Open(const CString& path)
    {
        // Goes through the document template as a user's open does, unlike ReadAsStored, so
        // whatever opening does to a program is included. A refused file comes back as null.
        CDocument* opened = g_pDocTemplate->OpenDocumentFile(path);
        if (!opened)
            return nullptr;
        POSITION position = opened->GetFirstViewPosition();
        return dynamic_cast<CTamblePCView*>(opened->GetNextView(position));
    }

    int m_nMode = 0;
};

TEST_F(ConnectionPointsTest, EveryBlockIsPlacedWithThePointsOfItsTypeAndMode)
{
    for (const PlacedCase& c : EveryToolAndMode()) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
        // The dialog opens inside Place, so the mode has to be set before it.
        m_nMode = c.mode;
        ASSERT_TRUE(Place(c.command, 100, 100));
        // The blocks pile up in one view at the same spot, so only the newest is compared. Its
        // expected points come from the table by type and mode.
        EXPECT_EQ(PointsOf(m_view->m_Pins, *LastBlock()), PlacedPoints(c.type, c.mode));
    }
}

TEST_F(ConnectionPointsTest, AsAndMdPlacedAndSavedHoldTwoOutputsAndFourInputs)
{
    ASSERT_TRUE(Place(ID_TOOL_AS, 100, 100));
    ASSERT_TRUE(Place(ID_TOOL_MD, 300, 100));
    const CString path = m_strDir + "/two.tbk";
    ASSERT_TRUE(Doc().OnSaveDocument(path));

    const CTamblePCView* stored = ReadAsStored(path);
    // Each entry is label, then > for an output or < for an input, then the position measured from
    // the block's corner. That is why one text fits both blocks although they stand 200 apart.
    const std::string layout = "0>60,20 1>60,40 1<0,12 2<0,24 3<0,36 4<0,48";
    EXPECT_EQ(PointsOfBlock(*stored, "B001"), layout);
    EXPECT_EQ(PointsOfBlock(*stored, "B002"), layout);
}

// A program saved with the one-output layout: B001 an AS whose last input
// stands where its second output belongs, fed by I01 on "1" and by I02 on
// "5", and feeding Q01 from "0". Opening it changes nothing: the block keeps
// the points it was saved with and every wire stays.
TEST_F(ConnectionPointsTest, AProgramSavedWithOneOutputOpensWithItsPointsAndEveryWire)
{
    const CItemBase& as = PlaceBlock(*m_view, BlockType::AddSubtract, "B001", 200, 100);
    PlaceBlock(*m_view, BlockType::Input, "I01", 40, 100);
    PlaceBlock(*m_view, BlockType::Input, "I02", 40, 200);
    PlaceBlock(*m_view, BlockType::Output, "Q01", 400, 100);
    // Done before any wire is drawn, since the second wire ends on input "5", which exists only in
    // the one-output layout.
    ASSERT_NO_FATAL_FAILURE(GiveOneOutputLayout(as, 4));
    // Returns a copy of the pin looked up at the time of the call, so each link starts from the
    // pin as the links before it left it.
    const auto pin = [this](const char* owner, const char* label) {
        return m_view->m_Pins.m_pins[size_t(PinIndexOf(*m_view, owner, label))];
    };
    m_view->AddLink(pin("I01", "0"), pin("B001", "1"), TRUE);
    m_view->AddLink(pin("I02", "0"), pin("B001", "5"), TRUE);
    m_view->AddLink(pin("B001", "0"), pin("Q01", "1"), TRUE);
    // All three wires must exist before saving; otherwise the count after opening would prove
    // nothing about keeping them.
    ASSERT_EQ(m_view->m_Wires.m_nCount, 3);
    const std::string saved = PointsOfBlock(*m_view, "B001");
    const CString path = m_strDir + "/old.tbk";
    ASSERT_TRUE(Doc().OnSaveDocument(path));

    CTamblePCView* view = Open(path);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PointsOfBlock(*view, "B001"), saved);
    ASSERT_EQ(view->m_Wires.m_nCount, 3);
    // Each wire is checked at one end or both: an output counts its links and an input names its
    // source. I02 matters most, as its wire ends on the input that the two-output layout lacks.
    EXPECT_EQ(view->m_Pins.m_pins[size_t(PinIndexOf(*view, "I02", "0"))].m_nLinkCount, 1);
    EXPECT_EQ(view->m_Pins.m_pins[size_t(PinIndexOf(*view, "B001", "5"))].m_strSource, "I02");
    EXPECT_EQ(view->m_Pins.m_pins[size_t(PinIndexOf(*view, "I01", "0"))].m_nLinkCount, 1);
    EXPECT_EQ(view->m_Pins.m_pins[size_t(PinIndexOf(*view, "Q01", "1"))].m_strSource, "B001");
    // Had opening rewritten the block's points, the document would count as changed and the user
    // would be asked to save a program they only looked at.
    EXPECT_FALSE(view->GetDocument()->IsModified());
    m_backend.Paint(view);
    EXPECT_TRUE(m_backend.WritePNG(view, TestPicturePath("one-output-as-opened.png")));
}

TEST_F(ConnectionPointsTest, EveryBlockSavedWithOneOutputOpensWithThePointsItWasSavedWith)
{
    // The last column is the label of the block's last input, so output "1" becomes "3" on
    // DataRegister, "5" on AddSubtract and MulDiv, and "8" on Pid and Multiplexer.
    const struct {
        int type;
        const char* name;
        int inputs;
    } blocks[] = {
        {BlockType::DataRegister, "B001", 2}, {BlockType::AddSubtract, "B002", 4}, {BlockType::MulDiv, "B003", 4},
        {BlockType::Pid, "B004", 7},          {BlockType::Multiplexer, "B005", 7},
    };
    int x = 100;
    std::vector<std::string> saved;
    for (const auto& block : blocks) {
        // x grows before it is used, so the blocks stand at 200, 300 and on to 600 and do not
        // overlap.
        const CItemBase& placed = PlaceBlock(*m_view, block.type, block.name, x += 100, 100);
        ASSERT_NO_FATAL_FAILURE(GiveOneOutputLayout(placed, block.inputs));
        // Recorded after the layout was changed, so the text holds the one-output points and not
        // those the block was placed with.
        saved.push_back(PointsOfBlock(*m_view, block.name));
    }
    const CString path = m_strDir + "/blocks.tbk";
    ASSERT_TRUE(Doc().OnSaveDocument(path));

    const CTamblePCView* view = Open(path);
    ASSERT_NE(view, nullptr);
    // saved was filled in the order of blocks, so the same index belongs to the same block.
    for (size_t i = 0; i < std::size(blocks); ++i)
        EXPECT_EQ(PointsOfBlock(*view, blocks[i].name), saved[i]) << blocks[i].name;
}

} // namespace
