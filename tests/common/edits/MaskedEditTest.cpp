/*
 * Drives masked edit fields, decimal and hexadecimal, through real windows and checks the text,
 * selection, clipboard and notifications they leave. The first half is a table: each row sets a
 * text, places a selection, performs one action and compares the result. The later tests take what
 * one action cannot show, such as a mask changed under a text, cuts in sequence, keys with Shift
 * held, an owner's veto and colours. The last test puts the field under a recording parent and
 * compares every change notification with the text held at that moment.
 */
#include "edits/CHexMaskedEdit.h"
#include "edits/CMaskedEdit.h"
#include "EditTestFixture.h"

#include "gdi/CImageDC.h"
#include "ui/KeyState.h"

namespace {

enum class Action { Set, Type, Delete, Paste };

// One step on a masked edit: the text is set first (through the valid form),
// then the selection, then the action.
struct MaskCase {
    // Becomes the test's name with each character other than a letter or digit turned into '_', so
    // two rows must not differ in punctuation alone.
    const char* name;
    const char* mask;
    // Must already fit the mask: the test stops if setting it changes it, because the selection
    // offsets count in this text.
    const char* text;
    int selStart;
    int selEnd;
    Action action;
    const char* input;
    const char* expected;
    int expSelStart = -1;  // -1: selection not checked
    int expSelEnd = -1;
};

// A text is fitted from the left, and a literal of the mask is filled in when a digit arrives in
// its place. Pasting "9" before "12.34" gives "912.34": 9 and 1 fill the first two places, the
// point is filled in, 2 follows, and the text's own point then fits no digit place, so "91.2"
// remains. Typing instead overwrites in a full text, which is why the digit 5 at the same caret
// gives "52.34".
const MaskCase kMaskCases[] = {
    {"set cuts at the first misfit", "##.##", "", 0, 0, Action::Set, "123.45", "12.3"},
    {"set drops letters", "##.##", "", 0, 0, Action::Set, "abc", ""},
    {"set keeps a short number", "##.##", "", 0, 0, Action::Set, "5", "5"},
    {"digit appended at the end", "##.##", "1", 1, 1, Action::Type, "2", "12"},
    {"full text: digit overwrites", "##.##", "12.34", 0, 0, Action::Type, "5", "52.34"},
    {"digit replaces a selection at the end", "##.##", "12.34", 3, 5, Action::Type, "9", "12.9"},
    {"literal filled before a digit", "##.##", "12", 2, 2, Action::Type, "3", "12.3", 4, 4},
    {"literal typed over itself", "##.##", "12", 2, 2, Action::Type, ".", "12."},
    {"point puts zeros in front", "##.##", "5", 1, 1, Action::Type, ".", "05.", 3, 3},
    {"point on an empty field", "##.##", "", 0, 0, Action::Type, ".", "00."},
    {"letter refused", "##.##", "12", 2, 2, Action::Type, "a", "12"},
    {"nothing beyond the mask", "####", "1234", 4, 4, Action::Type, "5x.", "1234"},
    {"backspace inside does nothing", "##.##", "12.34", 2, 2, Action::Type, "\b", "12.34"},
    {"backspace at the end removes", "##.##", "12.34", 5, 5, Action::Type, "\b", "12.3"},
    {"delete before the last character", "##.##", "12.34", 4, 4, Action::Delete, "", "12.3"},
    {"delete inside does nothing", "##.##", "12.34", 1, 1, Action::Delete, "", "12.34"},
    {"delete of a middle selection does nothing", "##.##", "12.34", 1, 3, Action::Delete, "", "12.34"},
    {"delete of a selection to the end", "##.##", "12.34", 2, 5, Action::Delete, "", "12"},
    {"paste cut back, selection restored", "##.##", "12.34", 0, 0, Action::Paste, "9", "91.2", 0, 0},
    {"paste that fits stays", "##.##", "12", 2, 2, Action::Paste, ".5", "12.5", 4, 4},
    {"empty mask takes anything", "", "", 0, 0, Action::Type, "a.b", "a.b"},
};

// Joins the edit fixture, which creates windows and sends keys, with one table row per test, so a
// failing row does not hide the others.
class MaskCaseTest : public EditTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskCaseTest, GivesTheValidText)
{
    const MaskCase& c = GetParam();
    CMaskedEdit edit(c.mask);
    CreateEdit(edit);
    edit.SetText(c.text);
    ASSERT_EQ(edit.GetText(), CString(c.text)) << "set-up text must already be valid";
    edit.SetSel(c.selStart, c.selEnd);
    switch (c.action) {
    case Action::Set: edit.SetText(c.input); break;
    case Action::Type: Type(edit, c.input); break;
    case Action::Delete: Press(edit, VK_DELETE); break;
    case Action::Paste: Paste(edit, c.input); break;
    }
    EXPECT_EQ(edit.GetText(), CString(c.expected));
    // Only the start decides whether the selection is compared, so a row that gives a start has to
    // give an end too.
    if (c.expSelStart >= 0) {
        EXPECT_EQ(Selection(edit), std::make_pair(c.expSelStart, c.expSelEnd));
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskCaseTest, ::testing::ValuesIn(kMaskCases),
                         [](const ::testing::TestParamInfo<MaskCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name. The cast to unsigned char is needed because
                             // std::isalnum is undefined for negative values other than EOF.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A field made with its mask has the mask's widest value as its form from
// the start, before any text or mask is set on its window, so a dialog
// gives it room even when it opens empty.
TEST_F(EditTest, AFieldMadeWithItsMaskHasItsFormWhenItOpensEmpty)
{
    CMaskedEdit decimal("##.##");
    CHexMaskedEdit hexadecimal("####");
    CreateEdit(decimal, 100);
    CreateEdit(hexadecimal, 101);
    // Each '#' stands as the digit the field's kind reserves room for, 0 for decimal and D for
    // hexadecimal, while a literal stands as itself.
    EXPECT_EQ(CEdit::FormTextOf(decimal.m_hWnd), CString("00.00"));
    EXPECT_EQ(CEdit::FormTextOf(hexadecimal.m_hWnd), CString("DDDD"));
    // The mask is changed on the rule, not on the window, and the form must follow all the same.
    decimal.m_rule.SetMask("######");
    EXPECT_EQ(CEdit::FormTextOf(decimal.m_hWnd), CString("000000"));
}

TEST_F(EditTest, MaskChangeRedisplaysAndSetWindowTextIsValidated)
{
    CMaskedEdit edit("######");
    CreateEdit(edit);
    edit.SetWindowText("123456");
    // No text is set after this call, so the rule itself has to refit what is shown: 12, the
    // filled point, 34, and no place left for 56.
    edit.m_rule.SetMask("##.##");
    EXPECT_EQ(edit.GetText(), CString("12.34"));
    edit.SetWindowText("9x");
    EXPECT_EQ(edit.GetText(), CString("9"));
}

TEST_F(EditTest, CutAndClearRemoveOnlyAtTheEnd)
{
    CMaskedEdit edit("##.##");
    CreateEdit(edit);
    edit.SetText("12.34");
    // "12" does not reach the end of the text. Taking it out would shift the later digits across
    // the point, so the text stays.
    edit.SetSel(0, 2);
    edit.Cut();
    EXPECT_EQ(edit.GetText(), CString("12.34"));
    EXPECT_EQ(m_backend.GetClipboardText(), CString("12")) << "cut copies even when the rule keeps the text";
    edit.SetSel(3, 5);
    edit.Cut();
    EXPECT_EQ(edit.GetText(), CString("12."));
    EXPECT_EQ(m_backend.GetClipboardText(), CString("34"));
    // The text is now "12.", three characters long, so 1 to 3 reaches its end. The same selection
    // in "12.34" would remove nothing.
    edit.SetSel(1, 3);
    edit.Clear();
    EXPECT_EQ(edit.GetText(), CString("1"));
}

// Shift+Delete and Shift+Insert are the masked field's own cut and paste:
// the cut copies and takes out only what reaches the end, the paste is cut
// back to the mask's form; Shift still held while the cut takes the text
// out makes no second cut.
TEST_F(EditTest, ClipboardKeysKeepTheMasksRules)
{
    CMaskedEdit edit("##.##");
    CreateEdit(edit);
    const struct {
        const char* what;
        int start;   // the selection in "12.34"; the clipboard holds "9"
        int end;
        UINT key;
        const char* text;
        const char* clipboard;
    } cases[] = {
        {"Shift+Delete inside the text", 0, 2, VK_DELETE, "12.34", "12"},
        {"Shift+Delete to the end", 3, 5, VK_DELETE, "12.", "34"},
        {"Shift+Insert", 0, 0, VK_INSERT, "91.2", "9"},
    };
    for (const auto& c : cases) {
        edit.SetText("12.34");
        edit.SetSel(c.start, c.end);
        // Put back in each pass, because the cuts replace it. Finding "12" or "34" afterwards
        // shows that the cut copied, and finding "9" that the paste left the clipboard alone.
        m_backend.SetClipboardText("9");
        AfxSetKeyState(VK_SHIFT, TRUE);
        Press(edit, c.key);
        // The key state outlasts the key press, so Shift is released before the next pass sets its
        // text.
        AfxSetKeyState(VK_SHIFT, FALSE);
        EXPECT_EQ(edit.GetText(), CString(c.text)) << c.what;
        EXPECT_EQ(m_backend.GetClipboardText(), CString(c.clipboard)) << c.what;
    }
}

// Hexadecimal field as its dialog uses it: mask "####", text set as "%.4X".
TEST_F(EditTest, HexEditTakesHexDigitsAndRefusesOthers)
{
    CHexMaskedEdit edit("####");
    CreateEdit(edit);
    // G and the point are refused one by one without ending the input, and the letters keep the
    // case they were typed in.
    Type(edit, "aG.F7");
    EXPECT_EQ(edit.GetText(), CString("aF7"));
    edit.SetSel(1, 1);
    Type(edit, "\b");
    EXPECT_EQ(edit.GetText(), CString("aF7")) << "backspace in the middle only moves the caret";
    EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
}

TEST_F(EditTest, HexEditKeepsLettersOnPasteAndRedisplay)
{
    CHexMaskedEdit edit("####");
    CreateEdit(edit);
    edit.SetWindowText("1A2F");
    edit.Redisplay();
    EXPECT_EQ(edit.GetText(), CString("1A2F"));
    edit.SetWindowText("");
    // The first four characters fill the mask, so the paste ends before G is reached.
    Paste(edit, "bE7fG1");
    EXPECT_EQ(edit.GetText(), CString("bE7f"));
    edit.SetWindowText("C3");
    // Changing the mask refits the text by the hexadecimal rule. A check for decimal digits would
    // lose the C.
    edit.m_rule.SetMask("##");
    EXPECT_EQ(edit.GetText(), CString("C3"));
}

// The expected values fit a running sum of value * 16 + digit, in which a character that is no
// digit adds -1: "1G" gives 1 * 16 - 1 = 15, and "G" alone gives 0 * 16 - 1 = -1.
TEST(HexTextValue, ReadsHexadecimalTexts)
{
    EXPECT_EQ(HexTextValue("1a"), 26);
    EXPECT_EQ(HexTextValue("1A2F"), 0x1A2F);
    EXPECT_EQ(HexTextValue(""), 0);
    EXPECT_EQ(HexTextValue("G"), -1) << "a character that is no digit counts as -1";
    EXPECT_EQ(HexTextValue("1G"), 15);
}

// An owner's last veto: this field never takes a 5.
class CNoFivesEdit : public CMaskedEdit {
public:
    CNoFivesEdit() : CMaskedEdit("##.##") {}
    // A nonzero return lets the character through to the mask, and zero drops it.
    BOOL AcceptChar(UINT nChar) override { return nChar != '5'; }
};

TEST_F(EditTest, EveryTypedCharacterPassesTheEditsVeto)
{
    CNoFivesEdit edit;
    CreateEdit(edit);
    // 1 is taken, 5 is vetoed and leaves no gap, 2 makes "12", and 3 brings the point with it.
    Type(edit, "1523");
    EXPECT_EQ(edit.GetText(), CString("12.3"));
}

TEST_F(EditTest, ColoursOnlyWhenTheOwnerAsksForIt)
{
    CMaskedEdit edit("####");
    CreateEdit(edit);
    CImageDC dc(4, 4);
    LRESULT result = 0;
    // With no colour flag and no brush the field declines, which leaves the colouring to its
    // parent. The message carries the address of the device context object.
    EXPECT_FALSE(edit.OnChildNotify(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc), 0, &result));
    edit.m_dwColorFlags = 1;
    edit.m_crText = RGB(200, 0, 0);
    dc.SetBkColor(RGB(10, 20, 30));
    ASSERT_TRUE(edit.OnChildNotify(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc), 0, &result));
    // The answer is the address of the edit's own brush member, so the edit has to outlive any use
    // of the result.
    EXPECT_EQ(result, reinterpret_cast<LRESULT>(&edit.m_brBackground));
    EXPECT_EQ(dc.GetTextColor(), RGB(200, 0, 0));
    EXPECT_NE(edit.m_brBackground.GetSafeHandle(), nullptr) << "the brush is made on first use";
    EXPECT_EQ(dc.GetBkColor(), edit.m_brBackground.GetColor());

    CMaskedEdit tinted("####");
    CreateEdit(tinted, 101);
    // No flag is set on this edit. The same message was declined above without a brush, so a brush
    // made beforehand is enough to turn the colouring on.
    tinted.m_brBackground.CreateSolidBrush(RGB(255, 255, 200));
    ASSERT_TRUE(tinted.OnChildNotify(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc), 0, &result));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 200));
    EXPECT_EQ(dc.GetTextColor(), RGB(200, 0, 0)) << "text colour 0 leaves it as it was";
}

