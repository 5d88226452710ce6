// The analog ramp page in the element dialog: the two modes with their
// labels, ranges, controls and starting constants, the per-mode ranges of
// the fields, the scale and ramp time entries, the number type-ahead and
// the live values while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/LoadedText.h"
#include "operands/AnalogOperand.h"

#include <array>

namespace {

// The order matches the expected texts in the first test, so entry i is the edit of field i + 1.
const int kValues[] = {IDC_ANALOG_VALUE_1, IDC_ANALOG_VALUE_2, IDC_ANALOG_VALUE_3, IDC_ANALOG_VALUE_4,
                       IDC_ANALOG_VALUE_5};
// Shown in mode 1 only.
const int kModeOneControls[] = {IDC_RAMP_LABEL_7,   IDC_RAMP_RANGE_7,  IDC_ANALOG_KIND_7, IDC_ANALOG_VALUE_7,
                                IDC_ANALOG_NOW_7,   IDC_ANALOG_VALUE_6};

// The tests compare two views of one ramp: the bytes the page holds in its own block and the texts
// its controls show. The static helpers decode the bytes, so a wrong store and a wrong display
// fail separately.
class AnalogRampPageTest : public ElementDialogTest {
protected:
    // Each call opens a new dialog on ramp `number`. The tests that loop over cases count on a run
    // that is not closed with OK leaving the program as it was, so each case starts from the
    // ramp's starting constants.
    void OnRamp(int number, const std::function<void(CAnalogRampPageDlg& page)>& act)
    {
        Edit({kKindRamp, number}, [&](CCoilParamDlg& dialog) { act(dialog.m_pageAR); });
    }
    // Records are 30 bytes apart and the first begins at byte 1 of the block. m_nIndex counts from
    // zero, so index 0 gives byte 1 and index 1 gives byte 31.
    static BYTE* Record(CAnalogRampPageDlg& page) { return &page.m_Block[size_t(30 * page.m_nIndex + 1)]; }
    // The constant of field 1 to 7, or -99999 for a reference.
    static int Field(CAnalogRampPageDlg& page, int field)
    {
        // Two bytes come before the fields, the second holding mode and setting, then each field
        // takes three. Field 6 therefore starts at record byte 2 + 15 = 17 and field 7 ends at
        // byte 22.
        const BYTE* at = Record(page) + 2 + 3 * (field - 1);
        const OperandField bytes{at[0], at[1], at[2]};
        return IsAnalogConstant(bytes) ? AnalogConstantValue(bytes) : -99999;
    }
    static std::array<int, 7> Fields(CAnalogRampPageDlg& page)
    {
        std::array<int, 7> fields{};
        for (int field = 1; field <= 7; ++field)
            fields[size_t(field - 1)] = Field(page, field);
        return fields;
    }
    // The whole text arrives in one step, so the page judges only the finished value. Typing would
    // have it judge the text after each key.
    static void Paste(CWnd& page, int editId, const char* text) { page.GetDlgItem(editId)->SetWindowText(text); }
    // Captions are built from the loaded string resource, so the expectations follow the library's
    // wording and fix only the suffix.
    static CString Label(UINT id, const char* after) { return LoadedText(id) + after; }
};

TEST_F(AnalogRampPageTest, ANewElementIsModeOneWithItsConstants)
{
    OnRamp(1, [](CAnalogRampPageDlg& page) {
        EXPECT_EQ(List(page).GetCount(), 15);
        EXPECT_EQ(Combo(page, IDC_PAGE_MODE).GetCurSel(), 0);
        EXPECT_EQ(Combo(page, IDC_SELECT_SETTING).GetCurSel(), 0);
        // The numbers are the stored integers of fields 1 to 7. Field 6 counts hundredths in this
        // mode, so its 100 is the 01.00 expected in the edit below.
        EXPECT_EQ(Fields(page), (std::array<int, 7>{0, 0, 1000, 0, 10, 100, 0}));
        const char* shown[] = {"00000", "00000", "01000", "00000", "00010"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Text(page, kValues[i]), shown[i]) << i;
        EXPECT_EQ(Text(page, IDC_ANALOG_VALUE_6), "01.00");
        EXPECT_EQ(Text(page, IDC_ANALOG_VALUE_7), "00000");
        EXPECT_EQ(Combo(page, IDC_SELECT_1).GetCurSel(), 0);
        EXPECT_EQ(Combo(page, IDC_SELECT_2).GetCurSel(), 0);
        EXPECT_EQ(Combo(page, IDC_MARKER_FAMILY).GetCurSel(), 0);
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1), Label(IDS_RAMP_LEVEL, "1:"));
        // The label ids are consecutive, so adding 2 to the first reaches the label of field 3 and
        // adding 5 that of field 6. Renumbering the ids would break these lookups.
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1 + 2), Label(IDS_RAMP_MAXIMUM, ":"));
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1 + 5), Label(IDS_RAMP_SCALE, ":"));
        EXPECT_EQ(Text(page, IDC_RAMP_RANGE_4), "(0~20000)");
        EXPECT_EQ(Text(page, IDC_RAMP_RANGE_6), "(0~10.00)");
        EXPECT_EQ(Text(page, IDC_SELECT_1_NAME), "Sel");
        EXPECT_EQ(Text(page, IDC_SELECT_2_NAME), "St");
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), LoadedText(IDS_RAMP_MODE_1));
        for (int id : kModeOneControls)
            EXPECT_TRUE(Shown(page, id)) << id;
        EXPECT_FALSE(Shown(page, IDC_RAMP_TIME));
    });
}

