// The fit of a dialog's texts, on the headless backend told how much room
// some texts need: a label that grows pushes its neighbour and widens its
// group, which pushes the group beside it; the buttons at the bottom right
// stay there as the dialog grows, the one at the bottom left too; a page
// whose note grew widens the row of tabs it lies over, the dialog and the
// other pages laid there. A heading stays over its column and heads one
// field of a row; a hidden control makes room as if shown; an edit has room
// for the values of its form, never sized by the value it shows; a caption taller than the template's line moves what lies
// under it down; texts set again and again leave the dialog's size as the
// first fit made it. Nothing lands on another control, leaves its group or
// leaves its dialog; the dialog, with the frame a window manager puts
// around it, opens whole on the work area.
#include "fixture_ids.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CDialog.h"
#include "ui/ScreenArea.h"
#include "ui/controls/CEdit.h"
#include "ui/detail/WindowState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Reports the sizes a test gives by control id; a control in
// `m_fillsItsPlace` needs the place it has (a note wrapped onto its lines);
// a combo box is drawn kComboHeight high; an edit needs kCharWidth for each
// character of the text its form makes room for, and its frame.
class CFittingBackend : public CHeadlessBackend {
public:
    static const int kCharWidth = 6;
    static const int kEditFrame = 8;
    static const int kComboHeight = 21;  // drawn without its list

    CSize GetFittingSize(HWND hWnd) override
    {
        const auto found = m_fitting.find(hWnd->id);
        if (found != m_fitting.end())
            return found->second;
        if (m_fillsItsPlace.count(hWnd->id))
            return hWnd->rect.Size();
        if (hWnd->className == "COMBOBOX")
            return CSize(0, kComboHeight);
        if (hWnd->className != "EDIT")
            return CSize(0, 0);
        const int characters = CEdit::FormTextOf(hWnd).GetLength();
        return CSize(characters > 0 ? characters * kCharWidth + kEditFrame : 0, 0);
    }

    // The frame a window manager puts around a top-level window, as wide as
    // `m_windowFrame` on each side.
    CRect GetScreenFrameInsets(HWND hWnd) override { return hWnd->parent ? CRect() : m_windowFrame; }

    std::map<UINT, CSize> m_fitting;  // by control id
    std::set<UINT> m_fillsItsPlace;
    CRect m_windowFrame;
};

BOOL Encloses(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top
        && outer.bottom >= inner.bottom;
}

CRect RectOf(CWnd& dialog, UINT id)
{
    return dialog.GetDlgItem(id)->m_hWnd->rect;
}

CRect ClientOf(CWnd& window)
{
    CRect client;
    window.GetClientRect(&client);
    return client;
}

// How far the control lies from the client area's right and bottom edges.
CSize FromCorner(CWnd& dialog, UINT id)
{
    const CRect rect = RectOf(dialog, id), client = ClientOf(dialog);
    return CSize(client.right - rect.right, client.bottom - rect.bottom);
}

class DialogFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(UI_FIXTURE_RES));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    // Every pair of controls that lay apart in `before` still does, and
    // every control lies inside the dialog as it is drawn (a combo box
    // without its list).
    void ExpectApartAndInside(CDialog& dialog, const std::map<UINT, CRect>& before)
    {
        for (const auto& [id, rect] : before) {
            CRect drawn = RectOf(dialog, id);
            if (dialog.GetDlgItem(id)->m_hWnd->className == "COMBOBOX")
                drawn.bottom = drawn.top + m_backend.GetFittingSize(dialog.GetDlgItem(id)->m_hWnd).cy;
            EXPECT_TRUE(Encloses(ClientOf(dialog), drawn)) << "control " << id << " leaves the dialog";
            for (const auto& [otherId, otherRect] : before) {
                CRect overlap;
                if (id < otherId && !overlap.IntersectRect(rect, otherRect)) {
                    EXPECT_FALSE(overlap.IntersectRect(RectOf(dialog, id), RectOf(dialog, otherId)))
                        << "control " << id << " lies over control " << otherId;
                }
            }
        }
    }

    CResourceLibrary m_library;
    CFittingBackend m_backend;
};

