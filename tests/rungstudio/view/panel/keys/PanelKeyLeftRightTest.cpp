// The keys Left and Right: the unit switches, the password prompt, the LCD
// program editor (moves and the commits on leaving a cell), the data
// register list, the setting pages and the element pages.
#include "rungstudio/view/panel/elements/ElementPageFixture.h"

#include <cstring>
#include <string>

namespace {

class OkCountingPanel : public CLadderRelayPanel {
public:
    using CLadderRelayPanel::CLadderRelayPanel;
    void PanelKeyOk() override { ++m_nOkRuns; }
    int m_nOkRuns = 0;
};

class PanelKeyLeftRight : public ElementPageFixture {
protected:
    void SetUp() override
    {
        ElementPageFixture::SetUp();
        m_panel = std::make_unique<OkCountingPanel>(*m_view);
        m_view->m_bListPage = 0;
        m_view->m_nRowFormat = 0;
    }
    int OkRuns() const { return static_cast<OkCountingPanel&>(*m_panel).m_nOkRuns; }
    void Menu(int page, int state)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = page;
        m_view->m_nPanelEdit = state;
    }
    // The key pressed with the cursor on the cell; the cell the cursor ends on.
    int Press(bool right, int cursor)
    {
        m_view->m_nLcdCursor = cursor;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cursor];
        if (right)
            m_panel->PanelKeyRight();
        else
            m_panel->PanelKeyLeft();
        return m_view->m_nLcdCursor;
    }
    void SetText(int at, const char* text) { std::memcpy(m_view->m_Text + at, text, std::strlen(text)); }
};

