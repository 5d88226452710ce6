// The analog comparator page in the element dialog: what a new comparator
// shows, what each choice and typed text writes into its record, what each
// mode leaves editable, the compact program's lists, the live values while
// the program runs and the picture.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/PagePicture.h"

#include "backend/headless/CHeadlessBackend.h"
#include "support/TestPictures.h"
#include "ui/controls/CEdit.h"

#include <cairo.h>

namespace {

// Opens the element dialog on a comparator, works its page through the controls and reads the
// record bytes that result. A record takes ten bytes in a block that starts at index 1, so
// comparator 2 begins at 11. Byte 1 holds the mode in its high nibble and the option in the low
// one; bytes 2, 3 and 8 hold the reference, 4 and 6 describe Ax, 5 and 7 Ay. View state that
// shapes the page, such as the capacity mode or a running simulation, is set before OnComparator
// opens it.
class AnalogCompPageTest : public ElementDialogTest {
protected:
    void OnComparator(int number, const std::function<void(CAnalogCompPageDlg& page)>& act)
    {
        Edit({kKindCompare, number}, [&](CCoilParamDlg& dialog) { act(dialog.m_pageG); });
    }
    // The pointer leads straight into the page's block, so a test can plant a byte as well as read
    // one.
    static BYTE* Record(CAnalogCompPageDlg& page, int number) { return &page.m_Block[size_t(10 * number - 9)]; }
};

TEST_F(AnalogCompPageTest, ANewComparatorComparesA01WithA02InModeOne)
{
    OnComparator(1, [](CAnalogCompPageDlg& page) {
        EXPECT_EQ(Combo(page, IDC_PAGE_MODE).GetCurSel(), 1);
        EXPECT_EQ(Combo(page, IDC_COMPARE_OPTION).GetCurSel(), 2);
        EXPECT_EQ(Combo(page, IDC_COMPARE_REF_KIND).GetCurSel(), 0);
        EXPECT_EQ(Text(page, IDC_COMPARE_REF), "00.00");
        // Entry 0 of the reference list is the constant, which has no register number, so the
        // number edit is disabled.
        EXPECT_FALSE(Enabled(page, IDC_COMPARE_REF_NUMBER));
        for (auto [list, edit, number] : {std::tuple{IDC_COMPARE_AX_KIND, IDC_COMPARE_AX_NUMBER, "01"},
                                          std::tuple{IDC_COMPARE_AY_KIND, IDC_COMPARE_AY_NUMBER, "02"}}) {
            EXPECT_EQ(Combo(page, list).GetCurSel(), 2) << list;
            EXPECT_EQ(Text(page, edit), number) << list;
            EXPECT_TRUE(Shown(page, edit)) << list;
        }
        // With a register chosen for Ax its number edit is shown and the edit for a constant is
        // hidden; choosing entry 0 swaps the two.
        EXPECT_FALSE(Shown(page, IDC_COMPARE_AX));
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_RANGE), "(0-7)");
        EXPECT_EQ(Combo(page, IDC_PAGE_MODE).GetCount(), 8);
        EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), "(01-1F)");
        CString mode;
        // The mode descriptions lie in the string table in mode order, so the text of mode 1 is
        // one past the first.
        mode.LoadString(IDS_COMPARE_MODE_FIRST + 1);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), mode);
    });
}

TEST_F(AnalogCompPageTest, AConstantAxIsStoredAsDigitPairsAndShownAgain)
{
    OnComparator(2, [this](CAnalogCompPageDlg& page) {
        Choose(page, IDC_COMPARE_AX_KIND, 0);
        EXPECT_EQ(Record(page, 2)[6], 0x00);
        EXPECT_TRUE(Shown(page, IDC_COMPARE_AX));
        EXPECT_FALSE(Shown(page, IDC_COMPARE_AX_NUMBER));
        Type(page, IDC_COMPARE_AX, "75.50");
        // The digits are kept as written, two to a byte: the 75 before the point goes to byte 6
        // and the 50 after it to byte 4.
        EXPECT_EQ(Record(page, 2)[6], 0x75);
        EXPECT_EQ(Record(page, 2)[4], 0x50);
        // The edits so far sit in the page's own block; OK on the parent dialog carries them over
        // to the next opening.
        CHeadlessBackend::ClickButton(page.GetParent(), IDOK);
    });
    OnComparator(2, [](CAnalogCompPageDlg& page) {
        EXPECT_EQ(Combo(page, IDC_COMPARE_AX_KIND).GetCurSel(), 0);
        EXPECT_EQ(Text(page, IDC_COMPARE_AX), "75.50");
    });
}

