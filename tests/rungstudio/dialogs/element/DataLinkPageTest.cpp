// The data link page in the element dialog: the link words of a sending
// link fixed by the station, the word blocks of a receiving one, the
// family, first operand and count lists bound by the family's size, and
// the read-only state while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/pages/CDataLinkPageDlg.h"
#include "document/CQM5LADDERDoc.h"

namespace {


// Opens the dialog on one data link and checks how the lists and the link's record follow each
// other. In byte 1 the high nibble is the count and the low nibble the direction, 1 for sending
// and 2 for receiving. Bytes 2 to 4 are the family letter, the first operand and the first link
// word. The direction also decides which of the two range lists shows the family and which the
// link words.
class DataLinkPageTest : public ElementDialogTest {
protected:
    // Returns the dialog's result. With ok set, OK is clicked after act has run, so its edits
    // reach the view's table; otherwise they are checked in the page's block.
    INT_PTR OnLink(int number, const std::function<void(CDataLinkPageDlg& page)>& act, bool ok = false)
    {
        return Edit({kKindDataLink, number}, [&](CCoilParamDlg& dialog) {
            act(dialog.m_pageL);
            if (ok)
                CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    // m_nIndex counts from 0, so link 2 has index 1 and its record starts at offset 11.
    static BYTE* Record(CDataLinkPageDlg& page) { return &page.m_Block[size_t(10 * page.m_nIndex + 1)]; }
    // Fills the view's table and must run before OnLink, so that the page loads these bytes. Byte
    // 0 is left as it is. The word is written as decimal digits, so word 41 is 0x41.
    void SetRecord(int number, BYTE mode, char family, BYTE start, BYTE word)
    {
        BYTE* r = m_view->m_LinkTable.Record(number);
        r[1] = mode;
        r[2] = BYTE(family);
        r[3] = start;
        r[4] = word;
    }
};

TEST_F(DataLinkPageTest, ASendingLinkUsesItsStationsOwnWords)
{
    m_doc->m_nStationNo = 13;
    SetRecord(2, 0x41, 'X', 3, 0x01);
    EXPECT_EQ(OnLink(2, [&](CDataLinkPageDlg& page) {
        // Station 13 owns the block that starts at word 41, and the count of 4 in 0x41 makes it
        // W41-44. It is the single entry, so there is nothing to choose.
        EXPECT_EQ(Items(page, IDC_LINK_SECOND_LIST), "W41-44");
        EXPECT_EQ(Text(page, IDC_LINK_SECOND_LIST), "W41-44");
        EXPECT_FALSE(Enabled(page, IDC_LINK_SECOND_LIST));
        // The record came in with word 01. Opening the page already replaces it, without any
        // choice being made.
        EXPECT_EQ(Record(page)[4], 0x41);
        // The stored first operand 3 applies to the record's own family X; the other families are
        // offered from 01.
        EXPECT_EQ(Items(page, IDC_LINK_FIRST_LIST), "I01-04 X03-06 Q01-04 Y01-04 M01-04 N01-04");
        EXPECT_EQ(Text(page, IDC_LINK_FIRST_LIST), "X03-06");
        EXPECT_EQ(Text(page, IDC_PAGE_MODE), "1");
    }, true), IDOK);
    EXPECT_EQ(m_view->m_LinkTable.Record(2)[4], 0x41) << "OK stores the station's words";
}

TEST_F(DataLinkPageTest, AReceivingLinkChoosesOneOfTheEightWordBlocks)
{
    SetRecord(1, 0x32, 'M', 1, 0x01);
    OnLink(1, [&](CDataLinkPageDlg& page) {
        // The blocks start eight words apart, and the count of 3 in 0x32 sets how much of each is
        // used.
        EXPECT_EQ(Items(page, IDC_LINK_FIRST_LIST), "W01-03 W09-11 W17-19 W25-27 W33-35 W41-43 W49-51 W57-59");
        EXPECT_TRUE(Enabled(page, IDC_LINK_SECOND_LIST));
        EXPECT_EQ(Text(page, IDC_LINK_SECOND_LIST), "M01-03");
        Choose(page, IDC_LINK_FIRST_LIST, 4);
        // Entry 4 starts at word 4 * 8 + 1 = 33, stored as the decimal digits 33.
        EXPECT_EQ(Record(page)[4], 0x33);
        EXPECT_EQ(Text(page, IDC_LINK_FIRST_LIST), "W33-35");
        Choose(page, IDC_LINK_SECOND_LIST, 2);
        EXPECT_EQ(Record(page)[2], 'Q') << "the family list is the second one while receiving";
        EXPECT_EQ(Record(page)[4], 0x33) << "the word block stays";
    });
}

TEST_F(DataLinkPageTest, TheFamilysSizeBoundsTheCountAndTheFirstOperand)
{
    SetRecord(1, 0x11, 'Q', 6, 0x01);
    OnLink(1, [&](CDataLinkPageDlg& page) {
        // Q ends at 08, so from Q06 at most 8 - 6 + 1 = 3 operands fit.
        EXPECT_EQ(Items(page, IDC_LINK_COUNT), "1 2 3");
        Choose(page, IDC_LINK_COUNT, 2);
        EXPECT_EQ(Record(page)[1], 0x31);
        // The limit works the other way as well: with a count of 3 the last possible start is 8 -
        // 3 + 1 = 6.
        EXPECT_EQ(Items(page, IDC_LINK_START), "Q01 Q02 Q03 Q04 Q05 Q06");
        EXPECT_EQ(Text(page, IDC_LINK_START), "Q06");
        Choose(page, IDC_LINK_START, 1);
        EXPECT_EQ(Record(page)[3], 2);
        EXPECT_EQ(Text(page, IDC_LINK_FIRST_LIST), "Q02-04");
        // Moving the start down to 2 makes room again, 8 - 2 + 1 = 7, so the count list must be
        // rebuilt after a new start.
        EXPECT_EQ(Items(page, IDC_LINK_COUNT), "1 2 3 4 5 6 7");
    });
}

TEST_F(DataLinkPageTest, ANewFamilyStartsAtOneAndKeepsTheCount)
{
    SetRecord(1, 0x51, 'I', 4, 0x01);
    OnLink(1, [&](CDataLinkPageDlg& page) {
        Choose(page, IDC_LINK_FIRST_LIST, 4);
        EXPECT_EQ(Record(page)[2], 'M');
        EXPECT_EQ(Record(page)[3], 1);
        EXPECT_EQ(Record(page)[1] >> 4, 5);
        EXPECT_EQ(Text(page, IDC_LINK_FIRST_LIST), "M01-05");
        Choose(page, IDC_PAGE_MODE, 1);
        EXPECT_EQ(Record(page)[1], 0x52) << "the direction is the low nibble";
        // Turning the direction round moves the family to the second list, with operand and count
        // unchanged.
        EXPECT_EQ(Text(page, IDC_LINK_SECOND_LIST), "M01-05");
    });
}

TEST_F(DataLinkPageTest, ACompactProgramHasNoNAndMarkersToOF)
{
    m_view->m_nCapacityMode = 1;
    SetRecord(1, 0x11, 'M', 1, 0x01);
    OnLink(1, [&](CDataLinkPageDlg& page) {
        EXPECT_EQ(Items(page, IDC_LINK_FIRST_LIST), "I01-01 X01-01 Q01-01 Y01-01 M01-01");
        // With a count of 1 any marker can be the first, so the list's length is the number of
        // markers: 15, up to 0F.
        EXPECT_EQ(Combo(page, IDC_LINK_START).GetCount(), 15);
        EXPECT_EQ(Text(page, IDC_ELEMENT_NUMBER), "01");
    });
}

TEST_F(DataLinkPageTest, WhileTheProgramRunsEveryListIsDisabled)
{
    m_view->m_bMonitoring = TRUE;
    // A receiving link is used because its second list can be chosen from while the program is
    // stopped. On a sending link that list is disabled anyway and would prove nothing.
    SetRecord(1, 0x12, 'I', 1, 0x09);
    OnLink(1, [&](CDataLinkPageDlg& page) {
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_LINK_START, IDC_LINK_COUNT, IDC_LINK_FIRST_LIST,
                       IDC_LINK_SECOND_LIST})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
        EXPECT_FALSE(Text(page, IDC_PAGE_NOTE).IsEmpty());
    });
}

} // namespace
