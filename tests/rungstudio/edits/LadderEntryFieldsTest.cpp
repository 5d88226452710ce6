// The ladder editor's entry fields: the masked field with the ladder's
// rule, the point-fill field, and the number fields.
#include "edits/CIntegerEdit.h"
#include "edits/CLadderMaskRule.h"
#include "edits/CMaskedEdit.h"
#include "edits/CPointFillMaskedEdit.h"
#include "common/edits/EditTestFixture.h"

#include <memory>
#include <string>

namespace {

// Checks what typed characters, the Delete key and set texts leave in the entry fields. The table
// gives each typing case a field kind, a mask, a starting text and a selection. One parameterized
// test builds the field, creates its window, sets that state, types, and compares both the text
// and the caret. The order counts, because the selection only makes sense in a text that has
// already been set. The number fields have tests of their own, on a fixture derived from the
// locale one.
enum class Field { Ladder, PointFill };

// Characters typed into a field holding a text, with the caret or a
// selection set first.
struct TypingCase {
    const char* name;
    Field field;
    const char* mask;
    const char* text;
    int selStart;
    int selEnd;
    const char* typed;
    const char* expected;
    int expCaret;
};

// The two kinds differ in where the caret stops. With "##.##" and "12.34", typing 5 at caret 1
// gives "15.34" in both, but the ladder field puts the caret at 3, past the point, and the
// point-fill field at 2, before it. A literal is inserted while the mask still has room ("1-2"
// under "#-#.#" becomes "1--2") and written over once the text is full.
const TypingCase kTypingCases[] = {
    {"digit before the point steps over it", Field::Ladder, "##.##", "12.34", 1, 1, "5", "15.34", 3},
    {"digit at a digit stays before the next", Field::Ladder, "##.##", "12.34", 0, 0, "5", "52.34", 1},
    {"point at a digit position does nothing", Field::Ladder, "##.##", "12", 1, 1, ".", "12", 1},
    {"point on an empty field fills nothing", Field::Ladder, "##.##", "", 0, 0, ".", "", 0},
    {"digit at the end has no point after it", Field::Ladder, "##.##", "1", 1, 1, "2", "12", 2},
    {"literal inserted into a short text", Field::Ladder, "#-#.#", "1-2", 1, 1, "-", "1--2", 2},
    {"literal written over in a full text", Field::Ladder, "##.##", "12.34", 2, 2, ".", "12.34", 3},
    {"digit at a literal jumps on", Field::Ladder, "##.##", "12", 2, 2, "3", "12.3", 4},
    {"point fills zeros up to the point", Field::PointFill, "###.#", "", 0, 0, ".", "000.", 4},
    {"point-fill digit inside has no point after it", Field::PointFill, "##.##", "12.34", 1, 1, "5", "15.34", 2},
    {"point-fill digit at a literal jumps on", Field::PointFill, "###.#", "123", 3, 3, "4", "123.4", 5},
    {"point-fill literal inserted into a short text", Field::PointFill, "#-#.#", "1-2", 1, 1, "-", "1--2", 2},
    {"point-fill literal written over in a full text", Field::PointFill, "#-#", "1-2", 1, 1, "-", "1-2", 2},
    {"empty mask takes anything", Field::PointFill, "", "", 0, 0, "a.b", "a.b", 3},
};

std::unique_ptr<CMaskedEdit> MakeField(Field field, const char* mask)
{
    if (field == Field::PointFill)
        return std::make_unique<CPointFillMaskedEdit>(mask);
    return std::make_unique<CMaskedEdit>(mask, CLadderMaskRule::Make);
}

std::string CaseName(const char* text)
{
    // A test name may hold only letters, digits and underscores, so anything else becomes an
    // underscore. Case names must stay distinct after that replacement. The cast keeps a negative
    // char out of isalnum, where it would be undefined behaviour.
    std::string name;
    for (const char* p = text; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class LadderTypingTest : public EditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(LadderTypingTest, GivesTheTextAndCaret)
{
    const TypingCase& c = GetParam();
    std::unique_ptr<CMaskedEdit> edit = MakeField(c.field, c.mask);
    CreateEdit(*edit);
    edit->SetText(c.text);
    // Had the mask altered the starting text, the offsets below would point into another text, so
    // the case stops here.
    ASSERT_EQ(edit->GetText(), CString(c.text)) << "set-up text must already be valid";
    edit->SetSel(c.selStart, c.selEnd);
    Type(*edit, c.typed);
    EXPECT_EQ(edit->GetText(), CString(c.expected));
    // Both ends are compared with the same offset, so a selection left open fails as well as a
    // wrong caret.
    EXPECT_EQ(Selection(*edit), std::make_pair(c.expCaret, c.expCaret));
}

INSTANTIATE_TEST_SUITE_P(Masks, LadderTypingTest, ::testing::ValuesIn(kTypingCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return CaseName(info.param.name); });

TEST_F(EditTest, LadderFieldKeepsTheMaskRulesDeleteAndValidForm)
{
    CMaskedEdit edit("##.##", CLadderMaskRule::Make);
    CreateEdit(edit);
    // The point is supplied by the mask: 1 and 2 fill the first two places, 3 and 4 follow the
    // point, and 5 finds no place left.
    edit.SetText("12345");
    EXPECT_EQ(edit.GetText(), CString("12.34"));
    edit.SetSel(1, 1);
    Press(edit, VK_DELETE);
    EXPECT_EQ(edit.GetText(), CString("12.34")) << "Delete inside the text removes nothing";
}

class NumberEditTest : public LocaleEditTest {};

TEST_F(NumberEditTest, DigitInAFullWholePartTakesThePlaceOfTheCharacterAtTheCaret)
{
    CIntegerEdit edit(3);
    CreateEdit(edit);
    edit.SetText("123");
    edit.SetSel(1, 1);
    // Three digits are the limit here, so the 9 replaces the 2 instead of pushing the 3 out, and
    // the caret moves on by one.
    Type(edit, "9");
    EXPECT_EQ(edit.GetText(), CString("193"));
    EXPECT_EQ(Selection(edit), std::make_pair(2, 2));
    edit.SetSel(0, 3);
    Type(edit, "7");
    EXPECT_EQ(edit.GetText(), CString("7")) << "a selection goes as a whole, not one digit of it";
    // The x is refused without moving the caret, so the 4 still lands after the 7.
    Type(edit, "x4");
    EXPECT_EQ(edit.GetText(), CString("74"));
}

TEST_F(NumberEditTest, NumberFieldKeepsItsDecimals)
{
    // Two whole digits and one decimal: the 4 of "12.34" is dropped, and with the whole part full
    // the later 5 replaces the 1.
    CNumberEdit edit(2, 1);
    CreateEdit(edit);
    Type(edit, "12.34");
    EXPECT_EQ(edit.GetText(), CString("12.3"));
    edit.SetSel(0, 0);
    Type(edit, "5");
    EXPECT_EQ(edit.GetText(), CString("52.3"));
}

TEST_F(NumberEditTest, IntegerFieldReadsItsValueAsAtolDoes)
{
    const struct {
        // As with atol, leading blanks are skipped, reading stops at the first character that is
        // no digit, and a text without digits gives 0.
        const char* text;
        int value;
    } cases[] = {{"-12", -12}, {"", 0}, {"7x", 7}, {"  42", 42}, {"-", 0}};
    CIntegerEdit edit(5);
    CreateEdit(edit);
    for (const auto& c : cases) {
        edit.SetText(c.text);
        EXPECT_EQ(edit.GetValue(), c.value) << c.text;
    }
}

}  // namespace
