/*
 * Drives a masked edit that holds a date through typing, arrow keys, deletion and pasting, and
 * checks its text and selection after the steps. Make creates the window, then sets the mask, then
 * the text, so even the starting text passes through the date rules. Within a test each step goes
 * on from the text the previous one left. The caret chooses the field that input acts on, so the
 * helpers place it before they send anything.
 */
#include "edits/CMultiMaskEdit.h"
#include "EditTestFixture.h"

#include "core/CTime.h"
#include "core/CUserLocale.h"

class DateEditTest : public LocaleEditTest {
protected:
    void Make(CMultiMaskEdit& edit, const char* text = "")
    {
        CreateEdit(edit);
        edit.SetMask("##/##/####");
        edit.SetText(text);
    }
    void TypeAt(CMultiMaskEdit& edit, int caret, const char* text)
    {
        edit.SetSel(caret, caret);
        Type(edit, text);
    }
    void PressAt(CMultiMaskEdit& edit, int caret, UINT key)
    {
        edit.SetSel(caret, caret);
        Press(edit, key);
    }
};

TEST_F(DateEditTest, ValidDatesFollowTheCalendar)
{
    CMultiMaskEdit edit;
    Make(edit);
    // The rule is asked directly here, so these answers come without the correction that SetText
    // applies to the edit's text.
    const CDateTimeRule& rule = edit.m_dateTimeRule;
    EXPECT_TRUE(rule.IsValidDate("02/29/2024"));
    EXPECT_TRUE(rule.IsValidDate("02/29/2000")) << "divisible by 400";
    EXPECT_FALSE(rule.IsValidDate("02/29/2023"));
    EXPECT_FALSE(rule.IsValidDate("02/29/1900")) << "divisible by 100 only";
    EXPECT_FALSE(rule.IsValidDate("04/31/2024"));
    EXPECT_FALSE(rule.IsValidDate("13/01/2024"));
    EXPECT_FALSE(rule.IsValidDate("00/10/2024"));
    EXPECT_TRUE(rule.IsValidDate("01/01/1900"));
    EXPECT_TRUE(rule.IsValidDate("12/31/9999"));
    EXPECT_FALSE(rule.IsValidDate("12/31/1899"));
}

TEST_F(DateEditTest, InvalidTextIsClampedIntoRange)
{
    CMultiMaskEdit edit;
    Make(edit);
    // Each field is corrected by itself, the day last: in 13/45/1800 the month becomes 12, the
    // year 1900 and the day 31, the last of December. Empty text stays empty instead of becoming a
    // date.
    const struct {
        const char* text;
        const char* valid;
    } cases[] = {
        {"02/30/2023", "02/28/2023"},
        {"02/30/2024", "02/29/2024"},
        {"13/45/1800", "12/31/1900"},
        {"00/00/2024", "01/01/2024"},
        {"06/31/2024", "06/30/2024"},
        {"", ""},
    };
    for (const auto& c : cases) {
        edit.SetText(c.text);
        EXPECT_EQ(edit.GetText(), CString(c.valid)) << c.text;
    }
    edit.SetText("x");
    const CTime today = CTime::GetCurrentTime();
    EXPECT_EQ(edit.GetText(), today.Format("%m/%d/%Y")) << "no field read at all gives today";
}

TEST_F(DateEditTest, DayFirstLocaleSwapsTheFields)
{
    CUserLocale locale;
    locale.SetDateFormat("%d.%m.%Y");
    CUserLocale::SetCurrent(locale);
    CMultiMaskEdit edit;
    Make(edit, "31.02.2023");
    EXPECT_TRUE(edit.m_dateTimeRule.m_bDayFirst);
    EXPECT_EQ(edit.GetText(), CString("28.02.2023"));
    // Position 3 is the first digit after the first separator, which is the month in this locale
    // and would be the day in the plain one.
    PressAt(edit, 3, VK_UP);
    EXPECT_EQ(edit.GetText(), CString("28.03.2023")) << "Up on the month, now second";
}

