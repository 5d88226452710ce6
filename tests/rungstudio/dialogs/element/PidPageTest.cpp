// The PID page inside the element dialog, by control id: signed and
// unsigned constants with their ranges, the six values' places in the
// record, sources and pickers, the status coil, the mode, the number
// type-ahead and the current values while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "grid/PidRecord.h"

#include <array>

namespace {

using PidBody = std::function<void(CCoilParamDlg& dialog, CPidPageDlg& page)>;

// One value's controls and where its bytes lie.
struct ValueRow {
    int source;
    int constant;
    int number;
    // First of the value's three record bytes: 2 for the set value, then 3 further for each row,
    // up to 17.
    int byte;
};
const ValueRow kSetValue{IDC_PID_SET_SOURCE, IDC_PID_SET_VALUE, IDC_PID_SET_NUMBER, 2};
// The order matters: the first two rows are the signed values, and the test of times and gain
// starts at index 2 to get the four unsigned ones.
const ValueRow kRows[] = {
    kSetValue,
    {IDC_PID_PROCESS_SOURCE, IDC_PID_PROCESS_VALUE, IDC_PID_PROCESS_NUMBER, 5},
    {IDC_PID_SAMPLE_SOURCE, IDC_PID_SAMPLE_VALUE, IDC_PID_SAMPLE_NUMBER, 8},
    {IDC_PID_GAIN_SOURCE, IDC_PID_GAIN_VALUE, IDC_PID_GAIN_NUMBER, 11},
    {IDC_PID_INTEGRAL_SOURCE, IDC_PID_INTEGRAL_VALUE, IDC_PID_INTEGRAL_NUMBER, 14},
    {IDC_PID_DERIVATIVE_SOURCE, IDC_PID_DERIVATIVE_VALUE, IDC_PID_DERIVATIVE_NUMBER, 17},
};

// Drives the PID page inside the dialog and checks each control against the bytes it writes to the
// page's block; the mode test also follows them through OK into the table. A value's three bytes
// hold either a constant in decimal digits or a source and its number.
class PidPageTest : public ElementDialogTest {
protected:
    // Hands the body both the dialog and its page, since the body itself clicks OK when it wants
    // the table written. The result is the one Edit returns.
    INT_PTR OpenPid(int number, const PidBody& body)
    {
        return Edit({kKindPid, number, 7, kKindPid, 'I', number},
                    [&](CCoilParamDlg& dialog) { body(dialog, dialog.m_pagePI); });
    }
    // Copies three bytes of the current element's record, starting at the given one. The page's
    // index counts from 0 and PidRecordOf from 1, hence the + 1.
    static std::array<int, 3> Bytes(CPidPageDlg& page, int byte)
    {
        const BYTE* r = PidRecordOf(page.m_Block, page.m_nIndex + 1);
        return {r[byte], r[byte + 1], r[byte + 2]};
    }
    static void Paste(CWnd& page, int editId, const char* text) { page.GetDlgItem(editId)->SetWindowText(text); }
};

TEST_F(PidPageTest, SignedConstantsTakeTheirSignNibble)
{
    struct Case { const char* text; std::array<int, 3> bytes; const char* shown; };
    // The first byte joins the sign nibble and the first digit: -5 is 10 00 05 and -32768 is 13 27
    // 68. The range ends at -32768 and 32767, so 40000 and -32769 leave the zeros the page opened
    // with.
    const Case cases[] = {
        {"-5", {0x10, 0x00, 0x05}, "-00005"},      {"-32768", {0x13, 0x27, 0x68}, "-32768"},
        {"32767", {0x03, 0x27, 0x67}, "32767"},    {"40000", {0x00, 0x00, 0x00}, "00000"},
        {"-32769", {0x00, 0x00, 0x00}, "00000"},
    };
    for (const Case& c : cases) {
        OpenPid(1, [&](CCoilParamDlg&, CPidPageDlg& page) {
            Paste(page, IDC_PID_SET_VALUE, c.text);
            EXPECT_EQ(Bytes(page, 2), c.bytes) << c.text;
            // Loading the element again rebuilds the text from the record, so the next check does
            // not just see the pasted characters.
            page.LoadElement(0);
            EXPECT_EQ(Text(page, IDC_PID_SET_VALUE), c.shown) << c.text;
        });
    }
    OpenPid(1, [&](CCoilParamDlg&, CPidPageDlg& page) {
        Paste(page, IDC_PID_PROCESS_VALUE, "-5");
        // Over a value already accepted, a refused one brings back the old text and leaves the
        // bytes alone, rather than setting zero.
        Paste(page, IDC_PID_PROCESS_VALUE, "40000");
        EXPECT_EQ(Text(page, IDC_PID_PROCESS_VALUE), "-00005");
        EXPECT_EQ(Bytes(page, 5), (std::array<int, 3>{0x10, 0x00, 0x05}));
    });
}

// The four unsigned values, in their record places (the integral time
// before the derivative time): 0 is taken as 1, beyond 32767 nothing.
TEST_F(PidPageTest, TimesAndGainTakeOneTo32767)
{
    OpenPid(2, [&](CCoilParamDlg&, CPidPageDlg& page) {
        for (size_t i = 2; i < std::size(kRows); ++i) {
            const ValueRow& row = kRows[i];
            EXPECT_EQ(Text(page, row.constant), "00001") << row.constant;
            // Zero is stored as 00 00 01, the value these fields also start with.
            Paste(page, row.constant, "00000");
            EXPECT_EQ(Bytes(page, row.byte), (std::array<int, 3>{0, 0, 1})) << row.constant;
            Paste(page, row.constant, "01234");
            EXPECT_EQ(Bytes(page, row.byte), (std::array<int, 3>{0, 0x12, 0x34})) << row.constant;
            Paste(page, row.constant, "32768");
            // The refused 32768 gives way to the last accepted value, 1234, in both the text and
            // the record.
            EXPECT_EQ(Text(page, row.constant), "01234") << row.constant;
            EXPECT_EQ(Bytes(page, row.byte), (std::array<int, 3>{0, 0x12, 0x34})) << row.constant;
        }
    });
}

TEST_F(PidPageTest, ASourceStartsAtItsFirstNumberAndHidesTheConstant)
{
    struct Case { int source; std::array<int, 3> bytes; };
    // The high nibble of the first byte is the source's list entry plus one: entry 7 gives 80,
    // entry 1 gives 20 and entry 12 gives D0. Entry 0 is the constant and clears all three bytes,
    // even for the times and the gain, whose typed constants start at 1.
    const Case cases[] = {{7, {0x80, 1, 0}}, {1, {0x20, 1, 0}}, {12, {0xD0, 1, 0}}, {0, {0, 0, 0}}};
    OpenPid(1, [&](CCoilParamDlg&, CPidPageDlg& page) {
        for (const ValueRow& row : kRows)
            for (const Case& c : cases) {
                Choose(page, row.source, c.source);
                EXPECT_EQ(Bytes(page, row.byte), c.bytes) << row.source << " " << c.source;
                EXPECT_EQ(Shown(page, row.constant), c.source == 0) << row.source << " " << c.source;
                EXPECT_EQ(Shown(page, row.number), c.source != 0) << row.source << " " << c.source;
            }
        Choose(page, IDC_PID_GAIN_SOURCE, 7);
        // FF is past the last register, and the field ends at F0 with the same number in the
        // record.
        Type(page, IDC_PID_GAIN_NUMBER, "FF");
        EXPECT_EQ(Text(page, IDC_PID_GAIN_NUMBER), "F0");
        EXPECT_EQ(Bytes(page, 11), (std::array<int, 3>{0x80, 0xF0, 0}));
        page.LoadElement(0);
        EXPECT_EQ(Text(page, IDC_PID_GAIN_SOURCE), "DR");
        EXPECT_EQ(Text(page, IDC_PID_GAIN_NUMBER), "F0");
        // The constant's text is checked although the field is hidden: the register number F0 must
        // not show up there as digits.
        EXPECT_EQ(Text(page, IDC_PID_GAIN_VALUE), "00000");
    });
}

TEST_F(PidPageTest, PickersNameInputsOutputsAndTheirRegisters)
{
    struct Case { int source; int radio; int code; std::array<int, 3> bytes; };
    // The first radio keeps the chosen source and stores the code plus one: source 2 with code 2
    // gives 30 03. The other radios store a data register instead, so the first byte becomes 80
    // and the second the register's number, as in 80 E9.
    const Case cases[] = {
        {2, IDC_PICKER_FIRST, 2, {0x30, 3, 0}},     {2, IDC_PICKER_SECOND, 1, {0x80, 0xE9, 0}},
        {2, IDC_PICKER_THIRD, 3, {0x80, 0xE7, 0}},  {5, IDC_PICKER_FIRST, 1, {0x60, 2, 0}},
        {5, IDC_PICKER_SECOND, 2, {0x80, 0xCC, 0}}, {6, IDC_PICKER_FIRST, 3, {0x70, 4, 0}},
        {6, IDC_PICKER_SECOND, 0, {0x80, 0xD4, 0}},
    };
    for (const Case& c : cases) {
        OpenPid(1, [&](CCoilParamDlg&, CPidPageDlg& page) {
            Choose(page, IDC_PID_DERIVATIVE_SOURCE, c.source);
            CAnalogPickCombo& list = page.m_fieldDerivative.m_listKind;
            // Source 2 has its own picker; sources 5 and 6 share the other one.
            CDialog& picker = c.source == 2 ? static_cast<CDialog&>(*list.m_pInPicker)
                                            : static_cast<CDialog&>(*list.m_pRegPicker);
            CHeadlessBackend::ClickButton(&picker, c.radio);
            // Messages waiting after the click are handled before a code is chosen from the list.
            m_backend.PumpMessages();
            Choose(picker, IDC_PICKER_CODES, c.code);
            EXPECT_EQ(Bytes(page, 17), c.bytes) << c.source << " " << c.radio;
            // The integral time lies just before the derivative time in the record and has to keep
            // its starting 1.
            EXPECT_EQ(Bytes(page, 14), (std::array<int, 3>{0, 0, 1}));
        });
    }
}

TEST_F(PidPageTest, TheStatusCoilTakesAFamilyAndANumber)
{
    OpenPid(1, [&](CCoilParamDlg&, CPidPageDlg& page) {
        EXPECT_FALSE(Enabled(page, IDC_MARKER_NUMBER));
        EXPECT_EQ(Items(page, IDC_MARKER_FAMILY), "None M N");
        Choose(page, IDC_MARKER_FAMILY, 2);
        // Byte 20 is the family's list entry, 0 for None, 1 for M and 2 for N, and byte 21 the
        // coil's number. Bytes returns one byte more, which is not checked.
        EXPECT_EQ(Bytes(page, 20)[0], 2);
        EXPECT_EQ(Bytes(page, 20)[1], 1);
        EXPECT_EQ(Text(page, IDC_MARKER_NUMBER), "01");
        Type(page, IDC_MARKER_NUMBER, "3F");
        EXPECT_EQ(Bytes(page, 20)[1], 0x3F);
        // Going back to None has to clear the number as well, so that the 3F just typed does not
        // stay in the record.
        Choose(page, IDC_MARKER_FAMILY, 0);
        EXPECT_EQ(Bytes(page, 20)[0], 0);
        EXPECT_EQ(Bytes(page, 20)[1], 0);
        EXPECT_FALSE(Enabled(page, IDC_MARKER_NUMBER));
        EXPECT_EQ(Text(page, IDC_MARKER_NUMBER), "");
    });
}

TEST_F(PidPageTest, TheModeKeepsTheHighNibbleAndOkWritesTheTable)
{
    EXPECT_EQ(OpenPid(3, [&](CCoilParamDlg& dialog, CPidPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_ELEMENT_NUMBER), "03");
        Choose(page, IDC_PID_MODE, 2);
        // A new record has 10 in byte 1; mode 2 goes into the low nibble and makes it 12.
        EXPECT_EQ(PidRecordOf(page.m_Block, 3)[1], 0x12);
        CString text;
        text.LoadString(IDS_PID_MODE_FIRST + 2);
        EXPECT_EQ(Text(page, IDC_PID_MODE_TEXT), text);
        Paste(page, IDC_PID_INTEGRAL_VALUE, "00250");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }), IDOK);
    const BYTE* r = m_view->m_PidTable.Record(3);
    EXPECT_EQ(r[1], 0x12);
    // The integral time begins at byte 14, so 00250 is stored as 00 02 50 and its last two bytes
    // are 15 and 16.
    EXPECT_EQ(r[15], 0x02);
    EXPECT_EQ(r[16], 0x50);
    // The neighbouring record still has its starting 10, so the mode went to element 3 alone.
    EXPECT_EQ(m_view->m_PidTable.Record(2)[1], 0x10);
}

