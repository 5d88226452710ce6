/*
 * Checks an edit field that picks one of four rules from its mask: free text, plain mask, date and
 * time, or number. The first tests look at which rule is active and what it took from the mask.
 * The others set texts or send keys and compare text, caret and beeps, rule by rule. The mask
 * normally goes in before the text, because the rule in force at that moment decides what a text
 * becomes. A small numeric field at the end uses the number rule without any mask.
 */
#include "edits/CMultiMaskEdit.h"
#include "EditTestFixture.h"

#include "core/CUserLocale.h"

class MultiMaskTest : public LocaleEditTest {
protected:
    // Sets the mask first, so the text already passes through the chosen rule. The window must
    // exist before either call.
    void Make(CMultiMaskEdit& edit, const char* mask, const char* text = "")
    {
        CreateEdit(edit);
        edit.SetMask(mask);
        edit.SetText(text);
    }
    // An empty selection at the caret makes the first key insert or overwrite there instead of
    // replacing selected text.
    void TypeAt(CMultiMaskEdit& edit, int caret, const char* text)
    {
        edit.SetSel(caret, caret);
        Type(edit, text);
    }
};

TEST_F(MultiMaskTest, MaskChoosesTheRule)
{
    CMultiMaskEdit edit;
    CreateEdit(edit);
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_alphanumericRule);
    edit.SetMask("abc");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_alphanumericRule);
    // A mask without any '#' is not a pattern: only its length counts, as the greatest number of
    // characters.
    EXPECT_EQ(edit.m_alphanumericRule.m_nMaxLength, 3);
    edit.SetMask("##:##");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_maskRule);
    edit.SetMask("##/##/####");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_dateTimeRule);
    edit.SetMask("###.#");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_numericRule);
    EXPECT_EQ(edit.m_numericRule.m_nMaxWholeDigits, 3);
    EXPECT_EQ(edit.m_numericRule.m_nMaxDecimalPlaces, 1);
    // Everything before the first '#' is the prefix, here "T ". The four '#' give four whole
    // digits, and the three behind the comma give the group size.
    edit.SetMask("T #,###");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_numericRule);
    EXPECT_EQ(edit.m_numericRule.m_strPrefix, CString("T "));
    EXPECT_EQ(edit.m_numericRule.m_nMaxWholeDigits, 4);
    EXPECT_EQ(edit.m_numericRule.m_nDigitsInGroup, 3);
    edit.SetMask("");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_alphanumericRule);
    // Zero means no limit, since an empty mask lets a text of any length in.
    EXPECT_EQ(edit.m_alphanumericRule.m_nMaxLength, 0);
    EXPECT_EQ(edit.m_maskRule.m_strMask, CString(""));
}

// A dialog makes room for the widest text the rule in force lets the field
// hold, whatever the field shows: empty, as here, it still has its form.
TEST_F(MultiMaskTest, TheRuleInForceGivesTheFieldItsForm)
{
    // A number keeps room for a minus sign, which stands behind the prefix and before the digits:
    // "T #,###" gives "T -0,000". Free text has a zero for each character of its mask, and no form
    // when it has no limit.
    const std::pair<const char*, const char*> forms[] = {
        {"##:##", "00:00"},   {"##/##/####", "00/00/0000"}, {"###.#", "-000.0"},
        {"T #,###", "T -0,000"}, {"abcde", "00000"},          {"", ""},
    };
    CMultiMaskEdit edit;
    CreateEdit(edit);
    for (const auto& [mask, form] : forms) {
        edit.SetMask(mask);
        EXPECT_EQ(CEdit::FormTextOf(edit.m_hWnd), CString(form)) << "mask " << mask;
        EXPECT_EQ(edit.GetText(), CString()) << "mask " << mask;
    }
}

TEST_F(MultiMaskTest, MaskRuleInForceCutsTheText)
{
    CMultiMaskEdit edit;
    // The text goes in under the free rule on purpose, so that the change of mask has to fit it
    // and fill in the colon.
    Make(edit, "", "1234");
    edit.SetMask("##:##");
    EXPECT_EQ(edit.GetText(), CString("12:34"));
    TypeAt(edit, 5, "9");
    EXPECT_EQ(edit.GetText(), CString("12:34"));
}