// A mode change keeps the setting and starts every field from the mode's
// constants, references included.
TEST_F(AnalogRampPageTest, AModeChangeStartsFromTheModesConstants)
{
    OnRamp(1, [this](CAnalogRampPageDlg& page) {
        Choose(page, IDC_SELECT_SETTING, 3);
        // Entry 7 makes field 1 a reference. If it survived the mode change below, Field would
        // return -99999 where a 0 is expected.
        Choose(page, IDC_ANALOG_KIND_1, 7);
        Choose(page, IDC_PAGE_MODE, 1);
        // The high digit is the mode entry plus one and the low digit is the setting: mode entry 1
        // with setting 3 gives 0x23, and going back to entry 0 gives 0x13.
        EXPECT_EQ(Record(page)[1], 0x23);
        // Field 6 is 100 in both modes but is read differently: as hundredths it is a scale of
        // 1.00, as tenths a time of 10.0.
        EXPECT_EQ(Fields(page), (std::array<int, 7>{0, 0, 0, 0, 1000, 100, 0}));
        EXPECT_EQ(Text(page, IDC_RAMP_TIME), "0010.0");
        EXPECT_TRUE(Shown(page, IDC_RAMP_TIME));
        for (int id : kModeOneControls)
            EXPECT_FALSE(Shown(page, id)) << id;
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1), Label(IDS_RAMP_LEVEL, "0:"));
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1 + 4), Label(IDS_RAMP_MAXIMUM, ":"));
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1 + 5), Label(IDS_RAMP_TIME, ":"));
        EXPECT_EQ(Text(page, IDC_RAMP_RANGE_1), "(0~32767)");
        EXPECT_EQ(Text(page, IDC_RAMP_RANGE_6), "(0.1~3276.7)");
        EXPECT_EQ(Text(page, IDC_SELECT_1_NAME), "Sel1");
        EXPECT_EQ(Text(page, IDC_SELECT_2_NAME), "Sel2");
        // The same check in the other direction, now with field 2 as the reference that has to
        // give way to a constant.
        Choose(page, IDC_ANALOG_KIND_2, 7);
        Choose(page, IDC_PAGE_MODE, 0);
        EXPECT_EQ(Record(page)[1], 0x13);
        EXPECT_EQ(Fields(page), (std::array<int, 7>{0, 0, 1000, 0, 10, 100, 0}));
        EXPECT_TRUE(Shown(page, IDC_ANALOG_VALUE_2));
        EXPECT_EQ(Text(page, IDC_RAMP_LABEL_1), Label(IDS_RAMP_LEVEL, "1:"));
    });
}

