// The timer page inside the element dialog, by control id: preset sources
// and their numbers, constant presets under the time base's mask, pairs,
// reset contacts, the modes' enabled controls, the older series, the
// values while the program runs and the chart the page shows.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "grid/TimerRecord.h"

#include "dialogs/element/PagePicture.h"

#include "backend/headless/CHeadlessBackend.h"
#include "support/TestPictures.h"
#include "ui/controls/CEdit.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace {

using TimerBody = std::function<void(CCoilParamDlg& dialog, CTimerPageDlg& page)>;

// Checks the timer page through its controls, with the view's table and state prepared before the
// dialog opens. A body edits the page's block, where a pair spans two neighbouring records, and OK
// writes that block back to the table. In a record, byte 1 holds the mode in its high nibble and
// the time base in its low one. Bytes 2 and 3 are the preset or its source, bytes 4 and 5 the
// reset contact, and byte 6 a register's number. The last test paints the page and compares its
// chart by pixels.
class TimerPageTest : public ElementDialogTest {
protected:
    // Opens the dialog on timer `number` as the grid's editor does, runs
    // `body` and presses OK when `ok` is set.
    INT_PTR OpenTimer(int number, const TimerBody& body, bool ok = false)
    {
        // The result tells whether the dialog was accepted; without the flag, the body's edits
        // stay out of the table.
        return Edit({kKindTimer, number, 7, kKindTimer, 'T', number}, [&](CCoilParamDlg& dialog) {
            body(dialog, dialog.m_pageT);
            if (ok)
                CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    // The pointer leads into the page's block, so it shows edits that have not been accepted yet.
    static BYTE* Timer(CTimerPageDlg& page, int number) { return TimerRecordOf(page.m_Block, number); }
};

TEST_F(TimerPageTest, EachSourceStartsAtItsFirstNumber)
{
    // The number byte belongs to the register sources only; -1: untouched.
    struct Case { int source; BYTE code; BYTE kind; int number; };
    // From source 5 on the code is A0 and the kind is the source less 4, so source 12 gives kind
    // 8. Sources 1 to 4 have their first number in the code itself.
    const Case cases[] = {
        {1, 0xD1, 0, -1}, {2, 0xA1, 0, -1}, {3, 0xB1, 0, -1}, {4, 0xC1, 0, -1}, {5, 0xA0, 1, 1},
        {6, 0xA0, 2, 1},  {7, 0xA0, 3, 1},  {8, 0xA0, 4, 1},  {12, 0xA0, 8, 1}, {0, 0x00, 0, -1},
    };
    OpenTimer(2, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        for (const Case& c : cases) {
            // Byte 6 is set to 0x20 through a register source before each row. A source that
            // leaves the byte alone then still shows 0x20, and one that resets it shows 1.
            Choose(page, IDC_TIMER_SOURCE, 7);
            Type(page, IDC_TIMER_OPERAND, "20");
            Choose(page, IDC_TIMER_SOURCE, c.source);
            const BYTE* r = Timer(page, 2);
            EXPECT_EQ(r[2], c.code) << c.source;
            EXPECT_EQ(r[3], c.kind) << c.source;
            EXPECT_EQ(r[6], c.number < 0 ? 0x20 : c.number) << c.source;
            EXPECT_EQ(Enabled(page, IDC_TIMER_PRESET), c.source == 0) << c.source;
            EXPECT_EQ(Enabled(page, IDC_TIMER_OPERAND), c.source != 0) << c.source;
        }
    });
}

TEST_F(TimerPageTest, OperandNumbersAreTypedAsTwoHexDigits)
{
    OpenTimer(1, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        Choose(page, IDC_TIMER_SOURCE, 3);
        EXPECT_EQ(Text(page, IDC_TIMER_OPERAND), "01");
        Type(page, IDC_TIMER_OPERAND, "1A");
        // Timer numbers above 0F use a different high nibble, so 1A becomes EA and not a B code.
        EXPECT_EQ(Timer(page, 1)[2], 0xEA);
        // Loading the element again from the page's block proves that EA is read back as T and 1A.
        page.LoadElement(0);
        EXPECT_EQ(Text(page, IDC_TIMER_SOURCE), "T");
        EXPECT_EQ(Text(page, IDC_TIMER_OPERAND), "1A");

        Choose(page, IDC_TIMER_SOURCE, 7);
        Type(page, IDC_TIMER_OPERAND, "FF");
        // A number beyond the last register is replaced by the last one, F0, and not dropped.
        EXPECT_EQ(Text(page, IDC_TIMER_OPERAND), "F0");
        EXPECT_EQ(Timer(page, 1)[6], 0xF0);

        Type(page, IDC_TIMER_OPERAND, "0");
        EXPECT_EQ(Text(page, IDC_TIMER_OPERAND), "0");
        // A single 0 may be the start of a longer number, so it stays in the field while the
        // record holds the lowest valid number, 1.
        EXPECT_EQ(Timer(page, 1)[6], 0x01);
        // Typed without selecting first, so it would make 00. That is no number, and the second
        // key is refused.
        CHeadlessBackend::TypeText(page.GetDlgItem(IDC_TIMER_OPERAND), "0");
        EXPECT_EQ(Text(page, IDC_TIMER_OPERAND), "0");
        EXPECT_EQ(Timer(page, 1)[6], 0x01);

        Choose(page, IDC_TIMER_SOURCE, 5);
        Type(page, IDC_TIMER_OPERAND, "05");
        // Source 5 has no number 05, so the 5 is dropped and the 0 stays, with 1 in the record.
        EXPECT_EQ(Text(page, IDC_TIMER_OPERAND), "0");
        EXPECT_EQ(Timer(page, 1)[6], 0x01);
    });
}

TEST_F(TimerPageTest, ConstantsFollowTheTimeBasesMaskInBothPresets)
{
    struct Case { int timeBase; const char* typed; BYTE high; BYTE low; };
    // Time base 1 has two decimals, and digits left out count as zero: 12 is stored as 12 00 and
    // 12.3 as 12 30. Base 3 has no decimals, so a 5 goes to the right end as 00 05.
    const Case cases[] = {
        {1, "12.34", 0x12, 0x34}, {1, "12", 0x12, 0x00}, {1, "12.3", 0x12, 0x30}, {3, "5", 0x00, 0x05},
    };
    for (const Case& c : cases) {
        OpenTimer(3, [&](CCoilParamDlg&, CTimerPageDlg& page) {
            // The time bases count from 1 and the list's entries from 0.
            Choose(page, IDC_TIMER_BASE, c.timeBase - 1);
            Type(page, IDC_TIMER_PRESET, c.typed);
            EXPECT_EQ(Timer(page, 3)[2], c.high) << c.typed;
            EXPECT_EQ(Timer(page, 3)[3], c.low) << c.typed;
            // Pairing makes timer 4 the second half of timer 3. Its preset has its own controls
            // and must be stored by the same rules in record 4.
            CHeadlessBackend::ClickButton(&page, IDC_TIMER_PAIR);
            Choose(page, IDC_PAIR_BASE, c.timeBase - 1);
            Type(page, IDC_PAIR_PRESET, c.typed);
            EXPECT_EQ(Timer(page, 4)[2], c.high) << c.typed;
            EXPECT_EQ(Timer(page, 4)[3], c.low) << c.typed;
        });
    }
}

TEST_F(TimerPageTest, APairTakesTheNextTimerAndTheSingleButtonGivesItBack)
{
    EXPECT_EQ(OpenTimer(3, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        CHeadlessBackend::ClickButton(&page, IDC_TIMER_PAIR);
        // Both halves get mode 7 and the same reset contact, the second timer itself, here T04.
        // The contact is therefore shown but cannot be edited.
        for (int n : {3, 4}) {
            EXPECT_EQ(TimerMode(Timer(page, n)), 7) << n;
            EXPECT_EQ(Timer(page, n)[4], 'T') << n;
            EXPECT_EQ(Timer(page, n)[5], 4) << n;
        }
        // A pair has no other mode to choose, so the list holds the 7 alone and is disabled.
        EXPECT_EQ(Items(page, IDC_PAGE_MODE), "7");
        EXPECT_FALSE(Enabled(page, IDC_PAGE_MODE));
        EXPECT_EQ(Text(page, IDC_TIMER_RESET_LETTER), "T");
        EXPECT_EQ(Text(page, IDC_TIMER_RESET_NUMBER), "04");
        EXPECT_FALSE(Enabled(page, IDC_TIMER_RESET_LETTER));
        for (int id : {IDC_PAIR_BASE, IDC_PAIR_SOURCE, IDC_PAIR_PRESET, IDC_PAIR_NAME})
            EXPECT_TRUE(page.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_EQ(Text(page, IDC_PAIR_NAME), "T04");
        // The chart is 946 plus the mode, so 953 for mode 7.
        EXPECT_EQ(page.DiagramBitmap(), 953u);
    }, true), IDOK);
    EXPECT_EQ(m_nFunctionChar, 'P');
    // OK has to write back the neighbour's record as well, or half of the pair would be missing
    // from the table.
    EXPECT_EQ(TimerMode(m_view->m_TimerTable.Record(4)), 7);

    // Opened a second time to show that the pair is recognised from the table alone.
    OpenTimer(3, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        EXPECT_EQ(page.m_nTimerKind, 3);
        CHeadlessBackend::ClickButton(&page, IDC_TIMER_SINGLE);
        // Splitting returns both timers to mode 1, not just the one that is open.
        EXPECT_EQ(Timer(page, 3)[1] >> 4, 1);
        EXPECT_EQ(Timer(page, 4)[1] >> 4, 1);
        EXPECT_FALSE(page.GetDlgItem(IDC_PAIR_BASE)->IsWindowVisible());
        EXPECT_EQ(Items(page, IDC_PAGE_MODE), "0 1 2 3 4 5 6");
    });
}

