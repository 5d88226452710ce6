// The counter page in the element dialog: what each mode shows, what each
// choice and typed text writes into the counter record, the live values
// while the program runs and the mode picture.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pages/CCounterPageDlg.h"

#include "backend/headless/CHeadlessBackend.h"
#include "support/TestPictures.h"
#include "ui/controls/CEdit.h"

#include <cairo.h>

#include <array>

namespace {

using Record = std::array<BYTE, 10>;

// Opens the element dialog on one counter, drives the page's controls and compares both the shown
// texts and the ten raw bytes of the counter's record. The page loads what the view's table holds
// when the dialog opens, edits land in page.m_Block, and OK carries them back to the table. Byte 1
// keeps the mode in its high nibble, and typed values are packed two decimal digits to a byte.
// Which bytes hold a value depends on the mode, so mode 8 lays out the same preset differently
// from modes 1 and 3.
class CounterPageTest : public ElementDialogTest {
protected:
    // Runs the dialog on counter `number` with the page at hand.
    void OnCounter(int number, const std::function<void(CCounterPageDlg& page)>& act)
    {
        // The callback runs while the dialog is open and no OK is clicked here, so tests built on
        // this helper check page.m_Block and not the view's table.
        Edit({kKindCounter, number}, [&](CCoilParamDlg& dialog) { act(dialog.m_pageC); });
    }
    // Copies the record out, so a whole layout can be compared at once. Records are ten bytes long
    // and start at offset 1 of the block: counter 1 takes 1 to 10, counter 2 takes 11 to 20.
    static Record RecordOf(CCounterPageDlg& page, int number)
    {
        Record record{};
        std::copy_n(page.m_Block.begin() + 10 * number - 9, 10, record.begin());
        return record;
    }
    // Byte k counts from 0 within the record, so counter 1 with k = 8 reads m_Block[9]. The offset
    // must match the one in RecordOf.
    static BYTE& Byte(CCounterPageDlg& page, int number, int k) { return page.m_Block[size_t(10 * number - 9 + k)]; }
};

// Sets nothing up beforehand, so it pins down how an untouched record is shown. Both contacts
// stand at the list's first entry, Low, which takes no number, hence the empty and disabled number
// fields.
TEST_F(CounterPageTest, ANewCounterCountsUpToZeroWithBothContactsLow)
{
    OnCounter(1, [](CCounterPageDlg& page) {
        EXPECT_EQ(Combo(page, IDC_COUNTER_MODE).GetCurSel(), 1);
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET), "000000");
        EXPECT_EQ(Combo(page, IDC_COUNTER_PRESET_KIND).GetCurSel(), 0);
        EXPECT_FALSE(Enabled(page, IDC_COUNTER_PRESET_NUMBER));
        for (int list : {IDC_COUNTER_DIRECTION, IDC_COUNTER_RESET})
            EXPECT_EQ(Combo(page, list).GetCurSel(), 0) << list;
        for (int edit : {IDC_COUNTER_DIRECTION_NUMBER, IDC_COUNTER_RESET_NUMBER}) {
            EXPECT_EQ(Text(page, edit), "") << edit;
            EXPECT_FALSE(Enabled(page, edit)) << edit;
        }
        EXPECT_EQ(Combo(page, IDC_COUNTER_DIRECTION).GetCount(), 23);
        EXPECT_EQ(Combo(page, IDC_COUNTER_PRESET_KIND).GetCount(), 13);
        // Counter numbers are hexadecimal: 01 to 1F makes 31 entries.
        EXPECT_EQ(List(page).GetCount(), 31);
        EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), "(01-1F)");
        EXPECT_FALSE(Shown(page, IDC_COUNTER_OFF));
        EXPECT_FALSE(Enabled(page, IDC_COUNTER_GATE_KIND));
        EXPECT_EQ(Text(page, IDC_COUNTER_DIRECTION_LABEL), "Direction:");
    });
}

