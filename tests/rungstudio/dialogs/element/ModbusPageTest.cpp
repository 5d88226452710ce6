// The MODBUS page in the element dialog: the constant and the register
// address typed in hexadecimal, the data source, the station and register
// lists with their type-ahead, the captions and the live values; and the
// printed listing's MU lines, which say what the page shows.
#include "ElementDialogCaller.h"

#include "dialogs/element/pages/CModbusPageDlg.h"
#include "grid/ModbusRecord.h"
#include "smoke/support/LadderLabelText.h"
#include "view/printing/LadderListing.h"

#include "rungstudio_print_ids.h"

#include <array>

namespace {

using RecordBytes = std::array<int, 10>;

// Drives the MODBUS page through the element dialog. A test fills m_view->m_ModbusTable before the
// dialog opens, then works the controls and compares their texts with the bytes of m_Block, the
// block the page edits; the table is read again after OK. Table records are numbered from 1, while
// m_nIndex, m_ModbusState and the ladder rows count from 0.
class ModbusPageTest : public ElementDialogTest {
protected:
    // Runs act on the open page and returns what Edit returns. OK is clicked after act and only
    // when ok is true, so a test that checks the stored table has to pass true; the others look at
    // the page alone.
    INT_PTR OnModbus(int number, const std::function<void(CModbusPageDlg& page)>& act, bool ok = false)
    {
        return Edit({kKindModbus, number}, [&](CCoilParamDlg& dialog) {
            act(dialog.m_pageMU);
            if (ok)
                CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    // Records are ten bytes long and the first starts at m_Block[1], so index 0 gives offset 1 and
    // index 2 gives offset 21. The pointer leads into the block itself: it sees later edits, but
    // stays with its element if the page moves to another.
    static BYTE* Record(CModbusPageDlg& page) { return &page.m_Block[size_t(10 * page.m_nIndex + 1)]; }
    // Fills the table's record from byte 1 on, in the order given; byte 0 and the bytes after the
    // last one given keep their values. It has to run before OnModbus for the page to load these
    // bytes.
    void SetRecord(int number, std::initializer_list<int> bytes)
    {
        int k = 1;
        for (int b : bytes)
            m_view->m_ModbusTable.Record(number)[k++] = BYTE(b);
    }
    // A key pressed while the control has the focus.
    static void PressKey(CWnd& page, int id, UINT key)
    {
        CWnd* control = page.GetDlgItem(id);
        control->SetFocus();
        CHeadlessBackend::PressKey(control, key);
    }
    static CString Loaded(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // Coils MU01 to MU0C on the first rows: every function with a constant
    // (MU01 to MU06) and with a data register (MU07 to MU0C); no two
    // stations, addresses or data alike.
    static constexpr int kEveryFunction = 12;
    // Fills records 1 to 12 and puts the matching coils on rows 0 to 11, so row i carries element
    // i + 1. The listing and label tests both rely on this pairing and on the values in the table
    // below.
    void PutEveryFunction()
    {
        struct Element {
            int function;
            int station;
            int address;
            bool reg;
            int data;
        };
        // Entries 0 to 5 are functions 1 to 6 with a constant, entries 6 to 11 the same functions
        // with a data register. Since the values differ, a text built from the wrong element or
        // the wrong field does not match by chance.
        const Element elements[kEveryFunction] = {
            {1, 0x01, 0x00, false, 0x0001}, {2, 0x17, 0x05, false, 0x00FF}, {3, 0x2C, 0x1E, false, 0x1234},
            {4, 0x45, 0x33, false, 0xABCD}, {5, 0x9B, 0x4C, false, 0xFFFF}, {6, 0xF0, 0x7F, false, 0x0A0B},
            {1, 0x0A, 0x09, true, 0x01},    {2, 0x20, 0x10, true, 0x20},    {3, 0x5A, 0x27, true, 0x5A},
            {4, 0x9C, 0x42, true, 0x9C},    {5, 0xD0, 0x63, true, 0xD0},    {6, 0xC8, 0x11, true, 0x3C},
        };
        for (int i = 0; i < kEveryFunction; ++i) {
            const Element& e = elements[i];
            BYTE* record = m_view->m_ModbusTable.Record(i + 1);
            SetModbusFunction(record, e.function);
            record[kModbusStationByte] = BYTE(e.station);
            SetModbusAddress(record, e.address);
            if (e.reg)
                SetModbusRegister(record, e.data);
            else
                SetModbusConstant(record, e.data);
            CString digits;
            // The coil's letter is passed apart, so the digits begin with U: row 11 gets 'M' and
            // "U0C", which together read MU0C.
            digits.Format("U%.2X", i + 1);
            PutCoil(i, 'M', digits.c_str());
        }
    }
};

TEST_F(ModbusPageTest, TheConstantIsTypedInFourHexadecimalDigits)
{
    EXPECT_EQ(OnModbus(2, [&](CModbusPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_MU_VALUE), "0001");
        EXPECT_TRUE(Enabled(page, IDC_MU_VALUE));
        EXPECT_FALSE(Enabled(page, IDC_MU_REGISTER));
        Type(page, IDC_MU_VALUE, "FFFF");
        const BYTE* r = Record(page);
        // The constant is typed in hexadecimal but kept as decimal digits, two to a byte: FFFF is
        // 65535, stored as 06 55 35. RecordBytes has ten places and the seven not given are zero
        // on both sides, so just these three bytes are compared.
        EXPECT_EQ((RecordBytes{r[2], r[3], r[4]}), (RecordBytes{0x06, 0x55, 0x35}));
        EXPECT_EQ(ModbusConstant(r), 65535);
    }, true), IDOK);
    // This reads the table after the dialog has closed, whereas the checks above read the page's
    // block.
    EXPECT_EQ(ModbusConstant(m_view->m_ModbusTable.Record(2)), 65535) << "OK stores the page's record";
}

TEST_F(ModbusPageTest, TheAddressStaysWithin7F)
{
    OnModbus(1, [&](CModbusPageDlg& page) {
        Type(page, IDC_MU_ADDRESS, "7F");
        // The address is also kept as decimal digits: 7F is 127, so byte 8 holds 01 and byte 9
        // holds 27.
        EXPECT_EQ(Record(page)[8], 0x01);
        EXPECT_EQ(Record(page)[9], 0x27);
        // Type enters the text key by key, so the edit passes through 8 before it reaches 80. The
        // refusal therefore falls back to 8, not to the 7F that stood there before.
        Type(page, IDC_MU_ADDRESS, "80");
        EXPECT_EQ(Text(page, IDC_MU_ADDRESS), "08") << "8 is taken, then 80 (128) is refused and 08 comes back";
        EXPECT_EQ(ModbusAddress(Record(page)), 8);
    });
}

TEST_F(ModbusPageTest, TheSourceRadiosStartAtDr01AndAtTheConstant0001)
{
    OnModbus(1, [&](CModbusPageDlg& page) {
        Type(page, IDC_MU_VALUE, "1234");
        CHeadlessBackend::ClickButton(&page, IDC_MU_REGISTER_RADIO);
        const BYTE* r = Record(page);
        // Byte 2 tells the source: 80 marks a data register, whose number follows in byte 3, and
        // byte 4 is zero. The digits of the constant 1234 must not be left behind in these bytes.
        EXPECT_EQ((RecordBytes{r[2], r[3], r[4]}), (RecordBytes{0x80, 0x01, 0x00}));
        EXPECT_EQ(page.m_nSource, 1);
        EXPECT_FALSE(Enabled(page, IDC_MU_VALUE));
        EXPECT_TRUE(Enabled(page, IDC_MU_REGISTER));
        EXPECT_EQ(Text(page, IDC_MU_REGISTER), "01");
        // List entries count from 0 and registers from 01, so entry 1F is register 20. The pointer
        // r taken earlier still shows the change, because the page stays on the same element.
        Choose(page, IDC_MU_REGISTER, 0x1F);
        EXPECT_EQ(r[3], 0x20);
        CHeadlessBackend::ClickButton(&page, IDC_MU_CONSTANT_RADIO);
        EXPECT_EQ((RecordBytes{r[2], r[3], r[4]}), (RecordBytes{0x00, 0x00, 0x01}));
        EXPECT_EQ(Text(page, IDC_MU_VALUE), "0001") << "not the constant typed before";
    });
}

TEST_F(ModbusPageTest, TheStationAndRegisterListsTakeTwoHexadecimalKeys)
{
    OnModbus(1, [&](CModbusPageDlg& page) {
        // Stations run from 01 to F0, which makes 240 entries; registers run from 01 to EF, which
        // makes 239. The different ends are why F0 is a valid station below but no valid register.
        EXPECT_EQ(Combo(page, IDC_MU_STATION).GetCount(), 240);
        EXPECT_EQ(Combo(page, IDC_MU_REGISTER).GetCount(), 239);
        PressKey(page, IDC_MU_STATION, 'F');
        PressKey(page, IDC_MU_STATION, '0');
        EXPECT_EQ(Record(page)[6], 0xF0) << "the last station";
        // The register list is disabled while the constant is the source, so the radio has to be
        // clicked before keys are sent to the list.
        CHeadlessBackend::ClickButton(&page, IDC_MU_REGISTER_RADIO);
        PressKey(page, IDC_MU_REGISTER, 'E');
        PressKey(page, IDC_MU_REGISTER, 'F');
        EXPECT_EQ(Record(page)[3], 0xEF);
        // E and F completed a pair, so this F begins a new one instead of joining the key before
        // it.
        PressKey(page, IDC_MU_REGISTER, 'F');
        PressKey(page, IDC_MU_REGISTER, '0');
        EXPECT_EQ(Record(page)[3], 0x01) << "F0 is past the list: the second key alone, 0, gives the first entry";
        PressKey(page, IDC_MU_REGISTER, '3');
        PressKey(page, IDC_MU_REGISTER, 0x67);    // numeric-pad 7
        EXPECT_EQ(Record(page)[3], 0x37);
    });
}

// Checks the three captions for the six functions with both sources. The captions carry numbers
// from the record, so the expected texts are built from the same string resources with the
// register and station put in.
TEST_F(ModbusPageTest, TheCaptionsFollowTheFunctionAndTheSource)
{
    struct Case {
        int function;
        bool reg;
        // The three UINT members are string resource ids. A data id of 0 means that the data
        // caption has to be empty, as for functions 2 and 5 with a constant.
        UINT heading;
        UINT data;
        int dataArgs;    // 0 none, 1 the register, 2 the register and the next
        UINT station;
    };
    const Case cases[] = {
        {1, false, 61757, 61756, 0, 61769}, {1, true, 61757, 61758, 2, 61759},
        {2, false, 61762, 0, 0, 61761},     {2, true, 61762, 61760, 2, 61761},
        {3, false, 61762, 61780, 0, 61761}, {3, true, 61762, 61758, 2, 61764},
        {4, false, 61757, 61763, 0, 61770}, {4, true, 61757, 61765, 2, 61766},
        {5, false, 61762, 0, 0, 61771},     {5, true, 61762, 61767, 1, 61768},
        {6, false, 61757, 61756, 0, 61769}, {6, true, 61757, 61758, 2, 61759},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.function << (c.reg ? " register" : " constant"));
        // Byte 1 carries the function in its high nibble, byte 2 the source, byte 3 the register
        // 42 and byte 6 the station 17; function 3 with a register starts 30 80 42. With a
        // constant, the 42 in byte 3 is a pair of its decimal digits instead.
        SetRecord(3, {c.function << 4, c.reg ? 0x80 : 0, 0x42, 0, 0x80, 0x17, 0, 0, 1});
        OnModbus(3, [&](CModbusPageDlg& page) {
            CString data;
            const CString format = c.data ? Loaded(c.data) : CString();
            if (c.dataArgs == 0)
                data = format;
            else if (c.dataArgs == 1)
                data.Format(format.c_str(), 0x42);
            else
                data.Format(format.c_str(), 0x42, 0x43);
            CString station;
            station.Format(Loaded(c.station).c_str(), 0x17);
            EXPECT_EQ(Text(page, IDC_MU_HEADING), Loaded(c.heading));
            EXPECT_EQ(Text(page, IDC_MU_DATA_CAPTION), data);
            EXPECT_EQ(Text(page, IDC_MU_STATION_CAPTION), station);
            EXPECT_EQ(Combo(page, IDC_PAGE_MODE).GetCurSel(), c.function - 1);
            EXPECT_FALSE(Text(page, IDC_PAGE_MODE_TEXT).IsEmpty());
        });
    }
}

TEST_F(ModbusPageTest, TheFunctionListSetsTheHighNibbleOnly)
{
    // The low nibble A is there to be kept: entry 4 is function 5, so 1A has to become 5A.
    SetRecord(1, {0x1A});
    OnModbus(1, [&](CModbusPageDlg& page) {
        Choose(page, IDC_PAGE_MODE, 4);
        EXPECT_EQ(Record(page)[1], 0x5A);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), Loaded(61702));
    });
}

