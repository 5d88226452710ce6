// OK on an element page's field: the field's cells written into the
// element's record in each encoding, and every field of every page left as
// it was writing back the bytes it shows.
#include "rungstudio/view/panel/elements/ElementPageFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class ElementFieldOk : public ElementPageFixture {
protected:
    void SetUp() override
    {
        ElementPageFixture::SetUp();
        m_view->m_nPanelPage = 2;
    }
    void Ok(int cursor)
    {
        // The cursor blinking on the cell, its glyph kept aside.
        m_view->m_nLcdCursor = cursor;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cursor];
        m_view->m_anLcdGlyph[cursor] = LcdGlyph::CursorBar;
        m_view->m_nPanelEdit = 4;
        m_panel->PanelKeyOk();
    }
    static std::string Bytes(const BYTE* r, int first, int count)
    {
        std::string text;
        char hex[4];
        for (int i = 0; i < count; ++i) {
            std::snprintf(hex, sizeof hex, i ? " %.2X" : "%.2X", r[first - 1 + i]);
            text += hex;
        }
        return text;
    }
};

TEST_F(ElementFieldOk, EachEncodingWritesTheFieldsBytes)
{
    BYTE* addSub = m_view->m_AddSubTable.Record(1);
    BYTE* compare = m_view->m_CompareTable.Record(1);
    BYTE* timer = m_view->m_TimerTable.Record(1);
    BYTE* modbus = m_view->m_ModbusTable.Record(1);
    BYTE* pwm = m_view->m_PwmTable.Record(1);
    struct Case {
        const char* name;
        char prefix;
        char kind;
        int cell;               // where the text goes; the cursor too
        const char* shown;
        const BYTE* record;
        int firstByte;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"positive value", 'A', 'S', 21, "01234", addSub, 2, 3, "00 12 34"},
        {"register reference", 'A', 'S', 21, "DR05 ", addSub, 2, 3, "80 05 00"},
        {"comparator reference AT05", ' ', 'G', 53, "AT05 ", compare, 3, 7, "A0 01 02 06 F3 F3 05"},
        {"comparator reference V03", ' ', 'G', 53, " V03 ", compare, 3, 7, "D3 00 02 06 F3 F3 00"},
        {"comparator constant", ' ', 'G', 53, "12.34", compare, 3, 2, "12 34"},
        {"analog source 05.50", ' ', 'G', 21, "05.50", compare, 5, 3, "50 06 05"},
        {"analog source A01", ' ', 'G', 21, " A01 ", compare, 5, 3, "01 06 F3"},
        {"timer preset 12.34", ' ', 'T', 36, "12.34", timer, 3, 5, "12 34 4C 6F 09"},
        {"timer preset T1A", ' ', 'T', 36, " T1A ", timer, 3, 5, "EA 00 4C 6F 00"},
        {"timer second input", ' ', 'T', 48, "X0B", timer, 5, 2, "58 0B"},
        {"modbus station 12", 'M', 'U', 23, "0C", modbus, 9, 2, "00 12"},
        {"modbus register 1F40", 'M', 'U', 37, "1F40", modbus, 3, 3, "00 80 00"},
        {"modbus data register", 'M', 'U', 37, "DR12", modbus, 3, 3, "80 12 00"},
        {"pwm select Low", ' ', 'P', 16, "Low", pwm, 51, 2, "4C 6F"},
    };
    for (const Case& c : cases) {
        m_view->InitElementTables();
        timer[1] = 0x21;        // mode 2, hundredths
        timer[6] = 9;
        std::memset(modbus + 1, 0, 9);
        compare[4] = 0x02;
        compare[5] = 0x06;
        Build(c.prefix, c.kind, 1);
        Put(c.cell, c.shown);
        Ok(c.cell);
        EXPECT_EQ(Bytes(c.record, c.firstByte, c.count), c.expected) << c.name;
        EXPECT_EQ(m_view->m_nPanelEdit, 3) << c.name;
    }

    // The sign cell's minus.
    Build('A', 'S', 1);
    Put(21, "01234");
    m_view->m_anLcdGlyph[20] = 523;
    Ok(23);
    EXPECT_EQ(Bytes(addSub, 2, 3), "10 12 34");

    // The PWM output cell: 296 for output 1, else 2.
    Build(' ', 'P', 1);
    m_view->m_anLcdGlyph[31] = 297;
    Ok(31);
    EXPECT_EQ(pwm[56], 2);

    // The clock's week day: Sunday is stored as 7.
    BYTE* clock = m_view->m_RtcTable.Record(1);
    clock[1] = 0x10;
    clock[2] = 3;
    Build(' ', 'R', 1);
    m_panel->WriteLangGlyphPair(0, 5, 6);
    Ok(6);
    EXPECT_EQ(clock[2], 7);
}

// The labelled page names a data register "DR" and two digits: OK on any
// cell of the field writes the register, never the letters as an address.
TEST_F(ElementFieldOk, ALabelledDataRegisterIsWrittenFromEveryCellOfItsField)
{
    BYTE* modbus = m_view->m_ModbusTable.Record(1);
    m_view->m_nPanelPage = 3;
    for (const int cell : {36, 37, 38, 39}) {
        m_view->InitElementTables();
        std::memset(modbus + 1, 0, 9);
        m_panel->BuildBlockEditPage('M', 'U', 1);
        Put(36, "DR12");
        Ok(cell);
        EXPECT_EQ(Bytes(modbus, 3, 2), "80 12") << cell;
    }
}

