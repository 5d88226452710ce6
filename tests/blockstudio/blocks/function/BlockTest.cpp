// The AS, MD, PID, AR and BL blocks as the diagram keeps and shows them: the
// factories, clones, summaries and symbols, and a picture of them all.
#include "ArithTestSupport.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CPID.h"
#include "blocks/SummaryLines.h"
#include "blockstudio/BlockChecks.h"

#include "fbd_resource_ids.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <memory>
#include <typeindex>

using ArithmeticBlockKinds = DiagramFixture;

// Runs both creation paths of the view for each type code and holds the result against the same
// row: code, C++ class, pin count and class name. The rows for CAR and CBL expect the name
// CItemBase next to their own typeid, so the name string and the dynamic type are separate
// expectations and must not be merged.
TEST_F(ArithmeticBlockKinds, FactoriesMakeEachClassWithItsPins)
{
    const MadeBlock kinds[] = {
        {BlockType::AddSubtract, typeid(CAS), 6, "CAS"},
        {BlockType::MulDiv, typeid(CMD), 6, "CMD"},
        {BlockType::Pid, typeid(CPID), 9, "CPID"},
        {BlockType::Ramp, typeid(CAR), 12, "CItemBase"},
        {BlockType::TruthTable, typeid(CBL), 5, "CItemBase"},
    };
    for (const MadeBlock& kind : kinds) {
        // ExpectMadeAs is shared by all rows, so a failure inside it would not tell which type
        // code was being made; the trace adds it.
        SCOPED_TRACE(testing::Message() << "type " << kind.type);
        std::unique_ptr<CItemBase> placed(m_view.CreateBlock(kind.type));
        // The unique_ptr owns the placed block and frees it at the end of this pass, so the view
        // must not go on holding it as its pending item.
        m_view.m_pPendingItem = nullptr;
        ExpectMadeAs(placed.get(), kind);
        // The keypad and the relay upload make all but BL.
        std::unique_ptr<CItemBase> decoded(m_view.CreateItem(kind.type));
        if (kind.type == BlockType::TruthTable)
            EXPECT_EQ(decoded, nullptr);
        else
            ExpectMadeAs(decoded.get(), kind);
    }
}

namespace {

// A clone of the block after every common field was given a value of its own.
template <class Block>
std::unique_ptr<Block> FilledCloneOf(Block& original)
{
    // The original itself is changed, not a temporary. Callers set the block's own fields before
    // this call, and the clone is taken last so that it sees both groups of values.
    FillCommonFields(original);
    return CloneOf(original);
}

} // namespace

// Every MD field gets a different number from 2 to 6, so a clone that swaps two fields fails just
// as one that drops a field does.
TEST(ArithmeticClones, OperandsResultAndNumberGoWithTheCopy)
{
    CMD md;
    md.m_nV1 = 2;
    md.m_nV2 = 3;
    md.m_nV3 = 4;
    md.m_nResult = 5;
    md.m_nNumber = 6;
    auto copy = FilledCloneOf(md);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nV1, 2);
    EXPECT_EQ(copy->m_nV2, 3);
    EXPECT_EQ(copy->m_nV3, 4);
    EXPECT_EQ(copy->m_nResult, 5);
    EXPECT_EQ(copy->m_nNumber, 6);

    CAS as;
    as.m_nV3 = 9;
    // The temporary clone lives until the end of the full expression, long enough for its field to
    // be compared.
    EXPECT_EQ(FilledCloneOf(as)->m_nV3, 9);
}

// The fields fall into two groups. Parameters and the integer output (2 to 10) must arrive
// unchanged, while the step history and the float output (11 to 15) must read zero in the copy.
// All of them are non-zero in the original, so a zero in the copy shows that the value was not
// carried over. A new CPID field belongs in one of the two groups.
TEST(ArithmeticClones, PidKeepsParametersAndOutputAndRestartsItsSteps)
{
    CPID pid;
    pid.m_nNumber = 2;
    pid.m_nSetValue = 3;
    pid.m_nProcessValue = 4;
    pid.m_nSampleTime = 5;
    pid.m_nGain = 6;
    pid.m_nIntegralTime = 7;
    pid.m_nDerivativeTime = 8;
    pid.m_nOption = 9;
    pid.m_nOutput = 10;
    pid.m_nLastError = 11;
    pid.m_nLastPV = 12;
    pid.m_nPrevPV = 13;
    pid.m_liLastStep = 14;
    pid.m_fOutput = 15.0f;
    auto copy = FilledCloneOf(pid);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nNumber, 2);
    EXPECT_EQ(copy->m_nSetValue, 3);
    EXPECT_EQ(copy->m_nProcessValue, 4);
    EXPECT_EQ(copy->m_nSampleTime, 5);
    EXPECT_EQ(copy->m_nGain, 6);
    EXPECT_EQ(copy->m_nIntegralTime, 7);
    EXPECT_EQ(copy->m_nDerivativeTime, 8);
    EXPECT_EQ(copy->m_nOption, 9);
    EXPECT_EQ(copy->m_nOutput, 10);
    EXPECT_EQ(copy->m_nLastError, 0);
    EXPECT_EQ(copy->m_nLastPV, 0);
    EXPECT_EQ(copy->m_nPrevPV, 0);
    EXPECT_EQ(copy->m_liLastStep, 0);
    EXPECT_EQ(copy->m_fOutput, 0.0f);
}

