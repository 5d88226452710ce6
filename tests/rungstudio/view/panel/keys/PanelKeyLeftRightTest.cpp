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
    void PanelRenderScreen(int kind) override
    {
        m_nRenderedKind = kind;
        CLadderRelayPanel::PanelRenderScreen(kind);
    }
    int m_nOkRuns = 0;
    int m_nRenderedKind = 0;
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
    int RenderedKind() const { return static_cast<OkCountingPanel&>(*m_panel).m_nRenderedKind; }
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

// The records of the value kinds' pages: AS02 and MD01 with a number, a
// negative number, a data register and the error output M05; C01's preset
// naming T01, C02 counting a gate time 12.34; PI01 with 123.45 in its third
// row; AR01 in mode 2 and AR02 in mode 1, error output N09; MX01 with its
// select inputs M02 and Low.
void SetValueKindRecords(CQM5LADDERView& v)
{
    for (BYTE* r : {v.m_AddSubTable.Record(2), v.m_MulDivTable.Record(1)}) {
        r[1] = 0x00, r[2] = 0x12, r[3] = 0x34;
        r[4] = 0x10, r[5] = 0x00, r[6] = 0x05;
        r[7] = 0x80, r[8] = 0x07;
        r[10] = 1, r[11] = 5;
    }
    BYTE* counter = v.m_CounterTable.Record(1);
    counter[1] = 0x10, counter[2] = 0xB1, counter[3] = 0, counter[8] = 0;
    counter[4] = 'I', counter[5] = 1, counter[6] = 'L', counter[7] = 'o';
    BYTE* gate = v.m_CounterTable.Record(2);
    gate[1] = 0x80, gate[8] = 0x12, gate[9] = 0x34;
    BYTE* pid = v.m_PidTable.Record(1);
    pid[8] = 0x01, pid[9] = 0x23, pid[10] = 0x45;
    for (const int number : {1, 2}) {
        BYTE* ramp = v.m_RampTable.Record(number);
        std::memset(ramp + 2, 0, 21);
        ramp[1] = number == 1 ? 0x20 : 0x10;
        ramp[23] = 'L', ramp[24] = 'o', ramp[25] = 'I', ramp[26] = 4, ramp[27] = 2, ramp[28] = 9;
    }
    BYTE* mux = v.m_MuxTable.Record(1);
    std::memset(mux + 2, 0, 12);
    mux[4] = 0x01;
    mux[14] = 'M', mux[15] = 0x02, mux[16] = 'L', mux[17] = 'o';
}