TEST_F(DialogFitTest, AGrownLabelPushesItsNeighbourAndTheGroupBesideWithoutOverlap)
{
    CDialog reference;
    ASSERT_TRUE(reference.Create(IDD_FIT_GROUPS));
    std::map<UINT, CRect> before;
    for (UINT id : {UINT(IDC_FIT_LEFT_GROUP), UINT(IDC_FIT_GROWING), UINT(IDC_FIT_LEFT_EDIT), UINT(IDC_FIT_RIGHT_GROUP),
                    UINT(IDC_FIT_RIGHT_LABEL), UINT(IDC_FIT_BELOW_GROUP), UINT(IDC_FIT_HELP), UINT(IDOK),
                    UINT(IDCANCEL)})
        before[id] = RectOf(reference, id);
    const CSize okFromCorner = FromCorner(reference, IDOK);

    m_backend.m_fitting[IDC_FIT_GROWING] = CSize(before[IDC_FIT_GROWING].Width() + 90, 13);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_GROUPS));

    EXPECT_EQ(RectOf(dialog, IDC_FIT_GROWING).Width(), before[IDC_FIT_GROWING].Width() + 90);
    EXPECT_GT(ClientOf(dialog).Width(), ClientOf(reference).Width());
    ExpectApartAndInside(dialog, before);
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_LEFT_GROUP), RectOf(dialog, IDC_FIT_LEFT_EDIT)));
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_RIGHT_GROUP), RectOf(dialog, IDC_FIT_RIGHT_LABEL)));
    // The group below, whose right edge lined up with the right group's,
    // still does; the buttons keep their place at the bottom right, and the
    // one at the bottom left stays there.
    EXPECT_EQ(RectOf(dialog, IDC_FIT_BELOW_GROUP).right, RectOf(dialog, IDC_FIT_RIGHT_GROUP).right);
    EXPECT_EQ(FromCorner(dialog, IDOK), okFromCorner);
    EXPECT_EQ(FromCorner(dialog, IDCANCEL), FromCorner(reference, IDCANCEL));
    EXPECT_EQ(RectOf(dialog, IDOK).top, RectOf(dialog, IDCANCEL).top);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HELP).left, before[IDC_FIT_HELP].left);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HELP).top, RectOf(dialog, IDOK).top);
}

TEST_F(DialogFitTest, APageThatNeedsMoreRoomWidensItsRowOfTabsAndTheDialog)
{
    m_backend.m_fitting[IDC_FIT_PAGE_NOTE] = CSize(400, 13);
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_FIT_HOST));
    const CRect tabsBefore = RectOf(host, IDC_FIT_TABS);
    const CSize cancelFromCorner = FromCorner(host, IDCANCEL);
    CDialog page;
    ASSERT_TRUE(page.Create(IDD_FIT_PAGE, &host));
    // Laid over the row of tabs below its tabs, as the element dialog lays
    // its pages.
    CRect place = tabsBefore;
    place.DeflateRect(4, 4);
    place.top += 20;
    page.MoveWindow(&place);

    const CRect tabs = RectOf(host, IDC_FIT_TABS);
    EXPECT_GT(tabs.Width(), tabsBefore.Width());
    EXPECT_TRUE(Encloses(tabs, page.m_hWnd->rect));
    EXPECT_TRUE(Encloses(ClientOf(page), RectOf(page, IDC_FIT_PAGE_NOTE)));
    EXPECT_TRUE(Encloses(ClientOf(host), tabs));
    EXPECT_EQ(FromCorner(host, IDCANCEL), cancelFromCorner);
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(tabs, RectOf(host, IDOK)));
}

// A label whose text fills it up to the field beside it, as a text set
// into a tight template does, moves the field clear of its text.
TEST_F(DialogFitTest, ALabelThatFitsStillKeepsClearOfTheFieldBesideIt)
{
    CDialog reference;
    ASSERT_TRUE(reference.Create(IDD_FIT_GROUPS));
    const CRect label = RectOf(reference, IDC_FIT_TIGHT_LABEL), field = RectOf(reference, IDC_FIT_TIGHT_EDIT);
    ASSERT_EQ(label.right, field.left);

    m_backend.m_fitting[IDC_FIT_TIGHT_LABEL] = CSize(label.Width() - 1, 13);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_GROUPS));

    EXPECT_EQ(RectOf(dialog, IDC_FIT_TIGHT_LABEL), label);
    EXPECT_GE(RectOf(dialog, IDC_FIT_TIGHT_EDIT).left, label.left + label.Width() - 1 + 4);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_TIGHT_EDIT).top, field.top);
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_LEFT_GROUP), RectOf(dialog, IDC_FIT_TIGHT_EDIT)));
}

