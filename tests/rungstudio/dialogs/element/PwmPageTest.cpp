// The PWM page inside the element dialog, by control id: the elements and
// modes each series offers, mode changes, constants and their limits, the
// value sources with their numbers and pickers, the channel-select
// contacts, and the values in effect while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "grid/PwmRecord.h"

#include <array>
#include <string>
#include <vector>

namespace {

using PwmBody = std::function<void(CCoilParamDlg& dialog, CPwmPageDlg& page)>;

// Checks the PWM page by driving its controls while the element dialog is open. A test prepares
// the view's table, state or flags first, then opens the dialog with a body that chooses, types or
// pastes by control id. Inside the body, the effect of an edit is read from the page's working
// block. The view's table gets the result when the dialog ends with OK, so tests of what is saved
// read the table after the dialog has returned. In a record, byte 1 holds the mode in its high
// nibble and the channel in its low one.
class PwmPageTest : public ElementDialogTest {
protected:
    // Opens the dialog on P01 or P02 as the grid's editor does and runs
    // `body`.
    INT_PTR OpenPwm(int number, const PwmBody& body)
    {
        // The body gets the dialog's own page by reference, so it sees the live controls and
        // block. The dialog's result comes back to the caller, which can compare it with IDOK.
        return Edit({kKindPwm, number, 7, kKindPwm, 'P', number},
                    [&](CCoilParamDlg& dialog) { body(dialog, dialog.m_pageP); });
    }
    static BYTE* Pwm(CPwmPageDlg& page, int number) { return PwmRecordOf(page.m_Block, number); }
    // The three bytes of a value of channel `channel`.
    static std::array<int, 3> Value(CPwmPageDlg& page, int channel, bool second)
    {
        // The element is fixed at 1, so a test that uses this helper must have opened P01.
        // Channels count from 1 here, while entries of the channel list count from 0.
        const BYTE* b = PwmValueBytes(Pwm(page, 1), channel, second);
        // The bytes are copied out, so a result taken before an edit still holds the old value
        // afterwards. As ints they also print as numbers when a comparison fails.
        return {b[0], b[1], b[2]};
    }
    // A paste: the whole text at once.
    static void Paste(CWnd& page, int editId, const char* text) { page.GetDlgItem(editId)->SetWindowText(text); }
};

TEST_F(PwmPageTest, EachSeriesOffersItsElementsAndModes)
{
    // The two lists are given as their entries joined by blanks, and the last flag tells whether a
    // value may come from anything but a constant.
    struct Case { int compact; int number; const char* numbers; const char* modes; const char* range;
                  const char* channels; bool sources; };
    const Case cases[] = {
        {1, 1, "01", "1", "(01)", "(1)", false},
        {0, 1, "01 02", "1 2", "(01-02)", "(1-8)", true},
        {0, 2, "01 02", "1", "(01-02)", "(1-8)", true},
    };
    for (const Case& c : cases) {
        // Set before the dialog opens, because the body reads the lists as the page first filled
        // them.
        m_view->m_nCapacityMode = c.compact;
        OpenPwm(c.number, [&](CCoilParamDlg&, CPwmPageDlg& page) {
            EXPECT_EQ(Items(page, IDC_ELEMENT_NUMBER), c.numbers) << c.compact << c.number;
            EXPECT_EQ(Items(page, IDC_PAGE_MODE), c.modes) << c.compact << c.number;
            EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), c.range);
            EXPECT_EQ(Text(page, IDC_PWM_CHANNEL_RANGE), c.channels);
            EXPECT_EQ(Enabled(page, IDC_PWM_FIRST_SOURCE), c.sources);
            EXPECT_EQ(Enabled(page, IDC_PWM_SECOND_SOURCE), c.sources);
            // The same counts hold for the timer page's reset contacts: Low and ten letters in two
            // cases make 1 + 20 = 21, and an eleventh letter makes 23.
            EXPECT_EQ(Combo(page, IDC_PWM_SELECT1).GetCount(), c.compact ? 21 : 23);
        });
    }
}

