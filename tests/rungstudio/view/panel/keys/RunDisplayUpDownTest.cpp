// Up and Down on the run display: the status pages, the HMI screens, an
// HMI screen's fields and values, and the password prompt's digits.
#include "rungstudio/view/panel/keys/UpDownFixture.h"

namespace {

constexpr int kAllButPageZero = 0x3FFE;

class RunDisplayUpDown : public UpDownFixture {
protected:
    void SetUp() override
    {
        UpDownFixture::SetUp();
        m_view->m_nPanelMode = 1;
        m_view->m_nPanelEdit = -1;
    }
    // Screen 2's H coil on while the relay is simulated.
    void ActivateScreenTwo()
    {
        m_view->m_bSimulating = 1;
        m_view->m_HState[1] = 1;
        m_view->m_nActiveHmiCount = 1;
        m_view->m_nHmiHighest = 2;
        m_view->m_nHmiLowest = 2;
    }
};

TEST_F(RunDisplayUpDown, StatusPagesSkipTheMaskedPagesButNeverPageZero)
{
    m_view->m_nStatusPageMask = kAllButPageZero;
    for (const bool up : {true, false}) {
        EXPECT_TRUE(Press(up));
        EXPECT_EQ(m_view->m_nStatusPage, 0) << up;
    }
    m_view->m_nStatusPageMask = 1 << 1 | 1 << 13;
    Press(true);
    EXPECT_EQ(m_view->m_nStatusPage, 2);
    Press(false);
    EXPECT_EQ(m_view->m_nStatusPage, 0);
    Press(false);
    EXPECT_EQ(m_view->m_nStatusPage, 12);
}

TEST_F(RunDisplayUpDown, KeysThatAreInputsStepNothingWithoutTheSecondFunction)
{
    m_view->m_bKeysAsInputs = 1;
    m_view->m_nStatusPage = 3;
    EXPECT_FALSE(Press(true));
    EXPECT_EQ(m_view->m_nStatusPage, 3);
    m_view->m_bPanelShift = 1;
    EXPECT_TRUE(Press(true));
    EXPECT_EQ(m_view->m_nStatusPage, 4);
}

TEST_F(RunDisplayUpDown, ActiveScreensAndStatusPagesFollowEachOther)
{
    ActivateScreenTwo();
    m_view->m_nHmiScreen = 45;
    Press(true);
    EXPECT_EQ(m_view->m_nStatusPage, 1);
    m_view->m_nHmiScreen = 2;
    Press(false);
    EXPECT_EQ(m_view->m_nStatusPage, 13);
    EXPECT_EQ(m_view->m_nHmiScreen, 32);
    EXPECT_EQ(m_view->m_bHmiBrowsed, 0);
    // With a second screen active, Up from the last status page shows the
    // highest screen, and the screens count as browsed.
    m_view->m_HState[4] = 1;
    m_view->m_nActiveHmiCount = 2;
    m_view->m_nHmiHighest = 5;
    Press(true);
    EXPECT_EQ(m_view->m_nHmiScreen, 5);
    EXPECT_EQ(m_view->m_bHmiBrowsed, 1);
}

TEST_F(RunDisplayUpDown, AStoppedRelayStepsToTheNextScreenShownAtOnce)
{
    m_view->m_HmiTable.Record(4)[1] = 0x20;
    m_view->m_HmiTable.Record(5)[1] = 0x10;
    m_view->m_bHmiShown = 1;
    m_view->m_nHmiScreen = 3;
    Press(false);
    EXPECT_EQ(m_view->m_nHmiScreen, 5);
}

TEST_F(RunDisplayUpDown, FieldSelectionFindsTheNearestMarkedCell)
{
    m_view->m_bHmiShown = 1;
    m_view->m_bHmiCursor = 1;
    // Up looks in columns 0 to 11 only; Down in all of them.
    m_view->m_HmiFieldStart[5] = 1;
    m_view->m_HmiFieldStart[16 + 13] = 1;
    m_view->m_HmiFieldStart[48 + 14] = 1;
    PlaceCursor(32 + 7);
    Press(true);
    EXPECT_EQ(m_view->m_nLcdCursor, 5);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 16 + 13);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 48 + 14);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 48 + 14);
}

// A data register field on line 1 of screen 1: "DR01=" from column 1, the
// sign in column 6 and five digits.
TEST_F(RunDisplayUpDown, RegisterValueDigitsStayWithinTheRange)
{
    m_view->m_HmiScreens[0][16] = char(0xF0);
    m_view->m_HmiScreens[0][17] = 'D';
    m_view->m_nHmiScreen = 1;
    m_view->m_bHmiShown = m_view->m_bHmiCursor = m_view->m_bHmiValueEdit = 1;
    struct Case {
        const char* before;
        bool up;
        const char* after;
    };
    const Case cases[] = {
        {"60000", true, "00000"}, {"05535", false, "65535"}, {"05536", false, "55536"}, {"12345", true, "22345"}};
    for (const Case& c : cases) {
        PutCells(16 + 1, "DR01= ");
        PutCells(16 + 7, c.before);
        PlaceCursor(16 + 7);
        Press(c.up);
        EXPECT_EQ(Cells(16 + 7, 5), c.after) << c.before;
        EXPECT_EQ(m_view->m_nCursorGlyph, m_view->m_anLcdGlyph[16 + 7]);
    }
}

TEST_F(RunDisplayUpDown, PromptDigitsRunThroughHexadecimalDigits)
{
    m_view->m_bPasswordPrompt = 1;
    m_view->m_nPanelEdit = 10;
    PlaceCursor(36);
    m_view->m_anEditDigit[4] = 15;
    Press(true);
    EXPECT_EQ(m_view->m_anEditDigit[4], 0);
    Press(false);
    EXPECT_EQ(m_view->m_anEditDigit[4], 15);
    m_view->m_bPanelShift = 1;
    EXPECT_FALSE(Press(true));
    EXPECT_EQ(m_view->m_anEditDigit[4], 15);
}

} // namespace