TEST_F(DialogFitTest, TextsThatFitLeaveTheTemplateAsItIs)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_GROUPS));
    CRect growing(12, 18, 52, 26);
    dialog.MapDialogRect(&growing);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_GROWING), growing);
    CRect client(0, 0, 200, 120);
    dialog.MapDialogRect(&client);
    EXPECT_EQ(ClientOf(dialog), client);
}

// The rows dialog as a program starts it: the row that is hidden for now,
// the column's second field an edit object of the dialog's, which a test
// may give a form before the dialog makes its window (as a masked field is
// made with its mask).
class CRowsDlg : public CDialog {
public:
    CRowsDlg() : CDialog(IDD_FIT_ROWS, nullptr) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_fieldBelow.SubclassDlgItem(IDC_FIT_FIELD_BELOW, this);
        if (m_bHideRow)
            GetDlgItem(IDC_FIT_HIDDEN_LABEL)->ShowWindow(SW_HIDE);
        return TRUE;
    }

    BOOL m_bHideRow = FALSE;
    CEdit m_fieldBelow;
};

// The rows dialog made at the template's sizes, for comparison: made while
// the backend is told of no text's size.
std::map<UINT, CRect> RowsAsTemplated()
{
    CRowsDlg reference;
    std::map<UINT, CRect> rects;
    if (!reference.Create(IDD_FIT_ROWS))
        return rects;
    for (CWnd* control : reference.GetChildren())
        rects[UINT(control->GetDlgCtrlID())] = control->m_hWnd->rect;
    return rects;
}

TEST_F(DialogFitTest, AHeadingStaysOverItsColumnAndButtonsAtTheRightEdgeStayThere)
{
    const std::map<UINT, CRect> before = RowsAsTemplated();
    CSize edgeFromCorner, okFromCorner;
    {
        CRowsDlg reference;
        ASSERT_TRUE(reference.Create(IDD_FIT_ROWS));
        edgeFromCorner = FromCorner(reference, IDC_FIT_EDGE_BUTTON);
        okFromCorner = FromCorner(reference, IDOK);
    }
    // The row's label pushes the column's first field, whose row's field
    // beside it and second row then push the button at the right edge on.
    m_backend.m_fitting[IDC_FIT_ROW_LABEL] = CSize(200, 13);
    CRowsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));

    const CRect field = RectOf(dialog, IDC_FIT_FIELD), heading = RectOf(dialog, IDC_FIT_HEADING);
    EXPECT_GT(field.left, before.at(IDC_FIT_FIELD).left);
    EXPECT_EQ(heading.left, field.left);
    EXPECT_LE(heading.bottom, field.top);
    for (UINT row : {UINT(IDC_FIT_FIELD_BELOW), UINT(IDC_FIT_HIDDEN_EDIT)})
        EXPECT_EQ(RectOf(dialog, row).left, field.left) << "row " << row << " left the column";
    EXPECT_GT(ClientOf(dialog).Width(), 300);
    EXPECT_EQ(FromCorner(dialog, IDC_FIT_EDGE_BUTTON), edgeFromCorner);
    EXPECT_EQ(FromCorner(dialog, IDOK), okFromCorner);
    ExpectApartAndInside(dialog, before);
}

// The heading's left edge lies at the first field's, its middle at the
// second's: it heads the first, and stays when the second grows.
TEST_F(DialogFitTest, ATextHeadsOneFieldOfARow)
{
    const std::map<UINT, CRect> before = RowsAsTemplated();
    m_backend.m_fitting[IDC_FIT_FIELD_BESIDE] = CSize(before.at(IDC_FIT_FIELD_BESIDE).Width() + 100, 0);
    CRowsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));

    EXPECT_EQ(RectOf(dialog, IDC_FIT_FIELD_BESIDE).Width(), before.at(IDC_FIT_FIELD_BESIDE).Width() + 100);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HEADING), before.at(IDC_FIT_HEADING));
    EXPECT_EQ(RectOf(dialog, IDC_FIT_FIELD), before.at(IDC_FIT_FIELD));
    ExpectApartAndInside(dialog, before);
}