TEST_F(AnalogCompPageTest, AnAnalogOutputTakesNumbersOneToFour)
{
    OnComparator(1, [this](CAnalogCompPageDlg& page) {
        Choose(page, IDC_COMPARE_AX_KIND, 6);
        // 0xF7 marks the analog output family in the kind byte; byte 4 then holds the output's
        // number, which starts at 1.
        EXPECT_EQ(Record(page, 1)[6], 0xF7);
        EXPECT_EQ(Record(page, 1)[4], 1);
        Type(page, IDC_COMPARE_AX_NUMBER, "04");
        EXPECT_EQ(Record(page, 1)[4], 4);
        Type(page, IDC_COMPARE_AX_NUMBER, "05");
        EXPECT_EQ(Record(page, 1)[4], 1) << "the 0 alone counts as AQ01; the 5 after it is refused";
        EXPECT_EQ(Text(page, IDC_COMPARE_AX_NUMBER), "0");
    });
}

TEST_F(AnalogCompPageTest, TheRegisterPickerNamesAnAnalogOutputForAy)
{
    OnComparator(1, [this](CAnalogCompPageDlg& page) {
        Choose(page, IDC_COMPARE_AY_KIND, 6);
        CAnalogRegPickerDlg& picker = *page.m_fieldAy.m_listKind.m_pRegPicker;
        CHeadlessBackend::ClickButton(&picker, IDC_PICKER_FIRST);
        // The picker reports to the page by posted messages, so the queue is emptied before the
        // next choice.
        m_backend.PumpMessages();
        Choose(picker, IDC_PICKER_CODES, 2);
        EXPECT_EQ(Record(page, 1)[7], 0xF7);
        EXPECT_EQ(Record(page, 1)[5], 3);
        EXPECT_EQ(Text(page, IDC_COMPARE_AY_NUMBER), "03");
    });
}

TEST_F(AnalogCompPageTest, TheReferenceIsAConstantInHundredthsOrAnUnsignedReference)
{
    OnComparator(1, [this](CAnalogCompPageDlg& page) {
        // Plants a nonzero value, so that the 0 expected below proves that typing a constant
        // clears byte 8.
        Record(page, 1)[8] = 0x77;
        Type(page, IDC_COMPARE_REF, "1.5");
        // 1.5 is read as 1.50: the fraction is filled up on the right, giving 0x01 and 0x50, not
        // 0x05.
        EXPECT_EQ(Record(page, 1)[2], 0x01);
        EXPECT_EQ(Record(page, 1)[3], 0x50);
        EXPECT_EQ(Record(page, 1)[8], 0x00);
        Choose(page, IDC_COMPARE_REF_KIND, 3);
        // T01 fits in one byte, the high nibble B and the digit 1. In the same way T12 becomes
        // 0xE2, where E also stands for the ten.
        EXPECT_EQ(Record(page, 1)[2], 0xB1);
        EXPECT_EQ(Text(page, IDC_COMPARE_REF), "00.00");
        Type(page, IDC_COMPARE_REF_NUMBER, "12");
        EXPECT_EQ(Record(page, 1)[2], 0xE2) << "T12 and up take the high nibble E";
        Choose(page, IDC_COMPARE_REF_KIND, 7);
        // This entry uses byte 3 as well and sets byte 8 to 1, which is why a return to the
        // constant has to reset byte 8.
        EXPECT_EQ(Record(page, 1)[2], 0xA0);
        EXPECT_EQ(Record(page, 1)[3], 3);
        EXPECT_EQ(Record(page, 1)[8], 1);
        Choose(page, IDC_COMPARE_REF_KIND, 0);
        EXPECT_EQ(Record(page, 1)[2], 0);
        EXPECT_EQ(Record(page, 1)[8], 0);
    });
}

TEST_F(AnalogCompPageTest, EachModeLeavesWhatItDoesNotCompareDisabled)
{
    struct Case {
        int mode;
        bool ax, ay, reference;
    };
    // After the mode comes whether Ax, Ay and the reference can be edited. Modes 2 and 3 leave out
    // the reference, modes 4 and 7 leave out Ay.
    const Case cases[] = {
        {0, false, false, false}, {1, true, true, true},   {2, true, true, false},
        {3, true, true, false},   {4, true, false, true},  {7, true, false, true},
    };
    OnComparator(1, [&](CAnalogCompPageDlg& page) {
        for (const Case& c : cases) {
            Choose(page, IDC_PAGE_MODE, c.mode);
            // The option stays at its starting value 2, so mode 4 gives 0x42: a change of mode
            // must leave the low nibble alone.
            EXPECT_EQ(Record(page, 1)[1], BYTE(c.mode << 4 | 2)) << c.mode;
            EXPECT_EQ(Enabled(page, IDC_COMPARE_AX_KIND), c.ax) << c.mode;
            EXPECT_EQ(Enabled(page, IDC_COMPARE_AY_KIND), c.ay) << c.mode;
            EXPECT_EQ(Enabled(page, IDC_COMPARE_AY_NUMBER), c.ay) << c.mode;
            EXPECT_EQ(Enabled(page, IDC_COMPARE_REF_KIND), c.reference) << c.mode;
            EXPECT_EQ(Enabled(page, IDC_COMPARE_REF), c.reference) << c.mode;
            EXPECT_EQ(Enabled(page, IDC_COMPARE_OPTION), c.reference) << c.mode;
        }
        // Mode 7 is still set from the last case, and option 5 joins it as 0x75.
        Choose(page, IDC_COMPARE_OPTION, 5);
        EXPECT_EQ(Record(page, 1)[1], 0x75);
    });
}