// As with PID, settings and the integer output survive, but the float level, the time of the last
// update and the three flags start from zero. The copy can therefore show output 4 while its level
// is 0, although the original held 12. The float values used are exact in binary, so comparing
// them with EXPECT_EQ is sound.
TEST(ArithmeticClones, RampKeepsParametersAndOutputAndRestartsItsRamp)
{
    CAR ar;
    ar.m_nMode = 2;
    ar.m_nNumber = 3;
    ar.m_nOutput = 4;
    ar.m_nLevel1 = 5;
    ar.m_nLevel2 = 6;
    ar.m_nLevel3 = 7;
    ar.m_nLevel4 = 8;
    ar.m_nRate = 9;
    ar.m_fGain = 1.5f;
    ar.m_nOffset = 10;
    ar.m_nOption = 11;
    ar.m_fLevel = 12.0f;
    ar.m_liLastUpdate = 13;
    ar.m_bHold = 1;
    ar.m_bStopping = 1;
    ar.m_bStopped = 1;
    auto copy = FilledCloneOf(ar);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nMode, 2);
    EXPECT_EQ(copy->m_nNumber, 3);
    EXPECT_EQ(copy->m_nOutput, 4);
    EXPECT_EQ(copy->m_nLevel1, 5);
    EXPECT_EQ(copy->m_nLevel2, 6);
    EXPECT_EQ(copy->m_nLevel3, 7);
    EXPECT_EQ(copy->m_nLevel4, 8);
    EXPECT_EQ(copy->m_nRate, 9);
    EXPECT_EQ(copy->m_fGain, 1.5f);
    EXPECT_EQ(copy->m_nOffset, 10);
    EXPECT_EQ(copy->m_nOption, 11);
    EXPECT_EQ(copy->m_fLevel, 0.0f);
    EXPECT_EQ(copy->m_liLastUpdate, 0);
    EXPECT_EQ(copy->m_bHold, 0);
    EXPECT_EQ(copy->m_bStopping, 0);
    EXPECT_EQ(copy->m_bStopped, 0);
}

TEST(ArithmeticClones, TruthTableGoesWithTheCopy)
{
    CBL bl;
    // 0x8421 has one bit set in each hex digit (bits 0, 5, 10 and 15), so a table cut to eight
    // bits or shifted would no longer compare equal.
    bl.m_nTable = 0x8421;
    auto copy = FilledCloneOf(bl);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nTable, 0x8421);
}

// ---- Summaries ----------------------------------------------------------------

using ArithmeticSummaries = DiagramFixture;

namespace {

// Builds one expected summary line. Nothing is put between caption and value, so any separator has
// to be part of the caption resource itself.
CString Line(UINT captionId, const char* value)
{
    return LoadCaption(captionId) + value + "\n";
}

} // namespace

// Draw and Print write the summary into m_strExtra as a side effect, and that text is what gets
// compared. The block number is expected as two hex digits (0x1F gives "1F", 2 gives "02"), the
// other values in decimal, with a sign for -5.
TEST_F(ArithmeticSummaries, AreRebuiltOnEveryDrawing)
{
    CImageDC dc(200, 300);
    auto& as = Add<CAS>(50, "B001");
    as.m_nNumber = 0x1F;
    as.m_nResult = -5;
    as.m_nV1 = 1;
    as.m_nV2 = 2;
    as.m_nV3 = 3;
    // Text left from before has to vanish; if drawing appended to the string, "stale" would stay
    // in front of the expected lines.
    as.m_strExtra = "stale";
    as.Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_EQ(as.m_strExtra, Line(IDS_SUMMARY_AS, "1F") + Line(IDS_SUMMARY_CUR_VALUE, "-5")
                                 + Line(IDS_SUMMARY_PRE_VALUE1, "1")
                                 + Line(IDS_SUMMARY_PRE_VALUE2, "2")
                                 + Line(IDS_SUMMARY_PRE_VALUE3, "3"));

    auto& md = Add<CMD>(51, "B002");
    md.m_nNumber = 2;
    md.Print(&dc, 0, 0, 0, 0, 1.0f, m_view);
    // Find returning 0 means the text begins with this line; the rest of the MD summary is left
    // unchecked.
    EXPECT_TRUE(md.m_strExtra.Find(Line(IDS_SUMMARY_MD, "02")) == 0) << md.m_strExtra.c_str();

    auto& pid = Add<CPID>(52, "B003");
    pid.m_nNumber = 1;
    pid.m_nOutput = 250;
    pid.m_nSetValue = 300;
    pid.m_nProcessValue = 50;
    pid.Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    // Sample time, gain, integral and derivative time are not set above, so the four values of 1
    // are what the block starts with.
    EXPECT_EQ(pid.m_strExtra,
              Line(IDS_SUMMARY_PID, "01") + Line(IDS_SUMMARY_CUR_VALUE, "250")
                  + Line(IDS_SUMMARY_SV, "300") + Line(IDS_SUMMARY_PV, "50")
                  + Line(IDS_SUMMARY_TS, "1") + Line(IDS_SUMMARY_KP, "1")
                  + Line(IDS_SUMMARY_TI, "1") + Line(IDS_SUMMARY_TD, "1"));
}