TEST_F(ModbusPageTest, WhileTheProgramRunsThePageShowsTheLiveAddressAndValue)
{
    m_view->m_bSimulating = TRUE;
    // The state array counts from 0, so entry 4 belongs to element 5, the one opened below.
    m_view->m_ModbusState[4].nAddressValue = 0x7E;
    m_view->m_ModbusState[4].nValue1 = 0xBEEF;
    OnModbus(5, [&](CModbusPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_MU_VALUE), "BEEF");
        // The live address has four digits, unlike the two of the address being edited.
        EXPECT_EQ(Text(page, IDC_MU_ADDRESS), "007E");
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_MU_ADDRESS, IDC_MU_VALUE, IDC_MU_REGISTER, IDC_MU_STATION,
                       IDC_MU_CONSTANT_RADIO, IDC_MU_REGISTER_RADIO})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
}

TEST_F(ModbusPageTest, ThePrintedListingSaysWhatThePageShowsOfEveryFunction)
{
    PutEveryFunction();
    m_view->BuildPrintListing();
    const std::vector<ListingLine>& lines = m_view->m_PrintLines[ListingOrderOfKind(kKindModbus)];
    // An ASSERT, because the loop below indexes twelve lines and must not run on a shorter list.
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 0; i < kEveryFunction; ++i) {
        SCOPED_TRACE(testing::Message() << "MU" << i + 1);
        const ListingLine& line = lines[size_t(i)];
        OnModbus(i + 1, [&](CModbusPageDlg& page) {
            CString element, function;
            element.Format("MU%.2X", i + 1);
            EXPECT_EQ(line.element, element);
            // The function's number and its own name, the one the page
            // describes it by.
            function.Format("%d:", Combo(page, IDC_PAGE_MODE).GetCurSel() + 1);
            EXPECT_EQ(line.mode.Left(function.GetLength()), function);
            const CString name = line.mode.Mid(function.GetLength());
            const CString described = Text(page, IDC_PAGE_MODE_TEXT);
            // Without this check an empty name would pass the next comparison, since the last zero
            // characters of any text equal it.
            EXPECT_FALSE(name.IsEmpty());
            // The page's description may have words before the name and differ in case, so its
            // tail is compared, as long as the name and without regard to case.
            EXPECT_EQ(described.Right(name.GetLength()).CompareNoCase(name.c_str()), 0)
                << "printed \"" << name.c_str() << "\", the page says \"" << described.c_str() << "\"";
            const CString data = page.m_nSource == 1
                                     ? Loaded(IDS_LISTING_MU_REGISTER) + "DR" + Text(page, IDC_MU_REGISTER)
                                     : Loaded(IDS_LISTING_MU_CONSTANT) + Text(page, IDC_MU_VALUE);
            EXPECT_EQ(line.values, Loaded(IDS_LISTING_MU_STATION) + Text(page, IDC_MU_STATION) + " " +
                                       Loaded(IDS_LISTING_MU_ADDRESS) + Text(page, IDC_MU_ADDRESS) + " " + data);
        });
    }
    // The page's own values, so that the comparison above compares values.
    EXPECT_EQ(lines[5].mode, "6:" + Loaded(IDS_LISTING_MU_FUNCTION_6));
    EXPECT_EQ(lines[5].values, Loaded(IDS_LISTING_MU_STATION) + "F0 " + Loaded(IDS_LISTING_MU_ADDRESS) + "7F " +
                                   Loaded(IDS_LISTING_MU_CONSTANT) + "0A0B");
    EXPECT_EQ(lines[11].values, Loaded(IDS_LISTING_MU_STATION) + "C8 " + Loaded(IDS_LISTING_MU_ADDRESS) + "11 " +
                                    Loaded(IDS_LISTING_MU_REGISTER) + "DR3C");
}

