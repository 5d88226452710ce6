/*
 * Works the Find window through its fields and handlers over a grid filled cell by cell, then
 * reads back the cursor, the result list and the notices. Type and TypeComment also choose the
 * search mode, so one of them comes before each search. The cursor is shared state: Find Next
 * starts from it and moves it on a hit, so consecutive calls continue one search. One test
 * compares painted pixels instead of texts, and the last ones cover closing, reopening and
 * greying.
 */
#include "rungstudio/view/find/FindFixture.h"

#include "comments/CElemNote.h"
#include "view/find/GridSearch.h"

#include "ui/CCmdUI.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Place = std::pair<int, int>;   // grid column, display line

// PutContact takes row, then cell, while Place holds grid column, then line. Cell n stands at
// column 2n, so the contact in row 2, cell 1 is Place(2, 2) and the coil, cell 3, is at column 6.
TEST_F(FindFixture, FindNextStartsBesideTheCursorAndFollowsTheDirection)
{
    PutContact(0, 0, "X01");
    PutContact(1, 0, "X01");
    PutContact(2, 1, "T01");
    PutCoil(2, kNormalCoilFunction, "T01");

    // Towards the bottom from a coil: the next row.
    PutCursor(6, 0);
    // The cells hold X01: the short form has to be normalised before it can match.
    Type("X1");
    m_find->OnFindNext();
    EXPECT_EQ(Cursor(), Place(0, 1));

    // A contact before the coil of its row.
    PutCursor(6, 1);
    Type("T01");
    m_find->OnFindNext();
    EXPECT_EQ(Cursor(), Place(2, 2));

    // Towards the top from cell 0: the coil of the row above first.
    PutCursor(0, 3);
    Type("T01", false);
    m_find->OnFindNext();
    EXPECT_EQ(Cursor(), Place(6, 2));
    // The cursor is not moved in between: this search goes on from the coil just found, leftwards
    // in the same row.
    m_find->OnFindNext();
    EXPECT_EQ(Cursor(), Place(2, 2));
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(FindFixture, FindNextReadsProgramLinesBelowACommentLineFromTheirRows)
{
    PutContact(0, 0, "X02");
    PutCommentLine(0, "pumps");
    PutCursor(0, 0);
    Type("X02");
    m_find->OnFindNext();
    EXPECT_EQ(Cursor(), Place(0, 1));
}

TEST_F(FindFixture, NothingFurtherIsNotFoundWithoutWrappingAndTheCursorStays)
{
    PutContact(0, 0, "X01");
    // The only match lies behind the cursor. A search that wrapped round would land on Place(0,
    // 0).
    PutCursor(6, 0);
    Type("X01");
    m_find->OnFindNext();
    EXPECT_EQ(Cursor(), Place(6, 0));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].first, Text(IDS_FIND_CAPTION));
    EXPECT_EQ(m_notices[0].second, Text(IDS_FIND_NOT_FOUND) + "X01" + Text(IDS_FIND_NOT_FOUND_END));
}

TEST_F(FindFixture, RefusedNamesSearchNothing)
{
    PutContact(0, 0, "L03");
    PutCursor(0, 0);
    // The title is built from the same pieces as the message, with a fixed text where the message
    // has the refused name.
    const CString title = Text(IDS_FIND_BAD_NAME) + Text(IDS_FIND_BAD_NAME_TITLE) + Text(IDS_FIND_BAD_NAME_END);

    Type("X0G");
    m_find->OnFindNext();
    // An empty field is refused here, although CheckOperandText accepts an empty text and turns it
    // into four blanks.
    Type("");
    m_find->OnFindAll();
    Type("L03");   // the document's model has no data links
    m_find->OnFindNext();

    CString noLinks;
    noLinks.Format(Text(IDS_FIND_NOT_ON_MODEL).c_str(), 'L');
    ASSERT_EQ(m_notices.size(), 3u);
    EXPECT_EQ(m_notices[0], std::make_pair(title, Text(IDS_FIND_BAD_NAME) + "X0G" + Text(IDS_FIND_BAD_NAME_END)));
    EXPECT_EQ(m_notices[1].second, Text(IDS_FIND_BAD_NAME) + Text(IDS_FIND_BAD_NAME_END));
    // A well-formed name the model lacks gets a second line with the reason; the malformed X0G
    // gets the first line alone.
    EXPECT_EQ(m_notices[2].second, Text(IDS_FIND_BAD_NAME) + "L03" + Text(IDS_FIND_BAD_NAME_END) + "\r\n" + noLinks);
    EXPECT_EQ(Cursor(), Place(0, 0));
    EXPECT_EQ(m_find->m_ResultList.GetItemCount(), 0);
}