// --- free text ----------------------------------------------------------------

TEST_F(MultiMaskTest, FreeTextRefusesInvalidCharactersWithABeep)
{
    CMultiMaskEdit edit;
    Make(edit, "");
    Type(edit, "a%b\\c?d");
    EXPECT_EQ(edit.GetText(), CString("abcd"));
    EXPECT_EQ(m_backend.GetBeepCount(), 3);
    // Setting a text drops the invalid characters and keeps the rest, rather than refusing the
    // whole text.
    edit.SetText("x*y:z");
    EXPECT_EQ(edit.GetText(), CString("xyz"));
}

TEST_F(MultiMaskTest, FreeTextOfMaximumLengthOverwrites)
{
    CMultiMaskEdit edit;
    Make(edit, "abc");
    Type(edit, "wxyz");
    EXPECT_EQ(edit.GetText(), CString("wxy"));
    TypeAt(edit, 0, "q");
    EXPECT_EQ(edit.GetText(), CString("qxy"));
    // The order matters: the cut leaves "a:b" and the removal "ab". Removing first would have
    // given "abc".
    edit.SetText("a:bcdef");
    EXPECT_EQ(edit.GetText(), CString("ab")) << "cut to three, then the invalid character removed";
}

// --- numbers ---------------------------------------------------------------------

TEST_F(MultiMaskTest, NumberDigitsFillThenOverwrite)
{
    CMultiMaskEdit edit;
    Make(edit, "###.#", "123");
    TypeAt(edit, 3, "4");
    EXPECT_EQ(edit.GetText(), CString("123")) << "a fourth whole digit is ignored";
    // With all three whole places taken, a digit inside the number overwrites the one behind the
    // caret, here the 2.
    TypeAt(edit, 1, "4");
    EXPECT_EQ(edit.GetText(), CString("143"));
    TypeAt(edit, 3, ".5");
    EXPECT_EQ(edit.GetText(), CString("143.5"));
    Type(edit, "6");
    EXPECT_EQ(edit.GetText(), CString("143.5")) << "no room beyond the last decimal place";
    TypeAt(edit, 4, "7");
    EXPECT_EQ(edit.GetText(), CString("143.7"));
    TypeAt(edit, 0, ".");
    EXPECT_EQ(Selection(edit), std::make_pair(4, 4)) << "the point key jumps behind the point";
    TypeAt(edit, 2, "x ");
    EXPECT_EQ(edit.GetText(), CString("143.7"));
    // Each side of the point is cut by its own limit: 1234 keeps its first three digits and 56 its
    // first one.
    edit.SetText("1234.56");
    EXPECT_EQ(edit.GetText(), CString("123.5"));
}

TEST_F(MultiMaskTest, SignKeyTogglesOrStaysAtTheStart)
{
    CMultiMaskEdit edit;
    Make(edit, "###.#", "123");
    // The caret stays at the same digit, so it moves by one with the sign: from 1 to 2 when it
    // appears, from 3 to 2 when it goes.
    TypeAt(edit, 1, "-");
    EXPECT_EQ(edit.GetText(), CString("-123"));
    EXPECT_EQ(Selection(edit), std::make_pair(2, 2));
    TypeAt(edit, 3, "-");
    EXPECT_EQ(edit.GetText(), CString("123"));
    EXPECT_EQ(Selection(edit), std::make_pair(2, 2));
    TypeAt(edit, 0, "-");
    EXPECT_EQ(edit.GetText(), CString("-123"));
    TypeAt(edit, 0, "-");
    EXPECT_EQ(edit.GetText(), CString("-123")) << "an existing sign stays";
}