TEST_F(PanelKeyLeftRight, StatusPagesSwitchTheirUnitWithTheSecondFunctionOnlyWhenTheKeysAreInputs)
{
    struct Case {
        int keysAsInputs;
        int shift;
        int page;
        int analog;
        int fahrenheit;
    } cases[] = {
        {0, 0, 11, 1, 0}, {0, 0, 12, 0, 1}, {1, 0, 11, 0, 0}, {1, 1, 11, 1, 0}, {1, 1, 12, 0, 1}, {0, 1, 11, 0, 0},
        {0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        m_view->m_nPanelMode = 1;
        m_view->m_bAnalogAsCurrent = m_view->m_bTempFahrenheit = 0;
        m_view->m_bKeysAsInputs = c.keysAsInputs;
        m_view->m_bPanelShift = c.shift;
        m_view->m_nStatusPage = c.page;
        Press(false, 0);
        EXPECT_EQ(m_view->m_bAnalogAsCurrent, c.analog) << c.keysAsInputs << c.shift << c.page;
        EXPECT_EQ(m_view->m_bTempFahrenheit, c.fahrenheit) << c.keysAsInputs << c.shift << c.page;
    }
}

TEST_F(PanelKeyLeftRight, ThePasswordPromptsCursorStaysOnItsFourDigits)
{
    m_view->m_nPanelMode = 1;
    m_view->m_bPasswordPrompt = 1;
    EXPECT_EQ(Press(false, 36), 36);
    EXPECT_EQ(Press(false, 38), 37);
    EXPECT_EQ(Press(true, 39), 39);
    EXPECT_EQ(Press(true, 36), 37);
}

TEST_F(PanelKeyLeftRight, TheProgramEditorStopsAtItsEndsAndPassesAColumn12WithoutAFunction)
{
    std::memset(m_view->m_Text, ' ', 32);
    SetText(12, " MD1");
    SetText(28, "\x07Q01");
    Menu(1, 0);
    m_panel->ShowProgramEditorPage();
    EXPECT_EQ(Press(false, 0), 0);
    EXPECT_EQ(Press(true, 4799), 4799);
    EXPECT_EQ(m_view->m_nLcdTopLine, 296);
    EXPECT_EQ(Press(true, 11), 13);
    EXPECT_EQ(Press(false, 13), 11);
    // A coil function is a stop.
    m_view->m_nLcdTopLine = 0;
    EXPECT_EQ(Press(true, 27), 28);
    // Moving above the lines shown scrolls one line.
    m_view->m_nLcdTopLine = 1;
    EXPECT_EQ(Press(false, 16), 15);
    EXPECT_EQ(m_view->m_nLcdTopLine, 0);
}

TEST_F(PanelKeyLeftRight, RightDoesNothingOnTheEditorOfWideRows)
{
    Menu(1, 0);
    m_view->m_nRowFormat = 1;
    EXPECT_EQ(Press(true, 5), 5);
    EXPECT_EQ(Press(false, 5), 4);
}

TEST_F(PanelKeyLeftRight, EditingACellRunsOkOnLeavingItsNumberOrLetter)
{
    std::memset(m_view->m_Text, ' ', 16);
    SetText(4, "I02");
    Menu(1, 0);
    m_panel->ShowProgramEditorPage();
    m_view->m_nPanelEdit = 1;
    EXPECT_EQ(Press(true, 5), 6);
    EXPECT_EQ(OkRuns(), 0);
    Press(true, 6);
    EXPECT_EQ(OkRuns(), 1);
    EXPECT_EQ(Press(false, 4), 3);
    EXPECT_EQ(OkRuns(), 2);
    EXPECT_EQ(Press(false, 0), 0);
    EXPECT_EQ(OkRuns(), 2);
}

TEST_F(PanelKeyLeftRight, LeavingAConnectorWritesItsChangedLinkOnce)
{
    std::memset(m_view->m_Text, ' ', 32);
    SetText(16, "I02-");
    Menu(1, 0);
    m_panel->ShowProgramEditorPage();
    m_view->m_nLcdCursor = 19;
    m_panel->ToggleLcdLink();
    m_panel->ToggleLcdLink();
    ASSERT_EQ(m_view->m_bLinkEdit, 1);
    EXPECT_EQ(Press(false, 19), 18);
    EXPECT_EQ(m_view->m_Link[18], 3);
    EXPECT_EQ(m_view->m_Text[19], char(13));
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    // Without a changed link nothing is written.
    m_view->m_nPanelEdit = 1;
    EXPECT_EQ(Press(true, 19), 20);
    EXPECT_EQ(m_view->m_Link[18], 3);
}

TEST_F(PanelKeyLeftRight, LeavingACoilWritesItIntoTheProgram)
{
    std::memset(m_view->m_Text, ' ', 48);
    Menu(1, 1);
    Put(12, "MD01");
    EXPECT_EQ(Press(false, 13), 11);
    EXPECT_EQ(std::string(m_view->m_Text + 12, 3), "MD0");
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    // Another kind becomes a plain coil; M, Q, T and Z only move.
    m_view->m_nPanelEdit = 1;
    Put(28, "-C03");
    EXPECT_EQ(Press(false, 29), 27);
    EXPECT_EQ(m_view->m_Text[28], char(7));
    EXPECT_EQ(std::string(m_view->m_Text + 29, 2), "C0");
    m_view->m_nPanelEdit = 1;
    Put(44, "-Q02");
    EXPECT_EQ(Press(false, 45), 44);
    EXPECT_EQ(m_view->m_Text[44], ' ');
    // From the function cell: the function's character and the coil.
    Put(44, "P");
    EXPECT_EQ(Press(false, 44), 43);
    EXPECT_EQ(std::string(m_view->m_Text + 44, 4), "PQ02");
}

TEST_F(PanelKeyLeftRight, TheRegisterListGoesFromTheNumberToTheValuesFirstDigit)
{
    Menu(5, 0);
    Put(0, "DR01= 00012     ");
    for (const int signedValues : {1, 0}) {
        m_view->m_bSignedValues = signedValues;
        EXPECT_EQ(Press(true, 3), signedValues ? 5 : 6);
        EXPECT_EQ(Press(false, signedValues ? 5 : 6), 3);
    }
    EXPECT_EQ(Press(false, 9), 8);
    // An operand's number only.
    Put(16, "DR02= DR03      ");
    EXPECT_EQ(Press(true, 19), 24);
    EXPECT_EQ(Press(true, 24), 25);
    EXPECT_EQ(Press(true, 25), 25);
    EXPECT_EQ(Press(false, 24), 19);
}

TEST_F(PanelKeyLeftRight, TheClockPagesCycleRoundTheirFieldsWhileEditing)
{
    Menu(10, 10);
    m_panel->ShowClockScreen();
    const int fields[] = {20, 21, 24, 27, 40, 43};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Press(true, fields[k]), fields[(k + 1) % 6]);
        EXPECT_EQ(Press(false, fields[k]), fields[(k + 5) % 6]);
    }
    // The run menu's clock page visits the same fields.
    Menu(7, 10);
    EXPECT_EQ(Press(true, 43), 20);
    Menu(10, 0);
    EXPECT_EQ(Press(true, 20), 20);

    Menu(10, 10);
    m_view->m_nDstModeEdit = 3;
    m_panel->ShowStartScreen();
    EXPECT_EQ(Press(true, 63), 16);
    EXPECT_EQ(Press(false, 16), 63);
    EXPECT_EQ(Press(true, 31), 42);
    m_view->m_nDstModeEdit = 1;
    m_panel->ShowStartScreen();
    EXPECT_EQ(Press(true, 63), 63);
}