TEST_F(CounterPageTest, TheWindowModeTakesThePresetAsOnThresholdAndGivesItBack)
{
    OnCounter(1, [this](CCounterPageDlg& page) {
        Type(page, IDC_COUNTER_PRESET, "123");
        // The six digits 000123 are split over bytes 2, 3 and 8 as 00, 01 and 23. Bytes 4 to 7
        // hold the two contacts, with Low spelled as the letters L and o in the kind and number
        // bytes.
        EXPECT_EQ(RecordOf(page, 1), (Record{0x81, 0x10, 0x00, 0x01, 'L', 'o', 'L', 'o', 0x23, 0x00}));

        Choose(page, IDC_COUNTER_MODE, 8);
        // Mode 8 needs room for two thresholds and a gate time, so the contact bytes are reused.
        // The on threshold moves its last two digits from byte 8 to byte 6, the off threshold gets
        // bytes 4, 5 and 7, and bytes 8 and 9 become the gate time. The low nibble of byte 1 is
        // now the input number, 1.
        EXPECT_EQ(RecordOf(page, 1), (Record{0x81, 0x81, 0x00, 0x01, 0, 0, 0x23, 0, 0x00, 0x00}));
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET), "000123");
        EXPECT_EQ(Text(page, IDC_COUNTER_OFF), "000000");
        EXPECT_EQ(Text(page, IDC_COUNTER_GATE), "00.00");
        for (int id : {IDC_COUNTER_OFF, IDC_COUNTER_GATE, IDC_COUNTER_WINDOW_GROUP, IDC_COUNTER_GATE_ELAPSED})
            EXPECT_TRUE(Shown(page, id)) << id;
        EXPECT_EQ(Combo(page, IDC_COUNTER_DIRECTION).GetCurSel(), 1) << "the high-speed input I";
        EXPECT_EQ(Text(page, IDC_COUNTER_DIRECTION_NUMBER), "01");
        EXPECT_FALSE(Enabled(page, IDC_COUNTER_RESET));
        EXPECT_EQ(Combo(page, IDC_COUNTER_RESET).GetCurSel(), -1);
        EXPECT_EQ(Text(page, IDC_COUNTER_DIRECTION_LABEL), "High-speed input:");

        Type(page, IDC_COUNTER_GATE, "1.5");
        // 1.5 seconds is stored as 01.50: whole seconds in byte 8, hundredths in byte 9, both as
        // decimal digits.
        EXPECT_EQ(Byte(page, 1, 8), 0x01);
        EXPECT_EQ(Byte(page, 1, 9), 0x50);
        Type(page, IDC_COUNTER_OFF, "42");
        EXPECT_EQ(RecordOf(page, 1)[4], 0x00);
        EXPECT_EQ(RecordOf(page, 1)[5], 0x00);
        // The off threshold 000042 is split as 00, 00 and 42 over bytes 4, 5 and 7; byte 6 between
        // them belongs to the on threshold.
        EXPECT_EQ(RecordOf(page, 1)[7], 0x42);

        Choose(page, IDC_COUNTER_MODE, 3);
        // Leaving mode 8 moves 23 back from byte 6 to byte 8 and sets both contacts to Low again,
        // since their bytes had held threshold digits. Byte 9 keeps the 50 of the gate time, and
        // the low nibble of byte 1 keeps the 1.
        EXPECT_EQ(RecordOf(page, 1), (Record{0x81, 0x31, 0x00, 0x01, 'L', 'o', 'L', 'o', 0x23, 0x50}));
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET), "000123");
        EXPECT_EQ(Combo(page, IDC_COUNTER_DIRECTION).GetCurSel(), 0);
        EXPECT_EQ(Combo(page, IDC_COUNTER_RESET).GetCurSel(), 0);
        EXPECT_FALSE(Shown(page, IDC_COUNTER_OFF));
    });
}

TEST_F(CounterPageTest, TheGateTimeShowsAsSecondsWithHundredths)
{
    // The record is filled before the dialog opens, so this checks the reading direction: bytes 01
    // and 50 must come out as 01.50.
    m_view->m_CounterTable.Record(2)[1] = 0x82;
    m_view->m_CounterTable.Record(2)[8] = 0x01;
    m_view->m_CounterTable.Record(2)[9] = 0x50;
    OnCounter(2, [](CCounterPageDlg& page) { EXPECT_EQ(Text(page, IDC_COUNTER_GATE), "01.50"); });
}