TEST_F(PwmPageTest, P02IsForcedToModeOne)
{
    // 0x23 is mode 2 on channel 3, a mode the list for P02 does not offer.
    m_view->m_PwmTable.Record(2)[1] = 0x23;
    OpenPwm(2, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        // Loading changes the mode nibble alone: 0x23 becomes 0x13 and channel 3 survives.
        EXPECT_EQ(PwmRecordOf(page.m_Block, 2)[1], 0x13);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE), "1");
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_NAME), "T");
        EXPECT_TRUE(Shown(page, IDC_PWM_SELECT1));
    });
}

TEST_F(PwmPageTest, AModeChangeRewritesTheRecord)
{
    OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        // A copy of the untouched record, not a pointer, since the edits below change the bytes in
        // place.
        const std::vector<BYTE> fresh(Pwm(page, 1), Pwm(page, 1) + kPwmRecordSize);
        // Channel, value and contact are all moved off their defaults first, so the mode change
        // has something to discard. Entry 2 is channel 3.
        Choose(page, IDC_PWM_CHANNEL, 2);
        Paste(page, IDC_PWM_FIRST_VALUE, "00500");
        Choose(page, IDC_PWM_SELECT2, 1);
        Choose(page, IDC_PAGE_MODE, 1);
        const BYTE* r = Pwm(page, 1);
        // Mode 2 begins at channel 1 again, so the byte is 0x21 and not 0x23.
        EXPECT_EQ(r[1], 0x21);
        EXPECT_EQ(r[56], 1);
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_VALUE), "00001");
        EXPECT_EQ(Text(page, IDC_PWM_SECOND_VALUE), "00000");
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_NAME), "PF");
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_UNIT), "Hz");
        EXPECT_FALSE(Shown(page, IDC_PWM_SELECT1));
        EXPECT_FALSE(Enabled(page, IDC_PWM_CHANNEL));
        Choose(page, IDC_PAGE_MODE, 0);
        // Going back to mode 1 does not bring back channel 3, the 500 or the contact. The whole
        // record equals the copy taken before the edits, so a mode change starts from defaults.
        EXPECT_EQ(std::vector<BYTE>(Pwm(page, 1), Pwm(page, 1) + kPwmRecordSize), fresh);
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_UNIT), "ms");
    });
}

TEST_F(PwmPageTest, ConstantsBeyondTheLimitAreRefused)
{
    // The limit depends on mode and field. Both values of mode 1 and the second of mode 2 go up to
    // 32767, while the first of mode 2 stops at 1000; the rows sit on or just past these edges,
    // apart from 40000.
    struct Case { int mode; int editId; const char* text; bool taken; };
    const Case cases[] = {
        {1, IDC_PWM_FIRST_VALUE, "40000", false},  {1, IDC_PWM_FIRST_VALUE, "32767", true},
        {1, IDC_PWM_SECOND_VALUE, "32768", false}, {2, IDC_PWM_FIRST_VALUE, "01001", false},
        {2, IDC_PWM_FIRST_VALUE, "01000", true},   {2, IDC_PWM_SECOND_VALUE, "32767", true},
    };
    for (const Case& c : cases) {
        OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
            // The mode list starts at mode 1, so its entry is the mode less one.
            Choose(page, IDC_PAGE_MODE, c.mode - 1);
            const CString before = Text(page, c.editId);
            // Text and bytes are both remembered, because a refusal has to leave the two in step.
            // Restoring the text alone would let a refused number reach the record.
            const std::array<int, 3> stored = Value(page, 1, c.editId == IDC_PWM_SECOND_VALUE);
            Paste(page, c.editId, c.text);
            EXPECT_EQ(Text(page, c.editId), c.taken ? CString(c.text) : before) << c.text;
            const std::array<int, 3> now = Value(page, 1, c.editId == IDC_PWM_SECOND_VALUE);
            // The stored bytes hold two decimal digits each, so 32767 is 03 27 67. They are turned
            // back into text for the comparison, and the braces need the casts because int to BYTE
            // narrows.
            if (c.taken)
                EXPECT_EQ(PwmConstantText({BYTE(now[0]), BYTE(now[1]), BYTE(now[2])}), c.text);
            else
                EXPECT_EQ(now, stored) << c.text;
        });
    }
}