TEST_F(DateEditTest, TypedDigitsStayWithinTheFields)
{
    CMultiMaskEdit edit;
    Make(edit);
    Type(edit, "2");
    EXPECT_EQ(edit.GetText(), CString("")) << "no month begins with 2";
    // Eight digits fill the mask, and the ninth finds no place and is dropped.
    Type(edit, "123120240");
    EXPECT_EQ(edit.GetText(), CString("12/31/2024")) << "separators written before the next field";
    edit.SetText("09/15/2024");
    TypeAt(edit, 0, "1");
    EXPECT_EQ(edit.GetText(), CString("10/15/2024")) << "19 is no month: the next digit becomes the lowest";
    // The corrected second digit is left selected, so the next digit typed replaces it.
    EXPECT_EQ(Selection(edit), std::make_pair(1, 2));
    edit.SetText("01/31/2023");
    TypeAt(edit, 1, "2");
    EXPECT_EQ(edit.GetText(), CString("02/28/2023")) << "the day is cut to the new month";
    edit.SetText("02/29/2024");
    // Position 9 is the last digit, so 2024 becomes 2023 and the 29th has to give way.
    TypeAt(edit, 9, "3");
    EXPECT_EQ(edit.GetText(), CString("02/28/2023")) << "no 29th in a common year";
    edit.SetText("05/05/2024");
    // A 1 in front of 024 would give 1024, which is below the lowest year, 1900.
    TypeAt(edit, 6, "1");
    EXPECT_EQ(edit.GetText(), CString("05/05/1900")) << "the rest of the year lowest in range";
    TypeAt(edit, 6, "0");
    EXPECT_EQ(edit.GetText(), CString("05/05/1900")) << "no year in range begins with 0";
}

TEST_F(DateEditTest, UpAndDownStepTheFieldUnderTheCaret)
{
    CMultiMaskEdit edit;
    Make(edit, "12/31/2024");
    // Any caret position inside the year steps the whole year by one, not the digit beside it.
    PressAt(edit, 7, VK_UP);
    EXPECT_EQ(edit.GetText(), CString("12/31/2025"));
    EXPECT_EQ(Selection(edit), std::make_pair(7, 7));
    PressAt(edit, 1, VK_UP);
    EXPECT_EQ(edit.GetText(), CString("12/31/2025")) << "no month after 12";
    PressAt(edit, 1, VK_DOWN);
    EXPECT_EQ(edit.GetText(), CString("11/30/2025")) << "the day corrected to November";
    // November 30 is the last day, so Up neither wraps to 1 nor carries into December.
    PressAt(edit, 4, VK_UP);
    EXPECT_EQ(edit.GetText(), CString("11/30/2025"));
    edit.SetText("01/01/1900");
    PressAt(edit, 8, VK_DOWN);
    EXPECT_EQ(edit.GetText(), CString("01/01/1900"));
}

TEST_F(DateEditTest, DeleteAndBackspaceOnlyAtTheEnd)
{
    CMultiMaskEdit edit;
    Make(edit, "12/31/2024");
    // Removing a digit here would shift the later ones into the wrong fields.
    PressAt(edit, 3, VK_DELETE);
    EXPECT_EQ(edit.GetText(), CString("12/31/2024"));
    TypeAt(edit, 3, "\b");
    EXPECT_EQ(edit.GetText(), CString("12/31/2024"));
    EXPECT_EQ(Selection(edit), std::make_pair(2, 2)) << "backspace inside moves the caret";
    // Only the last character follows position 9, so nothing has to shift.
    PressAt(edit, 9, VK_DELETE);
    EXPECT_EQ(edit.GetText(), CString("12/31/202"));
}

TEST_F(DateEditTest, PasteOfNoDateIsRefusedWithABeep)
{
    CMultiMaskEdit edit;
    Make(edit, "12/31/2024");
    edit.SetSel(0, 5);
    Paste(edit, "hello");
    EXPECT_EQ(edit.GetText(), CString("12/31/2024"));
    EXPECT_EQ(Selection(edit), std::make_pair(0, 5));
    EXPECT_EQ(m_backend.GetBeepCount(), 1);
    // An end of -1 selects the whole text, so the paste replaces the full date, and the beep count
    // stays at 1.
    edit.SetSel(0, -1);
    Paste(edit, "02/29/2028");
    EXPECT_EQ(edit.GetText(), CString("02/29/2028"));
    EXPECT_EQ(m_backend.GetBeepCount(), 1);
}