TEST_F(CounterPageTest, AHighSpeedCounterTakesInputOneOrTwo)
{
    OnCounter(1, [this](CCounterPageDlg& page) {
        Choose(page, IDC_COUNTER_MODE, 7);
        // The high nibble is the mode and the low nibble the input number, so mode 7 on input 1
        // gives 71 and input 2 gives 72.
        EXPECT_EQ(Byte(page, 1, 1), 0x71);
        EXPECT_EQ(Combo(page, IDC_COUNTER_DIRECTION).GetCurSel(), 1);
        EXPECT_FALSE(Enabled(page, IDC_COUNTER_DIRECTION));
        EXPECT_EQ(Text(page, IDC_COUNTER_DIRECTION_NUMBER), "01");
        Type(page, IDC_COUNTER_DIRECTION_NUMBER, "02");
        EXPECT_EQ(Byte(page, 1, 1), 0x72);
        Type(page, IDC_COUNTER_DIRECTION_NUMBER, "03");
        // Typed text is checked after each character, so a refused text can still leave the effect
        // of its first digit behind. The 0 has already moved the input from 2 back to 1 when 03 is
        // turned down.
        EXPECT_NE(Text(page, IDC_COUNTER_DIRECTION_NUMBER), "03");
        EXPECT_EQ(Byte(page, 1, 1), 0x71) << "the 0 typed first counts as input 1; 03 is refused";
        EXPECT_TRUE(Enabled(page, IDC_COUNTER_RESET)) << "mode 7 keeps its reset contact";
    });
}

TEST_F(CounterPageTest, RegisterKindsWriteTheirCodesAndNumbers)
{
    OnCounter(1, [this](CCounterPageDlg& page) {
        Choose(page, IDC_COUNTER_PRESET_KIND, 3);    // T
        // A timer as preset source puts kind and number together in byte 2, so 01 is stored as B1.
        EXPECT_EQ(Byte(page, 1, 2), 0xB1);
        EXPECT_EQ(Byte(page, 1, 3), 0x00);
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET_NUMBER), "01");
        EXPECT_TRUE(Enabled(page, IDC_COUNTER_PRESET_NUMBER));
        EXPECT_FALSE(Enabled(page, IDC_COUNTER_PRESET));
        Type(page, IDC_COUNTER_PRESET_NUMBER, "1A");
        // The code is not simply B0 plus the number, which would give CA for 1A. The low digit A
        // stays in the low nibble while the high nibble changes from B to E.
        EXPECT_EQ(Byte(page, 1, 2), 0xEA);

        Choose(page, IDC_COUNTER_PRESET_KIND, 7);    // DR
        // A data register does not fit its number into the kind byte. Bytes 2 and 3 hold the fixed
        // pair A0 and 03, and the number goes to byte 8.
        EXPECT_EQ(Byte(page, 1, 2), 0xA0);
        EXPECT_EQ(Byte(page, 1, 3), 0x03);
        EXPECT_EQ(Byte(page, 1, 8), 0x01);
        Type(page, IDC_COUNTER_PRESET_NUMBER, "F5");
        // F5 lies above the last register F0 and is pulled down to it, in the record and in the
        // field. Other numbers out of range, such as contact Q 09, are refused instead.
        EXPECT_EQ(Byte(page, 1, 8), 0xF0);
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET_NUMBER), "F0");

        Choose(page, IDC_COUNTER_PRESET_KIND, 2);    // A, with its picker
        CAnalogInPickerDlg& picker = *page.m_fieldPreset.m_listKind.m_pInPicker;
        ASSERT_TRUE(picker.m_bVisible);
        CHeadlessBackend::ClickButton(&picker, IDC_PICKER_FIRST);
        m_backend.PumpMessages();
        CComboBox& codes = Combo(picker, IDC_PICKER_CODES);
        // SetCurSel sends no notification to the parent, so the selection change has to be sent by
        // hand or the picker would not learn of it.
        codes.SetCurSel(2);
        picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PICKER_CODES, CBN_SELCHANGE), reinterpret_cast<LPARAM>(codes.m_hWnd));
        m_backend.PumpMessages();
        // Entry 2 is the third in the list, so it stands for input 03 and is stored as A3.
        EXPECT_EQ(Byte(page, 1, 2), 0xA3);
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET_NUMBER), "03");
    });
}