// Enter runs the dialog's OK while the edit still has the focus: the
// constant typed last is in the table the program gets.
TEST_F(PwmPageTest, AConstantTypedRightBeforeEnterIsWritten)
{
    EXPECT_EQ(OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        // Entry 4 is channel 5, which is why the saved byte 1 is 0x15.
        Choose(page, IDC_PWM_CHANNEL, 4);
        Type(page, IDC_PWM_SECOND_VALUE, "12345");
        CHeadlessBackend::PressKey(page.GetDlgItem(IDC_PWM_SECOND_VALUE), VK_RETURN);
        // The key's messages have to be handled inside the body, so that the dialog ends through
        // Enter with IDOK.
        m_backend.PumpMessages();
    }), IDOK);
    const BYTE* r = m_view->m_PwmTable.Record(1);
    EXPECT_EQ(r[1], 0x15);
    // The helper takes a non-const pointer; the bytes are only read here. The five digits 12345
    // get a leading zero and fill the three bytes as 01 23 45.
    const BYTE* t = PwmValueBytes(const_cast<BYTE*>(r), 5, true);
    EXPECT_EQ(t[0], 0x01);
    EXPECT_EQ(t[1], 0x23);
    EXPECT_EQ(t[2], 0x45);
}

TEST_F(PwmPageTest, LeavingAConstantShowsItsFiveDigits)
{
    OpenPwm(1, [&](CCoilParamDlg& dialog, CPwmPageDlg& page) {
        Type(page, IDC_PWM_FIRST_VALUE, "12");
        // The record follows the typing at once, while the text is filled up to five digits only
        // when the focus leaves the field.
        EXPECT_EQ(Value(page, 1, false), (std::array<int, 3>{0, 0, 0x12}));
        page.GetDlgItem(IDC_PWM_FIRST_SOURCE)->SetFocus();
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_VALUE), "00012");
        Type(page, IDC_PWM_SECOND_VALUE, "7");
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    // The 7 typed before Cancel reached the page's block and not the table, where the last byte is
    // still 0.
    EXPECT_EQ(PwmValueBytes(m_view->m_PwmTable.Record(1), 1, true)[2], 0);
}

TEST_F(PwmPageTest, EachSourceStartsAtItsFirstNumber)
{
    struct Case { int source; std::array<int, 3> first; std::array<int, 3> second; };
    // Sources 1 to 4 carry their first number inside the first byte. The later ones write 0xA0,
    // then the source less 4, then the number 1, so source 7 gives A0 03 01. Constants start at 1
    // for the first value and 0 for the second.
    const Case cases[] = {
        {1, {0xD1, 0, 0}, {0xD1, 0, 0}},       {2, {0xA1, 0, 0}, {0xA1, 0, 0}},
        {3, {0xB1, 0, 0}, {0xB1, 0, 0}},       {4, {0xC1, 0, 0}, {0xC1, 0, 0}},
        {5, {0xA0, 1, 1}, {0xA0, 1, 1}},       {7, {0xA0, 3, 1}, {0xA0, 3, 1}},
        {12, {0xA0, 8, 1}, {0xA0, 8, 1}},      {0, {0, 0, 1}, {0, 0, 0}},
    };
    OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        // The sources follow one another in a single dialog, so a choice must overwrite what the
        // previous one left. The last row goes from A0 08 01 back to a plain constant.
        for (const Case& c : cases) {
            Choose(page, IDC_PWM_FIRST_SOURCE, c.source);
            Choose(page, IDC_PWM_SECOND_SOURCE, c.source);
            EXPECT_EQ(Value(page, 1, false), c.first) << c.source;
            EXPECT_EQ(Value(page, 1, true), c.second) << c.source;
            EXPECT_EQ(Enabled(page, IDC_PWM_FIRST_VALUE), c.source == 0) << c.source;
            EXPECT_EQ(Enabled(page, IDC_PWM_FIRST_NUMBER), c.source != 0) << c.source;
            EXPECT_EQ(Text(page, IDC_PWM_FIRST_NUMBER), c.source ? "01" : "") << c.source;
        }
    });
}