TEST_F(TimerPageTest, TheSingleButtonLeavesATimerThatIsNotPairedAlone)
{
    // Neighbours in modes 3 and 6 are not a pair. The button must not reset either of them, so the
    // whole block is compared.
    m_view->m_TimerTable.Record(5)[1] = 0x32;
    m_view->m_TimerTable.Record(6)[1] = 0x63;
    OpenTimer(5, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        const std::vector<BYTE> before = page.m_Block;
        CHeadlessBackend::ClickButton(&page, IDC_TIMER_SINGLE);
        EXPECT_EQ(page.m_Block, before);
    });
}

TEST_F(TimerPageTest, TheLastTimerCannotBePaired)
{
    // The last timer is 1F in the larger series and 0F in the compact one. A pair would need a
    // timer after it.
    struct Case { int compact; int last; };
    for (const Case& c : {Case{0, 0x1F}, Case{1, 0x0F}}) {
        m_view->m_nCapacityMode = c.compact;
        OpenTimer(c.last, [&](CCoilParamDlg&, CTimerPageDlg& page) {
            EXPECT_FALSE(Enabled(page, IDC_TIMER_PAIR));
            const std::vector<BYTE> before = page.m_Block;
            // The disabled button is bypassed by checking it and sending its command directly, so
            // the handler itself has to refuse: the block stays as it was and the single button is
            // checked again.
            static_cast<CButton*>(page.GetDlgItem(IDC_TIMER_PAIR))->SetCheck(BST_CHECKED);
            page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TIMER_PAIR, BN_CLICKED));
            EXPECT_EQ(page.m_Block, before);
            EXPECT_EQ(page.m_nTimerKind, 0);
            EXPECT_EQ(static_cast<CButton*>(page.GetDlgItem(IDC_TIMER_SINGLE))->GetCheck(), BST_CHECKED);
            EXPECT_EQ(static_cast<CButton*>(page.GetDlgItem(IDC_TIMER_PAIR))->GetCheck(), BST_UNCHECKED);
        });
    }
}