TEST_F(PanelKeyLeftRight, TheSettingPagesMoveOverTheirDigits)
{
    struct Case {
        int page;
        bool right;
        int from;
        int to;
    } cases[] = {
        {12, false, 36, 36}, {12, true, 39, 39}, {12, true, 37, 38}, {11, true, 11, 12}, {11, true, 13, 13},
        {11, false, 61, 60}, {11, false, 59, 59}, {9, true, 13, 14}, {9, true, 14, 14},
    };
    for (const Case& c : cases) {
        Menu(c.page, 0);
        EXPECT_EQ(Press(c.right, c.from), c.to) << c.page << " " << c.from;
    }
    // The system page's first digit of a pair only where it shows a value.
    Menu(9, 0);
    Put(13, ":");
    EXPECT_EQ(Press(false, 14), 14);
    Put(13, "1");
    EXPECT_EQ(Press(false, 14), 13);
}

TEST_F(PanelKeyLeftRight, ChoosingAnElementGoesBetweenItsKindAndNumber)
{
    Menu(1, 5);
    EXPECT_EQ(Press(true, 45), 47);
    EXPECT_EQ(Press(false, 47), 45);
    Menu(3, 5);
    EXPECT_EQ(Press(true, 13), 15);
    EXPECT_EQ(Press(false, 15), 13);
}

// Each row: the element's page built, the key pressed from a cell of the
// page (origin 0), the cell the cursor ends on.
TEST_F(PanelKeyLeftRight, ElementPagesMoveOverTheirValuesByKind)
{
    struct Case {
        int page;
        int state;
        char prefix;
        char kind;
        bool right;
        int from;
        int to;
    } cases[] = {
        // The block layout of the parameter list: a timer's dd.dd, its unit
        // to the name and back; the box side stops Left.
        {2, 3, 0, 'T', true, 36, 37},   {2, 3, 0, 'T', true, 37, 39},   {2, 3, 0, 'T', false, 39, 37},
        {2, 3, 0, 'T', false, 36, 36},  {2, 3, 0, 'T', true, 40, 45},   {2, 3, 0, 'T', false, 45, 40},
        {2, 3, 0, 'G', false, 24, 23},  {2, 3, 0, 'G', true, 54, 56},   {2, 3, 0, 'G', false, 56, 54},
        {2, 3, 0, 'R', true, 38, 41},   {2, 3, 0, 'R', false, 41, 38},  {2, 3, 0, 'R', true, 41, 45},
        {2, 3, 'M', 'U', true, 37, 38}, {2, 3, 'M', 'U', false, 40, 39}, {2, 3, 'M', 'U', false, 45, 40},
        {2, 3, 0, 'S', true, 32, 33},   {2, 3, 0, 'S', true, 34, 36},   {2, 3, 0, 'S', false, 36, 34},
        {2, 3, 0, 'H', false, 45, 4},   {2, 3, 0, 'H', true, 4, 45},    {2, 3, 0, 'L', false, 20, 18},
        {2, 3, 0, 'L', true, 18, 20},   {2, 4, 0, 'L', true, 18, 18},
        // The labelled layout: the point passed, a clock's two-digit values.
        {3, 4, 0, 'T', false, 39, 37},  {3, 4, 0, 'T', true, 37, 39},   {3, 3, 0, 'T', true, 36, 37},
        {3, 4, 0, 'G', false, 55, 53},  {3, 4, 0, 'R', true, 37, 40},   {3, 4, 0, 'R', false, 43, 40},
        {3, 4, 'A', 'S', false, 21, 20}, {3, 4, 'A', 'S', true, 21, 22}, {3, 4, 'A', 'S', true, 13, 13},
        {3, 4, 'M', 'U', true, 20, 21}, {3, 4, 'M', 'U', false, 21, 20},
    };
    m_view->m_bListPage = 1;
    for (const Case& c : cases) {
        Menu(c.page, c.state);
        if (c.page == 3)
            m_panel->BuildBlockEditPage(c.prefix, c.kind, 1);
        else
            Build(c.prefix, c.kind, 1);
        EXPECT_EQ(Press(c.right, c.from), c.to) << c.page << c.prefix << c.kind << " " << c.from;
    }
}

TEST_F(PanelKeyLeftRight, TheRegisterPageStartsAtTheSignOnlyWithSignedValues)
{
    m_view->m_bListPage = 1;
    Menu(2, 3);
    Build('D', 'R', 1);
    for (const int signedValues : {1, 0}) {
        m_view->m_bSignedValues = signedValues;
        EXPECT_EQ(Press(false, 38), signedValues ? 37 : 38);
        EXPECT_EQ(Press(true, 37), signedValues ? 38 : 37);
    }
}

} // namespace