TEST_F(PwmPageTest, OperandNumbersAreCheckedByTheirSource)
{
    struct Case { int source; const char* typed; const char* shown; std::array<int, 3> bytes; };
    // An FF ends as the highest number, F0, but elsewhere a digit that leads out of range is
    // dropped: 09 leaves 0, and 10 leaves 1. For source 3 the numbers past 0F use another high
    // nibble, so 1A is stored as EA.
    const Case cases[] = {
        {7, "FF", "F0", {0xA0, 3, 0xF0}},  {3, "1A", "1A", {0xEA, 0, 0}},  {4, "05", "05", {0xC5, 0, 0}},
        {1, "09", "0", {0xD1, 0, 0}},     {5, "04", "04", {0xA0, 1, 4}},  {10, "10", "1", {0xA0, 6, 1}},
    };
    for (const Case& c : cases) {
        OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
            Choose(page, IDC_PWM_FIRST_SOURCE, c.source);
            Type(page, IDC_PWM_FIRST_NUMBER, c.typed);
            EXPECT_EQ(Text(page, IDC_PWM_FIRST_NUMBER), CString(c.shown)) << c.typed;
            EXPECT_EQ(Value(page, 1, false), c.bytes) << c.typed;
        });
    }
}

TEST_F(PwmPageTest, AnalogPickersNameInputsRegistersAndTheirDataRegisters)
{
    struct Case { int source; int radio; int code; std::array<int, 3> bytes; };
    // The first radio button keeps the source's own coding, counted from the entry: entry 2 of
    // source 2 gives A3. The other buttons name a data register instead, written as A0 03 and the
    // register's number, for example E9.
    const Case cases[] = {
        {2, IDC_PICKER_FIRST, 2, {0xA3, 0, 0}},     {2, IDC_PICKER_SECOND, 1, {0xA0, 3, 0xE9}},
        {2, IDC_PICKER_THIRD, 1, {0xA0, 3, 0xE5}},  {5, IDC_PICKER_FIRST, 1, {0xA0, 1, 2}},
        {5, IDC_PICKER_SECOND, 0, {0xA0, 3, 0xCA}}, {6, IDC_PICKER_FIRST, 3, {0xA0, 2, 4}},
        {6, IDC_PICKER_SECOND, 3, {0xA0, 3, 0xD7}},
    };
    for (const Case& c : cases) {
        OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
            Choose(page, IDC_PWM_SECOND_SOURCE, c.source);
            CAnalogPickCombo& list = page.m_fieldSecond.m_listKind;
            // The two pickers are different classes, so both branches are cast to the common base
            // the conditional needs. Source 2 uses the input picker, sources 5 and 6 the register
            // picker.
            CDialog& picker = c.source == 2 ? static_cast<CDialog&>(*list.m_pInPicker)
                                            : static_cast<CDialog&>(*list.m_pRegPicker);
            CHeadlessBackend::ClickButton(&picker, c.radio);
            m_backend.PumpMessages();
            Choose(picker, IDC_PICKER_CODES, c.code);
            EXPECT_EQ(Value(page, 1, true), c.bytes) << c.source << " " << c.radio;
            // The picker belongs to the second field's list, so the first value must keep its
            // starting constant of 1.
            EXPECT_EQ(Value(page, 1, false), (std::array<int, 3>{0, 0, 1}));
        });
    }
}

TEST_F(PwmPageTest, TheChannelSelectContactsTakeALetterOrLow)
{
    // The offset is that of the contact's letter; its number is the byte after it.
    struct Case { int listId; int editId; int byte; };
    const Case cases[] = {{IDC_PWM_SELECT1, IDC_PWM_SELECT1_NUMBER, kPwmSelect1Byte},
                          {IDC_PWM_SELECT2, IDC_PWM_SELECT2_NUMBER, kPwmSelect2Byte},
                          {IDC_PWM_SELECT4, IDC_PWM_SELECT4_NUMBER, kPwmSelect4Byte}};
    OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        for (const Case& c : cases) {
            EXPECT_FALSE(Enabled(page, c.editId));
            Choose(page, c.listId, 6);   // M
            EXPECT_EQ(Pwm(page, 1)[c.byte], 'M');
            EXPECT_EQ(Pwm(page, 1)[c.byte + 1], 1);
            EXPECT_EQ(Text(page, c.editId), "01");
            Type(page, c.editId, "3F");
            EXPECT_EQ(Pwm(page, 1)[c.byte + 1], 0x3F);
            // 3F is the last M contact. The paste brings 40 in one step, and both text and byte
            // fall back to 3F.
            Paste(page, c.editId, "40");
            EXPECT_EQ(Text(page, c.editId), "3F");
            EXPECT_EQ(Pwm(page, 1)[c.byte + 1], 0x3F);
            Choose(page, c.listId, 0);
            // Low is stored as the letters L and o, so the number byte then holds a character.
            // Code that reads the number has to look at the letter first.
            EXPECT_EQ(Pwm(page, 1)[c.byte], 'L');
            EXPECT_EQ(Pwm(page, 1)[c.byte + 1], 'o');
            EXPECT_FALSE(Enabled(page, c.editId));
        }
    });
}