TEST_F(TimerPageTest, ModesDecideWhatCanBeEdited)
{
    // The flags tell whether the preset controls, the reset contact and the single button can be
    // used.
    struct Case { int mode; bool preset; bool reset; bool single; };
    // Mode 0 allows none of the three. Modes 1 and 5 have a preset but no reset contact.
    const Case cases[] = {
        {0, false, false, false}, {1, true, false, true}, {2, true, true, true}, {3, true, true, true},
        {4, true, true, true},    {5, true, false, true}, {6, true, true, true},
    };
    OpenTimer(2, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        for (const Case& c : cases) {
            Choose(page, IDC_PAGE_MODE, c.mode);
            EXPECT_EQ(TimerMode(Timer(page, 2)), c.mode);
            for (int id : {IDC_TIMER_SOURCE, IDC_TIMER_PRESET, IDC_TIMER_BASE})
                EXPECT_EQ(bool(Enabled(page, id)), c.preset) << c.mode << " " << id;
            EXPECT_EQ(bool(Enabled(page, IDC_TIMER_RESET_LETTER)), c.reset) << c.mode;
            EXPECT_EQ(bool(Enabled(page, IDC_TIMER_SINGLE)), c.single) << c.mode;
            for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_TIMER_PAIR, IDC_ELEMENT_SYMBOL})
                EXPECT_TRUE(Enabled(page, id)) << c.mode << " " << id;
            EXPECT_EQ(page.DiagramBitmap(), 946u + UINT(c.mode));
            CString text;
            // The texts are found by adding the mode to one number, so the strings of modes 0 to 6
            // must have consecutive ids.
            text.LoadString(61459 + c.mode);
            EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), text);
        }
        // The source is still the constant, so the operand field is disabled even in modes that
        // allow a preset.
        EXPECT_FALSE(Enabled(page, IDC_TIMER_OPERAND));
    });
    // A mode byte no page wrote names no mode: no text, the first chart.
    m_view->m_TimerTable.Record(6)[1] = 0x91;
    OpenTimer(6, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), "");
        EXPECT_EQ(page.DiagramBitmap(), 946u);
    });
}