TEST_F(CounterPageTest, ContactsTakeTheNumbersTheirKindHas)
{
    OnCounter(1, [this](CCounterPageDlg& page) {
        Choose(page, IDC_COUNTER_RESET, 6);          // M
        // The reset contact keeps its kind letter in byte 6 and its number in byte 7; the
        // direction contact does the same in bytes 4 and 5. A newly chosen kind starts at number
        // 1.
        EXPECT_EQ(Byte(page, 1, 6), 'M');
        EXPECT_EQ(Byte(page, 1, 7), 1);
        Type(page, IDC_COUNTER_RESET_NUMBER, "3F");
        EXPECT_EQ(Byte(page, 1, 7), 0x3F);
        Choose(page, IDC_COUNTER_DIRECTION, 4);      // Q: 1 to 8
        Type(page, IDC_COUNTER_DIRECTION_NUMBER, "09");
        EXPECT_EQ(Byte(page, 1, 5), 0x01) << "the 0 typed first counts as 1; 09 is refused";
        Choose(page, IDC_COUNTER_DIRECTION, 12);     // i, negated input
        // The case of the letter carries the negation, so a comparison that ignores case would mix
        // up i and I.
        EXPECT_EQ(Byte(page, 1, 4), 'i');
        Choose(page, IDC_COUNTER_DIRECTION, 0);
        EXPECT_EQ(Byte(page, 1, 4), 'L');
        // Going back to Low must overwrite the number byte too, because Low uses both bytes for
        // its letters.
        EXPECT_EQ(Byte(page, 1, 5), 'o');
        EXPECT_FALSE(Enabled(page, IDC_COUNTER_DIRECTION_NUMBER));
    });
}

TEST_F(CounterPageTest, ACompactProgramOffersFewerCountersKindsAndContacts)
{
    // The capacity has to be set before the dialog opens, because the lengths of the lists are
    // checked as soon as the page is there.
    m_view->m_nCapacityMode = 1;
    OnCounter(1, [this](CCounterPageDlg& page) {
        EXPECT_EQ(List(page).GetCount(), 15);
        EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), "(01-0F)");
        EXPECT_EQ(Combo(page, IDC_COUNTER_PRESET_KIND).GetCount(), 5);
        CComboBox& contacts = Combo(page, IDC_COUNTER_RESET);
        // Two entries fewer than the 23 of the full size, so the positions after M shift and a
        // position alone does not name a kind.
        ASSERT_EQ(contacts.GetCount(), 21);
        CString seventh;
        contacts.GetLBText(7, seventh);
        EXPECT_EQ(seventh, "T") << "no N markers";
        Choose(page, IDC_COUNTER_RESET, 6);          // M: 1 to 0F
        Type(page, IDC_COUNTER_RESET_NUMBER, "10");
        // The 1 is taken first; 10 is hexadecimal for 16, beyond 0F, so both the record and the
        // field stay at 1.
        EXPECT_EQ(Byte(page, 1, 7), 0x01);
        EXPECT_EQ(Text(page, IDC_COUNTER_RESET_NUMBER), "1");
    });
}

TEST_F(CounterPageTest, ModeZeroLeavesOnlyTheNumberModeAndName)
{
    m_view->m_CounterTable.Record(3)[1] = 0x00;
    m_view->SetOperandComment("CC03", "Bottles");
    OnCounter(3, [](CCounterPageDlg& page) {
        for (int id : {IDC_COUNTER_PRESET, IDC_COUNTER_PRESET_KIND, IDC_COUNTER_PRESET_NUMBER, IDC_COUNTER_DIRECTION,
                       IDC_COUNTER_DIRECTION_NUMBER, IDC_COUNTER_RESET, IDC_COUNTER_RESET_NUMBER})
            EXPECT_FALSE(Enabled(page, id)) << id;
        // The preset field is emptied as well as disabled, unlike mode 1, where a zero preset
        // shows as 000000.
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET), "");
        EXPECT_TRUE(Enabled(page, IDC_COUNTER_MODE));
        EXPECT_EQ(page.m_strComment, "Bottles");
        EXPECT_EQ(Text(page, IDC_COUNTER_MODE_TEXT).Left(7), "Mode 0:");
    });
}

TEST_F(CounterPageTest, AModeByteBeyondEightNamesNoMode)
{
    // The high nibble C gives mode 12, which has no entry in the list. The page must cope by
    // selecting nothing and leaving the description empty.
    m_view->m_CounterTable.Record(4)[1] = 0xC1;
    OnCounter(4, [](CCounterPageDlg& page) {
        EXPECT_EQ(page.m_nMode, 12);
        EXPECT_EQ(Combo(page, IDC_COUNTER_MODE).GetCurSel(), -1);
        EXPECT_EQ(Text(page, IDC_COUNTER_MODE_TEXT), "");
    });
}