TEST_F(ModbusPageTest, TheElementLabelSaysWhatThePageShowsOfEveryFunction)
{
    PutEveryFunction();
    // The flag is set for all twelve rows before the first label is compared.
    for (int i = 0; i < kEveryFunction; ++i)
        m_view->m_LabelPinned[i] = 1;
    for (int i = 0; i < kEveryFunction; ++i) {
        SCOPED_TRACE(testing::Message() << "MU" << i + 1);
        OnModbus(i + 1, [&](CModbusPageDlg& page) {
            // From the top: the function, the register address, the data
            // (the constant, or the data register), the station.
            CString function;
            function.Format("%d", Combo(page, IDC_PAGE_MODE).GetCurSel() + 1);
            const CString data = page.m_nSource == 1 ? "DR" + Text(page, IDC_MU_REGISTER) : Text(page, IDC_MU_VALUE);
            // The four label lines lie 13 apart, from 22 to 61; each is paired with the text the
            // page shows for that field.
            const struct {
                int dy;
                CString text;
            } shown[] = {{22, function}, {35, Text(page, IDC_MU_ADDRESS)}, {48, data},
                         {61, "ID:" + Text(page, IDC_MU_STATION)}};
            for (const auto& s : shown)
                EXPECT_EQ(LadderLabelMismatch(*m_view, i, 705, s.dy, s.text.c_str()), 0) << s.text.c_str();
        });
    }
    // The page's own values, so that the comparison above compares values:
    // function 6, station C8, address 11, DR3C.
    EXPECT_EQ(LadderLabelMismatch(*m_view, 11, 705, 22, "6"), 0);
    EXPECT_EQ(LadderLabelMismatch(*m_view, 11, 705, 35, "11"), 0);
    EXPECT_EQ(LadderLabelMismatch(*m_view, 11, 705, 48, "DR3C"), 0);
    EXPECT_EQ(LadderLabelMismatch(*m_view, 11, 705, 61, "ID:C8"), 0);
    // A wrong text at the same place has to be reported; otherwise a comparison that returns 0 for
    // everything would pass all the checks above.
    EXPECT_NE(LadderLabelMismatch(*m_view, 11, 705, 61, "DRC8"), 0);
}

} // namespace