// Each row: the element's page built (the labelled page `builds` times,
// twice for the second half), the key pressed from a cell of the page
// (origin 0), the cell the cursor ends on. The page's cells stay as drawn.
TEST_F(PanelKeyLeftRight, ElementPagesMoveOverTheirValuesByKind)
{
    struct Case {
        int page;
        int state;
        char prefix;
        char kind;
        int number;
        bool right;
        int from;
        int to;
        int builds = 1;
    } cases[] = {
        // The block layout of the parameter list: a timer's dd.dd, its unit
        // to the name and back; the box side stops Left.
        {2, 3, 0, 'T', 1, true, 36, 37},   {2, 3, 0, 'T', 1, true, 37, 39},   {2, 3, 0, 'T', 1, false, 39, 37},
        {2, 3, 0, 'T', 1, false, 36, 36},  {2, 3, 0, 'T', 1, true, 40, 45},   {2, 3, 0, 'T', 1, false, 45, 40},
        {2, 3, 0, 'G', 1, false, 24, 23},  {2, 3, 0, 'G', 1, true, 54, 56},   {2, 3, 0, 'G', 1, false, 56, 54},
        {2, 3, 0, 'R', 1, true, 38, 41},   {2, 3, 0, 'R', 1, false, 41, 38},  {2, 3, 0, 'R', 1, true, 41, 45},
        {2, 3, 'M', 'U', 1, true, 37, 38}, {2, 3, 'M', 'U', 1, false, 40, 39}, {2, 3, 'M', 'U', 1, false, 45, 40},
        {2, 3, 0, 'S', 1, true, 32, 33},   {2, 3, 0, 'S', 1, true, 34, 36},   {2, 3, 0, 'S', 1, false, 36, 34},
        {2, 3, 0, 'H', 1, false, 45, 4},   {2, 3, 0, 'H', 1, true, 4, 45},    {2, 3, 0, 'L', 1, false, 20, 18},
        {2, 3, 0, 'L', 1, true, 18, 20},   {2, 4, 0, 'L', 1, true, 18, 18},   {2, 3, 0, 'L', 1, true, 20, 21},
        {2, 3, 0, 'L', 1, false, 21, 20},  {2, 3, 0, 'S', 1, false, 45, 38},  {2, 3, 0, 'S', 1, true, 38, 45},
        {2, 3, 0, 'S', 1, false, 37, 36},
        // The clock's week days and its off time; the exchange's register.
        {2, 3, 0, 'R', 1, true, 5, 8},     {2, 3, 0, 'R', 1, false, 8, 5},    {2, 3, 0, 'R', 1, true, 54, 57},
        {2, 3, 0, 'R', 1, false, 57, 54},  {2, 3, 0, 'R', 1, false, 45, 41},  {2, 3, 'M', 'U', 1, true, 55, 56},
        {2, 3, 'M', 'U', 1, false, 56, 55},
        // A counter: an operand's number, its inputs, the name; the gate
        // time over its point, and from the gate input into it.
        {2, 3, 0, 'C', 1, true, 39, 40},   {2, 3, 0, 'C', 1, true, 40, 45},   {2, 3, 0, 'C', 1, false, 39, 39},
        {2, 3, 0, 'C', 1, false, 40, 39},  {2, 3, 0, 'C', 1, false, 45, 40},  {2, 3, 0, 'C', 1, true, 16, 17},
        {2, 3, 0, 'C', 1, false, 18, 17},  {2, 3, 0, 'C', 1, true, 49, 50},   {2, 3, 0, 'C', 2, false, 24, 22},
        {2, 3, 0, 'C', 2, true, 22, 24},   {2, 3, 0, 'C', 2, true, 18, 21},   {2, 3, 0, 'C', 2, false, 25, 24},
        // Add/subtract and multiply/divide: a number to its sign, an
        // operand's letters stop Left, the error output and the name.
        {2, 3, 'A', 'S', 2, false, 21, 20}, {2, 3, 'A', 'S', 2, false, 56, 55}, {2, 3, 'A', 'S', 2, false, 55, 55},
        {2, 3, 'A', 'S', 2, false, 53, 53}, {2, 3, 'A', 'S', 2, true, 25, 28},  {2, 3, 'A', 'S', 2, false, 28, 25},
        {2, 3, 'A', 'S', 2, true, 28, 29},  {2, 3, 'A', 'S', 2, false, 30, 29}, {2, 3, 'A', 'S', 2, true, 41, 45},
        {2, 3, 'A', 'S', 2, false, 45, 41}, {2, 3, 'A', 'S', 2, true, 56, 45},  {2, 3, 'A', 'S', 2, true, 54, 55},
        {2, 3, 'A', 'S', 2, true, 36, 37},  {2, 4, 'A', 'S', 2, true, 25, 25},  {2, 3, 'M', 'D', 1, true, 25, 28},
        {2, 4, 'M', 'D', 1, false, 56, 55},
        // PID: the third value's point passed both ways, the name and the
        // error output.
        {2, 3, 'P', 'I', 1, false, 21, 20}, {2, 3, 'P', 'I', 1, false, 37, 36}, {2, 3, 'P', 'I', 1, false, 57, 55},
        {2, 3, 'P', 'I', 1, true, 55, 57},  {2, 3, 'P', 'I', 1, true, 40, 41},  {2, 3, 'P', 'I', 1, true, 41, 45},
        {2, 3, 'P', 'I', 1, false, 45, 41}, {2, 3, 'P', 'I', 1, true, 25, 28},  {2, 3, 'P', 'I', 1, false, 28, 25},
        {2, 4, 'P', 'I', 1, false, 28, 28},
        // The ramp by its mode: field choice goes from a value's start to
        // the row's input, field editing stops there; from the mode digit
        // past the empty first row to the first value.
        {2, 3, 'A', 'R', 1, false, 21, 18}, {2, 3, 'A', 'R', 1, false, 23, 22}, {2, 4, 'A', 'R', 1, false, 21, 21},
        {2, 4, 'A', 'R', 1, false, 53, 53}, {2, 4, 'A', 'R', 1, false, 40, 39}, {2, 3, 'A', 'R', 1, true, 18, 21},
        {2, 3, 'A', 'R', 1, true, 16, 17},  {2, 3, 'A', 'R', 1, true, 25, 28},  {2, 3, 'A', 'R', 1, false, 28, 25},
        {2, 3, 'A', 'R', 1, true, 41, 45},  {2, 3, 'A', 'R', 1, false, 45, 41}, {2, 3, 'A', 'R', 2, false, 20, 18},
        {2, 4, 'A', 'R', 2, false, 21, 20}, {2, 3, 'A', 'R', 1, true, 2, 21},
        // The multiplexer: as the ramp to the right, without an error output.
        {2, 3, 'M', 'X', 1, false, 21, 18}, {2, 4, 'M', 'X', 1, false, 21, 20}, {2, 3, 'M', 'X', 1, false, 6, 5},
        {2, 3, 'M', 'X', 1, false, 5, 5},   {2, 4, 'M', 'X', 1, false, 54, 53}, {2, 3, 'M', 'X', 1, true, 18, 21},
        {2, 3, 'M', 'X', 1, true, 25, 25},  {2, 3, 'M', 'X', 1, true, 40, 41},  {2, 3, 'M', 'X', 1, true, 41, 45},
        {2, 3, 'M', 'X', 1, false, 45, 41}, {2, 3, 'M', 'X', 1, false, 33, 32},
        // The labelled layout: the point passed, a clock's two-digit values.
        {3, 4, 0, 'T', 1, false, 39, 37},  {3, 4, 0, 'T', 1, true, 37, 39},   {3, 3, 0, 'T', 1, true, 36, 37},
        {3, 4, 0, 'G', 1, false, 55, 53},  {3, 4, 0, 'R', 1, true, 37, 40},   {3, 4, 0, 'R', 1, false, 43, 40},
        {3, 4, 'A', 'S', 2, false, 21, 20}, {3, 4, 'A', 'S', 2, true, 21, 22}, {3, 4, 'A', 'S', 2, true, 13, 13},
        {3, 4, 'M', 'U', 1, true, 20, 21}, {3, 4, 'M', 'U', 1, false, 21, 20},
        {3, 4, 0, 'C', 1, true, 13, 13},
        // PI: the first digits go onto the sign and back off it, the choice
        // digit leads to the first row's last digit in field choice only.
        {3, 4, 'P', 'I', 1, false, 21, 21}, {3, 4, 'P', 'I', 1, false, 57, 55}, {3, 4, 'P', 'I', 1, true, 55, 57},
        {3, 3, 'P', 'I', 1, false, 31, 25}, {3, 4, 'P', 'I', 1, false, 31, 31}, {3, 3, 'P', 'I', 1, true, 31, 31},
        // AR: its second half from the name to row 0 and back; from the
        // number to the name.
        {3, 4, 'A', 'R', 1, false, 23, 22}, {3, 3, 'A', 'R', 2, false, 13, 9, 2}, {3, 3, 'A', 'R', 2, true, 9, 13, 2},
        {3, 3, 'A', 'R', 2, false, 15, 13}, {3, 3, 'A', 'R', 2, false, 13, 13},
        // MX: in field editing the labels of rows 1 and 2, not the first
        // digits; in field choice the first digits and the choice digit.
        {3, 4, 'M', 'X', 1, false, 17, 16}, {3, 4, 'M', 'X', 1, false, 33, 32}, {3, 4, 'M', 'X', 1, false, 21, 21},
        {3, 3, 'M', 'X', 1, false, 21, 20}, {3, 3, 'M', 'X', 1, false, 31, 25}, {3, 4, 'M', 'X', 1, true, 31, 31},
    };
    m_view->m_bListPage = 1;
    SetValueKindRecords(*m_view);
    for (const Case& c : cases) {
        Menu(c.page, c.state);
        // A page of another kind before: a two-half element starts on its first.
        m_view->m_anLcdGlyph[63] = LcdGlyph::Blank;
        for (int k = 0; k < c.builds; ++k) {
            if (c.page == 3)
                m_panel->BuildBlockEditPage(c.prefix, c.kind, c.number);
            else
                Build(c.prefix, c.kind, c.number);
        }
        const std::string drawn = Page();
        EXPECT_EQ(Press(c.right, c.from), c.to) << c.page << c.state << c.prefix << c.kind << c.number << " " << c.from;
        EXPECT_EQ(Page(), drawn) << c.page << c.state << c.prefix << c.kind << c.number << " " << c.from;
    }
}

// PI and AR turn to their other screen with the second function in field
// choice, the cursor on the name; the labelled page turns its half.
TEST_F(PanelKeyLeftRight, TheSecondFunctionTurnsATwoScreenElementsPage)
{
    m_view->m_bListPage = 1;
    m_view->m_bPanelShift = 1;
    Menu(2, 3);
    for (const char* name : {"PI", "AR"}) {
        Build(name[0], name[1], 1);
        ASSERT_EQ(m_view->m_bAltField, 1);
        EXPECT_EQ(Press(true, 21), 45) << name;
        EXPECT_EQ(RenderedKind(), name[0] == 'P' ? 22 : 24);
        EXPECT_EQ(Cell(63), 297) << name;
    }
    Menu(3, 3);
    m_panel->BuildBlockEditPage('P', 'I', 1);
    m_view->m_bAltField = 1;
    Press(false, 21);
    EXPECT_EQ(Cell(63), 297);
    // Without the second function the page stays.
    m_view->m_bPanelShift = 0;
    Menu(2, 3);
    Build('A', 'R', 1);
    EXPECT_EQ(Press(false, 23), 22);
    EXPECT_EQ(Cell(63), 296);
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