TEST_F(PidPageTest, TwoKeysChooseTheNumberBelowSixteen)
{
    struct Case { std::vector<UINT> keys; int index; };
    // A pair past 15 falls back to its second key: 12 is 18 and gives element 2, 20 is 32 and
    // gives the first entry for the 0. A single F already chooses element 15. The dialog opens on
    // element 5, index 4, which is none of the expected results.
    const Case cases[] = {{{'0', 'F'}, 14}, {{'1', '2'}, 1}, {{'F'}, 14}, {{'2', '0'}, 0}};
    for (const Case& c : cases) {
        OpenPid(5, [&](CCoilParamDlg&, CPidPageDlg& page) {
            CComboBox& list = List(page);
            list.SetFocus();
            for (UINT key : c.keys)
                CHeadlessBackend::PressKey(&list, key);
            EXPECT_EQ(page.m_nIndex, c.index) << c.keys[0];
            EXPECT_EQ(list.GetCurSel(), c.index) << c.keys[0];
        });
    }
}

TEST_F(PidPageTest, WhileTheProgramRunsThePageShowsTheCurrentValuesOnly)
{
    m_view->m_bMonitoring = TRUE;
    // Entry 1 is element 2. The seven values differ, so a text taken from the wrong member shows
    // up, and they include zero, a negative number and the upper limit 32767.
    SPidState& state = m_view->m_PidState[1];
    state.nResult = 123;
    state.nSetValue = -123;
    state.nProcessValue = 0;
    state.nSampleTime = 100;
    state.nGain = 32767;
    state.nIntegralTime = 7;
    state.nDerivativeTime = -1;
    OpenPid(2, [&](CCoilParamDlg&, CPidPageDlg& page) {
        // Five digits follow a minus sign or a blank, so 123 reads " 00123" and zero also gets the
        // blank.
        const std::pair<int, const char*> shown[] = {
            {IDC_PID_OUTPUT_NOW, " 00123"}, {IDC_PID_SET_NOW, "-00123"},     {IDC_PID_PROCESS_NOW, " 00000"},
            {IDC_PID_SAMPLE_NOW, " 00100"}, {IDC_PID_GAIN_NOW, " 32767"},    {IDC_PID_INTEGRAL_NOW, " 00007"},
            {IDC_PID_DERIVATIVE_NOW, "-00001"},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(Text(page, id), text) << id;
        // The constant and the number share a place and one of them is hidden, but both have to be
        // disabled, along with the source.
        for (const ValueRow& row : kRows)
            for (int id : {row.source, row.constant, row.number})
                EXPECT_FALSE(Enabled(page, id)) << id;
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PID_MODE, IDC_MARKER_FAMILY, IDC_MARKER_NUMBER})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
}

} // namespace