// The texts a field's parent is told of, one per change notification.
class CChangeRecorder : public CWnd {
public:
    // Reads the text while the notification is being handled, so a passing state between two steps
    // of one keystroke would be recorded as well. The low-level lParam is the window handle of the
    // field that sent it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == EN_CHANGE)
            m_texts.push_back(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))->GetWindowText());
        return CWnd::OnCommand(wParam, lParam);
    }
    std::vector<CString> m_texts;
};

struct ChangeCase {
    const char* name;
    const char* mask;
    const char* text;
    int caret;
    const char* typed;
    // In the order of the notifications. An empty list means the parent must hear nothing.
    std::vector<CString> told;
};

// Five keys on "1234.6" tell four texts: 3 gives "3234.6", 2 over 2 changes nothing, 7 gives
// "3274.6", 6 gives "3276.6", and 8 steps over the point to give "3276.8".
const ChangeCase kChangeCases[] = {
    // The digit before the point steps over it and overwrites the last
    // digit through a Delete at the end: that shortened text is no text
    // the user typed.
    {"digits over a full time", "####.#", "1234.6", 0, "32768", {"3234.6", "3274.6", "3276.6", "3276.8"}},
    {"zeros filled before the point", "##.##", "", 0, ".", {"00."}},
    {"refused characters tell nothing", "##.##", "12.34", 2, "a-", {}},
    {"a digit over the same digit tells nothing", "##.##", "12.34", 0, "1", {}},
};

TEST_F(EditTest, EachKeystrokeTellsTheParentOnceOfTheTextItLeaves)
{
    for (const ChangeCase& c : kChangeCases) {
        CChangeRecorder parent;
        ASSERT_TRUE(parent.CreateEx(0, "Recorder", "", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
        CMaskedEdit edit(c.mask);
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 100));
        edit.SetText(c.text);
        edit.SetSel(c.caret, c.caret);
        // Setting the text may notify the parent too, and only the keystrokes are to be counted.
        parent.m_texts.clear();
        Type(edit, c.typed);
        EXPECT_EQ(parent.m_texts, c.told) << c.name;
        // Destroys the child's window along with the parent's while both objects still exist,
        // before either destructor runs.
        parent.DestroyWindow();
    }
}

}  // namespace
