// OK on an HMI value field while the program runs on the PC: the screen
// shown again reads the new setting at once, and the program runs with it,
// not with the setting the last scan loaded.
#include "rungstudio/view/panel/RunDisplayFixture.h"

#include "operands/OperandKinds.h"

#include <string>

namespace {

class HmiFieldCommitRunning : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        m_view->m_nPanelMode = 1;
        m_view->m_bSimulating = 1;
        // H01 is on and shown: "TANK", then one setting field.
        m_view->m_HState[0] = 1;
        m_view->m_nActiveHmiCount = 1;
        m_view->m_nHmiHighest = 1;
        m_view->m_nHmiLowest = 1;
        m_view->m_nHmiScreen = 1;
        PutScreen(1, 0, "TANK");
    }
    // Line 1 of H01 names the element's setting; the LCD line shows the
    // edited value from column 5, the cursor on its first cell.
    void EditField(const char* field, char subField, const char* shown)
    {
        std::string bytes(16, ' ');
        bytes[0] = char(0xF0);
        bytes.replace(1, 3, field);
        bytes[5] = subField;
        PutScreen(1, 16, bytes);
        for (int k = 0; shown[k]; ++k)
            m_view->m_anLcdGlyph[21 + k] = CharToGlyph(shown[k]);
        m_view->m_nLcdCursor = 21;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[21];
        m_view->m_bHmiCursor = 1;
        m_view->m_bHmiValueEdit = 1;
    }
};

TEST_F(HmiFieldCommitRunning, TheScreenAndTheRunTakeTheNewSettingAtOnce)
{
    struct Case {
        const char* field;
        char subField;
        int kind;
        const char* edited;
        const char* shownAfter;   // LCD columns 5 on
        int runPreset;
    } cases[] = {
        // A timer with 0.1 s steps, 5.0 s raised to 205.0 s.
        {"T01", '1', kKindTimer, "205.0", "205.0", 2050},
        // A counter counting up to 2000, raised to 2100.
        {"C02", '2', kKindCounter, "002100", "002100", 2100},
        // A comparator's reference, 00.00 raised to 12.34.
        {"G03", '3', kKindCompare, "12.34", "12.34", 1234},
    };
    BYTE* timer = m_view->m_TimerTable.Record(1);
    BYTE* counter = m_view->m_CounterTable.Record(2);
    for (const Case& c : cases) {
        timer[1] = 0x12;
        timer[2] = 0x00;
        timer[3] = 0x50;
        counter[1] = 0x10;
        counter[2] = 0x00;
        counter[3] = 0x20;
        m_view->m_CompareTable.Record(3)[2] = 0x00;
        m_view->m_CompareTable.Record(3)[3] = 0x00;
        m_view->LoadElementOperands(kKindTimer, 0);
        m_view->LoadElementOperands(kKindCounter, 1);
        m_view->LoadElementOperands(kKindCompare, 2);
        EditField(c.field, c.subField, c.edited);
        m_panel->CommitHmiField();
        EXPECT_EQ(Line(1).substr(5, std::string(c.shownAfter).size()), c.shownAfter) << c.field << "\n" << Lcd();
        const int inForce = c.kind == kKindTimer     ? m_view->m_TimerState[0].nPreset
                            : c.kind == kKindCounter ? m_view->m_CounterState[1].nPreset
                                                     : m_view->m_CompareState[2].nReference;
        EXPECT_EQ(inForce, c.runPreset) << c.field;
        EXPECT_EQ(m_view->m_bHmiValueEdit, 0) << c.field;
    }
}

} // namespace