TEST_F(FindFixture, RemarkModeSearchesEveryOperandWithThatRemarkButModbus)
{
    CElemNote& notes = *m_view->m_pElemNotes;
    // Entries count from 0, so entry 2 of list 8 is T03.
    notes.AddList(8)->SetText(2, "pump");    // T03
    notes.AddList(2)->SetText(0, "pump");    // X01
    notes.AddList(27)->SetText(0, "pump");   // MU01
    notes.AddList(4)->SetText(1, "Pump");    // Q02: the case counts
    // Names come in the order of the list numbers, not of entry: list 2 (X01) before list 8 (T03).
    // MU01 is left out despite its equal remark.
    EXPECT_EQ(NamesWithComment(notes, "pump"), (std::vector<CString>{"X01", "T03"}));

    PutCoil(0, kNormalCoilFunction, "T03");
    PutContact(1, 2, "X01");
    PutContact(2, 0, "Q02");
    TypeComment("pump");
    m_find->OnFindAll();
    // Results follow the program instead: the T03 coil of row 0 comes before the X01 contact of
    // row 1. Row 1 is shown as "002" because lines are numbered from 1.
    ASSERT_EQ(m_find->m_ResultList.GetItemCount(), 2);
    EXPECT_EQ(ResultText(0, 1), "T03");
    EXPECT_EQ(ResultText(1, 1), "X01");
    EXPECT_EQ(ResultText(1, 2), "002");

    TypeComment("valve");
    m_find->OnFindNext();
    m_find->OnFindAll();
    const CString notFound = Text(IDS_FIND_NO_COMMENT) + "valve" + Text(IDS_FIND_NOT_FOUND_END);
    ASSERT_EQ(m_notices.size(), 2u);
    EXPECT_EQ(m_notices[0].second, notFound);
    EXPECT_EQ(m_notices[1].second, notFound);
}

// The picture a dialog paints of its client area.
std::vector<unsigned char> PictureOf(CHeadlessBackend& backend, CDialog& dialog)
{
    // The whole client area is repainted, so the bytes do not depend on what was drawn earlier.
    dialog.Invalidate(TRUE);
    backend.Paint(&dialog);
    cairo_surface_t* surface = backend.GetSurface(&dialog);
    if (!surface)
        return {};
    // Cairo requires a flush before the pixels of a surface are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return {data, data + cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface)};
}

// A remark or a name typed is a program's text: its notice shows it as the
// fields show it, one Windows-1252 character a byte, though "ÝŠ" (DD 8A)
// would also read as a UTF-8 pair. Each notice paints as the same message
// given in UTF-8 paints.
TEST_F(FindFixture, NoticesShowATypedTextAsTheFieldsShowIt)
{
    std::vector<CString> texts;
    std::vector<std::vector<unsigned char>> pictures;
    // Runs for every message dialog shown in this test, the reference dialogs below included, so
    // each one adds a picture.
    m_backend.OnDialog(CLadderMessageDlg::IDD, [&](CDialog& dialog) {
        texts.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        pictures.push_back(PictureOf(m_backend, dialog));
    });
    // A hex escape takes in every hex digit that follows. It ends here only because K is not one;
    // an A to F in that place would be swallowed.
    TypeComment("V\xDD\x8AKA X");   // "VÝŠKA X"
    m_find->OnFindNext();
    Type("\xDD\x8A");
    m_find->OnFindNext();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], Text(IDS_FIND_NO_COMMENT) + "V\xDD\x8AKA X" + Text(IDS_FIND_NOT_FOUND_END));
    EXPECT_EQ(texts[1].Find("\xDD\x8A"), Text(IDS_FIND_BAD_NAME).GetLength());

    for (size_t k = 0; k < 2; ++k) {
        // The second replacement cannot damage the first: C3 9D contains no 8A.
        CString utf8 = texts[k];
        utf8.Replace("\xDD", "\xC3\x9D");
        utf8.Replace("\x8A", "\xC5\xA0");
        CLadderMessageDlg reference;
        reference.m_strText = utf8;
        reference.DoModal();
        // Two pictures come from the notices and one more from each reference, so back() is the
        // reference just shown: 3 pictures at k = 0, 4 at k = 1.
        ASSERT_EQ(pictures.size(), 3 + k);
        // Without a surface PictureOf returns an empty vector, and two empty ones would compare
        // equal.
        EXPECT_FALSE(pictures[k].empty());
        EXPECT_TRUE(pictures[k] == pictures.back()) << "the notice shows " << utf8;
    }
}