// A row the dialog hides as it starts is laid out as it will show: its
// label's text keeps its field clear, and the column the field stands in
// moves with it.
TEST_F(DialogFitTest, AHiddenControlIsLaidOutAsItWillShow)
{
    const std::map<UINT, CRect> before = RowsAsTemplated();
    m_backend.m_fitting[IDC_FIT_HIDDEN_LABEL] = CSize(120, 13);
    CRowsDlg dialog;
    dialog.m_bHideRow = TRUE;
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));
    dialog.GetDlgItem(IDC_FIT_HIDDEN_LABEL)->ShowWindow(SW_SHOW);

    const CRect label = RectOf(dialog, IDC_FIT_HIDDEN_LABEL), field = RectOf(dialog, IDC_FIT_HIDDEN_EDIT);
    EXPECT_GE(field.left, label.left + 120 + 4);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_FIELD).left, field.left);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HEADING).left, field.left);
    ExpectApartAndInside(dialog, before);
}

int RoomFor(int characters)
{
    return characters * CFittingBackend::kCharWidth + CFittingBackend::kEditFrame;
}

// An edit has room for the widest value of its form however it opens: its
// form given before its window was made (a masked field that opens empty),
// or, for a field of digits only, as many digits as a limit set later lets
// in. A free text keeps the template's width whatever it is given, a cap of
// a thousand characters too, and a long value never widens a field or the
// dialog: the dialog's size comes from its form.
TEST_F(DialogFitTest, AnEditsRoomComesFromItsFormNeverFromItsValue)
{
    const std::map<UINT, CRect> before = RowsAsTemplated();
    CRowsDlg dialog;
    dialog.m_fieldBelow.SetWidestText("000000000");
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));
    EXPECT_GE(RectOf(dialog, IDC_FIT_FIELD_BELOW).Width(), RoomFor(9));
    const CRect client = ClientOf(dialog);

    const CRect freeText = RectOf(dialog, IDC_FIT_HIDDEN_EDIT);
    dialog.SetDlgItemText(IDC_FIT_HIDDEN_EDIT, CString('x', 122));
    dialog.SetDlgItemText(IDC_FIT_FIELD_BELOW, CString('0', 40));
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HIDDEN_EDIT), freeText);
    EXPECT_EQ(ClientOf(dialog), client);

    // A cap says nothing of what a free text shows; a field of digits only
    // holds a number of as many digits as it lets in.
    auto* capped = static_cast<CEdit*>(dialog.GetDlgItem(IDC_FIT_HIDDEN_EDIT));
    capped->LimitText(1000);
    EXPECT_EQ(RectOf(dialog, IDC_FIT_HIDDEN_EDIT), freeText);
    EXPECT_EQ(ClientOf(dialog), client);
    capped->ModifyStyle(0, ES_NUMBER);
    capped->LimitText(13);
    EXPECT_GE(RectOf(dialog, IDC_FIT_HIDDEN_EDIT).Width(), RoomFor(13));
    ExpectApartAndInside(dialog, before);
}

// Whatever a field's form asks, a dialog opens whole on the screen's work
// area, with its buttons on it; a smaller screen keeps it smaller still.
// Where a window manager frames it, the frame lies whole on the work area
// too: the dialog is kept smaller by the frame, and moved off the corner
// its template places it in, where the frame would stick out.
TEST_F(DialogFitTest, ADialogOpensWholeOnTheWorkAreaWhateverItsFieldsAsk)
{
    for (const CRect frame : {CRect(), CRect(5, 23, 5, 5)}) {
        m_backend.m_windowFrame = frame;
        for (const CSize screen : {CSize(1024, 768), CSize(800, 600)}) {
            m_backend.SetScreenSize(screen.cx, screen.cy);
            CRowsDlg dialog;
            dialog.m_fieldBelow.SetWidestText(CString('0', 1000));
            ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));
            CRect window;
            dialog.GetWindowRect(&window);
            const CRect framed = WithFrame(window, frame);
            EXPECT_TRUE(Encloses(CRect(CPoint(0, 0), screen), framed))
                << screen.cx << "x" << screen.cy << ", frame " << frame.top << " high: the framed dialog is at "
                << framed.left << "," << framed.top << ", " << framed.Width() << "x" << framed.Height();
            for (const UINT button : {IDOK, IDCANCEL})
                EXPECT_TRUE(Encloses(ClientOf(dialog), RectOf(dialog, button))) << "button " << button;
        }
    }
}