TEST_F(TimerPageTest, AResetContactStartsAtItsFirstNumberAndIsCheckedByItsLetter)
{
    OpenTimer(2, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        Choose(page, IDC_PAGE_MODE, 2);
        EXPECT_EQ(Text(page, IDC_TIMER_RESET_LETTER), "Low");
        EXPECT_FALSE(Enabled(page, IDC_TIMER_RESET_NUMBER));
        Choose(page, IDC_TIMER_RESET_LETTER, 4);    // Q
        EXPECT_EQ(Timer(page, 2)[4], 'Q');
        EXPECT_EQ(Timer(page, 2)[5], 1);
        EXPECT_TRUE(Enabled(page, IDC_TIMER_RESET_NUMBER));
        Type(page, IDC_TIMER_RESET_NUMBER, "09");
        // Q has eight contacts. The 0 of 09 stands for 1 and the 9 is refused, so the number stays
        // 1 until 08 is typed.
        EXPECT_EQ(Timer(page, 2)[5], 1);
        Type(page, IDC_TIMER_RESET_NUMBER, "08");
        EXPECT_EQ(Timer(page, 2)[5], 8);
        Choose(page, IDC_TIMER_RESET_LETTER, 6);    // M
        Type(page, IDC_TIMER_RESET_NUMBER, "3F");
        EXPECT_EQ(Timer(page, 2)[4], 'M');
        EXPECT_EQ(Timer(page, 2)[5], 0x3F);
        Choose(page, IDC_TIMER_RESET_LETTER, 0);
        EXPECT_EQ(Timer(page, 2)[4], 'L');
        // Low puts the letter o in the number byte, which is why the number field is disabled with
        // it.
        EXPECT_EQ(Timer(page, 2)[5], 'o');
        EXPECT_FALSE(Enabled(page, IDC_TIMER_RESET_NUMBER));
    });
}

TEST_F(TimerPageTest, TheOlderSeriesOffersFifteenTimersAndFiveSources)
{
    m_view->m_nCapacityMode = 1;
    OpenTimer(2, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        // The compact series ends at 0F, which is 15 timers; the other ends at 1F, which is 31.
        EXPECT_EQ(List(page).GetCount(), 15);
        EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), "(01-0F)");
        EXPECT_EQ(Items(page, IDC_TIMER_SOURCE), "N V A T C");
        EXPECT_EQ(Items(page, IDC_PAIR_SOURCE), "N V A T C");
        EXPECT_EQ(Items(page, IDC_TIMER_RESET_LETTER), "Low I X Z Q Y M T C R G i x z q y m t c r g");
        Choose(page, IDC_TIMER_SOURCE, 3);
        Type(page, IDC_TIMER_OPERAND, "10");
        // 10 is hexadecimal for 16, one past the last compact timer. The 1 alone is kept, giving
        // B1.
        EXPECT_EQ(Timer(page, 2)[2], 0xB1);
        Type(page, IDC_TIMER_OPERAND, "0F");
        EXPECT_EQ(Timer(page, 2)[2], 0xBF);
        // "1A" is beyond the fifteen timers: the second key alone chooses T0A.
        List(page).SetFocus();
        CHeadlessBackend::PressKey(&List(page), '1');
        CHeadlessBackend::PressKey(&List(page), 'A');
        // The index counts from 0, so T0A, the tenth timer, is 9.
        EXPECT_EQ(page.m_nIndex, 9);
    });
    m_view->m_nCapacityMode = 0;
    OpenTimer(2, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        EXPECT_EQ(List(page).GetCount(), 31);
        EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), "(01-1F)");
        EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_TIMER_SOURCE))->GetCount(), 13);
        EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_TIMER_RESET_LETTER))->GetCount(), 23);
    });
}