// What a pasted constant stores, by mode; a refused one leaves the field.
TEST_F(AnalogRampPageTest, ConstantsKeepToTheRangesOfTheMode)
{
    struct Case {
        int mode;
        int field;
        const char* text;
        int stored;
    };
    // A value outside the range leaves the mode's starting constant: 20001 in field 3 leaves 1000
    // and 10001 in field 5 leaves 10. A 0 in field 5 is different, as it is stored as 1 in both
    // modes and not dropped.
    const Case cases[] = {
        {1, 3, "20000", 20000}, {1, 3, "20001", 1000},  {2, 3, "32767", 32767}, {1, 1, "-10000", -10000},
        {1, 4, "-1", 0},        {1, 5, "0", 1},         {2, 5, "0", 1},         {1, 5, "10001", 10},
        {1, 7, "10001", 0},     {1, 7, "10000", 10000}, {1, 7, "-10000", -10000},
    };
    // Indexed by field number. Entry 0 is padding, and field 6 has none here because its edit
    // depends on the mode, so no case may use it.
    const int edits[] = {0, IDC_ANALOG_VALUE_1, IDC_ANALOG_VALUE_2, IDC_ANALOG_VALUE_3, IDC_ANALOG_VALUE_4,
                         IDC_ANALOG_VALUE_5, 0, IDC_ANALOG_VALUE_7};
    for (const Case& c : cases)
        OnRamp(2, [&](CAnalogRampPageDlg& page) {
            // The mode has to be chosen before the paste, because a mode change resets the fields
            // and would wipe the pasted value.
            if (c.mode == 2)
                Choose(page, IDC_PAGE_MODE, 1);
            Paste(page, edits[c.field], c.text);
            EXPECT_EQ(Field(page, c.field), c.stored) << c.mode << " " << c.field << " " << c.text;
        });
}

TEST_F(AnalogRampPageTest, TheScaleTakesHundredthsUpToTen)
{
    struct Case {
        const char* text;
        int stored;
    };
    // 12.00 is over the limit and leaves the starting 100. In 07.5 the absent last digit counts as
    // zero, giving 750 and not 75.
    const Case cases[] = {{"10.00", 1000}, {"12.00", 100}, {"00.05", 5}, {"07.5", 750}};
    for (const Case& c : cases)
        OnRamp(1, [&](CAnalogRampPageDlg& page) {
            Paste(page, IDC_ANALOG_VALUE_6, c.text);
            EXPECT_EQ(Field(page, 6), c.stored) << c.text;
        });
    // A 1 typed over the first digit of 05.00 gives the most the scale takes.
    OnRamp(1, [this](CAnalogRampPageDlg& page) {
        Paste(page, IDC_ANALOG_VALUE_6, "05.00");
        CEdit& edit = static_cast<CEdit&>(*page.GetDlgItem(IDC_ANALOG_VALUE_6));
        edit.SetFocus();
        // The caret stands before the first digit with nothing selected. Replacing that digit
        // gives 15.00, above the maximum, and the entry ends on 10.00 instead of returning to
        // 05.00.
        edit.SetSel(0, 0);
        CHeadlessBackend::TypeText(&edit, "1");
        // Pending messages are handled first, so the checks below see the settled text and value.
        m_backend.PumpMessages();
        EXPECT_EQ(Field(page, 6), 1000);
        EXPECT_EQ(Text(page, IDC_ANALOG_VALUE_6), "10.00");
    });
}