TEST_F(ElementFieldOk, TheModeDigitIsWrittenOnlyOnceUpOrDownChangedIt)
{
    BYTE* hmi = m_view->m_HmiTable.Record(2);
    for (const int changed : {0, 1}) {
        for (const int mode : {1, 2}) {
            Build(' ', 'H', 2);
            m_view->m_anLcdGlyph[4] = Digit(mode);
            m_view->m_bModeChanged = changed;
            Ok(4);
            EXPECT_EQ(hmi[1], mode == 1 ? 0x10 : 0x20) << changed;
        }
    }

    BYTE* timer = m_view->m_TimerTable.Record(2);
    timer[1] = 0x13;
    Build(' ', 'T', 2);
    m_view->m_anLcdGlyph[4] = Digit(7);
    m_view->m_bModeChanged = 0;
    Ok(4);
    EXPECT_EQ(timer[1], 0x13);
    m_view->m_bModeChanged = 1;
    Ok(4);
    EXPECT_EQ(timer[1] >> 4, 7);
    EXPECT_EQ(timer[1] & 0x0F, 3);
    EXPECT_EQ(m_view->m_bModeChanged, 0);
}

TEST_F(ElementFieldOk, ACellOfNoFieldOrAPageNamingNoRecordWritesNothing)
{
    const std::vector<BYTE> before(m_view->m_TimerTable.Bytes(),
                                   m_view->m_TimerTable.Bytes() + m_view->m_TimerTable.kByteCount);
    Build(' ', 'T', 1);
    Put(36, "99.99");
    Ok(60);
    // The name's number past the table.
    Put(2 * 16 + 14, "2F");
    Ok(36);
    EXPECT_EQ(std::vector<BYTE>(m_view->m_TimerTable.Bytes(),
                                m_view->m_TimerTable.Bytes() + m_view->m_TimerTable.kByteCount),
              before);
}

// Every cell of every page, OK without an edit: the record stays as it
// was, in both layouts, each mode and each half of a two-page element.
TEST_F(ElementFieldOk, OkOnAnUneditedPageChangesNoRecord)
{
    struct Element {
        char prefix;
        char kind;
        BYTE* record;
        int size;
        std::vector<int> modes;     // high nibbles of byte 2 (MU: its mode byte)
        bool modeInByte0;
    };
    CQM5LADDERView& v = *m_view;
    const Element elements[] = {
        {' ', 'T', v.m_TimerTable.Record(3), 10, {1, 2, 3, 7}, false},
        {' ', 'C', v.m_CounterTable.Record(3), 10, {1, 7, 8}, false},
        {' ', 'G', v.m_CompareTable.Record(3), 10, {1, 2, 4}, false},
        {' ', 'R', v.m_RtcTable.Record(3), 10, {1, 2, 3, 4}, false},
        {' ', 'H', v.m_HmiTable.Record(3), 10, {1, 2}, false},
        {' ', 'P', v.m_PwmTable.Record(1), 100, {1, 2}, false},
        {'A', 'S', v.m_AddSubTable.Record(3), 20, {0}, false},
        {'M', 'D', v.m_MulDivTable.Record(3), 20, {0}, false},
        {'P', 'I', v.m_PidTable.Record(3), 30, {0}, false},
        {'M', 'X', v.m_MuxTable.Record(3), 20, {0}, false},
        {'A', 'R', v.m_RampTable.Record(3), 30, {1, 2}, false},
        {'M', 'U', v.m_ModbusTable.Record(3), 10, {1, 3}, true},
        {' ', 'S', v.m_ShiftRecord.Record(1), 20, {0}, false},
    };
    for (const Element& e : elements) {
        for (const int mode : e.modes) {
            for (const int page : {1, 3}) {
                // The block layout's second half of PI and AR comes from
                // the program editor's renderer, not from the page.
                for (const int half : page == 3 ? std::vector<int>{0, 1} : std::vector<int>{0}) {
                    m_view->InitElementTables();
                    BYTE* r = e.record;
                    if (e.modeInByte0)
                        r[1] = BYTE(mode << 4);
                    else
                        r[1] = BYTE(mode << 4 | (r[1] & 0x0F));
                    // The fast counters count input I01 or I02.
                    if (e.kind == 'C' && mode >= 7)
                        r[1] = BYTE(mode << 4 | 1);
                    const int number = r == m_view->m_PwmTable.Record(1) || r == m_view->m_ShiftRecord.Record(1)
                                           ? 1
                                           : 3;
                    // The record as the mode's defaults leave it.
                    if (!e.modeInByte0)
                        m_panel->ResetElementParams(e.prefix == 'A' && e.kind == 'R' ? 'A' : e.kind, mode, number - 1);
                    const std::vector<BYTE> before(r, r + e.size);
                    const BYTE extra = m_view->m_CounterExtra[2];
                    m_view->m_nPanelPage = page == 1 ? 2 : 3;
                    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
                    const auto build = [&] {
                        if (page == 1)
                            m_panel->BuildBlockParamPage(e.prefix, e.kind, number);
                        else
                            m_panel->BuildBlockEditPage(e.prefix, e.kind, number);
                    };
                    build();
                    if (half && page == 3)
                        build();
                    const std::vector<int> shown(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64);
                    for (int cell = 0; cell < 64; ++cell) {
                        std::copy(shown.begin(), shown.end(), m_view->m_anLcdGlyph);
                        m_view->m_bModeChanged = 0;
                        Ok(cell);
                        ASSERT_EQ(std::vector<BYTE>(r, r + e.size), before)
                            << e.prefix << e.kind << " mode " << mode << " page " << page << " half " << half
                            << " cell " << cell << "\n"
                            << Page();
                        ASSERT_EQ(m_view->m_CounterExtra[2], extra);
                    }
                }
            }
        }
    }
}

} // namespace