TEST_F(PwmPageTest, AChannelShowsItsOwnValues)
{
    // Written to the table before opening, since the page takes its block from there.
    BYTE* record = m_view->m_PwmTable.Record(1);
    BYTE* t3 = PwmValueBytes(record, 3, false);
    t3[0] = 0x01;
    t3[1] = 0x23;
    t3[2] = 0x45;
    BYTE* s3 = PwmValueBytes(record, 3, true);
    // B5 stands for T05; the page splits it into the source T and the number 05, and shows the
    // constant as 00000.
    s3[0] = 0xB5;
    OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_VALUE), "00001");
        Choose(page, IDC_PWM_CHANNEL, 2);
        EXPECT_EQ(Pwm(page, 1)[1], 0x13);
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_VALUE), "12345");
        EXPECT_EQ(Text(page, IDC_PWM_SECOND_SOURCE), "T");
        EXPECT_EQ(Text(page, IDC_PWM_SECOND_NUMBER), "05");
        EXPECT_EQ(Text(page, IDC_PWM_SECOND_VALUE), "00000");
        // Choosing the same element again loads it anew, which puts the page back on channel 1.
        Choose(page, IDC_ELEMENT_NUMBER, 0);
        EXPECT_EQ(Pwm(page, 1)[1], 0x11);
        EXPECT_EQ(Text(page, IDC_PWM_CHANNEL), "1");
    });
}

TEST_F(PwmPageTest, WhileTheProgramRunsThePageShowsTheValuesInEffect)
{
    m_view->m_bSimulating = TRUE;
    // State arrays count from 0, so index 1 belongs to P02. The time is shown in thousandths
    // without the rest: 1.2345 becomes 01234.
    m_view->m_fPwmElapsed[1] = 1.2345f;
    // The 500 and 250 show up as the two values in effect and the 3 as the current channel,
    // whatever the record itself holds.
    m_view->m_PwmState[1] = {1, 1, 500, 250, 3, 0, 0};
    OpenPwm(2, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_PWM_ELAPSED), "01234");
        EXPECT_EQ(Text(page, IDC_PWM_RUNNING), "01234");
        EXPECT_EQ(Text(page, IDC_PWM_CHANNEL_NOW), "3");
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_VALUE), "00500");
        EXPECT_EQ(Text(page, IDC_PWM_SECOND_VALUE), "00250");
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_PWM_CHANNEL, IDC_PWM_SELECT1, IDC_PWM_FIRST_VALUE,
                       IDC_PWM_FIRST_SOURCE, IDC_PWM_FIRST_NUMBER, IDC_PWM_SECOND_VALUE, IDC_PWM_SECOND_SOURCE})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
    // 0x21 puts P01 in mode 2. There the running field shows the last number of the state, 42,
    // without leading zeros, and the current channel is disabled.
    m_view->m_PwmTable.Record(1)[1] = 0x21;
    m_view->m_PwmState[0] = {1, 1, 100, 20, 0, 0, 42};
    OpenPwm(1, [&](CCoilParamDlg&, CPwmPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_PWM_RUNNING), "42");
        EXPECT_EQ(Text(page, IDC_PWM_FIRST_VALUE), "00100");
        EXPECT_EQ(Text(page, IDC_PWM_SECOND_VALUE), "00020");
        EXPECT_FALSE(Enabled(page, IDC_PWM_CHANNEL_NOW));
    });
}

} // namespace