// A dialog that grew as it was fitted, whose note laid out over two lines
// and fields are given texts again and again (a mode chosen five times):
// its size stays as the fit made it, whatever they are given how often.
TEST_F(DialogFitTest, TextsGivenAgainAndAgainLeaveTheDialogsSize)
{
    m_backend.m_fitting[IDC_FIT_ROW_LABEL] = CSize(200, 13);
    m_backend.m_fillsItsPlace.insert(IDC_FIT_NOTE);
    CRowsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));
    const CRect fitted = ClientOf(dialog);
    ASSERT_GT(fitted.Width(), 300);
    const char* const notes[] = {"A mode laid out over two lines", "Another mode", "A third mode's longer text",
                                 "A fourth", "The fifth mode"};
    for (const char* note : notes) {
        dialog.SetDlgItemText(IDC_FIT_NOTE, note);
        dialog.SetDlgItemText(IDC_FIT_FIELD, "000010");
        EXPECT_EQ(ClientOf(dialog), fitted) << "after \"" << note << "\"";
    }
}

// A group's caption taller than the template's line of text moves the
// control close under it down by as much, and the group keeps its margin
// below it.
TEST_F(DialogFitTest, AControlUnderATallerCaptionMovesDown)
{
    const std::map<UINT, CRect> before = RowsAsTemplated();
    CRowsDlg reference;
    ASSERT_TRUE(reference.Create(IDD_FIT_ROWS));
    CRect line(0, 0, 0, 8);
    reference.MapDialogRect(&line);
    const int taller = 7;
    m_backend.m_fitting[IDC_FIT_GROUP] = CSize(60, line.Height() + taller);
    CRowsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));

    const CRect inside = RectOf(dialog, IDC_FIT_IN_GROUP), group = RectOf(dialog, IDC_FIT_GROUP);
    EXPECT_EQ(inside.top, before.at(IDC_FIT_IN_GROUP).top + taller);
    EXPECT_EQ(group.top, before.at(IDC_FIT_GROUP).top);
    EXPECT_GE(group.bottom - inside.bottom, before.at(IDC_FIT_GROUP).bottom - before.at(IDC_FIT_IN_GROUP).bottom);
    ExpectApartAndInside(dialog, before);
}

// A list drawn taller than the room its group leaves below it (a combo box
// at a larger text size) still lies in the group: the text before it pushes
// it, it pushes the field beside it, and the group holds them.
TEST_F(DialogFitTest, AListDrawnTallerThanItsGroupLeavesStaysInItsRow)
{
    const std::map<UINT, CRect> before = RowsAsTemplated();
    const CRect group = before.at(IDC_FIT_GROUP), list = before.at(IDC_FIT_GROUP_LIST);
    const int drawn = int(group.bottom - list.top) + 6;
    m_backend.m_fitting[IDC_FIT_GROUP_LIST] = CSize(list.Width(), drawn);
    m_backend.m_fitting[IDC_FIT_GROUP_LABEL] = CSize(80, 13);
    CRowsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_ROWS));

    const CRect label = RectOf(dialog, IDC_FIT_GROUP_LABEL), shownList = RectOf(dialog, IDC_FIT_GROUP_LIST),
                field = RectOf(dialog, IDC_FIT_GROUP_EDIT);
    EXPECT_GE(shownList.left, label.left + 80 + 4);
    EXPECT_GE(field.left, shownList.right);
    EXPECT_TRUE(Encloses(RectOf(dialog, IDC_FIT_GROUP), field));
    EXPECT_GE(RectOf(dialog, IDC_FIT_GROUP).bottom, shownList.top + drawn);
}

// Two pages laid over one row of tabs, as the element dialog lays its
// pages: the second's note, given a text that needs more room once it was
// placed, grows the row of tabs and both pages alike.
TEST_F(DialogFitTest, EveryPageOverTheTabsGrowsWithTheOneThatNeedsMoreRoom)
{
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_FIT_HOST));
    CRect place = RectOf(host, IDC_FIT_TABS);
    place.DeflateRect(4, 4);
    place.top += 20;
    CDialog first, second;
    for (CDialog* page : {&first, &second}) {
        ASSERT_TRUE(page->Create(IDD_FIT_PAGE, &host));
        page->MoveWindow(&place);
    }
    const CRect tabsBefore = RectOf(host, IDC_FIT_TABS);

    m_backend.m_fitting[IDC_FIT_PAGE_NOTE] = CSize(400, 13);
    second.SetDlgItemText(IDC_FIT_PAGE_NOTE, "A note that needs more room");

    EXPECT_GT(RectOf(host, IDC_FIT_TABS).Width(), tabsBefore.Width());
    EXPECT_GE(second.m_hWnd->rect.Width(), 400);
    EXPECT_EQ(first.m_hWnd->rect, second.m_hWnd->rect);
    EXPECT_TRUE(Encloses(RectOf(host, IDC_FIT_TABS), first.m_hWnd->rect));
}

} // namespace