TEST_F(TimerPageTest, WhileTheProgramRunsThePageShowsTheCurrentTimes)
{
    m_view->m_bSimulating = TRUE;
    struct Case { int value; BYTE modeByte; const char* text; };
    // The value counts the last digit shown, and the low nibble of the mode byte places the point:
    // 123 is 01.23 in base 1 and 012.3 in base 2. A value of five digits is shown without a point.
    const Case cases[] = {{123, 0x11, "01.23"}, {12345, 0x11, "12345"}, {123, 0x12, "012.3"}, {7, 0x14, "0007"}};
    for (const Case& c : cases) {
        m_view->m_TimerTable.Record(1)[1] = c.modeByte;
        // The states count from 0, so T01 is at index 0.
        m_view->m_TimerState[0].nValue = c.value;
        OpenTimer(1, [&](CCoilParamDlg&, CTimerPageDlg& page) {
            EXPECT_EQ(Text(page, IDC_TIMER_VALUE), c.text);
            for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_TIMER_SINGLE, IDC_TIMER_PAIR, IDC_TIMER_BASE,
                           IDC_PAIR_BASE, IDC_TIMER_RESET_LETTER, IDC_TIMER_RESET_NUMBER, IDC_TIMER_PRESET,
                           IDC_PAIR_PRESET, IDC_TIMER_SOURCE, IDC_PAIR_SOURCE, IDC_TIMER_OPERAND, IDC_PAIR_OPERAND})
                EXPECT_FALSE(Enabled(page, id)) << id;
            EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
        });
    }
    // The halves have different time bases, 2 for T04 and 1 for T05. The 250 at index 4 belongs to
    // T05 and is shown by its own base, as 02.50.
    m_view->m_TimerTable.Record(4)[1] = 0x72;
    m_view->m_TimerTable.Record(5)[1] = 0x71;
    m_view->m_TimerState[4].nValue = 250;
    OpenTimer(4, [&](CCoilParamDlg&, CTimerPageDlg& page) { EXPECT_EQ(Text(page, IDC_PAIR_VALUE), "02.50"); });
}

TEST_F(TimerPageTest, ChoosingANumberShowsItAsTheProgramHoldsIt)
{
    m_view->m_TimerTable.Record(2)[1] = 0x31;
    OpenTimer(1, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        Choose(page, IDC_PAGE_MODE, 5);
        // Choosing the number already shown reloads the timer and drops the mode just chosen.
        ChooseNumber(page, 0);
        EXPECT_EQ(TimerMode(Timer(page, 1)), 1);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE), "1");
        Choose(page, IDC_PAGE_MODE, 5);
        ChooseNumber(page, 1);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE), "3");
        // Moving to another timer drops the edit from the block too, so a later OK could not save
        // it by accident.
        EXPECT_EQ(TimerMode(Timer(page, 1)), 1);
    });
}