TEST_F(AnalogCompPageTest, ACompactProgramTakesNoConstantForAxOrAy)
{
    m_view->m_nCapacityMode = 1;
    OnComparator(1, [this](CAnalogCompPageDlg& page) {
        EXPECT_EQ(Combo(page, IDC_COMPARE_AY_KIND).GetCount(), 5);
        EXPECT_EQ(Combo(page, IDC_PAGE_MODE).GetCount(), 6);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_RANGE), "(0-5)");
        EXPECT_EQ(List(page).GetCount(), 15);
        EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), "(01-0F)");
        // Entry 0 can be selected but does not hold: the list jumps to entry 1 and the record is
        // not turned into a constant.
        Choose(page, IDC_COMPARE_AY_KIND, 0);
        EXPECT_EQ(Combo(page, IDC_COMPARE_AY_KIND).GetCurSel(), 1);
        EXPECT_EQ(Record(page, 1)[7], 0xF3) << "the record keeps A02";
        EXPECT_FALSE(Enabled(page, IDC_COMPARE_AX));
        EXPECT_FALSE(Enabled(page, IDC_COMPARE_AY));
    });
}

TEST_F(AnalogCompPageTest, WhileSimulatingThePageShowsTheLiveValues)
{
    m_view->m_bSimulating = TRUE;
    // The live states count from 0 and the records from 1, so state 1 and record 2 belong to the
    // same comparator. Values are in hundredths: 1234 shows as 12.34 and 5 as 00.05.
    m_view->m_CompareState[0] = {1, 1234, 567, 5};
    m_view->m_CompareState[1] = {1, 9999, 42, 0};
    // Mode 4 with option 2. The 42 in this comparator's state would show as 00.42 if the mode
    // compared Ay.
    m_view->m_CompareTable.Record(2)[1] = 0x42;
    OnComparator(1, [](CAnalogCompPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_COMPARE_AX_LIVE), "12.34");
        EXPECT_EQ(Text(page, IDC_COMPARE_AY_LIVE), "05.67");
        EXPECT_EQ(Text(page, IDC_COMPARE_REF), "00.05");
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_COMPARE_AX_KIND, IDC_COMPARE_AY_NUMBER,
                       IDC_COMPARE_REF, IDC_COMPARE_REF_KIND, IDC_COMPARE_OPTION})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
    OnComparator(2, [](CAnalogCompPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_COMPARE_AX_LIVE), "99.99");
        EXPECT_EQ(Text(page, IDC_COMPARE_AY_LIVE), "") << "mode 4 compares no Ay";
    });
}

TEST_F(AnalogCompPageTest, ThePictureIsDrawnBesideTheValues)
{
    OnComparator(1, [this](CAnalogCompPageDlg& page) {
        m_backend.Paint(&page);
        cairo_surface_t* surface = m_backend.GetSurface(&page);
        ASSERT_NE(surface, nullptr);
        const CRect area = PagePictureAtCorner(page);
        ASSERT_EQ(area.Width(), 302);
        // Cairo may still hold back drawing, so the surface is flushed before its pixels are read
        // straight from memory.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // The loop below indexes the buffer without checks, so the picture has to lie inside the
        // surface.
        ASSERT_LE(area.right, cairo_image_surface_get_width(surface));
        ASSERT_LE(area.bottom, cairo_image_surface_get_height(surface));
        int dark = 0;
        // Rows are stride bytes apart and pixels 4 bytes wide; a pixel counts as dark when its
        // first byte is below 0x80. A blank light area would not come near the 500 asked for.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                dark += (data[y * stride + 4 * x] & 0xFF) < 0x80;
        EXPECT_GT(dark, 500);
        EXPECT_TRUE(m_backend.WritePNG(&page, TestPicturePath("element-comparator-page.png")));
    });
}

} // namespace