TEST_F(CounterPageTest, WhileTheProgramRunsThePageShowsLiveValuesOnly)
{
    m_view->m_bSimulating = TRUE;
    m_view->m_CounterTable.Record(1)[1] = 0x81;
    // The live states are indexed from 0, so counter 1 is entry 0, while Record takes the number
    // itself.
    m_view->m_CounterState[0].nCount = 4321;
    // Times are counted in hundredths of a second: 150 shows as 01.50 and 75 as 00.75. The
    // record's own gate bytes are not set here, so the shown gate time has to come from the live
    // state.
    m_view->m_CounterState[0].nGateTime = 150;
    m_view->m_CounterState[0].nGateElapsed = 75;
    m_view->m_CounterState[1].nCount = 7;
    OnCounter(1, [](CCounterPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_COUNTER_COUNT), "004321");
        EXPECT_EQ(Text(page, IDC_COUNTER_GATE), "01.50");
        EXPECT_EQ(Text(page, IDC_COUNTER_GATE_ELAPSED), "00.75");
        for (int id : {IDC_ELEMENT_NUMBER, IDC_COUNTER_MODE, IDC_COUNTER_GATE_KIND, IDC_COUNTER_GATE, IDC_COUNTER_OFF,
                       IDC_COUNTER_OFF_KIND, IDC_COUNTER_PRESET, IDC_COUNTER_PRESET_KIND, IDC_COUNTER_DIRECTION_NUMBER})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
    OnCounter(2, [](CCounterPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_COUNTER_COUNT), "000007");
        // Counter 2 is left in its initial mode 1, which has no gate, so no elapsed time is shown.
        EXPECT_EQ(Text(page, IDC_COUNTER_GATE_ELAPSED), "");
    });
}

TEST_F(CounterPageTest, AnotherNumberDropsTheEditAndOkStoresTheShownCounter)
{
    const INT_PTR result = Edit({kKindCounter, 1}, [this](CCoilParamDlg& dialog) {
        CCounterPageDlg& page = dialog.m_pageC;
        Type(page, IDC_COUNTER_PRESET, "55");
        // List positions count from 0: this goes to counter 02 and the next line returns to 01.
        // The typed 55 is lost on the way because it was not confirmed with OK.
        ChooseNumber(page, 1);
        ChooseNumber(page, 0);
        EXPECT_EQ(Text(page, IDC_COUNTER_PRESET), "000000");
        Choose(page, IDC_COUNTER_MODE, 8);
        Type(page, IDC_COUNTER_GATE, "2");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // Read after the dialog has closed, from the view's table, to prove that OK stored the mode
    // and the gate time of 2 seconds as 02 and 00.
    const BYTE* stored = m_view->m_CounterTable.Record(1);
    EXPECT_EQ(stored[1], 0x81);
    EXPECT_EQ(stored[8], 0x02);
    EXPECT_EQ(stored[9], 0x00);
}

TEST_F(CounterPageTest, EachModeShowsItsPicture)
{
    std::vector<std::vector<unsigned char>> pictures;
    OnCounter(1, [&](CCounterPageDlg& page) {
        for (int mode : {0, 1, 8}) {
            Choose(page, IDC_COUNTER_MODE, mode);
            page.Invalidate(TRUE);
            m_backend.Paint(&page);
            cairo_surface_t* surface = m_backend.GetSurface(&page);
            ASSERT_NE(surface, nullptr);
            // Cairo may still hold pending drawing; it has to be flushed before the pixels are
            // read directly.
            cairo_surface_flush(surface);
            const CRect at = page.m_rcPicture;
            ASSERT_GT(at.Width(), 150);
            ASSERT_GT(at.Height(), 60);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            std::vector<unsigned char> pixels;
            // Copies only the picture's rectangle, row by row at four bytes per pixel. Comparing
            // the whole page would prove nothing, since its texts and fields change with the mode
            // too.
            for (int y = at.top; y < at.bottom; ++y)
                pixels.insert(pixels.end(), data + y * stride + at.left * 4, data + y * stride + at.right * 4);
            pictures.push_back(pixels);
            const std::string name = "counter-page-mode-" + std::to_string(mode) + ".png";
            m_backend.WritePNG(&page, (std::string(SUITE_TEST_PICTURES) + "/" + name).c_str());
        }
    });
    // An ASSERT inside the callback leaves just the callback, not the test, so the count is
    // checked here before the pictures are indexed.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
}

} // namespace