TEST_F(TimerPageTest, AnalogPickersNameInputsRegistersAndTheirDataRegisters)
{
    struct Case { int source; int radio; int code; BYTE b2; BYTE b3; BYTE b6; };
    // The first radio button names the input or register itself, so entry 2 of source 2 is A3. The
    // others write a data register's number to byte 6: entry 3 of the second button gives EB,
    // where the PWM page's entry 1 gives E9.
    const Case cases[] = {
        {2, IDC_PICKER_FIRST, 2, 0xA3, 0, 0},       {2, IDC_PICKER_SECOND, 3, 0xA0, 3, 0xEB},
        {2, IDC_PICKER_THIRD, 1, 0xA0, 3, 0xE5},    {5, IDC_PICKER_FIRST, 1, 0xA0, 1, 2},
        {5, IDC_PICKER_SECOND, 0, 0xA0, 3, 0xCA},   {6, IDC_PICKER_FIRST, 1, 0xA0, 2, 2},
        {6, IDC_PICKER_SECOND, 3, 0xA0, 3, 0xD7},
    };
    for (const Case& c : cases) {
        OpenTimer(1, [&](CCoilParamDlg&, CTimerPageDlg& page) {
            Choose(page, IDC_TIMER_SOURCE, c.source);
            CAnalogPickCombo& list = page.m_cbPresetSource;
            // The pickers have different classes, and the cast gives the conditional one type.
            CDialog& picker = c.source == 2 ? static_cast<CDialog&>(*list.m_pInPicker)
                                            : static_cast<CDialog&>(*list.m_pRegPicker);
            CHeadlessBackend::ClickButton(&picker, c.radio);
            m_backend.PumpMessages();
            Choose(picker, IDC_PICKER_CODES, c.code);
            m_backend.PumpMessages();
            const BYTE* r = Timer(page, 1);
            EXPECT_EQ(r[2], c.b2) << c.source << " " << c.radio;
            EXPECT_EQ(r[3], c.b3) << c.source << " " << c.radio;
            // Byte 6 counts only with the code A0. An input code does not use it, so it is not
            // compared for that row.
            if (c.b2 == 0xA0) {
                EXPECT_EQ(r[6], c.b6) << c.source << " " << c.radio;
            }
        });
    }
}

// The dark pixels the page's last paint left in its picture's rectangle,
// with the rectangle's top-left pixel's row sum as a fingerprint of what
// was drawn there.
struct PictureInk {
    int dark = 0;
    // Adds 1000 times the row plus the column for each dark pixel, counted from the picture's
    // corner, so a pixel in row 2 and column 5 adds 2005. Charts with equally many dark pixels can
    // thus still differ.
    long long weight = 0;
};
// Reads what was painted last and paints nothing itself, so the caller must paint first. Without a
// surface or a picture area both sums stay 0.
PictureInk InkOfPicture(CHeadlessBackend& backend, CWnd& page)
{
    PictureInk ink;
    cairo_surface_t* surface = backend.GetSurface(&page);
    const CRect area = PagePictureRect(page);
    if (!surface || area.IsRectEmpty())
        return ink;
    // Cairo requires pending drawing to be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            // Rows are a stride apart, which may be more than four bytes times the width.
            const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            // Only the two low bytes are tested, blue and green in cairo's 32-bit formats, so a
            // pure red counts as dark too.
            if ((pixel & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80) {
                ++ink.dark;
                ink.weight += (y - area.top) * 1000 + (x - area.left);
            }
        }
    return ink;
}

TEST_F(TimerPageTest, TheChartFollowsTheModeAndThePair)
{
    OpenTimer(3, [&](CCoilParamDlg&, CTimerPageDlg& page) {
        std::vector<long long> weights;
        for (int mode : {1, 5}) {
            Choose(page, IDC_PAGE_MODE, mode);
            m_backend.Paint(&page);
            const PictureInk ink = InkOfPicture(m_backend, page);
            // Makes sure a chart was drawn at all, since a blank picture would have a weight of 0
            // and could still differ from the next.
            EXPECT_GT(ink.dark, 300) << mode;
            weights.push_back(ink.weight);
        }
        CHeadlessBackend::ClickButton(&page, IDC_TIMER_PAIR);
        // The pair's preset is filled in before painting, so the saved picture shows a typed
        // value.
        Type(page, IDC_PAIR_PRESET, "1.5");
        m_backend.Paint(&page);
        weights.push_back(InkOfPicture(m_backend, page).weight);
        EXPECT_NE(weights[0], weights[1]);
        EXPECT_NE(weights[1], weights[2]);
        EXPECT_TRUE(m_backend.WritePNG(&page, TestPicturePath("element-timer-page-pair.png")));
    });
}

} // namespace
