// The pages of HMI, PWM, shift and data-link blocks with the value the keys
// step, and the data link's station group.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "document/CTamblePCDoc.h"
#include "view/panel/blockpages/BlockPageMarks.h"

namespace {

using BlockLcdText = BlockPagesFixture;

// The page shows the stored flag unless a key is stepping the choice in cell 22; the stepped value
// then decides both the digit and the text.
TEST_F(BlockLcdText, HmiShowsTheDisplayChoice)
{
    auto& hmi = Add<CHMI>(BlockType::Hmi, "H05");
    hmi.m_nShowFlag = 0;
    struct Case {
        int edit;
        const char* line2;   // cells 32-41
    };
    // An edit value of -1 means nothing is being stepped, so flag 0 shows as choice 1. A 0 lies
    // below the first choice and wraps round to 2.
    const Case cases[] = {{-1, "   Display"}, {1, "   Display"}, {2, "No Display"}, {0, "No Display"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.edit);
        m_view->Panel().GetBlockLcdText(&hmi, 22, row.edit);
        ExpectCells({{0, "HMI05"}, {17, "Mode:"}, {22, row.edit == -1 || row.edit == 1 ? "1" : "2"},
                     {32, row.line2}});
    }
}

// Which of the sets is shown depends on three things: the set the keys step to, else the running
// stage while simulating, else the first set.
TEST_F(BlockLcdText, PwmShowsTheChannelOfTheRunOrTheKeys)
{
    auto& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nKind = CPWM::kPulseWidthKind;
    pwm.m_nPeriod[0] = -1;
    pwm.m_nWidth[0] = 250;
    pwm.m_nPeriod[5] = 1;
    pwm.m_nPeriodSource[5] = kSourceV;
    // Operand numbers are shown in hexadecimal, so 0x12 from an AT source reads AT12.
    pwm.m_nWidth[5] = 0x12;
    pwm.m_nWidthSource[5] = kSourceAT;
    pwm.m_nStage = 5;
    Show(pwm);
    ExpectCells({{0, "PWM01   Mode:1"}, {17, "SET 1  Out:Q01"}, {33, "TP1=-0000"}, {49, "TT1=00250"}});
    // The stage counts from zero and the page from one: stage 5 is shown as SET 6. Before this
    // line the same stage was ignored.
    m_view->m_bSimulating = 1;
    m_view->Panel().GetBlockLcdText(&pwm, -1, -1);
    ExpectCells({{17, "SET 6"}, {33, "TP6= V01 "}, {49, "TT6=AT12 "}});
    m_view->Panel().GetBlockLcdText(&pwm, 21, 1);
    ExpectCells({{17, "SET 1"}, {33, "TP1=-0000"}});

    // This kind has no sets: the SET line is blanked and entry 0 is used, although the simulation
    // still stands at stage 5. Source 9 shows the number as a block, B007.
    pwm.m_nKind = 2;
    pwm.m_nPeriodSource[0] = 9;
    pwm.m_nPeriod[0] = 7;
    m_view->Panel().GetBlockLcdText(&pwm, -1, -1);
    ExpectCells({{8, "Mode:2"}, {17, "                "}, {33, "PF =B007"}, {49, "PN =00250"}});
}

TEST_F(BlockLcdText, ShiftShowsItsRunAndTheSteppedCount)
{
    auto& shift = Add<CShift>(BlockType::Shift, "S01");
    shift.m_nFamily = 0;
    shift.m_nFirst = 1;
    shift.m_nBits = 8;
    Show(shift);
    // The last operand is worked out from the first and the count: Q01 and 8 bits end at Q08.
    ExpectCells({{0, "Shift01"}, {33, "Type:Q01"}, {42, "Q08"}, {50, "Num:8"}});
    EXPECT_EQ(Panel().LcdCell(41), BlockPageMark::Range);
    // 16 is past the highest count and wraps to 1. The blank after it wipes a second digit, and
    // the range still ends at Q08 because the stored count is unchanged.
    m_view->Panel().GetBlockLcdText(&shift, 54, 16);
    ExpectCells({{42, "Q08"}, {54, "1 "}});
    // Stepping the family changes the letter at both ends of the range.
    m_view->Panel().GetBlockLcdText(&shift, 38, 3);
    ExpectCells({{38, "M01"}, {42, "M08"}});
}

TEST_F(BlockLcdText, DataLinkOfTheOwnStationTakesItsGroup)
{
    CTamblePCDoc& document = *m_view->GetDocument();
    document.m_nStationId = 13;
    // The flag is cleared first, so that the check after Show proves that building the page itself
    // changed the document.
    document.SetModifiedFlag(FALSE);
    auto& link = Add<CLink>(BlockType::DataLink, "L01");
    link.m_nMode = 0;
    link.m_nFamily = 0;
    link.m_nFirst = 1;
    link.m_nCount = 8;
    link.m_nLinkBit = 1;
    Show(link);
    EXPECT_EQ(link.m_nStation, 5);
    // Group 5 starts after five groups of eight: 5 * 8 + 1 = 41, and its eight bits run to W48.
    EXPECT_EQ(link.m_nLinkBit, 41);
    EXPECT_TRUE(document.IsModified());
    ExpectCells({{0, "I"}, {2, "O Link01"}, {17, "Mode:1 Num:8"}, {35, "I01"}, {39, "W41"}, {51, "I08"}, {55, "W48"}});
    EXPECT_EQ(Panel().LcdCell(1), BlockPageMark::Slash);
    EXPECT_EQ(Panel().LcdCell(38), BlockPageMark::LinkToWords);
    EXPECT_EQ(Panel().LcdCell(54), BlockPageMark::LinkToWords);

    // Built again nothing changes; a direction only being stepped changes no field.
    document.SetModifiedFlag(FALSE);
    m_view->Panel().GetBlockLcdText(&link, 22, 2);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Panel().LcdCell(38), BlockPageMark::LinkToLocal);
    ExpectCells({{22, "2"}, {39, "W41"}});
    // The stored mode decides whether the group is assigned, not the direction being stepped. With
    // mode 1 the link keeps bit 9 and station 5, though the document's station is now 2.
    link.m_nMode = 1;
    link.m_nLinkBit = 9;
    document.m_nStationId = 2;
    m_view->Panel().GetBlockLcdText(&link, 22, 1);
    EXPECT_EQ(link.m_nLinkBit, 9);
    EXPECT_EQ(link.m_nStation, 5);
    EXPECT_FALSE(document.IsModified());
    ExpectCells({{22, "1"}, {39, "W09"}});

    // This family has no letter to show, so the cells where both operands begin stay blank.
    link.m_nFamily = 6;
    m_view->Panel().GetBlockLcdText(&link, -1, -1);
    EXPECT_EQ(Panel().LcdCell(35), LcdGlyph::Blank);
    EXPECT_EQ(Panel().LcdCell(51), LcdGlyph::Blank);
}

} // namespace