TEST_F(MultiMaskTest, GroupingFollowsTheTypedNumber)
{
    CMultiMaskEdit edit;
    Make(edit, "#,###,###");
    Type(edit, "12345");
    EXPECT_EQ(edit.GetText(), CString("12,345"));
    EXPECT_EQ(Selection(edit), std::make_pair(6, 6)) << "the caret stays behind the typed digit";
    edit.SetText("-1234567");
    EXPECT_EQ(edit.GetText(), CString("-1,234,567"));
    TypeAt(edit, 1, "-");
    EXPECT_EQ(edit.GetText(), CString("1,234,567"));
    // The caret stands before the 7 in "1,234,567". Removing it leaves 123456, which is grouped
    // anew from the right, so the first comma goes.
    edit.SetSel(8, 8);
    Press(edit, VK_DELETE);
    EXPECT_EQ(edit.GetText(), CString("123,456"));
    edit.SetSel(0, 7);
    Press(edit, VK_DELETE);
    EXPECT_EQ(edit.GetText(), CString(""));
}

TEST_F(MultiMaskTest, NumberUsesTheUserLocale)
{
    CUserLocale locale;
    locale.m_strDecimalPoint = ",";
    locale.m_strThousandsSeparator = ".";
    // Set before the mask is given, because the mask is itself written with the locale's signs:
    // here the point groups and the comma starts the decimals.
    CUserLocale::SetCurrent(locale);
    CMultiMaskEdit edit;
    Make(edit, "#.###,##");
    EXPECT_EQ(edit.m_pActiveRule, &edit.m_numericRule);
    edit.SetText("1234,567");
    // The third decimal is cut off, not rounded; rounding would give "1.234,57".
    EXPECT_EQ(edit.GetText(), CString("1.234,56"));
}

TEST_F(MultiMaskTest, PrefixStandsBeforeTheNumber)
{
    CMultiMaskEdit edit;
    Make(edit, "T ####", "12");
    EXPECT_EQ(edit.GetText(), CString("T 12"));
    // The caret is in front of the prefix, yet the digit goes to the start of the number behind
    // it.
    TypeAt(edit, 0, "5");
    EXPECT_EQ(edit.GetText(), CString("T 512"));
    edit.SetText("");
    EXPECT_EQ(edit.GetText(), CString("")) << "an empty field shows no prefix";
}

// A numeric field of its own: whole digits given negative refuse the sign.
class CNumberEdit : public CValidatingEdit {
public:
    CNumberEdit(int whole, int decimals) : m_rule(this, whole, decimals) {}
    // Texts set from outside are fitted by the same rule as typed ones.
    CString GetValidText() override { return m_rule.GetValidText(); }
    CNumericRule m_rule;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { m_rule.OnChar(nChar, nRepCnt, nFlags); }
    DECLARE_MESSAGE_MAP()
};

// OnChar is reached only through this map, so without its entry the typed characters would bypass
// the rule.
BEGIN_MESSAGE_MAP(CNumberEdit, CValidatingEdit)
    ON_WM_CHAR()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

TEST_F(MultiMaskTest, NegativeWholeDigitCountRefusesTheSign)
{
    CNumberEdit unsignedEdit(-3, 1);
    // Zero whole digits is not negative, so this field still takes a sign, and a lone "-" may
    // stand as its text.
    CNumberEdit signedEdit(0, 1);
    CreateEdit(unsignedEdit, 101);
    CreateEdit(signedEdit, 102);
    EXPECT_EQ(unsignedEdit.m_rule.m_nMaxWholeDigits, 3);
    Type(unsignedEdit, "-12");
    Type(signedEdit, "-");
    EXPECT_EQ(unsignedEdit.GetText(), CString("12"));
    EXPECT_EQ(signedEdit.GetText(), CString("-"));
}

// A free text field of one line takes a pasted text up to its first line
// break, as every field of one line does.
TEST_F(MultiMaskTest, AFreeTextTakesAPasteUpToItsFirstLineBreak)
{
    CMultiMaskEdit edit;
    Make(edit, "", "Lab");
    edit.SetSel(3, 3);
    Paste(edit, "Z\r\ndefc1d\r\nQWM");
    EXPECT_EQ(edit.GetText(), CString("LabZ"));
}