TEST_F(AnalogRampPageTest, TheRampTimeTakesTenthsFromOneTo32767)
{
    struct Case {
        const char* text;
        int stored;
        const char* shown;
    };
    // 0000.0 is below one tenth and 3276.8 would be 32768 tenths, one above the maximum; both
    // leave 100 stored and bring back its text. Short forms are accepted as typed: 12 is stored as
    // 120 tenths and its text is not padded.
    const Case cases[] = {{"0000.0", 100, "0010.0"}, {"3276.7", 32767, "3276.7"}, {"3276.8", 100, "0010.0"},
                          {"12", 120, "12"}, {"0012.", 120, "0012."}};
    for (const Case& c : cases)
        OnRamp(1, [&](CAnalogRampPageDlg& page) {
            Choose(page, IDC_PAGE_MODE, 1);
            Paste(page, IDC_RAMP_TIME, c.text);
            EXPECT_EQ(Field(page, 6), c.stored) << c.text;
            EXPECT_EQ(Text(page, IDC_RAMP_TIME), c.shown) << c.text;
        });
}

TEST_F(AnalogRampPageTest, TwoKeysChooseTheElement)
{
    // The keys are read as hexadecimal: 0 and A give 10, which is index 9. 1 and 0 give 16, beyond
    // the 15 elements, so the second key counts alone and a 0 picks the first. The lambda copies
    // the bindings by name because structured bindings can't be captured directly before C++20.
    for (auto [first, second, expected] : {std::tuple{UINT('0'), UINT('A'), 9}, std::tuple{UINT('1'), UINT('0'), 0}})
        OnRamp(4, [first = first, second = second, expected = expected](CAnalogRampPageDlg& page) {
            CComboBox& list = List(page);
            list.SetFocus();
            CHeadlessBackend::PressKey(&list, first);
            CHeadlessBackend::PressKey(&list, second);
            EXPECT_EQ(page.m_nIndex, expected);
        });
}

TEST_F(AnalogRampPageTest, WhileSimulatingThePageShowsTheLiveScaleOrTime)
{
    m_view->m_bSimulating = TRUE;
    // The mode byte is set before any dialog opens: high digit 2 puts ramp 2 in mode 2, while ramp
    // 1 stays in mode 1. One test can then cover both forms of field 6.
    m_view->m_RampTable.Record(2)[1] = 0x20;
    // The live states count from zero while the records count from one, so entry 0 belongs to ramp
    // 1 and entry 1 to ramp 2.
    SRampState& first = m_view->m_RampState[0];
    first.nResult = 1234;
    first.nP3 = -5;
    first.fScale = 1.5f;
    first.nP7 = 12;
    m_view->m_RampState[1].fScale = 12.5f;
    OnRamp(1, [](CAnalogRampPageDlg& page) {
        // Live numbers keep a leading place for the sign, a space when not negative, so 1234 and
        // -5 have equal width. The live time on ramp 2 has no such place.
        EXPECT_EQ(Text(page, IDC_SELECT_RESULT), " 01234");
        EXPECT_EQ(Text(page, IDC_ANALOG_NOW_3), "-00005");
        EXPECT_EQ(Text(page, IDC_ANALOG_NOW_6), " 01.50");
        EXPECT_EQ(Text(page, IDC_ANALOG_NOW_7), " 00012");
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_SELECT_SETTING, IDC_MARKER_FAMILY, IDC_SELECT_1,
                       IDC_ANALOG_KIND_6, IDC_ANALOG_VALUE_6, IDC_ANALOG_VALUE_7, IDC_ANALOG_KIND_7})
            EXPECT_FALSE(Enabled(page, id)) << id;
        // The symbol stays editable during a run, since the page locks what would change the ramp.
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
    OnRamp(2, [](CAnalogRampPageDlg& page) {
        // The state member that holds the scale in mode 1 is shown here as a time with one
        // decimal, so 12.5 becomes 0012.5.
        EXPECT_EQ(Text(page, IDC_ANALOG_NOW_6), "0012.5");
        EXPECT_FALSE(Enabled(page, IDC_RAMP_TIME));
    });
}

} // namespace