TEST_F(FindFixture, FindAllListsEveryMatchAndAClickedResultTakesTheCursor)
{
    // Both matches share row 250, far below the visible part, so the results are ordered by cell
    // and taking the cursor there has to scroll.
    PutContact(250, 1, "M05");
    PutCoil(250, kNormalCoilFunction, "M05");
    Type("M5");
    m_find->OnFindAll();
    ASSERT_EQ(m_find->m_Results.size(), 2u);
    EXPECT_EQ(ResultText(0, 2), "251");
    EXPECT_EQ(m_find->m_Results[1].nCell, 3);

    CRect row;
    ASSERT_TRUE(m_find->m_ResultList.GetItemRect(1, &row, LVIR_BOUNDS));
    m_find->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 5, row.CenterPoint().y));
    EXPECT_EQ(Cursor(), Place(6, 250));
    EXPECT_GT(m_view->GetScrollPosition().y, 0);

    // Every Find Next empties the list of Find All.
    m_find->OnFindNext();
    EXPECT_EQ(m_find->m_ResultList.GetItemCount(), 0);
}

TEST_F(FindFixture, FindAllOfBlankCellsKeepsEveryResultOfAnEmptyProgram)
{
    Type("");
    // Four blanks are the text of an empty cell and are searched for, unlike an empty field. The
    // hundreds of hits show whether the list control holds as many rows as m_Results.
    m_find->SetDlgItemText(IDC_FIND_OPERAND, "    ");
    m_find->OnFindAll();
    EXPECT_GT(m_find->m_Results.size(), 800u);
    EXPECT_EQ(size_t(m_find->m_ResultList.GetItemCount()), m_find->m_Results.size());
}

TEST_F(FindFixture, CloseHidesTheWindowKeepingItsFieldsAndEnterIsSwallowed)
{
    Type("X05");
    MSG enter{};
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    // TRUE means the message is used up, so Enter never reaches the dialog's default handling.
    EXPECT_TRUE(m_find->PreTranslateMessage(&enter));
    EXPECT_TRUE(m_find->IsWindowVisible());

    m_find->OnCancel();
    EXPECT_FALSE(m_find->IsWindowVisible());
    // m_find still points to the window opened in SetUp: closing must hide that object, not
    // destroy it.
    m_view->OnFind();
    EXPECT_TRUE(m_find->IsWindowVisible());
    CString operand;
    m_find->GetDlgItemText(IDC_FIND_OPERAND, operand);
    EXPECT_EQ(operand, "X05");
}

TEST_F(FindFixture, FindAndReplaceAreGreyWhileTheGridIsNotEdited)
{
    for (BOOL CQM5LADDERView::*state :
         {&CQM5LADDERView::m_bPanelMode, &CQM5LADDERView::m_bSimulating, &CQM5LADDERView::m_bMonitoring}) {
        for (UINT id : {UINT(ID_LADDER_FIND), UINT(ID_LADDER_REPLACE)}) {
            // Checked before each flag is set, so the greying that follows can only come from that
            // flag; it is cleared again to test the next one alone.
            CCmdUI state0(id);
            state0.DoUpdate(m_view, TRUE);
            EXPECT_TRUE(state0.m_bEnabled) << id;
            m_view->*state = TRUE;
            CCmdUI state1(id);
            state1.DoUpdate(m_view, TRUE);
            EXPECT_FALSE(state1.m_bEnabled) << id;
            m_view->*state = FALSE;
        }
    }
}

} // namespace