// The mode decides how the same fields are labelled. In mode 1, m_nLevel3 is the maximum and
// m_nLevel4 the start/stop level; in mode 2 the four levels are numbered 0 to 3, m_nRate is the
// maximum, m_fGain is the divisor and the offset has no line.
TEST_F(ArithmeticSummaries, RampShowsTheLinesOfItsModeAndPrintsWithoutTheMode)
{
    CImageDC dc(200, 300);
    auto& ar = Add<CAR>(54, "B001");
    ar.m_nNumber = 3;
    ar.m_nOutput = 40;
    ar.m_nLevel1 = 1;
    ar.m_nLevel2 = 2;
    ar.m_nLevel3 = 3;
    ar.m_nLevel4 = 4;
    ar.m_nRate = 5;
    ar.m_fGain = 1.25f;
    ar.m_nOffset = -6;
    const CString rateBody = Line(IDS_SUMMARY_AR, "03") + Line(IDS_SUMMARY_CUR_VALUE, "40")
                             + Line(IDS_SUMMARY_LEVEL1, "1") + Line(IDS_SUMMARY_LEVEL2, "2")
                             + Line(IDS_SUMMARY_MAX, "3") + Line(IDS_SUMMARY_START_STOP, "4")
                             + Line(IDS_SUMMARY_RATE, "5") + Line(IDS_SUMMARY_AR_GAIN, "1.25")
                             + Line(IDS_SUMMARY_OFFSET, "-6");
    ar.Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    // The mode was not set, so the "1" expected here is the starting mode of the block. Print
    // afterwards gives the same body without that first line.
    EXPECT_EQ(ar.m_strExtra, Line(IDS_SUMMARY_MODE, "1") + rateBody);
    ar.Print(&dc, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_EQ(ar.m_strExtra, rateBody);

    ar.m_nMode = 2;
    ar.Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    const CString level = LoadCaption(IDS_PIN_LEVEL);
    // The divisor has one decimal: 1.25 lies exactly between 1.2 and 1.3, and the tie is expected
    // to go to the even digit, 1.2. Its colon is written here, unlike in the lines built by Line.
    EXPECT_EQ(ar.m_strExtra, Line(IDS_SUMMARY_MODE, "2") + Line(IDS_SUMMARY_AR, "03")
                                 + Line(IDS_SUMMARY_CUR_VALUE, "40") + level + "0:1\n"
                                 + level + "1:2\n" + level + "2:3\n" + level + "3:4\n"
                                 + Line(IDS_SUMMARY_MAX, "5")
                                 + LoadCaption(IDS_SUMMARY_DIVISOR) + ":1.2\n");
}

// ---- Symbols ------------------------------------------------------------------

TEST_F(ArithmeticSummaries, SymbolFollowsTheOutputBitAndTheRunMode)
{
    // One row per symbol: the bitmap for output off, for output on, and for output on while
    // simulating. AR has two rows because its mode selects a different set of bitmaps.
    struct Case {
        int type;
        int mode;       // AR only
        bool tall;
        UINT normal, on, simulating;
    };
    const Case cases[] = {
        {BlockType::AddSubtract, 0, false, IDB_AS, IDB_AS_MON, IDB_AS_SIM},
        {BlockType::MulDiv, 0, false, IDB_MD, IDB_MD_MON, IDB_MD_SIM},
        {BlockType::Pid, 0, true, IDB_PID, IDB_PID_MON, IDB_PID_SIM},
        {BlockType::Ramp, 1, true, IDB_AR, IDB_AR_MON, IDB_AR_SIM},
        {BlockType::Ramp, 2, true, IDB_AR_LEVELS, IDB_AR_LEVELS_MON, IDB_AR_LEVELS_SIM},
    };
    for (const Case& c : cases) {
        CItemBase& block = Add(c.type, "B001", 20, 40);
        if (auto* ar = dynamic_cast<CAR*>(&block))
            ar->m_nMode = c.mode;
        // The symbol covers 60 by 60 pixels, or 60 by 120 for a tall block. The sizes 48 by 48 and
        // 48 by 96 given to the reference drawing have the same proportions, a factor of 1.25 both
        // ways.
        const CRect symbol(20, 40, 80, c.tall ? 160 : 100);
        // The first state has the simulation flag set but the output at 0, and still expects the
        // normal bitmap: the flag matters only together with a set output.
        const struct {
            int value;
            int simShow;
            UINT id;
        } states[] = {{0, 1, c.normal}, {1, 0, c.on}, {1, 1, c.simulating}};
        for (const auto& state : states) {
            block.m_nValue = state.value;
            block.m_bSimShow = state.simShow;
            CImageDC drawn(120, 300);
            block.Draw(&drawn, 0, 0, 0, 0, 1.0f, m_view);
            CImageDC reference(120, 300);
            DrawBitmapReference(&reference, state.id, symbol, 48, c.tall ? 96 : 48);
            // Only the symbol's rectangle is compared, so labels or summary text drawn outside it
            // do not affect the result.
            EXPECT_TRUE(SamePixels(drawn, reference, symbol))
                << "type " << c.type << " mode " << c.mode << " bitmap " << state.id;
        }
        // The block added last is taken off the list again, and the separate count must follow it.
        // The delete comes after both, so the view never lists a freed block, and the next row
        // again starts without it.
        m_view.m_Items.m_items.pop_back();
        m_view.m_Items.m_nCount--;
        delete &block;
    }
}

// ---- A picture for a person ----------------------------------------------------

using ArithmeticPicture = DiagramFixture;

// Nothing is asserted about the pixels; the result is an image to look at. The six blocks stand
// 170 pixels apart, from x = 30 to x = 880.
TEST_F(ArithmeticPicture, BlocksWithSummariesAndHoveredCaptions)
{
    auto& as = Add<CAS>(50, "B001", 30, 60);
    as.m_nNumber = 1;
    as.m_nV1 = 30000;
    as.m_nV2 = 10000;
    // Evaluated once the operands are in place, so that the summary has a computed result to show.
    // The output and simulation flags are set afterwards, so the evaluation cannot overwrite them.
    as.Evaluate(1);
    as.m_nValue = 1;
    as.m_bSimShow = 1;
    auto& md = Add<CMD>(51, "B002", 200, 60);
    md.m_nNumber = 2;
    md.m_nV1 = -7;
    md.m_nV3 = 2;
    md.Evaluate(1);
    md.m_strLabel = "Scale";
    auto& pid = Add<CPID>(52, "B003", 370, 60);
    pid.m_nNumber = 1;
    pid.m_nSetValue = 500;
    pid.m_nProcessValue = 420;
    pid.m_nSampleTime = 100;
    pid.m_nGain = 150;
    pid.m_nIntegralTime = 20;
    pid.m_bSelected = 1;
    auto& rate = Add<CAR>(54, "B004", 540, 60);
    rate.m_nNumber = 1;
    rate.m_nLevel1 = 100;
    rate.m_nLevel2 = 400;
    rate.m_nLevel3 = 1000;
    rate.m_nLevel4 = 10;
    rate.m_nRate = 50;
    rate.m_fGain = 1.0f;
    rate.m_nOutput = 60;
    auto& levels = Add<CAR>(54, "B005", 710, 60);
    levels.m_nMode = 2;
    // Writing m_nMode directly changes no other field, so the pin count for this mode is set by
    // hand: 11, where the factory test expects 12 for a new ramp.
    levels.m_nPinCount = 11;
    levels.m_nNumber = 2;
    levels.m_nLevel1 = 0;
    levels.m_nLevel2 = 250;
    levels.m_nLevel3 = 500;
    levels.m_nLevel4 = 750;
    levels.m_nRate = 1000;
    levels.m_fGain = 10.0f;
    levels.m_nValue = 1;
    auto& bl = Add<CBL>(58, "B006", 880, 60);
    bl.m_nTable = 0x8000;

    // The mouse rests on the PID block's third input and on the MD block.
    const int hovered = AddInput("B003", 3, nullptr, 370, 100);
    CImageDC dc(1000, 420);
    // The blocks go first and the captions after them, so a caption that overlaps a block lies on
    // top. Index 1 is the MD block, the second one added.
    m_view.m_Items.DrawAll(&dc, -1, 0, 0, 0, 0, 1.0f, m_view);
    m_view.DrawTypeCaption(&dc, 1, 0, 0, 0, 0, 1.0f);
    m_view.DrawPinCaptions(&dc, hovered, 370, 100, 0, 0, 0, 0, 1.0f);
    SaveTestPicture(dc, "arithmetic-blocks.png");
}
